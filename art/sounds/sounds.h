#pragma once

#include <filesystem>

namespace zuve::art {

/// Synthesises the music, the click and the alarm into "sound/" under the folder.
void bakeSounds(const std::filesystem::path& folder);

}  // namespace zuve::art
