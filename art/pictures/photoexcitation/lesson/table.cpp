#include "art/pictures/tables.h"

namespace zuve::art {

Pictures photoexcitationLessonPictures() {
    return {};
}

}  // namespace zuve::art
