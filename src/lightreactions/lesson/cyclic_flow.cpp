// Cyclic flow: the pair goes round photosystem I and cytochrome b6f, which makes ATP but no NADPH and no oxygen.

#include "lightreactions/lesson/learn_light_reactions.h"
#include "lightreactions/lesson/places.h"

namespace zuve::lightreactions {
namespace {

using lesson::MEMBRANE_SCALE;

constexpr Vector FERREDOXIN_HOME = centre(90, -100);
/// Clear of b6f's name.
constexpr Vector FERREDOXIN_AT_B6F = centre(-90, -72);
/// Docked against photosystem I's lumen face, below it, and clear of the caption panel on every screen.
constexpr Vector PC_HOME = centre(100, 77);
/// Docked on cytochrome f's lumen face, below the membrane: plastocyanin is soluble and never enters the bilayer. Its
/// top meets b6f's lumen lobes without passing under them, and it stays clear of the caption below.
constexpr Vector PC_AT_B6F = centre(-100, 86);

constexpr Pair pairAt(double right, double down) {
    return {centre(right, down), centre(right - 20, down)};
}

/// Above and to the right of the special pair, clear of both its chlorophylls, of P700's name and of the electrons'
/// way up from plastocyanin.
constexpr Vector PLUS_PLUS_ON_P700 = centre(127, 22);

/// One on each of the special pair's two chlorophylls, on its outer edge, so that each leaves its chlorophyll in sight:
/// the upper one above the left chlorophyll, the lower one below and to the right of the right chlorophyll, far enough
/// out that it leaves that chlorophyll in sight as it arrives.
constexpr Pair PAIR_ON_P700{centre(123.5, 47.5), centre(100, 22.6)};
/// From plastocyanin's left corner, the second electron first moves right along its top and then straight up to the
/// right of P700's name, clear of it, to its chlorophyll above the pair. The first rises straight to its own.
constexpr Vector RIGHT_OF_P700_NAME_LOW = centre(105.5, 58);
constexpr Vector RIGHT_OF_P700_NAME_HIGH = centre(105.5, 30);
constexpr Pair PAIR_ON_FERREDOXIN = pairAt(100, -94);  ///< Clear of its name.
/// Within b6f's stromal face, above its name: ferredoxin hands them to the complex, not to the stroma.
constexpr Pair PAIR_ON_B6F = pairAt(-90, -47);
constexpr Pair PAIR_IN_B6F = pairAt(-90, 30);
/// Side by side on plastocyanin's upper corners, clear above its name.
constexpr Pair PAIR_ON_PC{centre(118, 62.5), centre(82, 62.5)};
/// Into b6f, each electron and each pumped proton rounds one end of its name, so that neither covers it, and goes
/// on down through the complex's middle, never along its outer edges: the first of each pair by the name's right-hand
/// end, the second by its left.
constexpr Pair PAST_B6F_NAME{centre(-56, -32), centre(-144, -32)};
constexpr Pair BESIDE_B6F_NAME{centre(-57, -18), centre(-143, -18)};
constexpr Pair BELOW_B6F_NAME{centre(-64, -5), centre(-136, -5)};
/// b6f's two haems on either side of its middle, which the electrons pass through.
constexpr Pair UPPER_HAEMS{centre(-77, -1), centre(-123, -1)};
constexpr Pair LOWER_HAEMS{centre(-77, 23), centre(-123, 23)};

/// Far enough apart that plastocyanin docks between them and that, crossing b6f, they pass either side of its name.
constexpr Pair protonsAtB6f(double down) {
    return {centre(-150, down), centre(-50, down)};
}

/// The left one stands in from b6f's left edge, clear of the menu button on a narrow screen.
constexpr Pair PROTONS_IN_STROMA{centre(-138, -110), protonsAtB6f(-110).second};
/// Just below b6f's lumen lobes, clear of them.
constexpr Pair FIRST_LUMEN_ROW = protonsAtB6f(81);
/// Set out from the first row, with a clear gap, and only a little below it, so that the two rows fit between the lobes
/// and the caption on wide screens, and the lower one stands in the lumen's full blue, above where the synthase's
/// lumen melts away.
constexpr Pair SECOND_LUMEN_ROW{centre(-174, 89), centre(-26, 89)};

constexpr Vector ROTOR_FOOT = synthase::SEAM_FOOT + Vector{2, 2};
/// Against the head's left-hand lobe, where ADP binds.
constexpr Vector ADP_SITE = centre(124, -43);
/// Just left of the head, clear of it and above F1's name: where the ATP made there is set free into the stroma.
constexpr Vector ATP_RELEASED = centre(106, -43);
constexpr Vector PHOSPHATE_START = centre(190, -35);

}  // namespace

void LearnLightReactions::introduceCyclicFlow() {
    showCyclicFlow();

    emerge({bSixF, ferredoxin, membrane, psOne});
    unlock(t(1));
}

void LearnLightReactions::raisePairToFerredoxin() {
    showCyclicFlow();
    showPair(cyclingElectrons, PAIR_ON_P700);

    movePair(cyclingElectrons, PAIR_ON_FERREDOXIN, t(500), t(500));
    // P700 is oxidised from the moment the pair leaves it.
    plusPlus.at(PLUS_PLUS_ON_P700).toFront();
    emerge({plusPlus}, t(500));
    unlock(t(3000));
}

void LearnLightReactions::leavePsOneCharged() {
    showPairUnderWay(PAIR_ON_FERREDOXIN);

    unlock(t(1));
}

void LearnLightReactions::ferryPairToB6f() {
    showPairUnderWay(PAIR_ON_FERREDOXIN);

    tween(ferredoxin).to(FERREDOXIN_AT_B6F).after(t(500)).over(t(1000));
    movePair(cyclingElectrons, PAIR_ON_B6F, t(500), t(1000));
    tween(ferredoxin).to(FERREDOXIN_HOME).after(t(2000)).over(t(1000));
    unlock(t(3500));
}

void LearnLightReactions::sinkPairIntoB6f() {
    showPairUnderWay(PAIR_ON_B6F);

    sinkPair(t(500));
    unlock(t(2000));
}

void LearnLightReactions::pumpProtonsAgain() {
    showPairUnderWay(PAIR_IN_B6F);

    pumpPair(FIRST_LUMEN_ROW, t(500), t(1000));
    unlock(t(2000));
}

void LearnLightReactions::returnPairToPsOne() {
    showPairUnderWay(PAIR_IN_B6F);
    showPair(secondProtons, FIRST_LUMEN_ROW);

    tween(pc).to(PC_AT_B6F).after(t(500)).over(t(1000));
    tween(pc).to(PC_HOME).after(t(2300)).over(t(1000));
    movePair(cyclingElectrons, PAIR_ON_PC, t(2300), t(1000));
    unlock(t(3400));
}

// The pair rises from plastocyanin into P700 before it cancels the charge there.
void LearnLightReactions::closeCycle() {
    showPairUnderWay(PAIR_ON_PC);
    showPair(secondProtons, FIRST_LUMEN_ROW);

    riseToP700(t(300), t(300));
    fadeAway({electrone, electroneTwo, plusPlus}, t(700), t(300));
    unlock(t(800));
}

void LearnLightReactions::repeatCycle() {
    showPairUnderWay(PAIR_ON_P700);
    showPair(secondProtons, FIRST_LUMEN_ROW);

    movePair(cyclingElectrons, PAIR_ON_FERREDOXIN, t(500), t(500));
    emerge({plusPlus}, t(500));
    tween(ferredoxin).to(FERREDOXIN_AT_B6F).after(t(4000)).over(t(1000));
    movePair(cyclingElectrons, PAIR_ON_B6F, t(4000), t(1000));
    tween(ferredoxin).to(FERREDOXIN_HOME).after(t(5500)).over(t(1000));
    sinkPair(t(6000));
    pumpPair(SECOND_LUMEN_ROW, t(7000), t(1000));
    tween(pc).to(PC_AT_B6F).after(t(7000)).over(t(500));
    tween(pc).to(PC_HOME).after(t(7500)).over(t(1000));
    movePair(cyclingElectrons, PAIR_ON_PC, t(7500), t(1000));
    riseToP700(t(8600), t(300));
    fadeAway({electrone, electroneTwo, plusPlus}, t(9000), t(300));
    unlock(t(10000));
}

void LearnLightReactions::makeAtpFromCycle() {
    Group& cycle = stepGroup({membrane, bSixF, psOne, ferredoxin, pc});
    showCyclicFlow();
    Group& enzyme = stepGroup(Objects{baseFull, atpaseOne, adp, p, atp} + sideNames);
    enzyme.hide().toBack();
    showNamedSynthase();
    atpaseOne.setSequence("rotate");
    p.at(PHOSPHATE_START).show();
    adp.at(ADP_SITE).show();
    atp.at(ADP_SITE);
    showPair(firstProtons, FIRST_LUMEN_ROW);
    showPair(secondProtons, SECOND_LUMEN_ROW);

    tween(cycle).to({65, 62}).toScale(0.6).after(t(500)).over(t(1000));
    tween(membrane).toScale(1.4).after(t(500)).over(t(1000));
    tween(bSixF).toX(CX - 165).toScale(0.75).after(t(500)).over(t(1000));
    tween(cycle).fadeOut().after(t(2000)).over(t(300));
    tween(enzyme).fadeIn().after(t(2500)).over(t(300));
    for (int i = 0; i < 4; ++i) {
        const double start = t(2500 + 2000 * i);
        tween(protons[i]).to(ROTOR_FOOT).after(start).over(t(1000));
        // Out in the stroma, beyond the stator arm, it is seen a moment before it is one proton among many.
        leaveF0(protons[i], start + t(1500));
        tween(protons[i]).fadeOut().after(start + t(3600)).over(t(500));
        turnRotor(start + t(1500));
        tween(p).toX(PHOSPHATE_START.x - 10 * (i + 1)).after(start + t(2000)).over(t(300));
    }
    bond(atp, p, t(11000));
    tween(atp).to(ATP_RELEASED).after(t(11000)).over(t(500));
    unlock(t(11500));
}

void LearnLightReactions::sendAtpOff() {
    showNamedSynthase();
    atpaseOne.toFront();
    p.at({600, p.y}).show();
    atp.at(ATP_RELEASED).show().toFront();

    tween(atp).toY(CY - 80).over(t(1000));
    fadeOut = fourProtons + sideNames + Objects{atp, p, atpaseOne, baseFull};
    unlock(t(1));
}

// Each electron rounds its end of b6f's name quickly, then hops from haem to haem, resting a moment on each, so
// that it is seen to pass through the complex's cofactors.
void LearnLightReactions::sinkPair(double delay) {
    const auto sink = [&](DisplayObject& electron, Vector Pair::*side) {
        roundB6fName(electron, PAIR_ON_B6F.*side, side, UPPER_HAEMS.*side, delay, t(350));
        travel(electron, UPPER_HAEMS.*side, {LOWER_HAEMS.*side}, delay + t(600), t(200));
        tween(electron).to(PAIR_IN_B6F.*side).after(delay + t(900)).over(t(100));
    };
    sink(electrone, &Pair::first);
    sink(electroneTwo, &Pair::second);
}

void LearnLightReactions::riseToP700(double delay, double duration) {
    travel(electrone, PAIR_ON_PC.first, {PAIR_ON_P700.first}, delay, duration);
    travel(electroneTwo, PAIR_ON_PC.second, {RIGHT_OF_P700_NAME_LOW, RIGHT_OF_P700_NAME_HIGH, PAIR_ON_P700.second},
           delay, duration);
}

void LearnLightReactions::pumpPair(Pair lumenRow, double delay, double duration) {
    roundB6fName(hPlusTwo, PROTONS_IN_STROMA.second, &Pair::first, lumenRow.second, delay, duration);
    roundB6fName(hPlus, PROTONS_IN_STROMA.first, &Pair::second, lumenRow.first, delay, duration);
}

void LearnLightReactions::roundB6fName(DisplayObject& object, Vector from, Vector Pair::*end, Vector then, double delay,
                                       double duration) {
    travel(object, from, {PAST_B6F_NAME.*end, BESIDE_B6F_NAME.*end, BELOW_B6F_NAME.*end, then}, delay, duration);
}

void LearnLightReactions::showCyclicFlow() {
    // High enough for photosystem I's antenna to lie within it, and b6f low enough for its lumen domains to stand
    // below it.
    membrane.at(centre(0, -23)).scaled(MEMBRANE_SCALE).show().toBack();
    bSixF.at(centre(-100, 12)).scaled(0.5).show().toFront();
    psOne.at(centre(100, 0)).scaled(0.8).show().toFront();
    ferredoxin.at(FERREDOXIN_HOME).scaled(0.5).show().toFront();
    pc.at(PC_HOME).scaled(0.7).show().toFront();
    // In front of plastocyanin, whose top docks under its lumen lobes.
    bSixF.toFront();
    nameSides(centre(-205, -70), centre(-205, 60));
}

void LearnLightReactions::showPairUnderWay(Pair electronPlaces) {
    showCyclicFlow();
    plusPlus.at(PLUS_PLUS_ON_P700).show().toFront();
    showPair(cyclingElectrons, electronPlaces);
    showPair(firstProtons, PROTONS_IN_STROMA);
}

}  // namespace zuve::lightreactions
