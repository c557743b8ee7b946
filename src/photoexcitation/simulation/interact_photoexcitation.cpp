/*
 * Turns the current step number into a scene and holds the helpers that lay out a build. A step
 * first runs the base class's part, then its own stage function from the table.
 */
#include "photoexcitation/simulation/interact_photoexcitation.h"

#include "engine/console.h"

namespace zuve::photoexcitation {

InteractPhotoexcitation::InteractPhotoexcitation(App& app)
    : InteractSceneBase(app, captionsOf(steps()), "testphotoexcitation", "modephotoexcitation"),
      Catalogue(app.stage, work) {
    loadAssets(view);
}

// Steps count from 1, so step 1 runs entry 0; the menu is raised last, over whatever the stage
// brought to the front.
void InteractPhotoexcitation::doStep() {
    InteractSceneBase::doStep();
    printLine(current);
    showPhotosystemsAsThemselves();
    (this->*steps().at(current - 1).stage)();
    menuToFront();
}

void InteractPhotoexcitation::disarm() {
    InteractSceneBase::disarm();
    wavelength.detach();
}

void InteractPhotoexcitation::assemble(const Pieces& pieces, const Objects& loose, const DragRules& rules) {
    Moves moves;
    for (const Piece& piece : pieces) {
        DisplayObject& object = piece.object;
        if (holds(loose, object)) {
            moves.push_back({.object = object, .finalPos = piece.finalPos, .look = piece.look});
        }
        // Tested after the push, so the first loose piece already waits at its start, as does
        // every piece after it, loose or not.
        const bool isPlaced = moves.empty();
        object.at(isPlaced ? piece.finalPos : piece.start);
        if (isPlaced) object.show();
    }
    setMovables(moves, moveOn(), rules);
}

Vector InteractPhotoexcitation::shiftWithin(const Box& area, double left, double right) {
    // With sides 0 and 480, a piece from -10 to 50 moves by 10, one from 450 to 500 by -20.
    return {std::max(area.left - left, 0.0) + std::min(area.right - right, 0.0), 0};
}

Vector InteractPhotoexcitation::shiftOntoScreen(double left, double right) const {
    return shiftWithin(app.stage.device.visibleArea, left, right);
}

}  // namespace zuve::photoexcitation
