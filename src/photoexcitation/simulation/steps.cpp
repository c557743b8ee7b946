#include "photoexcitation/simulation/interact_photoexcitation.h"

namespace zuve::photoexcitation {
namespace {

// The learner excites each photosystem in turn, in the same words.

std::string makePhotonOf(const std::string& wavelength) {
    return "This photosystem absorbs best at a wavelength of " + wavelength + ". Drag the white slider to the " +
           wavelength + " mark to make a photon, a packet of this red light.";
}

std::string zoomInto(const std::string& photosystem) {
    return "Your photon has reached " + photosystem + ". Tap the photosystem to zoom in and follow the energy.";
}

constexpr const char* TAP_CHLOROPHYLLS =
    "Antenna pigments pass the energy they absorb to the reaction centre: this is resonance energy transfer. Tap all "
    "ten chlorophyll b molecules (light green), down each side in turn.";
constexpr const char* TAP_CAROTENOIDS =
    "Carotenoids absorb other wavelengths and pass that energy on in the same way. Tap each of the carotenoids (orange "
    "chains).";
constexpr const char* TAP_REACTION_CENTRE =
    "All the energy has reached the reaction centre. Tap its special pair of chlorophyll a molecules (dark green) to "
    "zoom in.";
constexpr const char* TAP_RING =
    "Each chlorophyll a of the pair has a head called a porphyrin ring, over which electrons (e⁻) roam. Tap the "
    "molecule on the left to zoom in on one of its atoms.";
constexpr const char* RAISE_ELECTRON =
    "Wait for the photon to strike. Tap the blue orbit to catch the electron, then drag the electron to the dashed "
    "orbit, a higher energy level. This jump is photoexcitation.";
constexpr const char* DRAG_TO_ACCEPTOR =
    "The excited electron has enough energy to leave the special pair. Drag it to the primary electron acceptor (blue "
    "ring).";

}  // namespace

const Steps<InteractPhotoexcitation>& InteractPhotoexcitation::steps() {
    using Simulation = InteractPhotoexcitation;
    static const Steps<Simulation> table{
        // 1: into the leaf
        {&Simulation::choosePlants,
         "Three kingdoms, shown in green, include organisms that photosynthesise: plants, protists and bacteria. Tap "
         "the plants."},
        {&Simulation::zoomIntoLeaf, "A plant does most of its photosynthesis in its leaves. Tap the leaf to zoom in."},
        {&Simulation::findChloroplast,
         "The leaf’s mesophyll cells are packed with chloroplasts, the green organelles that photosynthesise. Tap a "
         "chloroplast."},

        // 4: building a chloroplast
        {&Simulation::announceChloroplast,
         "Now build a chloroplast of your own, from the inside out. The outlines show where its parts belong. Tap the "
         "right arrow to begin."},
        {&Simulation::stackThylakoids,
         "Thylakoids are flat sacs of membrane, and a stack of them is a granum. Drag these five to the outlined stack "
         "on the left, keeping them in the same order."},
        {&Simulation::placeGrana,
         "A chloroplast holds many grana. Drag the loose granum on the left to the outline on the right, and the other "
         "loose granum to the outline in the middle."},
        {&Simulation::joinGrana,
         "Lamellae are bridges of membrane that join the grana. Drag the short lamella to the upper outline and the "
         "long one to the lower."},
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
         "The thylakoid membrane separates the stroma from the lumen, the space inside. It holds photosystems: "
         "clusters of proteins and pigments. Tap the membrane to zoom in on them."},
        {&Simulation::choosePsTwo,
         "Photosystem II (PSII), on the left, acts before photosystem I (PSI), on the right. Tap photosystem II to "
         "zoom in and build it."},

        // 14: building photosystem II
        {&Simulation::placeSpecialPair,
         "The reaction centre of PSII is a special pair of chlorophyll a molecules, called P680. Drag the pair (dark "
         "green) to the pocket marked P680."},
        {&Simulation::placeOec,
         "The oxygen-evolving complex (OEC) splits water to replace the electrons that P680 loses. Drag the OEC (blue) "
         "to its pale shape under the photosystem."},
        {&Simulation::placeCarotenoids,
         "The antenna gathers light with accessory pigments. Drag each carotenoid to the orange pocket that accepts "
         "it: the upright ones go on the left, the flat ones on the right."},
        {&Simulation::placeChlorophylls,
         "Chlorophyll b is the antenna’s other accessory pigment. Drag each of the ten molecules to the green pocket "
         "beside it."},
        {&Simulation::placePheophytin,
         "Pheophytin is the primary electron acceptor of PSII: the first molecule to take electrons from P680. Drag "
         "pheophytin (blue ring) to the blue pocket."},
        {&Simulation::placeQuinones,
         "Pheophytin passes the electrons to two carriers, the quinones QA and then QB. Drag each quinone (purple) to "
         "its pocket to finish photosystem II."},

        // 20: building photosystem I
        {&Simulation::placePsOneAcceptor,
         "Now build photosystem I, whose special pair is called P700. Its primary electron acceptor is a modified "
         "chlorophyll. Drag this acceptor (blue ring) to the blue pocket."},
        {&Simulation::placeVitaminK,
         "The primary electron acceptor hands the electrons to vitamin K, another quinone. Drag vitamin K (purple) to "
         "its pocket."},
        {&Simulation::placeIronSulphur,
         "Three iron–sulphur (Fe–S) clusters, FX, FA and FB, carry the electrons on and out of photosystem I. Drag "
         "each cluster to the pocket with its name."},

        // 23: exciting photosystem II
        {&Simulation::findVisibleLight,
         "PSI absorbs best at a wavelength of 700 nanometres (nm), and PSII at 680 nm. Both are visible light, a tiny "
         "part of the spectrum. Tap the rainbow band under the arrow at the top."},
        {&Simulation::make680Photon, makePhotonOf("680 nm")},
        {&Simulation::zoomIntoPsTwo, zoomInto("photosystem II")},
        {&Simulation::excitePsTwoChlorophylls, TAP_CHLOROPHYLLS},
        {&Simulation::excitePsTwoCarotenoids, TAP_CAROTENOIDS},
        {&Simulation::enterPsTwoCentre, TAP_REACTION_CENTRE},
        {&Simulation::zoomIntoAtom, TAP_RING},
        {&Simulation::raiseElectron, RAISE_ELECTRON},
        {&Simulation::handToPsTwoAcceptor, DRAG_TO_ACCEPTOR},

        // 32: exciting photosystem I
        {&Simulation::make700Photon, makePhotonOf("700 nm")},
        {&Simulation::zoomIntoPsOne, zoomInto("photosystem I")},
        {&Simulation::excitePsOneChlorophylls, TAP_CHLOROPHYLLS},
        {&Simulation::excitePsOneCarotenoids, TAP_CAROTENOIDS},
        {&Simulation::enterPsOneCentre, TAP_REACTION_CENTRE},
        {&Simulation::zoomIntoAtom, TAP_RING},
        {&Simulation::raiseElectron, RAISE_ELECTRON},
        {&Simulation::handToPsOneAcceptor, DRAG_TO_ACCEPTOR},

        // 40: the end
        {&Simulation::showWholeChain,
         "Well done! Light has excited electrons in both photosystems. Carried on by plastoquinone (PQ), cytochrome "
         "b₆f and plastocyanin (Pc), they now drive the light reactions."},
    };
    return table;
}

}  // namespace zuve::photoexcitation
