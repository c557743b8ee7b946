#include "art/pictures/tables.h"

namespace zuve::art {

Pictures shellPictures() {
    return {};
}

}  // namespace zuve::art
