#include "art/pictures/tables.h"

namespace zuve::art {

Pictures lightReactionsPictures() {
    return {};
}

}  // namespace zuve::art
