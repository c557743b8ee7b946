/*
 * Gathers the quiz's groups of pictures into one table; a new group joins the table only once it
 * is appended here.
 */
#include "art/pictures/quiz/groups.h"
#include "art/pictures/tables.h"

namespace zuve::art {

Pictures quizPictures() {
    Pictures table;
    append(table, photosystemQuestionPictures());
    append(table, photosystemPartPictures());
    append(table, carrierQuestionPictures());
    append(table, countingQuestionPictures());
    append(table, productQuestionPictures());
    return table;
}

}  // namespace zuve::art
