/*
 * Holds the script of the lesson: a table in which each row joins a caption to the chapter
 * function that plays on entry and the one that takes it back. The rows run through the chapters
 * in the order in which Chapters builds them. A row stores a pointer to a member function and no
 * chapter object, so the table can be built before any chapter exists, and the object is looked up
 * when Cue::playIn() is called. Handing over from one chapter to the next is left to the entry
 * functions, as when HeadAndTail::showMolecule() sends Wavelengths away.
 */
#include "photoexcitation/lesson/pages.h"

namespace zuve::photoexcitation {
namespace {

// Shared by pages 12 and 13, so that the words stay the same while the picture goes from the zoom
// to the close-up. The two rows still need undos of their own: Prev on page 13 plays
// ChloroplastTour::leave, and Prev on page 12 plays undoZoomIntoMembrane. A plain pointer is
// enough, because each row makes its own std::string from it when the table is built. Neighbouring
// literals are joined with nothing between them, so the space that ends the first piece is what
// keeps "the" and "energy" apart.
constexpr const char* PIGMENTS_IN_MEMBRANE =
    "Set in the thylakoid membrane are clusters of pigments: coloured molecules, such as chlorophyll, that capture the "
    "energy of light.";

}  // namespace

// Builds the table on the first call and returns the same one afterwards; the language makes sure
// that this happens once, even if two threads call together. Page n is at index n - 1: page 28,
// which plays HeadAndTail::showMolecule, is pages()[27], and the last of the 56 rows is at index
// 55. The numbers in the comments between the rows give the first page of each group, so adding a
// row shifts those after it. One more row among pages 1 to 6, for example, would make the
// chloroplast start at 8.
const std::vector<Page>& pages() {
    // A row gives caption, entry and undo in that order, and whatever is left off the end becomes
    // an empty Cue. An undo without an entry therefore needs {} in the middle, as on the page that
    // plays hideElectron. A cue has to be a public, non-const member function with no parameters
    // and no result, declared in the chapter class itself. Cue takes the class from the pointer
    // and looks for exactly that type among the chapters, so a function that a chapter merely
    // inherits would not compile here.
    static const std::vector<Page> table{
        // 1: from the kingdoms of life to the leaf
        {"Photosynthesis uses light to make food. Organisms that photosynthesise are found in three of the six "
         "kingdoms: the plants, the protists (algae) and the bacteria (cyanobacteria).",
         &Plants::playIntro},
        {"This lesson follows photosynthesis in plants, where most of it takes place in the leaves.",
         &Plants::singleOutPlants, &Plants::undoSingleOutPlants},
        {"A leaf turns light energy into chemical energy. It stores that energy in G3P, a three-carbon sugar "
         "phosphate, which it builds from carbon dioxide and water.",
         &Plants::makeSugar, &Plants::undoMakeSugar},
        {"This is a slice through a leaf. Most photosynthesis happens in the middle layers, the palisade and spongy "
         "mesophyll.",
         &Plants::cutLeafOpen, &Plants::undoCutLeafOpen},
        {"Mesophyll cells are packed with chloroplasts, the organelles that carry out photosynthesis.",
         &Plants::pointOutChloroplasts, &Plants::undoPointOutChloroplasts},
        {"A chloroplast is only about 0.005 mm long, and one cell can hold dozens. Let’s look inside one."},

        // 7: the chloroplast
        {"A chloroplast is wrapped in an outer and an inner membrane, with the intermembrane space between them. Watch "
         "each light up, then tap any name to see that part.",
         &ChloroplastTour::tourEnvelope, &ChloroplastTour::undoTourEnvelope},
        {"The inner membrane encloses a fluid, the stroma, where the light-independent reactions, the Calvin cycle, "
         "make sugar from carbon dioxide.",
         &ChloroplastTour::pointOutStroma},
        {"In the stroma lie the thylakoids, flat sacs whose membranes capture light energy in the light-dependent "
         "reactions, or light reactions. The space inside each sac is its lumen.",
         &ChloroplastTour::pointOutThylakoid},
        {"Thylakoids are stacked like coins. Each stack is called a granum (plural: grana).",
         &ChloroplastTour::pointOutGranum},
        {"A stroma lamella (plural: lamellae) is a bridge of thylakoid membrane that crosses the stroma from one "
         "granum "
         "to another.",
         &ChloroplastTour::pointOutLamella},
        {PIGMENTS_IN_MEMBRANE, &ChloroplastTour::zoomIntoMembrane, &ChloroplastTour::undoZoomIntoMembrane},
        {PIGMENTS_IN_MEMBRANE, &ChloroplastTour::showMembraneCloseUp, &ChloroplastTour::leave},

        // 14: the photosystems and their pigments
        {"Proteins hold the pigments in large clusters called photosystems. There are two kinds: photosystem II and "
         "photosystem I.",
         &Photosystems::showBoth, &Photosystems::undoShowBoth},
        {"Photosystem II, or PSII for short, acts first. Light excites both photosystems at once, but electrons pass "
         "along a chain from PSII to PSI.",
         &Photosystems::abbreviatePsTwo, &Photosystems::undoAbbreviatePsTwo},
        {"Although photosystem II acts first, it has the number II because it was the second to be discovered."},
        {"Photosystem I, or PSI for short, acts second: it loses electrons too, and those from photosystem II replace "
         "them.",
         &Photosystems::abbreviatePsOne, &Photosystems::undoAbbreviatePsOne},
        {"Photosystem I has the number I because it was the first to be discovered."},
        {"Both photosystems hold three kinds of pigment, seen here in photosystem II: chlorophyll a (dark green), "
         "chlorophyll b (light green) and carotenoids (orange).",
         &Photosystems::openPsTwo, &Photosystems::undoOpenPsTwo},
        {"The antenna, around the edge, gathers light. Most of its pigment is chlorophyll a. Its chlorophyll b and "
         "carotenoids are accessory pigments: they catch colours that chlorophyll a misses.",
         &Photosystems::pointOutAntenna, &Photosystems::undoPointOutAntenna},
        {"In the middle of the photosystem lies its reaction centre, where the gathered energy is put to work. At its "
         "heart is a special pair of chlorophyll a molecules.",
         &Photosystems::pointOutReactionCentre, &Photosystems::undoPointOutReactionCentre},
        {"A pigment absorbs some colours, or wavelengths, of sunlight and reflects or transmits the rest. Slide your "
         "finger over "
         "these three to enlarge them. Each plain corner is a carbon atom.",
         &PigmentExplorer::explorePigments, &PigmentExplorer::undoExplorePigments},

        // 23: light
        {"The sun gives out many kinds of electromagnetic radiation, from gamma rays to radio waves. Visible light, "
         "which drives photosynthesis, is only a narrow band of that range.",
         &Sunlight::showRadiation, &Sunlight::undoShowRadiation},
        {"Light comes in tiny packets of energy called photons, which travel as waves.", &Sunlight::magnifyRay,
         &Sunlight::undoMagnifyRay},
        {"Wavelength is the distance from one crest of a wave to the next. It is measured in nanometres (nm), "
         "millionths of a millimetre. Drag the slider to see it change with the colour.",
         &Wavelengths::stretchWave, &Wavelengths::undoStretchWave},
        {"The shorter the wavelength, the more waves pass each second and the more energy each photon carries."},
        {"Violet light has the shortest waves and the most energy per photon; red has the longest waves and the least. "
         "Drag the round handle along the curve to compare the colours.",
         &Wavelengths::followEnergyCurve, &Wavelengths::undoFollowEnergyCurve},

        // 28: chlorophyll
        {"A chlorophyll molecule has a ring-shaped head, which absorbs light, and a long, chain-shaped tail. Tap a "
         "plus sign to enlarge either part, and the minus sign to close it.",
         &HeadAndTail::showMolecule, &HeadAndTail::leave},
        {"The tail is a hydrocarbon chain, almost all carbon and hydrogen, so it is hydrophobic: it does not mix with "
         "water. It "
         "anchors the molecule among the lipids of the thylakoid membrane."},
        {"The head is a porphyrin ring around a magnesium ion (Mg²⁺). Some of its electrons (e⁻) are delocalised: they "
         "belong to no single atom and move freely around the ring.",
         &Chlorophylls::shakeElectrons, &Chlorophylls::undoShakeElectrons},
        {""},
        {"The two chlorophylls differ in just one side group, the R group: chlorophyll a has CH₃ where chlorophyll b "
         "has CHO. That is enough to change the light they absorb.",
         &Chlorophylls::flashRGroups, &Chlorophylls::undoFlashRGroups},
        {"Chlorophyll a absorbs best at wavelengths of about 430 nm (violet-blue) and 660 nm (red). It reflects most "
         "of the rest, above all green and blue-green, so it looks blue-green.",
         &Chlorophylls::lightChlorophyllA, &Chlorophylls::undoLightChlorophyllA},

        // 34: photoexcitation
        {"Only the chlorophyll a of the reaction centre can donate electrons. It gives them to a molecule close by, "
         "the primary electron acceptor. In photosystem II that is pheophytin.",
         &Excitation::pointOutPheophytin, &Excitation::undoPointOutPheophytin},
        {"How does an electron come to leave chlorophyll? Picture a single atom. Its outer electrons normally stay at "
         "the lowest energy "
         "level open to them, the ground state.",
         &Excitation::showGroundState, &Excitation::undoShowGroundState},
        {"When an electron absorbs a photon with just the right amount of energy, it jumps to a higher energy level: "
         "the excited state.",
         &Excitation::liftElectron, &Excitation::dropElectron},
        {"This is photoexcitation. In a photosystem’s reaction centre, each photon’s energy lifts one electron of "
         "chlorophyll a to a level so high that it is only loosely held, ready to leave the molecule.",
         &Excitation::dwellOnExcitedState, &Excitation::dropElectron},
        {"An excited electron either falls back to its ground state or moves to a nearby molecule that attracts "
         "electrons more strongly. Here it moves to pheophytin.",
         &Excitation::handElectronOver, &Excitation::undoHandElectronOver},
        {"This transfer is a redox reaction. A molecule that loses electrons is oxidised; a molecule that gains "
         "electrons is reduced.",
         {},
         &Excitation::hideElectron},
        {"The chlorophyll a of the reaction centre has lost an electron, so it is oxidised. It is left with a positive "
         "charge.",
         &Excitation::markOxidised,
         {}},
        {"Pheophytin, the primary electron acceptor, has gained the electron, so it is reduced. The reaction centre "
         "stays oxidised until another electron replaces the one it lost.",
         &Excitation::markReduced,
         {}},
        {"Pheophytin begins an electron transport chain. It passes the electron to two carriers, the quinones "
         "Q<sub>A</sub> and then Q<sub>B</sub>. Each attracts electrons more strongly than the one before it.",
         &Excitation::passElectronAlong, &Excitation::undoPassElectronAlong},

        // 43: the accessory pigments
        {"Chlorophyll b absorbs best near 450 nm (blue) and 640 nm (orange-red), where chlorophyll a absorbs little. "
         "It reflects green, yellow and some blue-green, so it looks yellow-green.",
         &AccessoryPigments::lightChlorophyllB, &AccessoryPigments::undoLightChlorophyllB},
        {"Carotenoids absorb violet to blue-green light, 400 to 500 nm: the blue-green photon here excites an "
         "electron (e⁻) in the carotenoid’s chain. Green, yellow, orange and red are reflected.",
         &AccessoryPigments::lightCarotenoid, &AccessoryPigments::undoLightCarotenoid},
        {"We see the light that a pigment reflects. The other photons bounce off towards the eye: green, yellow, "
         "orange and red together look yellow-orange, as in carrots."},
        {"The antenna’s pigments keep their electrons. They pass only the energy they have absorbed inwards to the "
         "reaction centre. This is called resonance energy transfer.",
         &AccessoryPigments::passEnergyInwards, &AccessoryPigments::undoPassEnergyInwards},
        {"Think of it as vibration: an excited pigment sets its neighbour vibrating, as one tuning fork can set off "
         "another, until the energy reaches the special pair."},
        {"So the pigments work together: the antenna gathers light of many colours, and its energy excites the "
         "special pair’s electrons. In photosystem II, electrons from water replace those the pair loses."},

        // 49: the two reaction centres
        {"The line points to photosystem II’s special pair. The protein around a pigment shifts the wavelength it "
         "absorbs, so this pair absorbs best at 680 nm (red). The antenna passes it the energy of light.",
         &ReactionCentres::lightPsTwo, &ReactionCentres::undoLightPsTwo},
        {"That is why the special pair of photosystem II, the dark green pair in the middle of its reaction centre, is "
         "named P680. The P stands for pigment.",
         &ReactionCentres::nameP680, &ReactionCentres::undoNameP680},
        {"Photosystem I’s reaction centre also has a special pair of chlorophyll a, where its line points, but it "
         "absorbs best at a longer wavelength, 700 nm. Its antenna, too, passes it the energy of light.",
         &ReactionCentres::lightPsOne, &ReactionCentres::undoLightPsOne},
        {"So the special pair of photosystem I is named P700.", &ReactionCentres::nameP700,
         &ReactionCentres::undoNameP700},
        {"There is another major difference. Photosystem II’s primary electron acceptor is pheophytin, a chlorophyll a "
         "without its magnesium ion (Mg²⁺). Photosystem I’s is a chlorophyll a molecule.",
         &ReactionCentres::pointOutAcceptor, &ReactionCentres::undoPointOutAcceptor},
        {"The electron then follows photosystem\u00a0I’s electron transport chain along the arrows: vitamin K, then "
         "three iron–sulphur (Fe–S) clusters. Pale outlines mark its stops; it rests on the last.",
         &ReactionCentres::pointOutChain, &ReactionCentres::undoPointOutChain},
        {"An absorption spectrum shows how well a pigment absorbs each wavelength. Together these three take in much "
         "of "
         "the visible light, but little green, so leaves look green.",
         &ReactionCentres::showSpectra, &ReactionCentres::undoShowSpectra},
        {"The energy that the pigments capture, carried off by excited electrons, drives all the rest of "
         "photosynthesis. Tap End to finish the lesson."},
    };
    // The table lives until the program ends and is const, so a caller can keep a reference to a
    // page but cannot alter it. Before changing a function named here, look for other rows that
    // use it. Excitation::dropElectron, for one, is the undo of both page 36 and page 37, so going
    // back from page 37 to page 35 plays it twice. HeadAndTail::leave is likewise the undo of page
    // 28 as well as a function that another chapter can call.
    return table;
}

}  // namespace zuve::photoexcitation
