#include "lightreactions/catalogue.h"

#include "lightreactions/atpase_sprite.h"

namespace zuve::lightreactions {

Catalogue::Catalogue(Stage& stage, Scope& work) : CatalogueBase(stage, work) {
    cLine.yScale = 1.2;
    // The tenth antenna chlorophyll b's own picture is drawn small, for the photoexcitation close-ups; both of these
    // scenes draw it as large as the other nine, so that every one reads, and takes a tap, alike.
    chTen.showPicture("lightreactions/learn/9/ch10.png");
}

void Catalogue::hideAssets() {
    CatalogueBase::hideAssets();
    scaleAll(
        {eOne, eOneA, eOneB, eOneC, eTwo, eThree, eFour, baseFull, baseDotted, membrane, stromaName, lumenName, pq}, 1);
    scaleAll(pigments, 1);
}

Sprite& Catalogue::addRotor() {
    using namespace atpasesprite;
    return into_.add<Sprite>(work_, ImageSheet{PATH, CONTENT_SIZE, {FRAMES.begin(), FRAMES.end()}},
                             std::vector<Sequence>{{.name = "rotate", .frames = {1, 2, 3, 4}, .time = 800}});
}

}  // namespace zuve::lightreactions
