#pragma once

#include "photoexcitation/simulation/landmarks.h"
#include "photoexcitation/spectrum_landmarks.h"
#include "photoexcitation/wavelength_slider.h"
#include "shell/catalogue_base.h"

namespace zuve::photoexcitation {

/// Every object that the photoexcitation simulation stages its steps from.
class Catalogue : public CatalogueBase {
    static constexpr Size ENVELOPE{327.75, 203.55};

public:
    /// The slider's watch for its target belongs to `work`.
    Catalogue(Stage& stage, Scope& work) : CatalogueBase(stage, work) {}

    // From the kingdoms of life to the leaf's cells
    Image& archea = addPicture("40/archea.png", {132, 90});
    Image& bacteria = addPicture("40/bacteria.png", {132, 90});
    Image& bacteriaGreen = addPicture("40/bacteriaGreen.png", {133, 119});
    Image& leaf = addPicture("40/leaf.png", {307, 125});
    Image& photosyntgroup = addPicture("40/photosyntgroup.png", {266, 253});
    Image& plantaeGreen = addPicture("40/plantaeGreen.png", {114, 116});
    Image& protista = addPicture("40/protista.png", {71, 118});
    Image& protistaGreen = addPicture("40/protistaGreen.png", {114, 119});
    Image& chloroplast = addPicture("41/chloroplast.png", {299, 189});
    Image& section = addPicture("41/sectionToTap.png", {150, 225});

    // The chloroplast's pieces
    Image& bindOne = addPicture("42/bind1.png", {35.75, 32});
    Image& bindTwo = addPicture("42/bind2.png", {64, 28.25});
    Image& chloroplastBase = addPicture("42/chloroplastBase.png", ENVELOPE);
    Image& membraneTwo = addPicture("42/embrane2.png", ENVELOPE);
    Image& membraneGreenOne = addPicture("42/mbraneGreen1.png", ENVELOPE);
    Image& membraneGreenTwo = addPicture("42/membran2Green.png", ENVELOPE);
    Image& membraneOne = addPicture("42/membrane1.png", ENVELOPE);
    Image& single = addThylakoid();
    Image& singleTwo = addThylakoid();
    Image& singleThree = addThylakoid();
    Image& singleFour = addThylakoid();
    Image& singleFive = addThylakoid();
    Image& stack = addGranum();
    Image& stackTwo = addGranum();
    Image& stackThree = addGranum();
    Image& stacksShadow = addPicture("42/stacksShadow.png", {198.3, 75});

    // The thylakoid membrane
    Image& one = into_.addImage("lightreactions/learn/6/1.png", {501.6, 316.8});
    Image& closeup = addPicture("43/closeup.png", {449.25, 100.25});
    Image& membrane = addPicture("44/membrane.png", {650, 250});
    Image& psTwo = addPicture(PS_TWO_PICTURE, {224.25, 247.5});
    Image& psOne = addPicture(PS_ONE_PICTURE, {262, 235.75});

    // The molecules of photosystem II, and its protein with a socket for each
    Image& ballPurple = addPicture("45/PSIIcomponents/ballPurple.png", {28.75, 28.25});
    Image& ballRed = addPicture("45/PSIIcomponents/ballRed.png", {28.75, 28.25});
    Image& carotOne = addPicture("45/PSIIcomponents/carot1.png", {16.38, 41.58});
    Image& carotTwo = addPicture("45/PSIIcomponents/carot2.png", {18.27, 41.37});
    Image& carotThree = addPicture("45/PSIIcomponents/carot3.png", {37.8, 29.19});
    Image& carotFour = addPicture("45/PSIIcomponents/carot4.png", {34.65, 33.39});
    Image& chOne = addPicture("45/PSIIcomponents/ch1.png", {28.5, 29});
    Image& chTwo = addPicture("45/PSIIcomponents/ch2.png", {25, 25.5});
    Image& chThree = addPicture("45/PSIIcomponents/ch3.png", {29, 29.75});
    Image& chFour = addPicture("45/PSIIcomponents/ch4.png", {25, 25.5});
    Image& chFive = addPicture("45/PSIIcomponents/ch5.png", {28.75, 29.75});
    Image& chSix = addPicture("45/PSIIcomponents/ch6.png", {29, 29.5});
    Image& chSeven = addPicture("45/PSIIcomponents/ch7.png", {24.75, 25.5});
    Image& chEight = addPicture("45/PSIIcomponents/ch8.png", {29, 29.5});
    Image& chNine = addPicture("45/PSIIcomponents/ch9.png", {25, 25.5});
    Image& chTen = addPicture("45/PSIIcomponents/ch10.png", {28.5, 29});
    Image& chBlue = addPicture("45/PSIIcomponents/chBlue.png", {28.5, 28.5});
    Image& chRed = addPicture("45/PSIIcomponents/chRed.png", {37, 30.5});
    Image& ps = addPicture("45/PSIIcomponents/PS.png", {228.25, 249});

    // The same for photosystem I
    Image& base = addPicture("46/PSIcomponents/base.png", {600, 241.25});
    Image& fa = addPicture("46/PSIcomponents/FA.png", {42.25, 28.75});
    Image& fb = addPicture("46/PSIcomponents/FB.png", {42.25, 28.75});
    Image& fx = addPicture("46/PSIcomponents/FX.png", {42.25, 28.75});
    Image& rCenter = addPicture("46/PSIcomponents/Rcenter.png", {43.5, 38});
    Image& singleTwoB = addPicture("46/PSIcomponents/single.png", {34.5, 35.25});
    Image& vitaminK = addPicture("46/PSIcomponents/vitaminK.png", {31, 31});

