#include "photoexcitation/simulation/interact_photoexcitation.h"

namespace zuve::photoexcitation {
namespace {

// The learner excites each photosystem in turn, in the same words.

std::string makePhotonOf(const std::string& wavelength) {
    return "This photosystem absorbs best at a wavelength of " + wavelength +
           ". Drag the slider to the right, to the " + wavelength + " mark, to make a photon of this red light.";
}

std::string zoomInto(const std::string& photosystem) {
    return "Your photon has reached " + photosystem + ". Tap the photosystem to zoom in and follow the energy.";
}

constexpr const char* TAP_CHLOROPHYLLS =
    "Antenna pigments pass the energy they absorb to the reaction centre: this is resonance energy transfer. Tap each "
    "of the ten chlorophyll b molecules (light green rings).";
constexpr const char* TAP_CAROTENOIDS =
    "Carotenoids absorb other wavelengths and pass that energy on in the same way. Tap each carotenoid (orange "
    "chains).";
constexpr const char* TAP_REACTION_CENTRE =
    "All the energy has reached the reaction centre. Tap its special pair of chlorophyll a molecules (dark green) to "
    "zoom in.";
constexpr const char* TAP_RING =
    "Electrons (e⁻) move freely around the porphyrin ring, the head of each chlorophyll a. Tap the molecule on the "
    "left to zoom into one of its atoms.";
constexpr const char* RAISE_ELECTRON =
    "Wait for the photon to strike. Then tap the blue orbit to stop the electron, and drag the electron to the outer "
    "orbit: a higher energy level. This is photoexcitation.";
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
         "The leaf’s cells are packed with small green chloroplasts, the organelles of photosynthesis. Tap a "
         "chloroplast."},

        // 4: building a chloroplast
        {&Simulation::announceChloroplast,
         "Now build a chloroplast of your own, from the inside out. The outlines show where its parts belong. Tap the "
         "right arrow to begin."},
        {&Simulation::stackThylakoids,
         "A granum is a stack of thylakoids. Drag these five thylakoids to the outlined stack on the left, keeping "
         "them in the same order."},
        {&Simulation::placeGrana,
         "A chloroplast holds many grana. Drag the left-hand loose granum to the outline on the far right, and the "
         "other to the middle outline."},
        {&Simulation::joinGrana,
         "Lamellae are bridges of membrane that join the grana. Drag the short lamella to the upper outline and the "
         "long one to the lower."},
        {&Simulation::placeInnerMembrane,
         "Two membranes enclose the chloroplast. Drag the inner membrane to the inner outline, around the grana."},
        {&Simulation::placeStroma,
         "The stroma is the fluid that surrounds the grana. Drag the stroma to the space within the inner membrane."},
        {&Simulation::placeOuterMembrane, "Drag the outer membrane to the outer outline to finish your chloroplast."},

        // 11: into the thylakoid membrane
        {&Simulation::zoomIntoThylakoid,
         "Light is captured in the thylakoids. Tap a thylakoid in one of the grana to zoom in on its membrane."},
        {&Simulation::zoomIntoMembrane,
         "The thylakoid membrane holds photosystems: clusters of proteins and pigments. Tap the membrane to zoom in on "
         "them."},
        {&Simulation::choosePsTwo,
         "Photosystem II (PSII), on the left, acts before photosystem I (PSI), on the right. Tap photosystem II to "
         "zoom in and build it."},

        // 14: building photosystem II
        {&Simulation::placeSpecialPair,
         "The reaction centre of PSII is a special pair of chlorophyll a molecules. Drag the pair to the outline "
         "marked P680."},
        {&Simulation::placeOec,
         "The oxygen-evolving complex (OEC) splits water to replace the electrons that P680 loses. Drag the OEC (blue) "
         "to its pale shape under the photosystem."},
        {&Simulation::placeCarotenoids,
         "Carotenoids are accessory pigments of the antenna. Take them from left to right, and drag them to the narrow "
         "outlines: lower right, upper right, lower left, upper left."},
        {&Simulation::placeChlorophylls,
         "Chlorophyll b is the antenna’s other accessory pigment. Drag each of the ten molecules to the outline beside "
         "it."},
        {&Simulation::placePheophytin,
         "Pheophytin, the primary electron acceptor of PSII, takes excited electrons from P680. Drag pheophytin (blue "
         "ring) to its outline above the special pair."},
        {&Simulation::placeQuinones,
         "Pheophytin passes the electrons to two quinones, first QA and then QB. Drag each quinone to its outline to "
         "finish photosystem II."},

        // 20: building photosystem I
        {&Simulation::placePsOneAcceptor,
         "Now finish photosystem I, whose reaction centre is P700. Its primary electron acceptor is a modified "
         "chlorophyll. Drag this acceptor (blue ring) to the round outline."},
        {&Simulation::placeVitaminK,
         "The primary electron acceptor hands the electrons to vitamin K. Drag vitamin K (purple) to its outline."},
        {&Simulation::placeIronSulphur,
         "Three iron–sulphur (Fe–S) clusters carry the electrons on, out of photosystem I. Drag FA, FB and FX to their "
         "outlines."},

        // 23: exciting photosystem II
        {&Simulation::findVisibleLight,
         "PSI (left) absorbs best at a wavelength of 700 nm and PSII (right) at 680 nm. Both are visible light. Tap "
         "the narrow rainbow band of visible light in the spectrum at the top."},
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
         "Well done: both photosystems have turned light into excited electrons. Passed along the carriers of the "
         "thylakoid membrane, these electrons now drive the light reactions."},
    };
    return table;
}

}  // namespace zuve::photoexcitation
