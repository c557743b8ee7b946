#include "art/kit/atp_synthase.h"
#include "art/kit/bilayer.h"
#include "art/kit/carriers.h"
#include "art/kit/chain.h"
#include "art/kit/cofactors.h"
#include "art/kit/labels.h"
#include "art/kit/particles.h"
#include "art/kit/photosystems.h"
#include "art/kit/protein.h"
#include "art/kit/shapes.h"
#include "art/pictures/folders.h"
#include "art/pictures/tables.h"
#include "shell/constants.h"
#include "shell/landmarks.h"

namespace zuve::art {
namespace {

constexpr Size STRIP_SIZE{570, 232};
/// Wide enough to reach both edges of a 16:9 screen while the lesson's chemiosmosis view stands off centre.
constexpr Size WIDE_STRIP_SIZE{650, 232};
constexpr double END_FADE = 20;
/// The lowest edge of photosystem I's lumen face, where plastocyanin meets it, in the photosystem's own units.
constexpr double PS_ONE_FOOT = landmarks::PS_ONE.plastocyaninDock.y + 5;

/// The scenes lay the complexes over it. The lumen's blue takes what room is left below. As thick as the photosystems
/// and cytochrome b6f that stand in it: their pigments and the b6f's helices lie between its faces. The tails are
/// long, the heads the size of a thinner membrane's.
void drawBareMembrane(Canvas& canvas) {
    constexpr double THIN = 64;
    const Box frame = canvas.frame();
    const Box box{frame.left, -26, frame.right, 60};
    drawBilayer(
        canvas,
        {.box = box, .fade = END_FADE, .lumenDepth = frame.bottom - box.bottom, .headRadius = headRadiusFor(THIN)});
}

/// FNR sits on the membrane's stromal face. The lesson adds photosystem II and ferredoxin. The lumen's ground reaches
/// far enough down that both rows of protons gathered in the summary stand in it, and stops short of the controls.
/// The membrane is as thick as photosystem I's core, whose stromal face is its own, and b6f spans it; their
/// pigments, acceptors and vitamin K lie within it, plastocyanin docks below it. The tails are long, the heads the
/// size of a thinner membrane's.
void drawWayToFnr(Canvas& canvas) {
    constexpr double ANCHOR = 0.723703;
    constexpr double STROMAL_FACE = -20;
    constexpr double LUMEN_FACE = 62;
    constexpr double THIN = 52;
    constexpr double LUMEN_FOOT = 178;
    constexpr double PS_ONE_SCALE = 0.62;
    constexpr Vector PS_ONE{6, STROMAL_FACE - (landmarks::PS_ONE_STROMAL_FACE * PS_ONE_SCALE)};
    const double width = canvas.frame().width();
    const auto placed = canvas.at({width * (ANCHOR - 0.5), 0});
    {
        // Only the left end melts away: the right one stands at the edge of a wide screen, which it must reach.
        const auto sheet = canvas.layer();
        const Box box{-width * ANCHOR, STROMAL_FACE, width * (1 - ANCHOR), LUMEN_FACE};
        drawBilayer(canvas, {.box = box, .lumenDepth = LUMEN_FOOT - LUMEN_FACE, .headRadius = headRadiusFor(THIN)});
        canvas.keep(Paint::linear({box.left, 0}, {box.left + END_FADE, 0}, {{0, CLEAR}, {1, BLACK}}));
    }
    drawAt(canvas, {-224, 18}, 0.95, drawPlastoquinone);
    drawAt(canvas, {-148, 34}, 0.4, drawCytochromeB6f);
    // Vitamin K as large as in the views of photosystem I before this one, so that the photosystem keeps one look.
    PhotosystemLook psOneLook = NAMED;
    psOneLook.vitaminKScale = 1.6;
    drawAt(canvas, PS_ONE, PS_ONE_SCALE, psOne(psOneLook));
    // Plastocyanin docks against the foot of photosystem I, its top tucked in between the foot's two lobes, so that
    // it is small enough, and high enough, to keep a clear margin above the caption on every screen.
    constexpr double PC_SCALE = 0.36;
    drawAt(canvas,
           PS_ONE + (c(landmarks::PS_ONE.plastocyaninDock.x, PS_ONE_FOOT) * PS_ONE_SCALE) + c(0, (32.5 * PC_SCALE) - 4),
           PC_SCALE, drawPlastocyanin);
    // A peripheral protein, resting on the heads of the stromal face, and about half as wide again as ferredoxin.
    drawAt(canvas, {160, -53}, 0.3, drawFnr);
    drawRegionName(canvas, "Stroma", {-120, -75}, 14);
    drawRegionName(canvas, "Lumen", {160, 80}, 14);
}

/// The test adds the mobile carriers. No numbers and no protons: those are what it asks for. The lumen's ground runs
/// the full width and reaches down to the number tiles, which the test lays beneath this picture and which it must
/// leave in view: one closed space that holds the oxygen-evolving complex and, beside it, the oxygen made there. The
/// atoms that some questions lay beneath this picture, below the complex, are covered, since the lumen does not reach
/// them.
void drawChainToCount(Canvas& canvas) {
    constexpr double STROMAL_FACE = -30;
    constexpr double LUMEN_FACE = 26;
    constexpr double THIN = 50;
    // The tiles' row begins at this height.
    constexpr double TILES_TOP = 80;
    constexpr double LUMEN_FADE = 8;
    // As thick as photosystem II's core needs: its quinones lie in the stromal row of heads, its special pair and
    // pheophytin within, and its oxygen-evolving complex in the lumen.
    constexpr double PS_TWO_SCALE = 0.4;
    constexpr Vector PS_TWO{-166, STROMAL_FACE - (landmarks::PS_TWO_STROMAL_FACE * PS_TWO_SCALE)};
    // Photosystem I's stromal face is the membrane's too, and b6f spans it.
    constexpr double PS_ONE_SCALE = 0.43;
    constexpr Vector PS_ONE{86, STROMAL_FACE - (landmarks::PS_ONE_STROMAL_FACE * PS_ONE_SCALE)};
    // FNR in the simulation's seated shape, as large as the room between photosystem I and the proton allows.
    constexpr double FNR_SCALE = 0.28;
    // Its name as large as the regions' names.
    constexpr double FNR_NAME_SIZE = 12 / FNR_SCALE;
    // Where the questions lay their two oxygen atoms, and how far each reaches.
    constexpr double ATOMS_LEVEL = 84;
    constexpr Box ATOMS{-201, ATOMS_LEVEL - 14, -153, ATOMS_LEVEL + 14};
    const Box frame = canvas.frame();
    canvas.fill(rectangle(ATOMS), WHITE);
    drawBilayer(canvas, {.box = {frame.left, STROMAL_FACE, frame.right, LUMEN_FACE},
                         .fade = END_FADE,
                         .lumenDepth = TILES_TOP - LUMEN_FACE,
                         .lumenFade = LUMEN_FADE,
                         .headRadius = headRadiusFor(THIN)});
    drawAt(canvas, PS_TWO, PS_TWO_SCALE, [](Canvas& on) { drawPsTwo(on); });
    // The lobe that holds the oxygen-evolving complex, below photosystem II's core.
    const landmarks::PsTwo& layout = landmarks::PS_TWO;
    const double lobeHalf = (OEC_SIZE.width / 2) + 7;
    const double lobeLeft = PS_TWO.x + ((layout.oec.x - lobeHalf) * PS_TWO_SCALE);
    const double lobeRight = PS_TWO.x + ((layout.oec.x + lobeHalf) * PS_TWO_SCALE);
    const double oecLevel = PS_TWO.y + (layout.oec.y * PS_TWO_SCALE);
    // Too small here for its name to read within the membrane, it is named in the lumen beside that lobe, in letters
    // as large as photosystem I's.
    canvas.text("PSII", {lobeLeft - 4, LUMEN_FACE + 14}, {.size = 11, .align = Align::right});
    nameQuinonesAbove(canvas, PS_TWO, PS_TWO_SCALE, 16);
    drawAt(canvas, {-88, -5}, 0.95, drawPlastoquinone);
    drawAt(canvas, {-22, 10}, 0.3, drawCytochromeB6f);
    drawAt(canvas, PS_ONE, PS_ONE_SCALE, psOne(NAMED));
    // Resting on the stromal face, beside the proton that one question lays beneath this picture.
    drawAt(canvas, {164, STROMAL_FACE + 1.5 - (84.5 * FNR_SCALE)}, FNR_SCALE, seatedFnr(FNR_NAME_SIZE));
    // The oxygen made by the complex leaves it sideways, in the lumen, above the tiles.
    constexpr double OXYGEN_SCALE = 0.85;
    const double oxygenLevel = oecLevel + 2;
    const double firstAtom = lobeRight + 24;
    drawArrow(canvas, {{lobeRight + 1, oxygenLevel}, {firstAtom - 13, oxygenLevel}}, palette::mutedInk, 1.4);
    for (const double x : {firstAtom, firstAtom + (20 * OXYGEN_SCALE)}) {
        drawAt(canvas, {x, oxygenLevel}, OXYGEN_SCALE, drawOxygen);
    }
    canvas.text("O₂", {firstAtom + 38, oxygenLevel}, {.size = 11});
    drawRegionName(canvas, "Stroma", {-22, -68});
    drawRegionName(canvas, "Lumen", {-22, 58});
}

/// How the strip around ATP synthase is drawn. Both draw the carriers as the closer views of photosystem I do,
/// plastocyanin below the photosystem's foot and ferredoxin with its cluster, and name F1 and F0 on the rotor's side.
/// The lesson, which gathers its protons close under photosystem I, sets plastocyanin between two of them and keeps
/// the synthase's name beside it, below the stroma's pH.
enum class SynthaseStrip { lesson, simulation };

/// The membrane has a gap for the ATP synthase, which is a picture of its own.
void drawSynthaseMembrane(Canvas& canvas, SynthaseStrip strip) {
    constexpr Vector SYNTHASE{160, 0};
    const Box foot = SYNTHASE_FOOT.moved(SYNTHASE);
    const double level = foot.centre().y;
    const Box frame = canvas.frame();
    const bool lesson = strip == SynthaseStrip::lesson;
    // The lesson's lower row of waiting protons lies near the picture's foot: its lumen melts away only below them, so
    // that they stand in the lumen's full blue.
    drawBilayer(canvas, {.box = {frame.left, foot.top, frame.right, foot.bottom},
                         .fade = 12,
                         .lumenDepth = frame.bottom - foot.bottom,
                         .lumenFade = lesson ? 7.0 : 16.0});
    canvas.erase(rectangle({foot.left + 1, foot.top - 1, foot.right - 1, foot.bottom - 4}));
    // Each complex stands on the membrane's stromal face, which is its own, so that its pigments lie within it.
    // Shown small, each complex and carrier bears its name in letters larger than its own picture's, so that they can
    // be read.
    constexpr double PS_TWO_SCALE = 0.32;
    // In the lesson, far enough left to stay wholly off a 16:9 screen while the view is zoomed on the synthase, and
    // still whole at the left edge of every screen when it is not.
    const Vector psTwoAt{lesson ? -200.5 : -196, foot.top - (landmarks::PS_TWO_STROMAL_FACE * PS_TWO_SCALE)};
    if (lesson) {
        // The lesson shows it whole only with cyclic flow, which does without it and plastoquinone: it stands faded
        // back, and plastoquinone is left out.
        const auto faded = canvas.layer(0.3);
        drawAt(canvas, psTwoAt, PS_TWO_SCALE, psTwo());
        // Over its stromal face, where there is room for larger letters.
        canvas.text("PSII", {psTwoAt.x, foot.top - 10}, haloedLettering(10));
    } else {
        drawAt(canvas, psTwoAt, PS_TWO_SCALE, psTwo());
        // Within the membrane, between pheophytin and the right-hand antenna, where the protons in the lumen cannot
        // cover it.
        const landmarks::PsTwo& psTwoLayout = landmarks::PS_TWO;
        canvas.text("PSII", psTwoAt + c(psTwoLayout.specialPair.x + 17, psTwoLayout.pheophytin.y) * PS_TWO_SCALE,
                    haloedLettering(7.5));
        drawAt(canvas, {-142, level}, 0.85, drawPlastoquinone);
    }
    // Narrow enough, and far enough right, for its lumen domains to stay whole at the left edge of a 4:3 screen, where
    // the view is zoomed, and clear of the protons gathered beside them.
    constexpr double B6F_SCALE = 0.265;
    drawAt(canvas, {-83, foot.top + (121 * B6F_SCALE)}, B6F_SCALE, drawCytochromeB6f);
    // Photosystem I keeps its two mobile carriers, as the pictures before show them: plastocyanin docked below it and
    // ferredoxin above.
    constexpr double PS_ONE_SCALE = 0.33;
    const Vector psOneAt{8, foot.top - (landmarks::PS_ONE_STROMAL_FACE * PS_ONE_SCALE)};
    drawAt(canvas, psOneAt, PS_ONE_SCALE, psOne(NAMED));
    const Vector fdAt = psOneAt + landmarks::PS_ONE.ferredoxinDock * PS_ONE_SCALE;
    const Vector psOneFoot = psOneAt + c(landmarks::PS_ONE.plastocyaninDock.x, PS_ONE_FOOT * PS_ONE_SCALE);
    // Plastocyanin is soluble in the lumen. In the lesson it stands at the membrane's lumen face between b6f and
    // photosystem I, the two complexes it shuttles between, where there is room above the protons gathered below for
    // it to be large enough for its name to be read; in the simulation it hangs just below the foot of photosystem I,
    // a little right of the middle, between the protons in the lower row.
    const double pcScale = lesson ? 0.235 : 0.185;
    const Vector pcAt = lesson ? Vector{-32, foot.bottom + (32.5 * pcScale) + 1} : psOneFoot + c(2.5, 32.5 * pcScale);
    drawAt(canvas, pcAt, pcScale, drawUnnamedPlastocyanin);
    canvas.text("Pc", pcAt + c(0, lesson ? 2 : 1.3), {.size = lesson ? 9.6 : 7.5});
    // Ferredoxin, with its iron–sulphur cluster, rests on the ridge where it docks.
    drawAt(canvas, fdAt + c(0, -4), 0.3, drawFerredoxin);

    // Both name them to the left of the rotor, the name of F1 below the ADP that binds on that side of the head, or the
    // ATP it becomes, so that the stroma beyond the stator arm is free for the protons that have crossed.
    const Lettering lettering{.size = 12, .halo = WHITE};
    const double namesX = lesson ? -37 : -40;
    canvas.text("F<sub>1</sub>", SYNTHASE + c(namesX, -19), lettering);
    canvas.text("F<sub>0</sub>", SYNTHASE + c(namesX, level), lettering);
    // Its own name stands over its head, clear of both; the lesson shows the stroma's pH there, so it keeps the name
    // beside it. In the simulation it stands to the left, well clear of the two files of protons that rise beyond the
    // stator.
    if (lesson) {
        canvas.text("ATP synthase", SYNTHASE + c(-26, 0), {.size = 10.5, .align = Align::right});
    } else {
        canvas.text("ATP synthase", SYNTHASE + c(-19, -75), {.size = 10.5});
    }
}

Drawing synthaseMembrane(SynthaseStrip strip) {
    return [strip](Canvas& canvas) { drawSynthaseMembrane(canvas, strip); };
}

}  // namespace

Pictures panoramaPictures() {
    const std::string& folder = LIGHT_REACTIONS_LESSON;
    return {
        {folder + "14/membrane.png", {1085, 400}, drawBareMembrane, 1.2},
        {folder + "21/21source.png", {1031.5, 360}, drawWayToFnr},
        {folder + "22/22source.png", FULL_SCREEN, drawChainToCount},
        {folder + "23-26/basenew.png", WIDE_STRIP_SIZE, synthaseMembrane(SynthaseStrip::lesson), 1.2},
        {folder + "32/base.png", STRIP_SIZE, synthaseMembrane(SynthaseStrip::lesson), 0.5},
        {LIGHT_REACTIONS_SIMULATION + "43/synthaseMembrane.png", WIDE_STRIP_SIZE,
         synthaseMembrane(SynthaseStrip::simulation), 1.2},
        {folder + "28/source.png", FULL_SCREEN, drawChain},
    };
}

}  // namespace zuve::art
