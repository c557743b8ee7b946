/*
 * Sets out the whole lesson as one ordered table, where each row pairs a method that stages a
 * picture with the caption for it. The stagings live elsewhere, photosystem I's among them, and
 * rows name them through member pointers, so this code draws nothing itself. Row order matters to
 * the pictures as well as the text: handPairToAcceptor leaves the electron pair on the acceptor,
 * which is where leaveP700Charged opens with it. Captions also carry running totals from one
 * chapter to the next, so a row moved, added or dropped can upset the wording and staging of later
 * ones.
 */
#include "lightreactions/lesson/learn_light_reactions.h"

namespace zuve::lightreactions {

// The table is a function-local static: it is built on the first call, and later calls hand back
// the same object. Its rows hold pointers to member functions, not calls bound to an object, so
// nothing in it depends on the state of a particular lesson, and whoever runs a step must supply
// the object. A method does not identify a row, since dwellOnSynthase fills four in succession,
// steps 49 to 52, where the captions alone differ.
const Steps<LearnLightReactions>& LearnLightReactions::steps() {
    using Lesson = LearnLightReactions;
    // Numbers in the chapter comments count rows from 1 and are kept by hand: nine rows precede
    // the second chapter, so it opens at 10, and a row added there moves every later heading.
    // Proton totals must agree across captions: two from water, two carried and two pumped make
    // six; two passes make twelve, and at four for each ATP that gives three. Adjacent string
    // literals join with nothing between them, so a fragment that breaks between words needs its
    // own space at the end. Some subscripts are sub tags and others Unicode characters, so the
    // caption display has to handle both.
    static const Steps<Lesson> table{
        // 1: light harvesting
        {&Lesson::zoomIntoMembrane,
         "The light-dependent reactions, or light reactions, take place in a chloroplast’s thylakoid membrane. It "
         "separates the lumen, inside the thylakoid, from the stroma around it."},
        {&Lesson::growPhotosystemTwo,
         "The reactions begin when photons, packets of light energy from the sun, strike photosystem II (PSII): a "
         "cluster of proteins and pigments set in the thylakoid membrane."},
        {&Lesson::runLightRay,
         "The pigments of photosystem II absorb only certain wavelengths of sunlight, and take up their energy."},
        {&Lesson::pointOutAntenna,
         "The antenna (outlined in gold) gathers light. Most of its chlorophyll is chlorophyll a (dark green); its "
         "accessory, or helper, pigments are chlorophyll b (light green) and carotenoids (orange)."},
        {&Lesson::pointOutReactionCentre,
         "In the middle of the photosystem lies its reaction centre: a special pair of chlorophyll a molecules (dark "
         "green)."},
        {&Lesson::absorbPhotons, "When an antenna pigment absorbs a photon, it gains energy, shown here as vibration."},
        {&Lesson::passEnergyInwards,
         "The energy hops from pigment to pigment until it reaches the reaction centre. This is called resonance "
         "energy transfer."},
        {&Lesson::nameBestWavelength,
         "The reaction centre of photosystem II absorbs best at a wavelength of 680 nanometres (nm), which is red "
         "light. So it is named P680: P for pigment."},
        {&Lesson::exciteElectronPair,
         "The energy lifts electrons (e⁻) of the reaction centre to a higher energy level. This is photoexcitation. "
         "Each photon lifts one electron; we will follow a pair."},

        // 10: water splitting
        {&Lesson::handPairToPheophytin,
         "The excited electrons jump to pheophytin (blue), a chlorophyll a molecule without its magnesium ion "
         "(Mg²⁺). It is the primary, or first, electron acceptor of photosystem II."},
        {&Lesson::leaveP680Charged,
         "Electrons are negative, so pheophytin now carries two negative charges. P680, which has lost two "
         "electrons, is left with two positive charges (++)."},
        {&Lesson::defineRedox,
         "This is a redox reaction. A molecule that loses electrons is oxidised; a molecule that gains them is "
         "reduced."},
        {&Lesson::nameOxidisedAndReduced,
         "P680 has been oxidised, and pheophytin is the first molecule to be reduced. P680 must replace its "
         "electrons before it can work again."},
        {&Lesson::pointOutOec,
         "P680’s new electrons come from the oxygen-evolving complex (OEC), an enzyme on the lumen side of photosystem "
         "II. At its heart is a cluster of manganese atoms."},
        {&Lesson::bringWater, "A water molecule (H₂O) from the lumen binds to the oxygen-evolving complex."},
        {&Lesson::splitWater,
         "The OEC splits the water into two protons (H⁺), two electrons and an oxygen atom. Because light drives it, "
         "this is called photolysis."},
        {&Lesson::releaseWaterProtons,
         "The two protons, or hydrogen ions, are released into the thylakoid lumen, where protons begin to "
         "accumulate."},
        {&Lesson::refillP680,
         "The two electrons from water replace those that P680 lost. Its two positive charges are cancelled, and it "
         "can be excited again."},
        {&Lesson::leaveOxygenBehind,
         "The oxygen atom is left over, and the OEC holds on to it. Once the next water molecule has been split, two "
         "oxygen atoms join to form oxygen gas (O₂)."},
        {&Lesson::passPairToQuinones,
         "Meanwhile, pheophytin passes the excited electrons on to two quinones (purple), small molecules that carry "
         "electrons: first Q<sub>A</sub>, then Q<sub>B</sub>. Both are plastoquinones held in photosystem II."},

        // 21: electron transport
        {&Lesson::stepBackToMembrane,
         "The electrons are passing along an electron transport chain, a series of carriers. Q<sub>B</sub> is itself "
         "a plastoquinone (PQ); here the PQ that will leave with them is drawn separately, moving in to collect "
         "them."},
        {&Lesson::reducePlastoquinone,
         "PQ takes up the two electrons, and two protons from the stroma. It is reduced to plastoquinol (PQH₂), "
         "which leaves photosystem II. The hexagon that stays in photosystem II, at Q<sub>B</sub>, stands for the "
         "fresh PQ that binds in its place."},
        {&Lesson::carryPairToB6f,
         "PQH₂ carries its two electrons and two protons within the membrane to the next protein complex, "
         "cytochrome b₆f."},
        {&Lesson::passPairIntoB6f,
         "Cytochrome b₆f attracts electrons more strongly than PQH₂ does, so the two electrons pass into it, and PQH₂ "
         "becomes PQ again. In the cell its two protons leave at the same moment; here they are shown leaving next."},
        {&Lesson::releaseCarriedProtons,
         "The two protons that PQH₂ carried are released into the lumen, below the membrane. With the two protons from "
         "water, that makes four in the lumen."},
        {&Lesson::passPairToPlastocyanin,
         "Cytochrome b₆f hands the electrons to plastocyanin (Pc), a small mobile protein in the lumen. It "
         "carries one electron at a time, so its two trips are shown as one."},
        {&Lesson::pumpProtons,
         "The electrons give up some energy on the way. Cytochrome b₆f uses it to pump two more protons from the "
         "stroma into the lumen. That makes six in the lumen."},
        {&Lesson::carryPairToPsOne,
         "Plastocyanin carries the electrons along the membrane to photosystem I (PSI), one on each trip. From PSII "
         "to PSI, each carrier in the chain attracts electrons more strongly than the one before."},
        {&Lesson::zoomInOnPsOne,
         "Photosystem I comes second, but was discovered first. The electrons arrive with too little energy to reach "
         "the next carrier, ferredoxin (Fd): they need a second boost from light."},
        {&Lesson::harvestLightInPsOne,
         "Photosystem I therefore has an antenna of its own. Its pigments absorb photons and pass the energy to its "
         "reaction centre."},

        // 31: photosystem I
        {&Lesson::shineOnP700,
         "The reaction centre of photosystem I absorbs best at 700 nm, so it is named P700. Below it wait the two "
         "electrons that plastocyanin has brought, one on each trip."},
        {&Lesson::exciteP700,
         "The energy hops from pigment to pigment through the antenna until it reaches P700, where it excites two "
         "of its electrons: photoexcitation again."},
        {&Lesson::handPairToAcceptor,
         "The excited electrons jump to the primary electron acceptor of photosystem I, a chlorophyll a molecule. "
         "Having lost them, P700 is left with two positive charges (++)."},
        {&Lesson::leaveP700Charged,
         "P700 has been oxidised and must replace its electrons. Unlike P680, it cannot take them from water."},
        {&Lesson::refillP700,
         "P700 takes the two electrons that plastocyanin brought instead, and they cancel its charges. These are the "
         "electrons that left photosystem II."},
        {&Lesson::crossPsOne,
         "The excited electrons cross photosystem I in a series of redox reactions: from the primary acceptor to "
         "vitamin K, and then through three iron–sulphur (Fe–S) clusters."},
        {&Lesson::pointOutFerredoxin,
         "The electrons have reached the stroma side. Here waits ferredoxin (Fd), a small mobile protein that also "
         "contains "
         "iron."},
        {&Lesson::passPairToFerredoxin,
         "The electrons pass to ferredoxin one at a time. The first reduces it; the second waits on the Fe–S "
         "clusters until ferredoxin comes back for it."},

        // 39: making NADPH
        {&Lesson::ferryElectronsToFnr,
         "Ferredoxin carries the electrons, one on each trip, to the enzyme FNR (ferredoxin–NADP⁺ reductase)."},
        {&Lesson::bringNadp,
         "NADP⁺, a carrier molecule in the stroma, is the final electron acceptor of the chain. It binds to FNR "
         "together with a proton."},
        {&Lesson::reduceNadp,
         "FNR adds both electrons and the proton to NADP⁺, reducing it to NADPH. Part of the light’s energy is now "
         "stored in this molecule."},
        {&Lesson::countFirstPass,
         "One pass along the chain splits one water molecule. It yields one NADPH, one oxygen atom and six protons "
         "in the lumen."},
        {&Lesson::countSecondPass,
         "One O₂ molecule needs two passes, so photoexcitation lifts two pairs of electrons in each photosystem. That "
         "gives two NADPH, and twelve protons in the lumen."},
        {&Lesson::releaseOxygen,
         "The two oxygen atoms leave as O₂. This by-product diffuses out of the leaf into the atmosphere."},
        {&Lesson::sendNadphOff,
         "The two NADPH move off through the stroma to the Calvin cycle, the light-independent stage of "
         "photosynthesis. It uses their electrons to reduce carbon dioxide to sugar."},
        {&Lesson::leaveProtonsBehind,
         "The twelve protons stay behind in the thylakoid lumen. They too are a store of energy."},

        // 47: chemiosmosis
        {&Lesson::nameSynthase,
         "Further along the membrane stands ATP synthase. This enzyme uses the protons to make ATP, the cell’s "
         "energy carrier."},
        {&Lesson::nameSidesOfMembrane,
         "Protons are now far more concentrated in the lumen than in the stroma. This difference is called a proton "
         "gradient."},
        {&Lesson::dwellOnSynthase,
         "Protons are positive, so there is a difference in charge as well. Both differences push the protons "
         "towards the stroma. They store energy, like water behind a dam."},
        {&Lesson::dwellOnSynthase,
         "Charged particles cannot pass through the oily middle of the membrane, so the protons’ only way out is "
         "through ATP synthase."},
        {&Lesson::dwellOnSynthase,
         "ATP synthase has two parts. F₀, in the membrane, holds a ring of subunits that turns, the rotor, and beside "
         "it a channel for protons. F₁, the head in "
         "the stroma, makes the ATP."},
        {&Lesson::dwellOnSynthase,
         "Protons flow through ATP synthase from high to low concentration, and the flow powers the making of ATP. "
         "This is "
         "chemiosmosis."},
        {&Lesson::comparePh,
         "The more protons, the lower the pH; each pH unit is a tenfold step. In bright light the stroma rises to "
         "about "
         "pH 8 while the lumen falls to about pH 5, or even 4: 1,000 to 10,000 times as many protons."},
        {&Lesson::bringAdpAndPhosphate,
         "ATP is made from ADP, which has two phosphate groups, and a third, free phosphate (Pᵢ). Both bind to the "
         "head "
         "of ATP synthase. Joining them takes energy."},
        {&Lesson::leadProtonToRotor, "A proton from the lumen enters F₀ through the channel at the foot of the rotor."},
        {&Lesson::passFirstProton,
         "The proton crosses F₀ between its rotor ring and the stator, turning the rotor and its stalk, and leaves "
         "into the stroma. The turning stalk changes the head’s shape, drawing Pᵢ towards ADP."},
        {&Lesson::pauseAfterFirstProton,
         "One proton has left for the stroma, and Pᵢ is a little closer to ADP. But one proton does not supply enough "
         "energy to join them."},
        {&Lesson::passThreeMoreProtons,
         "Three more protons follow through F₀. Each turns the rotor further and brings Pᵢ closer to ADP."},
        {&Lesson::makeFirstAtp,
         "After four protons, ADP and Pᵢ join to form one ATP. Because light supplied the energy, this is called "
         "photophosphorylation."},
        {&Lesson::makeTwoMoreAtp,
         "The other eight protons follow the same way through F₀, one by one. Every four of them make one more "
         "ATP."},
        {&Lesson::countAtp,
         "Twelve protons have made three ATP. The ATP stays in the stroma, where it supplies the energy for the Calvin "
         "cycle."},
        {&Lesson::stateEquation,
         "In all, light energy splits two water molecules to give one O₂, two NADPH and three ATP. Splitting frees "
         "four protons and making NADPH uses two, so 2 H⁺ are left over. Joining each ADP to Pᵢ frees one H₂O."},
        {&Lesson::traceNonCyclicFlow,
         "The electrons travel one way: from water through PSII, PQ, cytochrome b₆f, Pc, PSI and Fd to NADP⁺. This "
         "is non-cyclic electron flow."},
        {&Lesson::askForMoreAtp,
         "Non-cyclic flow gives about 3 ATP for every 2 NADPH, just the ratio the Calvin cycle uses. But the "
         "chloroplast "
         "spends ATP on other work too, which would leave the cycle short, so the electrons can take another route."},

        // 65: cyclic flow
        {&Lesson::introduceCyclicFlow,
         "The other route is cyclic electron flow. It uses photosystem I, ferredoxin, plastoquinone, cytochrome b₆f "
         "and plastocyanin, but not photosystem II. Plastoquinone is left out of these pictures."},
        {&Lesson::raisePairToFerredoxin,
         "As before, light (not drawn here) excites two electrons of P700, which cross photosystem I to ferredoxin. "
         "Ferredoxin carries one electron at a time, so its two trips are shown as one."},
        {&Lesson::leavePsOneCharged,
         "P700 is left with two positive charges (++). Meanwhile, two protons wait in the stroma above cytochrome "
         "b₆f."},
        {&Lesson::ferryPairToB6f,
         "This time ferredoxin does not go to FNR. It leaves the electrons on the stromal side of cytochrome b₆f and "
         "returns to photosystem I. In the cell they reach b₆f through plastoquinone, which is not shown."},
        {&Lesson::sinkPairIntoB6f, "The electrons move through cytochrome b₆f, giving up energy as they go."},
        {&Lesson::pumpProtonsAgain,
         "In the Q cycle, b₆f uses the electrons’ passage to move two protons from the stroma into the lumen. "
         "Plastoquinone brings two more, not shown here, so each pair really moves four."},
        {&Lesson::returnPairToPsOne,
         "Plastocyanin collects the electrons, one on each trip (shown as one), and brings them back to photosystem "
         "I. Two more protons wait in the stroma for the next turn."},
        {&Lesson::closeCycle,
         "The electrons are back on P700, where they started, and cancel its charges. As P700’s own electrons "
         "again, they are no longer drawn, and nor is the ++. This cycle splits no water, so it releases no oxygen. "
         "Nor does it make any NADPH."},
        {&Lesson::repeatCycle,
         "Light (not drawn) excites P700 again, and the electrons go round once more, back to P700. The two waiting "
         "protons cross b₆f, so four are shown in the lumen; with plastoquinone’s, eight have entered."},
        {&Lesson::makeAtpFromCycle,
         "The four protons shown flow back to the stroma through ATP synthase’s F₀, and make the ATP drawn here. The "
         "four that plastoquinone brought, not shown, make a second."},
        {&Lesson::sendAtpOff,
         "This is cyclic photophosphorylation. Its only product is ATP: it adds ATP, without NADPH, where the "
         "chloroplast needs more."},

        // 76: the Z scheme
        {&Lesson::introduceZScheme,
         "This graph, the Z scheme, follows an electron through non-cyclic flow. Redox potential measures a "
         "carrier’s pull on electrons: the higher up, the weaker the pull."},
        {&Lesson::climbAtP680,
         "In photosystem II, light of 680 nm lifts an electron of P680 to a high energy level. The star in P680* means "
         "“excited”."},
        {&Lesson::fallToP700,
         "The electron then falls through pheophytin (Pheo), the quinones Q<sub>A</sub> and Q<sub>B</sub>, and along "
         "the chain to P700, each carrier attracting it more strongly than the last. Some of the energy it gives up "
         "pumps the protons that make ATP."},
        {&Lesson::climbAtP700, "In photosystem I, light of 700 nm lifts the electron again, higher than before."},
        {&Lesson::fallToNadp,
         "The electron falls once more, through the primary acceptor (Chl a), vitamin K (Vit K), the three "
         "iron–sulphur (Fe–S) clusters, ferredoxin and FNR, but keeps much of the energy it has gained."},
        {&Lesson::endInNadph,
         "At last NADP⁺ accepts two such electrons, with a proton, and becomes NADPH. Light energy is now the chemical "
         "energy of NADPH "
         "and ATP, ready for the Calvin cycle. Tap End to finish."},
    };
    // Returning a reference is sound because the table is static and outlives the call; as an
    // ordinary local it would be destroyed here and leave the caller with a dangling reference.
    // The table is const, so callers share one fixed sequence and cannot reorder or edit it
    // through this reference.
    return table;
}

}  // namespace zuve::lightreactions
