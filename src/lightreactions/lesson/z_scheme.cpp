// The whole journey of an electron once more, as a graph of redox potential.

#include "lightreactions/lesson/learn_light_reactions.h"

namespace zuve::lightreactions {
namespace {

constexpr Vector GRAPH_PLACE = centre(20, -20);
constexpr double GRAPH_SCALE = 0.9;

/// A point of the graph's picture, as the lesson places and scales it.
constexpr Vector onGraph(double x, double y) {
    return GRAPH_PLACE + c(x, y) * GRAPH_SCALE;
}

constexpr Vector P680 = centre(-60, 75);
constexpr Vector P680_EXCITED = onGraph(-89, -46);
constexpr Vector P700 = onGraph(44, 56.4);
constexpr Vector P700_EXCITED = centre(60, -90);
/// NADP⁺ comes in level with the end of the chain, at its own potential.
constexpr Vector END_OF_CHAIN = onGraph(155, -7.6);
constexpr Vector FINAL_ACCEPTOR = centre(190, END_OF_CHAIN.y - CY);
constexpr Vector P700_MARK = P700 + c(3, 0);

// The carriers that the graph draws between the reaction centres and NADP+. The electron falls from one to the next,
// as the arrows between them show, rather than cutting across the graph.
constexpr Vector PHEOPHYTIN = onGraph(-61, -26);
constexpr Vector QUINONE_A = onGraph(-51, 10);
constexpr Vector QUINONE_B = onGraph(-36, 18);
constexpr Vector PLASTOQUINONE = onGraph(-21, 26);
constexpr Vector CYTOCHROME_B6F = onGraph(-5, 39.6);
constexpr Vector PLASTOCYANIN = onGraph(12, 47.6);
constexpr Vector PRIMARY_ACCEPTOR = onGraph(72, -62);
constexpr Vector VITAMIN_K = onGraph(85, -46);
constexpr Vector IRON_SULPHUR_X = onGraph(98, -38);
constexpr Vector IRON_SULPHUR_A = onGraph(107, -26);
constexpr Vector IRON_SULPHUR_B = onGraph(116, -26);
constexpr Vector FERREDOXIN = onGraph(128, -16.4);
constexpr Vector FNR = onGraph(142, -12.4);

}  // namespace

void LearnLightReactions::introduceZScheme() {
    showGraph(P680);

    emerge({units});
    unlock(t(1));
}

void LearnLightReactions::climbAtP680() {
    moveOnGraph(P680, {P680_EXCITED});
    unlock(t(1500));
}

void LearnLightReactions::fallToP700() {
    moveOnGraph(P680_EXCITED, {PHEOPHYTIN, QUINONE_A, QUINONE_B, PLASTOQUINONE, CYTOCHROME_B6F, PLASTOCYANIN, P700});
    unlock(t(2000));
}

void LearnLightReactions::climbAtP700() {
    moveOnGraph(P700, {P700_EXCITED});
    unlock(t(2000));
}

void LearnLightReactions::fallToNadp() {
    moveOnGraph(P700_EXCITED, {PRIMARY_ACCEPTOR, VITAMIN_K, IRON_SULPHUR_X, IRON_SULPHUR_A, IRON_SULPHUR_B, FERREDOXIN,
                               FNR, END_OF_CHAIN});
    unlock(t(2000));
}

void LearnLightReactions::endInNadph() {
    showGraph(END_OF_CHAIN);
    nadpTwo.at({CX + 290, FINAL_ACCEPTOR.y}).show();
    nadphTwo.at(FINAL_ACCEPTOR);

    tween(nadpTwo).to(FINAL_ACCEPTOR).after(500).over(t(1000));
    tween(electrone).fadeOut().after(t(1800)).over(t(300));
    tween(nadphTwo).fadeIn().after(3000).over(t(500));
    app.G_analytics.logEventFunc("Light", "Learn", "Done");
    showEnd(t(3000));
}

void LearnLightReactions::showGraph(Vector electronPlace) {
    baseGraph.at(GRAPH_PLACE).scaled(GRAPH_SCALE).show();
    sixEighty.at(P680).scaled(GRAPH_SCALE).show();
    sevenHundred.at(P700_MARK).scaled(GRAPH_SCALE).show();
    units.show();
    h.at(centre(300, 0)).show();
    electrone.at(electronPlace).show().toFront();
}

void LearnLightReactions::moveOnGraph(Vector from, std::initializer_list<Vector> route) {
    showGraph(from);

    travel(electrone, from, route, t(500), t(1000));
}

}  // namespace zuve::lightreactions
