#include "art/pictures/tables.h"

namespace zuve::art {

Pictures chemistrySpecimens() {
    return {};
}

}  // namespace zuve::art
