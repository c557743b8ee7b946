#include "photoexcitation/lesson/reaction_centres.h"

namespace zuve::photoexcitation {

Text& ReactionCentres::addLabel(const std::string& text, Vector place) {
    return page.underlay.addText(text, {systemFontBold(17)}, {.at = place, .alpha = 0});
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
    fadeOut(litPsTwo() + litPsOne() + nameOfP680() + nameOfP700(), 0);
    fadeIn({psOneTwentySeven_, singleTwentySeven_});
    unlock(1000);
}

void ReactionCentres::undoPointOutAcceptor() {
    fadeOut({psOneTwentySeven_, singleTwentySeven_});
    fadeIn(litPsTwo() + litPsOne() + nameOfP680());
}

void ReactionCentres::pointOutChain() {
    // The acceptor keeps its electron until the chain fades in with it on the last cluster, so that the electron is
    // never gone from the photosystem.
    fadeOut({singleTwentySeven_}, 500);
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