    // Energy, and the electron that it excites
    Image& energy = addPicture("49/energy.png", {16.75, 16.75});
    Image& chlorophylla = addChlorophyllA();
    Image& chlorophyllaTwo = addChlorophyllA();
    Image& elOne = addPicture("50/el1.png", {50, 50});
    Image& elTwo = addPicture("50/el2.png", {50, 50});
    Image& excited = addPicture("51/excited.png", {111, 111});
    Image& normal = addPicture("51/normal.png", {111, 111});
    Image& wave = addPicture("51/wave.png", {111, 111});

    // The carriers between the photosystems
    Image& bSixF = addPicture("58/b6f.png", {292.5, 243.25});
    Image& pc = addPicture("58/PC.png", {67, 66.25});
    Image& pq = addPicture("58/PQ.png", {103.5, 103.5});

    // In front of the rest
    /// Not the lesson's picture of the stroma, which is a yellow highlight with gaps for the grana.
    Image& stroma = addPicture("42/stroma.png", {225, 125});
    /// Covers all of the spectrum chart but its top strip.
    Shape& white = into_.addRectangle({1000, 208}, WHITE);
    /// Where it is seen, the visible band in a gold box, exactly where a tap counts.
    Image& visibleTouchable = addPicture("48/visibleLight.png", spectrum::VISIBLE_LIGHT.size());
    Image& two = into_.addImage("lightreactions/learn/6/2.png", {501.6, 316.8});
    Image& waterSplittingComplex = addPicture("49/h2o.png", {73.8, 62.4});
    Group& wavelengthGroup = into_.addGroup();
    WavelengthSlider wavelength{wavelengthGroup, work_};

    // Sets that are staged together, each in counting order
    const Objects thylakoids{single, singleTwo, singleThree, singleFour, singleFive};
    const Objects carotenoids{carotOne, carotTwo, carotThree, carotFour};
    const Objects chlorophylls{chOne, chTwo, chThree, chFour, chFive, chSix, chSeven, chEight, chNine, chTen};
    /// What the membrane holds of photosystem II, back to front.
    const Objects psTwoMolecules = Objects{ballRed, ballPurple} + carotenoids + chlorophylls + Objects{chBlue, chRed};

    /// Where the photosystems wait, small, beside the spectrum chart, they have pictures with larger names.
    void showPhotosystemBesideChart(Image& photosystem) {
        photosystem.showPicture(art(&photosystem == &psTwo ? "44/PS2besideChart.png" : "44/PSIbesideChart.png"));
    }
    /// Shown large, their quinones bear their names.
    void showPhotosystemLarge(Image& photosystem) {
        photosystem.showPicture(art(&photosystem == &psTwo ? "44/PS2large.png" : "44/PSIlarge.png"));
    }
    /// Its special pair marked "+", once its excited electron has left it.
    void showOxidised(Image& photosystem) {
        photosystem.showPicture(art(&photosystem == &psTwo ? "44/PS2oxidised.png" : "44/PSIoxidised.png"));
    }
    /// Photosystem II's frame once the learner has fitted its oxygen-evolving complex and its chlorophyll b, which it
    /// then shows in place, under the pieces.
    void showPsTwoFrameWithOec() { ps.showPicture(art("45/PSIIcomponents/PSwithOec.png")); }
    /// And where the learner excites it, with its carriers' sockets where the carriers then lie.
    void showPsTwoFrameOpen() { ps.showPicture(art("45/PSIIcomponents/PSopen.png")); }
    /// Where photosystem II is built, the membrane holds trays over it for the step's loose molecules.
    void showMembraneOfBuild(int step) {
        membrane.showPicture(art("44/membraneOfBuild" + std::to_string(step) + ".png"));
    }
    /// Each membrane whose picture is drawn narrower, so that it can be shown wider than it is, out to the screen's
    /// edges, at the horizontal scale that gives all on it its own shape again.
    void showCloseUpWide() {
        closeup.showPicture(art("43/closeupWide.png"));
        closeup.scaled(simulation::MEMBRANE_WIDENED, 1);
    }
    void showMembraneWide(double scale) {
        membrane.showPicture(art("44/membraneWide.png"));
        membrane.scaled(scale * simulation::MEMBRANE_WIDENED, scale);
    }
    /// Beside photosystem I, photosystem II is as wide as it, to one scale.
    void showPsTwoWide(double scale) {
        psTwo.showPicture(art("44/PS2wide.png"));
        psTwo.scaled(scale * simulation::PS_TWO_WIDENED, scale);
    }
    /// Close up, the membrane names the stroma above it and the lumen below.
    void showMembraneWithSidesNamed() { membrane.showPicture(art("44/membraneNamed.png")); }
    void showPhotosystemsAsThemselves() {
        membrane.showPicture(art("44/membrane.png"));
        psTwo.showPicture(art(PS_TWO_PICTURE));
        psOne.showPicture(art(PS_ONE_PICTURE));
        ps.showPicture(art("45/PSIIcomponents/PS.png"));
    }

private:
    static constexpr const char* PS_TWO_PICTURE = "44/PS2.png";
    static constexpr const char* PS_ONE_PICTURE = "44/PSI.png";

    static std::string art(const std::string& name) { return "photoexcitation/interact/" + name; }
    Image& addPicture(const std::string& name, Size size) { return into_.addImage(art(name), size); }
    Image& addThylakoid() { return addPicture("42/single.png", {66.75, 34.2}); }
    Image& addGranum() { return addPicture("42/stack.png", {56.55, 63.3}); }
    Image& addChlorophyllA() { return addPicture("50/chlorophylla.png", {119.25, 140}); }
};

}  // namespace zuve::photoexcitation
