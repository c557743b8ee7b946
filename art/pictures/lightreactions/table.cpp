#include "art/pictures/lightreactions/graph.h"
#include "art/pictures/tables.h"

namespace zuve::art {

Pictures lightReactionsPictures() {
    Pictures table;
    append(table, graphPictures());
    return table;
}

}  // namespace zuve::art
