#include "art/pictures/tables.h"

namespace zuve::art {

Pictures plantSpecimens() {
    return {};
}

}  // namespace zuve::art
