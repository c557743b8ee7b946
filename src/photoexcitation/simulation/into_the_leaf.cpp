// The way down: from the kingdoms of life to a chloroplast, and from there to a photosystem.

#include "photoexcitation/simulation/interact_photoexcitation.h"
#include "photoexcitation/simulation/landmarks.h"
#include "shell/kingdom_landmarks.h"

namespace zuve::photoexcitation {

void InteractPhotoexcitation::choosePlants() {
    constexpr Vector TREE = centre(0, -10);
    photosyntgroup.at(TREE);
    archea.at(TREE + kingdoms::ARCHAEA);
    bacteria.at(TREE + kingdoms::BACTERIA);
    bacteriaGreen.at(TREE + kingdoms::BACTERIA_GREEN);
    protista.at(TREE + kingdoms::PROTISTA);
    protistaGreen.at(TREE + kingdoms::PROTISTA);
    plantaeGreen.at(TREE + kingdoms::PLANTAE_GREEN);
    fadeOut = {photosyntgroup, archea, bacteria, bacteriaGreen, protista, protistaGreen, plantaeGreen};
    showAll(fadeOut);

    setTouchables({plantaeGreen}, moveOn());
    takeTapsOnlyWithin(plantaeGreen, {simulation::PLANT_CARD.moved(TREE)});
}

void InteractPhotoexcitation::zoomIntoLeaf() {
    leaf.at(centre(0, -40)).scaled(0.7).show();

    setTouchables({leaf}, [this] { transitions.tween(leaf).fadeOut().toScale(2).over(t(1000)).then(moveOn()); });
}

void InteractPhotoexcitation::findChloroplast() {
    section.at(centre(0, -30));
    // A chloroplast is a few units across, so a tap on the one that is named, or on its enlargement and name beside
    // the leaf, counts, and none on its neighbours.
    const Box named = simulation::LABELLED_CHLOROPLAST.moved(section.position());
    const Box label = simulation::CHLOROPLAST_LABEL.moved(section.position());
    const Box area{named.left, label.top, label.right, label.bottom};
    const Size size = visibleTouchable.localBounds().size();
    visibleTouchable.at(area.centre()).scaled(area.width() / size.width, area.height() / size.height);
    // Here it only takes the taps, unseen: the ring in the picture marks the chloroplast.
    visibleTouchable.isHitTestable = true;

    fadeIn({section});
    setTouchables({visibleTouchable}, moveOn());
    takeTapsOnlyWithin(visibleTouchable, {named, label});
    fadeOut = {section};
}

void InteractPhotoexcitation::zoomIntoThylakoid() {
    chloroplast.at(centre());
    one.at(centre(10, 0));
    two.at(centre(10, 0));
    closeup.at(centre());
    showCloseUpWide();

    fadeIn({chloroplast});
    setTouchables({chloroplast}, [this] {
        transitions.tween(one).fadeIn().after(t(300)).over(t(300));
        transitions.tween(chloroplast).fadeOut().after(t(500)).over(t(200));
        transitions.tween(one).fadeOut().after(t(1500)).over(t(300));
        transitions.tween(two).fadeIn().after(t(1500)).over(t(300));
        transitions.tween(closeup).fadeIn().after(t(2700)).over(t(300));
        transitions.tween(two).fadeOut().after(t(3000)).over(t(300));
        doStepFadeAfter(t(6000));
    });
}

void InteractPhotoexcitation::zoomIntoMembrane() {
    closeup.at(centre()).show();
    showCloseUpWide();

    setTouchables({closeup}, moveOn());
    fadeOut = {closeup};
}

void InteractPhotoexcitation::choosePsTwo() {
    // Photosystem II stands lower than photosystem I: its quinones lie just inside the membrane's stromal face, above
    // which photosystem I holds its last two iron-sulphur clusters.
    membrane.at(centre(0, -1));
    showMembraneWide(0.88);
    psOne.at(centre(120, -12)).scaled(0.6);
    psTwo.at(centre(-120, 12));
    showPsTwoWide(0.6);

    fadeIn({membrane, psOne, psTwo});
    setTouchables({psTwo}, [this] {
        transitions.tween(psOne).fadeOut().over(t(300));
        transitions.tween(psTwo).to(centre(35, 0)).toScale(0.8 * simulation::PS_TWO_WIDENED, 0.8).over(t(2000));
        transitions.tween(membrane).to(centre(35, -28)).toScale(simulation::MEMBRANE_WIDENED, 1).over(t(2000));
        doStepFadeAfter(t(2500));
    });
}

void InteractPhotoexcitation::takeTapsOnlyWithin(DisplayObject& target, std::vector<Box> areas) {
    if (!target.onTouch) return;
    target.onTouch = [areas = std::move(areas), handler = std::move(target.onTouch)](const Touch& touch) {
        return std::ranges::any_of(areas, [&](const Box& area) { return area.contains(touch.point); }) &&
               handler(touch);
    };
}

}  // namespace zuve::photoexcitation
