#include "lightreactions/simulation/interact_light_reactions.h"

namespace zuve::lightreactions {

// Hands out the table by reference to a single shared copy. Being a member, the function can take
// the address of step functions whatever their access. A row's caption and function have to agree
// on the gesture and the target: splitWater makes the water touchable, so its caption says tap,
// while refillP680 makes the replacement electrons movable, so its caption says drag. Counts must
// agree as well: harvestPsTwoCarotenoids places four carotenoids and its caption asks for four.
// When a step changes from tapping to dragging, or gains or loses an object, its caption here has
// to change with it.
const Steps<InteractLightReactions>& InteractLightReactions::steps() {
    using Simulation = InteractLightReactions;
    // Built once, on the first call, and then kept. The numbers in the section headings are the
    // positions of the rows beneath them: thirteen photosystem II rows put electron transport at
    // 14, so an added or removed row shifts every later heading. The captions' proton count must
    // add up across rows: two from water, two from plastoquinol and two pumped make six, a second
    // pass makes twelve, four go into the first ATP and the eight left make two more. Adjacent
    // string pieces join without a space, so a piece that ends between words needs its own
    // trailing one.
    static const Steps<Simulation> table{
        // 1: photosystem II
        {&Simulation::zoomIntoMembrane,
         "Now run the light reactions yourself. Tap the chloroplast to zoom in on a thylakoid membrane, where they "
         "take place."},
        {&Simulation::shineOnPsTwo,
         "Photosystem II (PSII) sits in the membrane, waiting for light. Tap the sun to send out photons."},
        {&Simulation::choose680,
         "P680, the reaction centre of photosystem II, is named for the wavelength that it absorbs best. Tap the "
         "680\u00a0nm ray to shine that light on PSII."},
        {&Simulation::harvestPsTwoChlorophylls,
         "The antenna’s chlorophyll a absorbs red light and passes the energy on to P680. Accessory "
         "pigments catch shorter wavelengths: tap the ten chlorophyll b (light green, five a side)."},
        {&Simulation::harvestPsTwoCarotenoids,
         "Carotenoids are accessory pigments too: they catch blue light. Tap each of the four carotenoids (orange "
         "chains, two on each side) to pass on its energy."},
        {&Simulation::exciteP680,
         "Each photon’s energy has hopped from pigment to pigment to P680, the pair of dark green chlorophyll a "
         "molecules in the middle. Tap it to excite two of its electrons (e⁻), one for each photon."},
        {&Simulation::reducePheophytin,
         "Drag each of the two excited electrons up to the primary acceptor, pheophytin (blue): a chlorophyll a "
         "without its magnesium ion (Mg²⁺). Gaining them, pheophytin is reduced."},
        {&Simulation::bringWater,
         "Having lost two electrons, P680 is oxidised (++) and needs two new ones. Drag the water molecule (H₂O) from "
         "the lower left to the oxygen-evolving complex (OEC)."},
        {&Simulation::splitWater,
         "Tap the water molecule: the OEC splits it into two protons (H⁺), two electrons and an oxygen atom. This is "
         "photolysis."},
        {&Simulation::releaseWaterProtons, "Tap each of the two protons (H⁺) to release it into the lumen."},
        {&Simulation::refillP680,
         "Drag each of the two electrons from the OEC up to the ++ mark. They replace those that P680 lost."},
        {&Simulation::passPairToQa,
         "Now the excited electrons move on. Drag each from pheophytin up to Q<sub>A</sub>, the first of two "
         "quinones bound in PSII. Pheophytin holds one electron at a time, so its two passes are shown as one."},
        {&Simulation::passPairToQb,
         "Drag each of the two electrons from Q<sub>A</sub> across to the second quinone, Q<sub>B</sub>. "
         "Q<sub>A</sub> too holds one electron at a time, so its two passes are shown as one."},

        // 14: electron transport
        {&Simulation::reducePlastoquinone,
         "Q<sub>B</sub> is a plastoquinone (PQ) that will leave PSII with the electrons and move through the membrane. "
         "Here that PQ is drawn apart from Q<sub>B</sub>. Drag the electrons from Q<sub>B</sub> to PQ, one after the "
         "other."},
        {&Simulation::loadPlastoquinone,
         "Drag each of the two protons from the stroma down to PQ. With two electrons and two protons it becomes "
         "plastoquinol (PQH₂), and leaves PSII; a fresh PQ takes its place at Q<sub>B</sub>."},
        {&Simulation::carryPairToB6f,
         "Drag PQH₂, with its load, along the membrane to the left edge of cytochrome b₆f."},
        {&Simulation::passPairIntoB6f,
         "Cytochrome b₆f holds electrons more strongly than PQH₂ does: it has a higher redox potential. Drag each of "
         "the two electrons into it."},
        {&Simulation::releaseCarriedProtons,
         "Having given up its electrons, PQH₂ releases its two protons into the lumen and becomes PQ again. Drag "
         "each proton down into the lumen. With the two from water, that makes four."},
        {&Simulation::runQCycle,
         "The electrons cross cytochrome b₆f. In the Q cycle, b₆f uses the electrons’ passage to move two more "
         "protons into the lumen. Drag each electron to the lobe at its lower right."},
        {&Simulation::pumpProtons,
         "Now move those two protons: drag each from the stroma, at the top, down into cytochrome b₆f, which passes "
         "it on into the lumen."},
        {&Simulation::fetchPlastocyanin,
         "Six protons are now in the lumen. Plastocyanin (Pc) is a mobile carrier in the lumen. Drag it from beneath "
         "photosystem I (PSI) to the lobe that holds the electrons."},
        {&Simulation::loadPlastocyanin,
         "Plastocyanin carries one electron at a time, so its two trips are shown as one. Drag each of the two "
         "electrons onto Pc."},
        {&Simulation::carryPairToPsOne,
         "Drag plastocyanin back to its place in the middle of the underside of photosystem I (PSI). This one trip "
         "stands for two, one for each electron."},

        // 24: photosystem I
        {&Simulation::shineOnPsOne,
         "Plastocyanin brought the two electrons to PSI one at a time. They have lost much of their energy, so PSI "
         "needs light of its own. Tap the sun to send out photons."},
        {&Simulation::choose700,
         "P700, the reaction centre of photosystem I, absorbs best at 700\u00a0nm, a longer wavelength than P680. Tap "
         "the "
         "700\u00a0nm ray to shine that light on PSI."},
        {&Simulation::harvestPsOneCarotenoids,
         "In PSI too, antenna chlorophyll a absorbs red light and passes the energy on to P700. "
         "Accessory pigments catch shorter wavelengths: tap the three orange carotenoids (two left, one right)."},
        {&Simulation::harvestPsOneChlorophylls,
         "Now tap each of the ten accessory chlorophyll b molecules (light green, five on each side) to pass on its "
         "energy too."},
        {&Simulation::exciteP700,
         "Energy has hopped from pigment to pigment to P700, the dark green pair. Tap it to excite two of its "
         "electrons, one per photon. The two below it came on plastocyanin from cytochrome b₆f."},
        {&Simulation::passPairToAcceptor,
         "Drag each excited electron from P700 up and left to PSI’s primary acceptor, a chlorophyll a. It, vitamin K "
         "and the Fe–S clusters each hold one electron at a time, so two passes are shown as one."},
        {&Simulation::refillP700,
         "P700 has been oxidised (++). Drag each of the two electrons from plastocyanin (Pc) up to the ++ mark, to "
         "replace those that it lost. Plastocyanin carries one at a time: its two trips are shown as one."},
        {&Simulation::passPairToVitaminK,
         "The excited electrons now cross photosystem I. Drag each from the primary acceptor up to vitamin K "
         "(phylloquinone, K)."},
        {&Simulation::passPairToIronSulphur,
         "Drag each electron from vitamin K up to the iron–sulphur (Fe–S) clusters, which relay it to the stroma "
         "side."},
        {&Simulation::dockFerredoxin,
         "Ferredoxin (Fd) is a mobile carrier in the stroma. Drag it down to the top of photosystem I."},
        {&Simulation::loadFerredoxin,
         "Ferredoxin carries one electron at a time, so its two trips are shown as one. Drag each electron from the "
         "iron–sulphur clusters up to ferredoxin (Fd), to reduce it."},

        // 35: making NADPH
        {&Simulation::carryPairToFnr,
         "FNR, at the end of the chain, is the enzyme that makes NADPH. Drag ferredoxin (Fd) to the right, onto "
         "FNR. Ferredoxin carries one electron at a time, so its two trips are shown as one."},
        {&Simulation::passPairIntoFnr,
         "Drag each electron from ferredoxin into FNR’s lower lobe. Ferredoxin carries one electron at a time, so its "
         "two trips are shown as one."},
        {&Simulation::bringNadp,
         "Ferredoxin returns for more. Drag NADP⁺ and the proton (H⁺) from the top of the screen to the upper lobe of "
         "FNR."},
        {&Simulation::reduceNadp,
         "Tap FNR to join the two electrons and the proton to NADP⁺. This reduces it to NADPH."},
        {&Simulation::releaseNadph,
         "Tap FNR again to release the NADPH into the stroma, where the Calvin cycle will use it."},
        {&Simulation::countSecondPass,
         "One O₂ molecule takes two water molecules, so the chain runs again: six more protons in the lumen, a second "
         "NADPH and a second oxygen atom, held by the OEC. Tap the right arrow to go on."},
        {&Simulation::releaseOxygen,
         "The two oxygen atoms that the OEC held have joined to form O₂, a by-product, which it releases. Tap it to "
         "let "
         "it diffuse out of the leaf."},
        {&Simulation::sendNadphOff,
         "Tap each of the two NADPH molecules to send it to the Calvin cycle, the light-independent stage of "
         "photosynthesis."},

        // 43: chemiosmosis
        {&Simulation::bringAdpAndPhosphate,
         "The twelve protons will drive ATP synthase (FNR is left out here). Drag ADP to the left side of its head, "
         "F₁, and the free phosphate (Pᵢ) to the right side of the head."},
        {&Simulation::leadProtonToRotor,
         "Protons can hardly cross the membrane, so ATP synthase is their way out. Drag the proton at the right-hand "
         "end of the row into the bottom of F₀, the part in the membrane, on its right side."},
        {&Simulation::passFirstProton,
         "Drag the proton up F₀’s right side, between its ring and the fixed stator, into the stroma. It turns the "
         "ring and orange stalk, which make the head bind ADP and Pᵢ and press them together."},
        {&Simulation::passThreeMoreProtons,
         "It takes four protons to join Pᵢ to ADP. Drag three more, one at a time, the same way up through F₀ "
         "beside the stator, always taking the one at the right-hand end of the row."},
        {&Simulation::releaseFirstAtp,
         "ADP and Pᵢ have joined to form ATP. Tap the ATP to release it from F₁ into the stroma."},
        {&Simulation::makeTwoMoreAtp,
         "Eight protons are left in the lumen. Tap ATP synthase once, then watch them cross F₀ one by one into the "
         "stroma: every four make one more ATP, so there will be three in all."},
        {&Simulation::stateEquation,
         "You have completed non-cyclic electron flow. Light energy has split two water molecules to give one O₂, two "
         "NADPH and three ATP. Tap the right arrow to go on."},
        {&Simulation::introduceCyclicFlow,
         "A chloroplast that has enough NADPH may still need ATP. It then uses cyclic electron flow, which leaves out "
         "photosystem II. Tap the right arrow to try it."},

        // 51: cyclic flow
        {&Simulation::shineForCycle, "Cyclic flow begins and ends at photosystem I. Tap the sun to send out photons."},
        {&Simulation::choose700ForCycle,
         "Tap the 700 nm ray, the wavelength that P700 absorbs best, to excite photosystem I’s reaction centre."},
        {&Simulation::harvestCycleChlorophylls,
         "As before, antenna chlorophyll a absorbs red light and passes the energy on to P700. "
         "Accessory pigments catch shorter wavelengths: tap the ten chlorophyll b (light green, five a side)."},
        {&Simulation::harvestCycleCarotenoids,
         "Tap each of the three carotenoids (orange chains, two on the left and one on the right) to pass on its "
         "energy too."},
        {&Simulation::exciteP700ForCycle,
         "Tap the reaction centre P700, the dark green pair, to excite two of its electrons."},
        {&Simulation::cyclePairToAcceptor,
         "Drag each of the two excited electrons up and to the left, onto the primary acceptor, a chlorophyll a "
         "molecule. As before, it, vitamin K and the iron–sulphur clusters each hold one electron at a time, so two "
         "passes are shown as one."},
        {&Simulation::cyclePairToVitaminK, "Drag each electron from the primary acceptor up to vitamin K."},
        {&Simulation::cyclePairToIronSulphur,
         "Drag each electron from vitamin K up to the middle of the iron–sulphur (Fe–S) clusters."},
        {&Simulation::cyclePairToFerredoxin,
         "Drag each electron up onto ferredoxin (Fd), one either side of its cluster. So far, the route is the same "
         "as before. "
         "Ferredoxin carries one electron at a time, so its two trips are shown as one."},

        // 60: the way back
        {&Simulation::ferryPairToB6f,
         "This time ferredoxin does not go to FNR. Drag it to the left until it sits on top of cytochrome b₆f. "
         "Ferredoxin carries one electron at a time, so its two trips are shown as one."},
        {&Simulation::sinkPairIntoB6f,
         "Drag each electron from ferredoxin down into b₆f, below its name. In fact plastoquinone (not shown) "
         "carries them there. Ferredoxin hands them over one at a time, then returns to PSI."},
        {&Simulation::runQCycleAgain,
         "In the Q cycle, b₆f uses the electrons’ passage to move two protons from the stroma into the lumen. Drag "
         "each electron down to the lobe at the lower right of cytochrome b₆f."},
        {&Simulation::pumpProtonsAgain,
         "These are the Q cycle’s two protons: drag each from the stroma down through b₆f into the lumen. "
         "Plastoquinone brings two more, not shown here."},
        {&Simulation::fetchPlastocyaninAgain,
         "Drag plastocyanin (Pc) from beneath photosystem I to the electrons on cytochrome b₆f. Plastocyanin carries "
         "one electron at a time, so its two trips are shown as one."},
        {&Simulation::loadPlastocyaninAgain,
         "Drag each of the two electrons onto plastocyanin (Pc). It carries one electron at a time, so its two trips "
         "are shown as one."},
        {&Simulation::returnPairToPsOne,
         "Drag plastocyanin (Pc) to the right, back to the underside of photosystem I. It carries one electron at a "
         "time, so its two trips are shown as one."},
        {&Simulation::closeCycle,
         "Drag each electron up to the ++ mark on P700. Plastocyanin carries one at a time, so its two trips are shown "
         "as one. The electrons are back where they began: the cycle is closed."},
        {&Simulation::repeatCycle,
         "Light excites P700 again, and b₆f moves two more protons. With plastoquinone’s, eight have entered the "
         "lumen, enough for two ATP; the four shown make one. Tap the right arrow to go on."},
        {&Simulation::loadSynthase,
         "Drag ADP to the left side of the head, F₁, of ATP synthase (the enzyme at the far right), and the free "
         "phosphate (Pᵢ) to the right side of the head."},
        {&Simulation::makeAtpFromCycle,
         "Tap ATP synthase once to let the four protons flow back through F₀, its part in the membrane, into the "
         "stroma. They turn the rotor, and ADP and Pᵢ join to form ATP in its head, F₁."},
        {&Simulation::sendAtpOff,
         "Drag the new ATP to the word “Stroma”. There it will supply energy to the Calvin cycle."},
        {&Simulation::endCyclicFlow,
         "Well done! This was cyclic photophosphorylation: it made ATP, but no oxygen and no NADPH. Tap End to "
         "finish."},
    };
    // The reference stays valid after the call because the table has static storage, so callers
    // may hold on to it without copying the rows; as an ordinary local it would dangle here. Every
    // caller sees the same rows, and the const keeps one of them from changing the sequence for
    // the others. The last row, endCyclicFlow, is the 72nd: 50 rows lead up to cyclic flow, nine
    // take its electrons as far as ferredoxin and thirteen bring them back and make the ATP.
    return table;
}

}  // namespace zuve::lightreactions
