// The learner fills photosystem II with its molecules, and then adds those that set photosystem I apart.

#include <algorithm>

#include "photoexcitation/simulation/interact_photoexcitation.h"
#include "photoexcitation/simulation/landmarks.h"

namespace zuve::photoexcitation {

void InteractPhotoexcitation::placeSpecialPair() {
    buildPsTwo({chRed});
}

void InteractPhotoexcitation::placeOec() {
    buildPsTwo({waterSplittingComplex}, 20);
}

void InteractPhotoexcitation::placeCarotenoids() {
    buildPsTwo(carotenoids);
}

void InteractPhotoexcitation::placeChlorophylls() {
    buildPsTwo(chlorophylls);
}

void InteractPhotoexcitation::placePheophytin() {
    buildPsTwo({chBlue});
    showPsTwoFrameWithOec();
}

void InteractPhotoexcitation::placeQuinones() {
    buildPsTwo({ballRed, ballPurple});
    showPsTwoFrameWithOec();
    fadeOut = psTwoMolecules + Objects{waterSplittingComplex, ps, membrane};
}

void InteractPhotoexcitation::placePsOneAcceptor() {
    buildPsOne({singleTwoB});
}

void InteractPhotoexcitation::placeVitaminK() {
    buildPsOne({vitaminK});
}

void InteractPhotoexcitation::placeIronSulphur() {
    buildPsOne({fa, fb, fx});
}

void InteractPhotoexcitation::buildPsTwo(const Objects& loose, double snapDistance) {
    // The antenna's carotenoids differ only in how they lie, and so do their pockets.
    constexpr std::string_view UPRIGHT = "upright carotenoid";
    constexpr std::string_view FLAT = "flat carotenoid";
    constexpr Vector SITE = centre(35, -10);
    constexpr double TRAY_AIR = 2;
    const landmarks::PsTwo& sockets = simulation::PS_TWO;
    membrane.at(centre() + simulation::PS_TWO_BUILD_MEMBRANE_AT).scaled(simulation::CLOSE_UP_MEMBRANE_SCALE).show();
    showMembraneOfBuild(current);
    ps.at(SITE).scaled(simulation::PS_TWO_SCALE).show();
    view.insert(psTwoMolecules + Objects{waterSplittingComplex});

    // The loose complex and quinones are moved in, where their places would run past their trays, by as much as
    // keeps some air between their rims and the trays'.
    const auto shiftOntoTray = [](int step, const Box& piece) {
        const Box tray = simulation::psTwoBuildTraysOf(step).trays[0].moved(centre()).grown(-TRAY_AIR);
        return shiftWithin(tray, piece.left, piece.right);
    };
    const Box oec = waterSplittingComplex.at(centre(210, 50)).contentBounds();
    const Box qA = ballPurple.at(centre(190, 60)).contentBounds();
    const Box qB = ballRed.at(centre(220, 60)).contentBounds();
    const Vector quinonesShift = shiftOntoTray(19, qA.united(qB));
    Pieces pieces{{chRed, centre(-100, 30), SITE + sockets.specialPair},
                  {waterSplittingComplex, centre(210, 50) + shiftOntoTray(15, oec), SITE + sockets.oec},
                  {carotOne, centre(190, 80), SITE + sockets.carotenoids[0], UPRIGHT},
                  {carotTwo, centre(160, 80), SITE + sockets.carotenoids[1], UPRIGHT},
                  // Off the membrane, above the upright ones: further left they would lie in the lumen.
                  {carotThree, centre(160, 35), SITE + sockets.carotenoids[2], FLAT},
                  {carotFour, centre(205, 35), SITE + sockets.carotenoids[3], FLAT}};
    for (int i = 0; i < std::ssize(chlorophylls); ++i) {
        // Five wait beside each antenna.
        const Vector start = centre(i < 5 ? -80 : 150, -90 + 30 * (i % 5));
        pieces.push_back({chlorophylls[i], start, SITE + sockets.chlorophylls.at(i), "chlorophyll b"});
    }
    pieces.push_back({chBlue, centre(-120, 30), SITE + sockets.pheophytin});
    pieces.push_back({ballRed, centre(220, 60) + quinonesShift, SITE + sockets.qB});
    pieces.push_back({ballPurple, centre(190, 60) + quinonesShift, SITE + sockets.qA});

    fadeIn(loose);
    assemble(pieces, loose, {.snapDistance = snapDistance});
}

void InteractPhotoexcitation::buildPsOne(const Objects& loose) {
    constexpr Vector SITE = centre() + simulation::PS_ONE_BUILD_AT;
    const landmarks::PsOne& sockets = simulation::PS_ONE;
    base.at(SITE);
    rCenter.at(SITE + sockets.specialPair);
    showAll({base, rCenter, singleTwoB, vitaminK, fa, fb, fx});

    assemble({{singleTwoB, centre(170, 20), SITE + sockets.acceptor},
              {vitaminK, centre(170, 60), SITE + sockets.vitaminK},
              {fa, centre(170, -120), SITE + sockets.fA},
              {fb, centre(170, -90), SITE + sockets.fB},
              {fx, centre(170, -60), SITE + sockets.fX}},
             loose);
}

}  // namespace zuve::photoexcitation
