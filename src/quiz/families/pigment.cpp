#include "quiz/families/pigment.h"

namespace zuve::quiz {
namespace {

using Pigment = PigmentQuestion::Pigment;

/// Any larger, and "Carotenoids" runs under the Next arrow on a 4:3 screen; its name stands left of its picture, as
/// far from the arrow as from the name beside it.
constexpr double NAME_SIZE = 16;

/// Places are from the middle of the screen.
struct Column {
    Pigment pigment;
    const char* file;
    const char* name;
    double pictureX;
    double nameX;
    double markX;
};

constexpr std::array<Column, 3> COLUMNS{{
    {Pigment::carotenoid, "img/Dorovadoz Uzavu/11/bigCarotenoid.png", "Carotenoids", 135, 119, 85},
    {Pigment::chlorophyllA, "img/Dorovadoz Uzavu/11/cha.png", "Chlorophyll-a", -150, -155, -200},
    {Pigment::chlorophyllB, "img/Dorovadoz Uzavu/11/chb.png", "Chlorophyll-b", 10, -5, -50},
}};

}  // namespace

PigmentQuestion::PigmentQuestion(Stage& stage, Scope& hostWork, const Content& content)
    : GatedQuestion(stage, hostWork, content.stem) {
    for (const Column& column : COLUMNS) {
        Image& formula = pictures.addImage(column.file, {257, 500}, {.at = centre(column.pictureX, 25), .scale = 0.42});
        pictures.addText(column.name, questionStyle(NAME_SIZE), {.at = centre(column.nameX, 140)});
        offer(formula, {.isRight = content.right.contains(column.pigment), .mark = centre(column.markX, 25)});
    }
}

}  // namespace zuve::quiz
