#include "photoexcitation/lesson/reaction_centres.h"

namespace zuve::photoexcitation {

Text& ReactionCentres::addLabel(const std::string& text, Vector place, double rotation) {
    return page.underlay.addText(text, {systemFontBold(17)}, {.at = place, .rotation = rotation, .alpha = 0});
}

void ReactionCentres::lightPsTwo() {
    antenna_.leave();
    add(litPsTwo());
}

void ReactionCentres::undoLightPsTwo() {
    fadeOut(litPsTwo(), 0);
    antenna_.comeBack();
}

void ReactionCentres::pointOutAcceptor() {
    fadeOut(litPsTwo() + litPsOne() + Objects{p680_, p700_}, 0);
    fadeIn({psOneTwentySeven_, singleTwentySeven_});
    unlock(1000);
}

void ReactionCentres::undoPointOutAcceptor() {
    fadeOut({psOneTwentySeven_, singleTwentySeven_});
    fadeIn(litPsTwo() + litPsOne() + Objects{p680_});
}

void ReactionCentres::pointOutChain() {
    fadeOut({singleTwentySeven_});
    fadeIn({fTwentySeven_, kTwentySeven_});
    unlock(1000);
}

void ReactionCentres::undoPointOutChain() {
    fadeOut({fTwentySeven_, kTwentySeven_});
}

void ReactionCentres::showSpectra() {
    fadeOut({psOneTwentySeven_, fTwentySeven_, kTwentySeven_});
    fadeIn({spectrumGraph_});
    unlock(1000);
}

void ReactionCentres::undoShowSpectra() {
    fadeOut({spectrumGraph_});
    fadeIn({psOneTwentySeven_});
}

void ReactionCentres::add(const Objects& objects) {
    fadeIn(objects, 0);
    unlock(500);
}

}  // namespace zuve::photoexcitation
