// The learner fills photosystem II with its molecules, and then adds those that set photosystem I apart.

#include "photoexcitation/simulation/interact_photoexcitation.h"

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
}

void InteractPhotoexcitation::placeQuinones() {
    buildPsTwo({ballRed, ballPurple});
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
    membrane.at(centre(35, -50)).scaled(0.8).show();
    ps.at(centre(35, -10)).scaled(0.8).show();
    view.insert(psTwoMolecules + Objects{waterSplittingComplex});

    fadeIn(loose);
    assemble({{chRed, centre(-100, 30), centre(43, -23)},
              {waterSplittingComplex, centre(210, 50), centre(16, 60)},
              {carotOne, centre(190, 80), centre(-45, -62)},
              {carotTwo, centre(160, 80), centre(-43, 10)},
              {carotThree, centre(130, 80), centre(105, -42)},
              {carotFour, centre(80, 80), centre(105, -7)},
              {chOne, centre(-80, -90), centre(-30, -90)},
              {chTwo, centre(-80, -60), centre(-25, -60)},
              {chThree, centre(-80, -30), centre(-40, -25)},
              {chFour, centre(-80, 0), centre(-30, 10)},
              {chFive, centre(-80, 30), centre(-35, 40)},
              {chSix, centre(150, -90), centre(105, -92)},
              {chSeven, centre(150, -60), centre(110, -60)},
              {chEight, centre(150, -30), centre(100, -30)},
              {chNine, centre(150, 0), centre(110, 5)},
              {chTen, centre(150, 30), centre(110, 35)},
              {chBlue, centre(-120, 30), centre(25, -55)},
              {ballRed, centre(220, 60), centre(65, -85)},
              {ballPurple, centre(190, 60), centre(10, -85)}},
             loose, {.snapDistance = snapDistance});
}

void InteractPhotoexcitation::buildPsOne(const Objects& loose) {
    base.at(centre(0, -40));
    rCenter.at(centre(9, 5));
    showAll({base, rCenter, singleTwoB, vitaminK, fa, fb, fx});

    assemble({{singleTwoB, centre(170, 20), centre(-40, -24)},
              {vitaminK, centre(170, 60), centre(-18, -66)},
              {fa, centre(170, -120), centre(5, -123)},
              {fb, centre(170, -90), centre(40, -121)},
              {fx, centre(170, -60), centre(19, -102)}},
             loose);
}

}  // namespace zuve::photoexcitation
