#include "art/pictures/tables.h"

namespace zuve::art {

Pictures quizPictures() {
    return {};
}

}  // namespace zuve::art
