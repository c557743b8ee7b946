#include "art/kit/atom.h"
#include "art/kit/bilayer.h"
#include "art/kit/carriers.h"
#include "art/kit/labels.h"
#include "art/kit/particles.h"
#include "art/kit/photosystems.h"
#include "art/kit/shapes.h"
#include "art/kit/thylakoid_zoom.h"
#include "art/pictures/folders.h"
#include "art/pictures/tables.h"
#include "photoexcitation/simulation/landmarks.h"

namespace zuve::art {
namespace {

using simulation::ATOM_SCALE;

/// In screen units. The outer orbit is drawn a little tight, to stay within its picture.
constexpr AtomModel ATOM{.groundRadius = simulation::GROUND_ORBIT,
                         .excitedRadius = simulation::EXCITED_ORBIT - 2,
                         .lettering = 9,
                         .isNamedAbove = true,
                         .isGroundNamedAlongOrbit = true};

Drawing level(void (*draw)(Canvas&, const AtomModel&)) {
    return scaled(1 / ATOM_SCALE, [draw](Canvas& canvas) { draw(canvas, ATOM); });
}

void drawLiveElectron(Canvas& canvas) {
    drawGlow(canvas, {}, 17);
    drawAt(canvas, {}, 1.15, drawElectron);
}

/// Photosystem I covers its upper half, so its name goes below the middle.
void drawDockedPlastocyanin(Canvas& canvas) {
    drawUnnamedPlastocyanin(canvas);
    canvas.text("Pc", {0, 13}, {.size = 24});
}

/// Once its excited electron has gone to the acceptor, the special pair is oxidised: it is marked "+", above and to
/// the right of it, away from the acceptor's way.
Drawing oxidised(const Drawing& photosystem, Vector specialPair) {
    return [=](Canvas& canvas) {
        photosystem(canvas);
        drawChargeBadge(canvas, specialPair + c(21, -13), "+", palette::proton, 8.5);
    };
}

/// Beside the two photosystems, the smaller b₆f dimer: narrower than photosystem II's, and as deep in the membrane.
void drawNarrowB6f(Canvas& canvas) {
    constexpr double NARROWER = 0.7;
    {
        const auto narrowed = canvas.transformed(Transform::placing({}, {NARROWER, 1}));
        drawUnnamedB6f(canvas);
    }
    const Vector place{0, -74};
    canvas.fill(pill(Box::around(place + c(0, 2), {142, 46})), WHITE.withAlpha(0.85));
    canvas.text("Cyt b<sub>6</sub>f", place, {.size = 31});
}

using simulation::MEMBRANE_WIDENED;

/// Drawn this much narrower than it is, to be shown widened again: all in it keeps its shape.
Drawing narrowed(double by, const Drawing& drawing) {
    return [=](Canvas& canvas) {
        const auto narrower = canvas.transformed(Transform::placing({}, {1 / by, 1}));
        drawing(canvas);
    };
}

/// Photosystem II as wide as photosystem I, where the two stand side by side.
Drawing widePsTwo() {
    constexpr double WIDENING = (simulation::PS_TWO_WIDENED - 1) * PS_TWO_SIZE.width / 2;
    return narrowed(simulation::PS_TWO_WIDENED,
                    psTwo(SIMULATION_NAMED_LARGE, widenedPsTwo(simulation::PS_TWO_ANTENNA, WIDENING)));
}

/// The membrane of the whole chain, as the shared one but wider: its lipids' heads are those of the thinner membranes
/// elsewhere, and its lumen reaches the foot of the picture. It names its sides left of the middle: between photosystem
/// II and the b₆f complex where the whole chain stands on it, and between the two photosystems where the learner
/// chooses one.
void drawWideMembrane(Canvas& canvas) {
    constexpr double THINNER = 92;
    const Box frame = canvas.frame();
    const double halfWidth = frame.width() * MEMBRANE_WIDENED / 2;
    drawBilayer(canvas, {.box = {-halfWidth, landmarks::STRIP_STROMAL_FACE, halfWidth, landmarks::STRIP_LUMEN_FACE},
                         .fade = 80,
                         .lumenDepth = frame.bottom - landmarks::STRIP_LUMEN_FACE,
                         .headRadius = headRadiusFor(THINNER)});
    constexpr double NAMES_X = -90;
    /// As large as the sides' names of the close-ups, for a membrane shown at about 0.8.
    constexpr double NAME_SIZE = 15;
    drawRegionName(canvas, "Stroma", {NAMES_X, landmarks::STRIP_STROMAL_FACE - 28}, NAME_SIZE);
    drawRegionName(canvas, "Lumen", {NAMES_X, landmarks::STRIP_LUMEN_FACE + 26}, NAME_SIZE);
}

Drawing psTwoLarge() {
    // Where the learner drags the electron from P680 to pheophytin, both keep the names that they bore while the
    // photosystem was built and its antenna excited, and the photosystem's own name moves to the corner beside the
    // oxygen-evolving complex, out of pheophytin's way.
    return [](Canvas& canvas) {
        const landmarks::PsTwo& layout = simulation::PS_TWO_ANTENNA;
        drawPsTwo(canvas,
                  {.labels = PhotosystemLabels::name,
                   .nameSize = 19,
                   .quinonesNamed = true,
                   .nameClearOfParts = true,
                   .chlorophyllBScale = ANTENNA_CHLOROPHYLL_A_SCALE},
                  layout);
        canvas.text("P680", layout.specialPair + c(0, 27), haloedLettering(11));
        // Above and to the right of the electron that the learner leaves on pheophytin, below Q<sub>B</sub>, clear of
        // both and of the antenna, with the dotted way down from Q<sub>A</sub> to its left.
        canvas.text("Pheophytin", c(3, -72), haloedLettering(8, Align::left));
        drawLeader(canvas, c(3, -68), layout.pheophytin + c(8, -8));
    };
}

/// Where the learner drags the electron from P700, and while its antenna is excited, the acceptor bears its name, as
/// pheophytin does in photosystem II: to its right, between the electron's two ways and clear of both, with a leader
/// from the name's near side to the molecule, so that it cannot be read as naming vitamin K above it. The leader meets
/// the molecule at its upper right, as pheophytin's does, beyond the electron that comes up from the special pair and
/// rests on the acceptor. The photosystem's own name moves low, out of the acceptor's way.
Drawing psOneLarge() {
    return [](Canvas& canvas) {
        PhotosystemLook look = SIMULATION_PS_ONE_LARGE;
        look.nameClearOfParts = true;
        psOne(look, simulation::PS_ONE_ANTENNA)(canvas);
        const Vector acceptor = simulation::PS_ONE_ANTENNA.acceptor;
        const Vector name = acceptor + c(50, -13);
        const Lettering lettering = haloedLettering(9.5);
        drawLeader(canvas, name - c(canvas.textWidth("acceptor", lettering) / 2 + 2, 0), acceptor + c(8, -8));
        canvas.text("Primary\nacceptor", name, lettering);
    };
}

}  // namespace

Pictures electronJumpPictures() {
    constexpr Size ELECTRON{50, 50};
    constexpr Size ORBIT{111, 111};
    const std::string& folder = PHOTOEXCITATION_SIMULATION;
    return {
        {folder + "49/energy.png", {16.75, 16.75}, drawSpark},
        {folder + "50/el1.png", ELECTRON, drawLiveElectron},
        {folder + "50/el2.png", ELECTRON, drawLiveElectron},
        {folder + "51/normal.png", ORBIT, level(drawGroundLevel), ATOM_SCALE},
        {folder + "51/excited.png", ORBIT, level(drawExcitedLevel), ATOM_SCALE},

        {folder + "44/PS2large.png", PS_TWO_SIZE, psTwoLarge()},
        {folder + "44/PS2oxidised.png", PS_TWO_SIZE, oxidised(psTwoLarge(), landmarks::PS_TWO.specialPair)},
        {folder + "44/PSIoxidised.png", PS_ONE_SIZE, oxidised(psOneLarge(), landmarks::PS_ONE.specialPair)},
        {folder + "44/PSIlarge.png", PS_ONE_SIZE, psOneLarge()},

        // Membranes that run out to the screen's edges, on which the photosystems are chosen and the chain is shown.
        {folder + "43/closeupWide.png", MEMBRANE_CLOSE_UP_SIZE,
         narrowed(MEMBRANE_WIDENED,
                  [](Canvas& canvas) {
                      drawMembraneCloseUpOfWidth(canvas, MEMBRANE_CLOSE_UP_SIZE.width * MEMBRANE_WIDENED);
                  }),
         MEMBRANE_WIDENED},
        {folder + "44/membraneWide.png", {650, 250}, narrowed(MEMBRANE_WIDENED, drawWideMembrane), MEMBRANE_WIDENED},
        {folder + "44/PS2wide.png", PS_TWO_SIZE, widePsTwo(), simulation::PS_TWO_WIDENED},

        // The carriers that take the electrons on.
        {folder + "58/PQ.png", {103.5, 103.5}, scaled(3.5, drawPlastoquinone), 0.5},
        {folder + "58/b6f.png", B6F_SIZE, drawNarrowB6f, 0.5},
        {folder + "58/PC.png", PLASTOCYANIN_SIZE, drawDockedPlastocyanin, 0.5},
    };
}

}  // namespace zuve::art
