/*
 * Prints a vector through the console, which the header needn't include.
 */
#include "engine/vector.h"

#include "engine/console.h"

namespace zuve {

void Vector::print() const {
    printLine(*this);
}

}  // namespace zuve
