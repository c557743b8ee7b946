/*
 * Supplies the Calvin-cycle scenes with their text, as three vectors: one passed to the lesson
 * scene, one to the interactive scene and one to the test scene. Wording that the tasks or the
 * questions repeat stands in constants above the vectors, so that one edit reaches each use. The
 * three lists share the same amounts, so a number changed in one must be checked against the
 * others. The vectors are filled at run time during start-up, so a static object in another source
 * file cannot rely on them; the scenes read them in their constructors.
 */
#include "calvincycle/captions.h"

namespace zuve::calvincycle {
namespace {

// Tasks that the learner does more than once.
constexpr const char* LOAD_KINASE = "Move a 3-PGA and an ATP into the active sites of the kinase.";
// Used twice in a row, because the first load of the kinase is emptied in two steps, one for
// 1,3-BPG and one for ADP. The words "a product" fit either step. The second load is emptied in a
// single step with its own caption, so this text is not used there.
constexpr const char* EMPTY_KINASE =
    "A phosphate group has moved from ATP to 3-PGA, making 1,3-BPG and ADP. Drag a product out of the kinase.";
// Serves both turns of the isomerase. The learner has chosen two G3P by then, so "one of the
// chosen" holds for the first turn, when two are waiting, and for the second, when one is left.
constexpr const char* LOAD_ISOMERASE = "Move one of the chosen G3P into the active site of the isomerase.";
// Comes right after each use of LOAD_ISOMERASE. The two turns leave two DHAP and three G3P: one
// DHAP for each of the two aldolase steps, one G3P for aldolase and two for transketolase.
constexpr const char* EMPTY_ISOMERASE = "Its atoms have been rearranged. Drag the DHAP out of the isomerase.";
// Says "the sugar" without naming it, because it is used for F6P and again for S7P. The cut after
// the second carbon takes off two carbon atoms each time: six leave four as E4P, and seven leave
// five as R5P.
constexpr const char* CUT_PIECE = "Tap the second and third carbon atoms of the sugar to break the bond between them.";
// Comes before each of the two epimerase turns, so it must not say which Xu5P to take or how many
// are left. "Both" counts the Xu5P that transketolase made, one after the F6P cut and one after
// the S7P cut, and stays true on the second turn.
constexpr const char* CHOOSE_XYLULOSE =
    "Both Xu5P made by transketolase must become ribulose 5-phosphate (Ru5P). Tap one that is waiting, then tap the "
    "epimerase.";
constexpr const char* LOAD_EPIMERASE = "Move the xylulose 5-phosphate (Xu5P) into the active site of the epimerase.";
// Ends each epimerase turn with one Ru5P. Two turns give two, and the R5P step that follows gives
// another, which is why its caption speaks of "the third Ru5P"; adding or dropping a turn here
// would make that wrong.
constexpr const char* EMPTY_EPIMERASE =
    "Two groups on its third carbon have swapped places. Drag the Ru5P out of the epimerase.";
// Serves the first two of this enzyme's three turns, so it gives no running number. The third turn
// has its own caption, which names the ninth and last ATP: six were used in the reduction stage
// and three are used here.
constexpr const char* LOAD_RIBULOKINASE = "Move an Ru5P and an ATP into the active sites of phosphoribulokinase.";

// A std::string, unlike the constants above, because questions 12 and 15 put their number in front
// with +, which cannot join two character pointers. It must stay above QUESTION_STEMS, which reads
// it while being filled: within one source file, such objects are initialised in the order of
// their definitions.
const std::string TWO_CARBON_QUESTION = "What happens to the two-carbon molecule inside transketolase?";

}  // namespace

// Follows the chemistry in order, so a caption can use terms and amounts introduced before it. The
// carbon count must hold throughout: 3 from CO₂ and 15 from RuBP make 18, which is six molecules
// of three; one leaves, and the other five hold 15, which become three sugars of five. Glucose
// doubles the sums for one G3P: 2 × 9 = 18 ATP and 2 × 6 = 12 NADPH. Water is 2 × 5 + 2 = 12 and
// phosphate 2 × 8 + 2 = 18, as the last two phosphates are cut off with water.
const std::vector<std::string> LESSON_CAPTIONS{
    // The cycle at a glance
    "The Calvin cycle runs in the stroma, the fluid that surrounds the thylakoids inside a chloroplast.",
    "It is called light-independent because none of its reactions absorbs light. Even so, it soon stops in the dark.",
    "That is because it needs two products of the light reactions: ATP for energy, and NADPH for electrons.",
    "With them, the cycle builds carbon dioxide (CO₂) from the air into a three-carbon sugar. It does so in three "
    "stages.",
    "The first stage is carbon fixation: CO₂ is joined to an organic molecule.",
    "The second stage is reduction: ATP and NADPH turn the fixed carbon into sugar.",
    "The third stage is regeneration: most of that sugar is used to remake the molecule that accepts CO₂.",
    // Carbon fixation
    "Carbon fixation begins when CO₂ enters the leaf through pores called stomata and diffuses into the stroma.",
    "There it meets ribulose 1,5-bisphosphate (RuBP), a five-carbon sugar with a phosphate group at each end.",
    "An enzyme called RuBisCO brings the two together. Its full name is ribulose bisphosphate carboxylase/oxygenase.",
    "RuBisCO is slow: each active site fixes only about three CO₂ a second. Leaves make up for this by making huge "
    "amounts of it.",
    "RuBP binds in an active site, the pocket of an enzyme where its reaction takes place.",
    "RuBisCO joins CO₂ to the second carbon of RuBP, making a six-carbon molecule.",
    "This molecule is unstable. It reacts with water and splits in half before it leaves the enzyme.",
    "Each half is 3-phosphoglycerate (3-PGA), an acid with three carbon atoms and one phosphate group.",
    "We will follow three CO₂ round the cycle. Together with three RuBP, they give six molecules of 3-PGA.",
    // Reduction
    "Count the carbon atoms: 3 from CO₂ and 15 from RuBP make 18. Six 3-PGA, with three each, hold all 18.",
    "3-PGA holds less energy than a sugar. To become one it must be reduced, which means that it must gain electrons.",
    "First it is made more reactive. The enzyme phosphoglycerate kinase binds one 3-PGA and one ATP.",
    "A kinase moves a phosphate group. This one moves the last phosphate of ATP onto the first carbon of 3-PGA.",
    "The product, 1,3-bisphosphoglycerate (1,3-BPG), still has three carbon atoms but now has two phosphate groups.",
    "Having lost a phosphate, ATP has become ADP. It returns to ATP synthase to be recharged.",
    "All six 3-PGA react in this way, so this step uses six ATP.",
    "Next, 1,3-BPG and NADPH bind to the enzyme G3P dehydrogenase.",
    "NADPH passes a pair of electrons, with a proton (H⁺), to the first carbon of 1,3-BPG. This is the reduction.",
    "The phosphate group that ATP supplied is set free into the stroma as inorganic phosphate (Pᵢ).",
    "What remains is glyceraldehyde 3-phosphate (G3P), a sugar with three carbon atoms.",
    "Having lost its electrons, NADPH has become NADP⁺. It returns to the light reactions to collect another pair.",
    "All six 1,3-BPG are reduced, so this step uses six NADPH and makes six G3P.",
    "Count again: six G3P hold 18 carbon atoms, three more than the RuBP that we started with.",
    "Those three are the plant's gain. They leave the cycle as one molecule of G3P.",
    "The other five G3P, with 15 carbon atoms between them, stay in the cycle.",
    // Regeneration
    "The cycle can go on only if its RuBP is replaced. This is the job of the third stage, regeneration.",
    "Five sugars with three carbon atoms each must be rearranged into three sugars with five each.",
    "Enzymes do this by joining sugars together and by moving pieces from one sugar to another. No carbon is lost.",
    "On the way they make sugars with four, six and seven carbon atoms. These short-lived molecules are called "
    "intermediates.",
    "The first enzyme is triose phosphate isomerase. A triose is any sugar with three carbon atoms.",
    "An isomerase turns a molecule into its isomer: the same atoms, arranged in a different way.",
    "One of the five G3P binds in the active site of the isomerase.",
    "The enzyme moves the carbon–oxygen double bond of G3P from its first carbon to its second.",
    "This turns G3P into its isomer, dihydroxyacetone phosphate (DHAP).",
    "Watch as a second G3P is converted in the same way. There are now two DHAP and three G3P.",
    "The enzyme aldolase joins one DHAP to one G3P.",
    "Three carbon atoms and three make six: the product is fructose 1,6-bisphosphate.",
    "A phosphatase is an enzyme that uses water to cut off a phosphate group. One now removes the phosphate from "
    "carbon 1.",
    "This leaves fructose 6-phosphate (F6P), and sets inorganic phosphate free.",
    "F6P binds to transketolase, an enzyme that moves two-carbon pieces from one sugar to another.",
    "Transketolase cuts the first two carbon atoms off F6P and holds on to them.",
    "The other four leave the enzyme as erythrose 4-phosphate (E4P).",
    "Another G3P enters, and transketolase joins the two-carbon piece to it.",
    "Two and three make five: the product is xylulose 5-phosphate (Xu5P), the first of our five-carbon sugars.",
    "Meanwhile, aldolase joins the four-carbon E4P to the second DHAP.",
    "Four and three make seven: the product is sedoheptulose 1,7-bisphosphate.",
    "Another phosphatase removes the phosphate from its first carbon, leaving sedoheptulose 7-phosphate (S7P).",
    "Transketolase now cuts a two-carbon piece off the seven-carbon S7P.",
    "It releases the other five carbon atoms as ribose 5-phosphate (R5P).",
    "The enzyme joins the two-carbon piece to the last G3P, making a second Xu5P.",
    "All 15 carbon atoms are now in five-carbon sugars: two Xu5P and one R5P.",
    "An isomerase rearranges the R5P into ribulose 5-phosphate (Ru5P).",
    "An epimerase, which swaps the positions of two groups on one carbon atom, turns both Xu5P into Ru5P as well.",
    "Ru5P has one phosphate group, but RuBP needs two. The enzyme phosphoribulokinase binds Ru5P and ATP.",
    "It moves a phosphate from ATP onto the first carbon of Ru5P, making RuBP and ADP.",
    "All three Ru5P react in this way, so regeneration uses three ATP.",
    "The three RuBP that we started with have been replaced, ready to accept three more CO₂.",
    // The balance
    "Now add up the cost of fixing three CO₂. Reduction used six ATP and six NADPH, and regeneration used three more "
    "ATP.",
    "In all: 3 CO₂ + 9 ATP + 6 NADPH + 6 H⁺ + 5 H₂O → G3P + 9 ADP + 6 NADP⁺ + 8 Pᵢ. The ninth "
    "phosphate is in the G3P.",
    "So each CO₂ costs three ATP and two NADPH. The light reactions’ non-cyclic electron flow makes about that much "
    "for each O₂ released, and cyclic flow makes the extra ATP that is needed.",
    "A six-carbon sugar takes two G3P, so the cycle must fix six CO₂ to make one.",
    "One G3P becomes DHAP, and aldolase joins it to the other. The six-carbon product is rearranged and loses its "
    "phosphates to give glucose.",
    "For glucose: 6 CO₂ + 18 ATP + 12 NADPH + 12 H⁺ + 12 H₂O → C₆H₁₂O₆ + 18 ADP + 12 NADP⁺ + 18 Pᵢ.",
    "The plant stores six-carbon sugar as starch, transports it as sucrose and builds it into cellulose for its cell "
    "walls.",
    "Add the light reactions, and ATP and NADPH cancel out. What is left is photosynthesis: 6 CO₂ + 6 H₂O → C₆H₁₂O₆ + "
    "6 O₂, driven by light.",
};

// The order is also that in which each step's inputs come to exist: the second DHAP, for instance,
// has to wait until E4P has been made. The learner handles two of the six 3-PGA, and the caption
// that ends the second turn accounts for the other four, which keeps the total at six ATP. A comma
// lost between two literals would join them into one caption without a compile error, and every
// later entry would move up by one place.
const std::vector<std::string> TASK_CAPTIONS{
    // Carbon fixation
    "Carbon fixation comes first. Tap RuBisCO, the enzyme that fixes carbon dioxide.",
    "Move a five-carbon RuBP into the active site of RuBisCO.",
    "Move a molecule of CO₂ into the active site, beside the RuBP.",
    "Tap the carbon of CO₂ and the second carbon of RuBP to join them.",
    "The six-carbon molecule is unstable. Move a water molecule into the active site to split it.",
    "Drag both molecules of 3-PGA out of RuBisCO.",
    // Reduction
    "Three CO₂ have given six 3-PGA. To begin their reduction, tap the enzyme phosphoglycerate kinase.",
    LOAD_KINASE,
    EMPTY_KINASE,
    EMPTY_KINASE,
    LOAD_KINASE,
    "Drag both products out of the kinase. The other four 3-PGA react in the same way, so six ATP are used in all.",
    "Tap G3P dehydrogenase, the enzyme that reduces 1,3-BPG.",
    "Move a 1,3-BPG and an NADPH into the active sites of the dehydrogenase.",
    "NADPH has given up a pair of electrons. Drag the G3P, the NADP⁺ and the inorganic phosphate out of the enzyme.",
    "Six NADPH have made six G3P. Drag one G3P out of the cycle: it is the plant's gain.",
    // Regeneration
    "Five G3P remain, and they must become three RuBP. Tap the enzyme triose phosphate isomerase.",
    "Two of the five G3P must be turned into their isomer, DHAP. Tap two G3P to choose them.",
    LOAD_ISOMERASE,
    EMPTY_ISOMERASE,
    "One more DHAP is needed. Tap the isomerase to use it again.",
    LOAD_ISOMERASE,
    EMPTY_ISOMERASE,
    "Tap aldolase, the enzyme that joins two sugars into one.",
    "Move a DHAP and a G3P into the active sites of aldolase.",
    "Tap the first carbon of G3P and the end carbon of DHAP that has no phosphate, to join them.",
    "Drag the six-carbon fructose 1,6-bisphosphate out of aldolase.",
    "Tap fructose bisphosphatase, the enzyme that removes one of its phosphate groups.",
    "Move the fructose 1,6-bisphosphate and a water molecule into the active site of the phosphatase.",
    "Drag the fructose 6-phosphate (F6P) and the inorganic phosphate out of the enzyme.",
    "Tap transketolase, the enzyme that moves two-carbon pieces between sugars.",
    "Move the F6P into the active site of transketolase.",
    CUT_PIECE,
    "Transketolase keeps the two-carbon piece. Drag the four-carbon erythrose 4-phosphate (E4P) out of the enzyme.",
    "Move a G3P into transketolase, where it takes up the two-carbon piece.",
    "Drag the five-carbon xylulose 5-phosphate (Xu5P) out of transketolase.",
    "Tap aldolase again, then move the E4P and the second DHAP into its active sites.",
    "Tap the first carbon of E4P and the end carbon of DHAP that has no phosphate, to join them.",
    "Drag the seven-carbon sedoheptulose 1,7-bisphosphate out of aldolase.",
    "Move it, with a water molecule, into the active site of sedoheptulose bisphosphatase.",
    "Drag the sedoheptulose 7-phosphate (S7P) and the inorganic phosphate out of the enzyme.",
    "Another two-carbon piece must be moved. Tap transketolase.",
    "Move the S7P into transketolase, and the last G3P beside it, ready to take up the two-carbon piece.",
    CUT_PIECE,
    CHOOSE_XYLULOSE,
    LOAD_EPIMERASE,
    EMPTY_EPIMERASE,
    CHOOSE_XYLULOSE,
    LOAD_EPIMERASE,
    EMPTY_EPIMERASE,
    "S7P left behind ribose 5-phosphate (R5P). Move it into ribose phosphate isomerase to make the third Ru5P.",
    LOAD_RIBULOKINASE,
    "The Ru5P has gained a second phosphate group. Drag the RuBP and the ADP out of the enzyme.",
    LOAD_RIBULOKINASE,
    "Drag the second RuBP and its ADP out of the enzyme.",
    "One Ru5P is left. Move it into phosphoribulokinase with the ninth and last ATP.",
    "Drag the third RuBP and its ADP out of the enzyme.",
    "Drag the ADP and the NADP⁺ back to the thylakoid, where the light reactions will recharge them.",
    "Move the three RuBP back to RuBisCO.",
    // The cycle closes
    "The cycle is complete: all three RuBP have been regenerated, ready to accept more CO₂.",
    "You used three CO₂, nine ATP and six NADPH to make one G3P. Two G3P are enough for one molecule of glucose.",
};

// The number is part of each string, so moving or adding a question means renumbering those after
// it by hand. The figures asked for come from the lesson: question 9 expects one G3P of six, and
// question 13 nine ATP and six NADPH, so a change to those captions affects these questions too.
const std::vector<std::string> QUESTION_STEMS{
    "1. Where in the chloroplast does the Calvin cycle take place?",
    "2. Which two products of the light reactions does the Calvin cycle need?",
    "3. What are the three stages of the Calvin cycle, in order?",
    "4. Which enzyme joins CO₂ to RuBP?",
    "5. How many carbon atoms are there in one molecule of RuBP?",
    "6. Which molecule forms when the unstable six-carbon product of carbon fixation splits?",
    "7. What does ATP give to 3-PGA at the start of the reduction stage?",
    "8. Which molecule supplies the electrons that reduce 1,3-BPG to G3P?",
    "9. Of every six G3P made, how many leave the cycle?",
    "10. Which isomer of G3P does triose phosphate isomerase make?",
    "11. Which enzyme joins DHAP and G3P into a six-carbon sugar?",
    "12. " + TWO_CARBON_QUESTION,
    "13. How many ATP and how many NADPH are used to make one G3P from three CO₂?",
    "14. Which seven-carbon sugar gives rise to ribose 5-phosphate?",
    "15. " + TWO_CARBON_QUESTION,
};

}  // namespace zuve::calvincycle
