#include "art/sounds/sounds.h"

namespace zuve::art {

void bakeSounds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "sound");
}

}  // namespace zuve::art
