#include "art/pictures/tables.h"

namespace zuve::art {

Pictures membraneSpecimens() {
    return {};
}

}  // namespace zuve::art
