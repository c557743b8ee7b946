#include "art/pictures/tables.h"

namespace zuve::art {

Pictures photoexcitationSimulationPictures() {
    return {};
}

}  // namespace zuve::art
