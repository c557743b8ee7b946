#include "photoexcitation/simulation/interact_photoexcitation.h"

namespace zuve::photoexcitation {
namespace {

// The learner excites each photosystem in turn, in the same words.

std::string makePhotonOf(const std::string& wavelength) {
    // The wavelength goes in twice, so it has to carry its unit, as in 680 nm. It is text only:
    // the slider's target comes from the number that make680Photon or make700Photon hands to
    // makePhoton, and the two must agree. Red light is true of both, because sliderX gives 402 for
    // 680 nm and 402 + 20 * 1.4 = 430 for 700 nm, and the red band starts at 371.
    return "The special pair of this photosystem absorbs light best at a wavelength of " + wavelength +
           ". Drag the white slider to the " + wavelength + " mark to make a photon, a packet of this red light.";
}

// The name lands in mid-sentence, so it is passed without a capital or a full stop.
std::string zoomInto(const std::string& photosystem) {
    // besideChart keeps the photosystem at the right of the screen both beside the wave and below
    // it, so one wording serves either layout. zoomFromChartInto makes the photosystem the thing
    // to tap, not the wave.
    return "Your photon, the red wave above, is on its way to " + photosystem +
           ", pictured in the corner. Tap the photosystem to zoom in "
           "and follow the energy.";
}

// Shown in steps 26 and 34, so the count of ten and the colour have to hold for both photosystems.
constexpr const char* TAP_CHLOROPHYLLS =
    "Accessory pigments widen the range of wavelengths absorbed; all pass energy on to the reaction centre by "
    "resonance energy transfer. Tap the ten accessory chlorophyll b (light green).";
// The count is passed as a word because the photosystems differ here: four for photosystem II,
// matching carotOne to carotFour in buildPsTwo, and three for photosystem I.
std::string tapCarotenoids(const std::string& count) {
    return "Carotenoids absorb blue-violet to blue-green light, about 400 to 500 nm, and pass that energy on in the "
           "same way. Tap each of the " +
           count + " carotenoids (orange chains).";
}
// Steps 28 and 36 share this, so it leaves out the names P680 and P700, each of which would fit
// only one of them.
constexpr const char* TAP_REACTION_CENTRE =
    "All the energy has reached the reaction centre. Tap its special pair of chlorophyll a molecules (dark green) to "
    "zoom in.";
// Steps 29 and 37 pair this text with the same member function, zoomIntoAtom, so the row itself
// does not tell that function which photosystem is open.
constexpr const char* TAP_RING =
    "Each chlorophyll a of the pair has a head called a porphyrin ring, over which electrons (e⁻) roam. Tap the "
    "molecule on the left to see how light excites one of them, pictured in a model of a single atom.";
// Goes with raiseElectron in steps 30 and 38, and names no photosystem so that it reads right in
// both.
constexpr const char* RAISE_ELECTRON =
    "In this model of one atom, a photon (red wave) flies in from the top left and strikes the electron. Tap the "
    "electron on the blue orbit, then drag it out to the dashed orbit: that jump is photoexcitation.";
// Names both acceptors because steps 31 and 39 share it, although their member functions differ.
constexpr const char* DRAG_TO_ACCEPTOR =
    "The excited electron has enough energy to leave the special pair. Drag it along the dotted line to the next "
    "molecule, the primary electron acceptor: pheophytin in PSII, a chlorophyll a in PSI.";

}  // namespace

// The table is built on the first call and kept, so the captions put together from strings are
// made only once and later calls return the same table.
const Steps<InteractPhotoexcitation>& InteractPhotoexcitation::steps() {
    using Simulation = InteractPhotoexcitation;
    // A row's place is its step number, counted from 1, and other code relies on it: buildPsTwo
    // asks psTwoBuildTraysOf for steps 15 and 19, the rows of placeOec and placeQuinones. A row
    // added or removed before those would pair the pieces with another step's trays. Neighbouring
    // rows also meet: step 23 moves photosystem II to the place that besideChart gives, and step
    // 24 puts it at that same place, so it does not jump.
    static const Steps<Simulation> table{
        // 1: into the leaf
        {&Simulation::choosePlants,
         "Three groups, shown in green, include organisms that photosynthesise: plants, protists and bacteria. Tap "
         "the card of the plants."},
        {&Simulation::zoomIntoLeaf, "A plant does most of its photosynthesis in its leaves. Tap the leaf to zoom in."},
        {&Simulation::findChloroplast,
         "The leaf’s mesophyll cells are packed with chloroplasts, the green organelles that photosynthesise. Tap the "
         "chloroplast ringed in gold, or its enlargement above the label “Chloroplast”."},

        // 4: building a chloroplast
        {&Simulation::announceChloroplast,
         "Now build a chloroplast of your own, from the inside out. The outlines show where its parts belong. Tap the "
         "right arrow to begin."},
        {&Simulation::stackThylakoids,
         "Thylakoids are flat sacs of membrane, and a stack of them is a granum. Drag the five thylakoids, one at a "
         "time, into the dashed granum at the left end of the chloroplast."},
        {&Simulation::placeGrana,
         "A chloroplast holds many grana. Drag the two loose grana into the two empty dashed outlines, one granum to "
         "each."},
        {&Simulation::joinGrana,
         "Stroma lamellae are bridges of thylakoid membrane that join the grana across the stroma, the fluid around "
         "them. Drag the short lamella to the upper outline and the long one to the lower."},
        {&Simulation::placeInnerMembrane,
         "Two membranes enclose the chloroplast. Drag the inner membrane to the outline with its name."},
        {&Simulation::placeStroma,
         "The stroma is the fluid that surrounds the grana. Drag the stroma to the space within the inner membrane."},
        {&Simulation::placeOuterMembrane,
         "The outer membrane is the boundary with the rest of the cell. Drag it to its outline to finish your "
         "chloroplast."},

        // 11: into the thylakoid membrane
        {&Simulation::zoomIntoThylakoid,
         "Light is captured in the thylakoids. Tap a thylakoid in one of the grana to zoom in on its membrane."},
        {&Simulation::zoomIntoMembrane,
         "The thylakoid membrane separates the stroma from the lumen, the space inside the thylakoid. It holds "
         "photosystems: clusters of proteins and pigments. Tap the membrane to zoom in on them."},
        {&Simulation::choosePsTwo,
         "Photosystem II (PSII), on the left, acts before photosystem I (PSI), on the right. Tap photosystem II to "
         "zoom in and build it."},

        // 14: building photosystem II
        {&Simulation::placeSpecialPair,
         "At the heart of the reaction centre of PSII is P680, a special pair of chlorophyll a molecules. Drag the "
         "pair (dark green) to the pocket marked P680."},
        {&Simulation::placeOec,
         "The oxygen-evolving complex (OEC) splits water to replace the electrons that P680 loses. Drag the OEC (blue) "
         "to its pale shape under the photosystem."},
        {&Simulation::placeCarotenoids,
         "Carotenoids are orange accessory pigments of the antenna, which gathers light. Drag each carotenoid to a "
         "free orange pocket of its shape: upright ones on the left, slanting ones on the right."},
        {&Simulation::placeChlorophylls,
         "In the antenna, chlorophyll a (dark green) outnumbers chlorophyll b almost two to one. Drag the ten "
         "accessory chlorophyll b molecules (light green) into the green pockets."},
        {&Simulation::placePheophytin,
         "Pheophytin, a chlorophyll a without its magnesium ion (Mg²⁺), is the primary electron acceptor of PSII: the "
         "first molecule to take electrons from P680. Drag pheophytin (blue) to the blue pocket."},
        {&Simulation::placeQuinones,
         "Pheophytin hands the electrons to the quinone Q<sub>A</sub>, which passes them on to a second quinone, "
         "Q<sub>B</sub>. Drag each quinone (purple) to the pocket with its name to finish photosystem II."},

        // 20: building photosystem I
        {&Simulation::placePsOneAcceptor,
         "Now build photosystem I, whose special pair is called P700. Its primary electron acceptor is a chlorophyll a "
         "molecule. Drag the lone chlorophyll on the right to the pocket marked Primary acceptor."},
        {&Simulation::placeVitaminK,
         "The primary electron acceptor hands the electrons to vitamin K, a quinone like Q<sub>A</sub> and "
         "Q<sub>B</sub>. Drag vitamin K (purple, marked K) to its pocket."},
        {&Simulation::placeIronSulphur,
         "Three iron–sulphur (Fe–S) clusters, F<sub>X</sub>, F<sub>A</sub> and F<sub>B</sub>, carry the electrons up "
         "to the stroma side, where they leave photosystem I. Drag each cluster to the pocket with its name."},

        // 23: exciting photosystem II
        {&Simulation::findVisibleLight,
         "PSI’s special pair absorbs best at 700 nanometres (nm), PSII’s at 680 nm, though PSII (left) acts first. "
         "Both "
         "are visible light, a sliver of the spectrum: tap its rainbow band, boxed in gold."},
        {&Simulation::make680Photon, makePhotonOf("680 nm")},
        {&Simulation::zoomIntoPsTwo, zoomInto("photosystem II")},
        {&Simulation::excitePsTwoChlorophylls, TAP_CHLOROPHYLLS},
        {&Simulation::excitePsTwoCarotenoids, tapCarotenoids("four")},
        {&Simulation::enterPsTwoCentre, TAP_REACTION_CENTRE},
        {&Simulation::zoomIntoAtom, TAP_RING},
        {&Simulation::raiseElectron, RAISE_ELECTRON},
        {&Simulation::handToPsTwoAcceptor, DRAG_TO_ACCEPTOR},

        // 32: exciting photosystem I
        {&Simulation::make700Photon, makePhotonOf("700 nm")},
        {&Simulation::zoomIntoPsOne, zoomInto("photosystem I")},
        {&Simulation::excitePsOneChlorophylls, TAP_CHLOROPHYLLS},
        {&Simulation::excitePsOneCarotenoids, tapCarotenoids("three")},
        {&Simulation::enterPsOneCentre, TAP_REACTION_CENTRE},
        {&Simulation::zoomIntoAtom, TAP_RING},
        {&Simulation::raiseElectron, RAISE_ELECTRON},
        {&Simulation::handToPsOneAcceptor, DRAG_TO_ACCEPTOR},

        // 40: the end
        {&Simulation::showWholeChain,
         "Well done! Light has excited electrons in both photosystems. Plastoquinone (PQ), cytochrome b₆f and "
         "plastocyanin (Pc) carry those of PSII on to PSI. Water refills P680; Pc refills P700."},
    };
    return table;
}

}  // namespace zuve::photoexcitation
