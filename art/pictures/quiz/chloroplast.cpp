#include "art/kit/chloroplast.h"

#include "art/kit/chloroplast_layers.h"
#include "art/kit/shapes.h"
#include "art/pictures/folders.h"
#include "art/pictures/tables.h"

namespace zuve::art {
namespace {

/// Every thylakoid of the organelle lit up at once, in the same layers as the drawing below it: the far grana, the
/// stroma lamellae that join them, and the near grana opened to their lumen.
void drawLitThylakoidSystem(Canvas& canvas) {
    drawAura(canvas, thylakoidSystemOutline(), 6, CHLOROPLAST_GOLD);

    drawBackGrana(canvas, CHLOROPLAST_GOLD.darker(0.06));
    for (const Lamellae which : ALL_LAMELLAE) drawLamellae(canvas, which, CHLOROPLAST_GOLD);
    for (const GranumPlace& place : FRONT_GRANA) {
        const auto placed = canvas.transformed(place.transform());
        drawGranum(canvas, LIT_THYLAKOID);
    }
}

}  // namespace

Pictures chloroplastQuestionPictures() {
    return {
        pictureAt(PHOTOEXCITATION_TEST + "thylakoids.png", Box::around({}, CHLOROPLAST_SIZE), drawLitThylakoidSystem)};
}

}  // namespace zuve::art
