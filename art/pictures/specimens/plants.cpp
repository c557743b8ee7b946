#include "art/kit/chloroplast.h"
#include "art/pictures/tables.h"

namespace zuve::art {

Pictures plantSpecimens() {
    return {{"kit/plants/chloroplast", CHLOROPLAST_SIZE, drawChloroplast}};
}

}  // namespace zuve::art
