/*
 * Joins the light reactions' picture groups, each built by its own function, into one table.
 */
#include "art/pictures/lightreactions/graph.h"
#include "art/pictures/lightreactions/groups.h"
#include "art/pictures/tables.h"

namespace zuve::art {

Pictures lightReactionsPictures() {
    Pictures table;
    // A group that is not appended here is missing from the returned table.
    append(table, graphPictures());
    append(table, lightPictures());
    append(table, movingPartPictures());
    append(table, photosystemPictures());
    append(table, panoramaPictures());
    append(table, openingZoomPictures());
    return table;
}

}  // namespace zuve::art
