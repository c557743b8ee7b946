/*
 * Builds skeletal formulas of chlorophyll, its phytol tail, carotene and G3P, and draws them. Each
 * drawing assembles a `Skeleton` of atoms and bonds, mostly by growing an atom from an earlier one
 * in a given direction, then lays washes and ring faces beneath and calls `drawSkeleton` last.
 * Coordinates are in bond lengths, and a canvas transform scales them by `bond`. Chlorophyll is
 * built in stages that refer to atoms by index, so the order in which atoms are added is part of
 * the design. The public functions only wrap these drawings for later use.
 */
#include "art/kit/formulas.h"

#include <array>

#include "art/kit/skeleton.h"

namespace zuve::art {
namespace {

using Index = Skeleton::Index;
using enum BondKind;
using enum Element;

Colour bondColour(Colour pigment) {
    return pigment.darker(0.55);
}

/// A wash of the pigment's colour behind a chain or a ring.
void drawWash(Canvas& canvas, const Path& path, Colour pigment) {
    canvas.stroke(path, pigment.lighter(0.8), 0.75);
}

void drawRingFace(Canvas& canvas, const Points& ring, Colour pigment) {
    canvas.fill(polygon(ring), pigment.lighter(0.6));
}

/// The bonds of one five-membered ring of the head, clockwise from its nitrogen, and those to its neighbours.
struct Pyrrole {
    // Degrees from the magnesium to this ring's nitrogen; `QUARTER` is turned by the same angle.
    double direction;
    // Entry `i` is the bond from the ring's atom `i` to the next, counted from the nitrogen; the
    // last one closes the ring back to it.
    std::array<BondKind, 5> ring;
    BondKind fromBridge;
    BondKind toBridge;
    BondKind toMagnesium;
};

// Rings A to D. Ring D has no double bond on its outer edge, which makes the head a chlorin.
constexpr std::array<Pyrrole, 4> PYRROLES{{
    {-135, {single, single, doubleRight, single, single}, doubleRight, doubleRight, single},
    {-45, {doubleRight, single, doubleRight, single, single}, single, doubleRight, coordinate},
    {45, {single, doubleRight, single, doubleRight, single}, single, single, single},
    {135, {single, single, single, single, doubleRight}, doubleRight, single, coordinate},
}};

/// A ring's four carbons and the bridge after it: outwards from the magnesium, and sideways.
constexpr std::array<Vector, 5> QUARTER{{{2.088, -0.809}, {3.039, -0.5}, {3.039, 0.5}, {2.088, 0.809}, {1.75, 1.75}}};
// Puts the nitrogen one unit from both neighbouring carbons: from (1.5, 0) to (2.088, 0.809) is
// the length of (0.588, 0.809), which is 1. The carbons and bridges of `QUARTER` are also one unit
// apart.
constexpr double NITROGEN_DISTANCE = 1.5;

/// Atom 0 is the magnesium, and atoms 1 to 20 are the carbons that chemists number so.
struct Head {
    Skeleton skeleton;
    std::vector<std::vector<Index>> rings;
    // Where the tail, or the wavy mark of a cut bond, is attached; 0 until `chlorophyllHead` sets
    // it.
    Index esterOxygen = 0;
    Index sideGroup = 0;
};

// Works in two passes: the metal and all twenty carbons first, so that their indices equal their
// chemical numbers, then the nitrogens, which take 21 to 24. Adding a nitrogen any sooner would
// shift the numbers that the later stages rely on.
Head chlorinRing() {
    Head head;
    Skeleton& skeleton = head.skeleton;
    const Index metal = skeleton.add({}, magnesium);
    for (const Pyrrole& pyrrole : PYRROLES) {
        for (const Vector place : QUARTER) skeleton.add(Transform::placing({}, {1, 1}, pyrrole.direction)(place));
    }
    // The ring's first carbon: 1, 6, 11, then 16. The bridge that follows the ring is `first + 4`.
    Index first = 1;
    for (const Pyrrole& pyrrole : PYRROLES) {
        const std::vector<Index> ring{skeleton.add(polar(NITROGEN_DISTANCE, pyrrole.direction), nitrogen), first,
                                      first + 1, first + 2, first + 3};
        for (Index i = 0; i < ring.size(); ++i) skeleton.join(ring[i], ring[(i + 1) % ring.size()], pyrrole.ring[i]);
        // The ring starting at 6 joins bridge 5; the ring starting at 1 has no earlier bridge, so
        // it joins 20 and closes the circle.
        skeleton.join(first == 1 ? 20 : first - 1, first, pyrrole.fromBridge);
        skeleton.join(first + 3, first + 4, pyrrole.toBridge);
        skeleton.join(ring[0], metal, pyrrole.toMagnesium);
        head.rings.push_back(ring);
        first += QUARTER.size();
    }
    return head;
}

/// Ring E, with its ketone and its methyl ester.
void addFifthRing(Head& head) {
    Skeleton& skeleton = head.skeleton;
    // These two atoms are placed by coordinates rather than grown, because they must close a ring
    // with carbons 13, 14 and 15, which already stand. The bonds come out slightly longer than one
    // unit.
    const Index ketone = skeleton.add({1.42, 3.55});
    const Index corner = skeleton.add({0.25, 3.55});
    skeleton.join(13, ketone);
    skeleton.join(ketone, corner);
    skeleton.join(corner, 15);
    head.rings.push_back({14, 13, ketone, corner, 15});

    skeleton.grow(ketone, 52, doubleCentred, oxygen);
    const Index ester = skeleton.grow(corner, 102);
    skeleton.grow(ester, 162, doubleCentred, oxygen);
    // Nested calls read from the inside out: the oxygen grows from the ester carbon, then the
    // methyl from that oxygen.
    skeleton.grow(skeleton.grow(ester, 42, single, oxygen), 102);
}

// Adds the side chains to the numbered carbons, so it must follow `chlorinRing`. Directions are in
// degrees and point away from the ring that carries each group.
Head chlorophyllHead(Chlorophyll kind, bool lettered, double sideGroupLettering) {
    Head head = chlorinRing();
    addFifthRing(head);
    Skeleton& skeleton = head.skeleton;

    skeleton.grow(2, -171);                                  // methyl
    skeleton.grow(skeleton.grow(3, -99), -159, doubleLeft);  // vinyl
    skeleton.grow(skeleton.grow(8, -9), 55);                 // ethyl
    skeleton.grow(12, 9);                                    // methyl
    skeleton.grow(18, 171);                                  // methyl

    const Index sideGroup = skeleton.grow(7, -81);
    head.sideGroup = sideGroup;
    // With letters, the whole group is written on one carbon, as CH₃ or CHO, and no further atom
    // is added. Without letters, a's methyl is just the end of a line, and b's oxygen has to be
    // drawn as an atom of its own.
    if (lettered) {
        skeleton.atoms[sideGroup].suffix = kind == Chlorophyll::a ? "H<sub>3</sub>" : "HO";
        skeleton.atoms[sideGroup].lettering = sideGroupLettering;
    } else if (kind == Chlorophyll::b) {
        skeleton.grow(sideGroup, -21, doubleCentred, oxygen);
    }

    // Three carbons in a row from carbon 17; the last carries the double-bonded oxygen and the
    // ester oxygen.
    const Index propionate = skeleton.grow(skeleton.grow(skeleton.grow(17, 99), 150), 90);
    skeleton.grow(propionate, 150, doubleCentred, oxygen);
    head.esterOxygen = skeleton.grow(propionate, 30, single, oxygen);
    return head;
}

/// Sixteen carbons in a zigzag, with one double bond and a methyl on every fourth. Returns the chain.
std::vector<Index> addPhytyl(Skeleton& skeleton, Index esterOxygen, double firstBond, double heading) {
    std::vector<Index> chain{skeleton.grow(esterOxygen, firstBond)};
    for (int number = 2; number <= 16; ++number) {
        // Alternating 30 degrees either side of the heading keeps the zigzag on course: with a
        // heading of 90, carbon 2 is reached at 60 and carbon 3 at 120.
        const double direction = heading + (number % 2 == 0 ? -30 : 30);
        chain.push_back(skeleton.grow(chain.back(), direction, number == 3 ? doubleLeft : single));
        // Carbons 3, 7, 11 and 15 get a methyl. It is left out of `chain`, so the wash follows the
        // backbone alone.
        if (number % 4 == 3) skeleton.grow(chain.back(), heading + 90);
    }
    return chain;
}

void drawCutBond(Canvas& canvas, Vector atom, double degrees, Colour colour) {
    const auto rotated = canvas.at(atom, 1, degrees);
    Points wave;
    // Seven points from 0.36 to 1.11 along the bond, swinging 0.09 to either side. The gap at the
    // start leaves room for the atom's letter.
    for (int i = 0; i <= 6; ++i) wave.push_back({0.36 + 0.125 * i, i % 2 == 0 ? -0.09 : 0.09});
    canvas.stroke(spline(wave), colour, 0.07);
}

/// A yellow mark behind the CH₃ or CHO group, as a textbook marks the one difference between the two.
void drawSideGroupMark(Canvas& canvas, const Skeleton::Atom& group) {
    const Lettering lettering{.size = 0.64 * group.lettering};
    const double symbol = canvas.textWidth("C", lettering);
    const double width = canvas.textWidth("C" + group.suffix, lettering);
    constexpr double MARGIN = 0.22;
    // The C is centred on the atom and the suffix runs on to its right, so the box starts half a C
    // left of the atom and is as wide as the whole text.
    const Box box{group.place.x - symbol / 2 - MARGIN, group.place.y - lettering.size * 0.62 - MARGIN,
                  group.place.x - symbol / 2 + width + MARGIN, group.place.y + lettering.size * 0.62 + MARGIN};
    const Path outline = roundedRectangle(box, 0.35);
    canvas.fill(outline, palette::sun.lighter(0.15));
    canvas.stroke(outline, palette::sun.darker(0.25), 0.06);
}

void drawChlorophyllFormula(Canvas& canvas, const ChlorophyllFormula& options) {
    const auto inBonds = canvas.at({}, options.bond);
    const Colour pigment = options.kind == Chlorophyll::a ? palette::chlorophyllA : palette::chlorophyllB;
    Head head = chlorophyllHead(options.kind, options.lettered, options.sideGroupLettering);
    Skeleton& skeleton = head.skeleton;

    // The inner edge of the head: each pyrrole's first and last carbon and the bridges between.
    // The outer carbons, such as 2 and 3, belong to the ring faces painted next.
    const Points face = skeleton.placesOf({1, 4, 5, 6, 9, 10, 11, 14, 15, 16, 19, 20});
    canvas.fill(polygon(face), pigment.lighter(0.86));
    for (const auto& ring : head.rings) drawRingFace(canvas, skeleton.placesOf(ring), pigment.lighter(0.2));
    if (options.withTail) {
        // `addPhytyl` also adds the tail's atoms to the skeleton, so this has to run before
        // `drawSkeleton`, which then draws the bonds over the wash.
        drawWash(canvas, polyline(skeleton.placesOf(addPhytyl(skeleton, head.esterOxygen, 110, 90))), pigment);
    } else {
        drawCutBond(canvas, skeleton.atoms[head.esterOxygen].place, 90, bondColour(pigment));
    }
    // The mark appears only when the group is lettered larger than 1, and goes beneath the letters
    // that `drawSkeleton` adds.
    if (options.lettered && options.sideGroupLettering > 1) drawSideGroupMark(canvas, skeleton.atoms[head.sideGroup]);
    drawSkeleton(canvas, skeleton, bondColour(pigment), options.lettered);
}

void drawPhytolTailFormula(Canvas& canvas, double bond) {
    // Mirrored top to bottom, so that the methyl groups stand up.
    const auto inBonds = canvas.transformed(Transform::placing({}, {bond, -bond}));
    Skeleton skeleton;
    const Index oxygenAtom = skeleton.add({-6.6, -0.75}, oxygen);
    drawCutBond(canvas, skeleton.atoms[oxygenAtom].place, 150, bondColour(palette::chlorophyllA));
    drawWash(canvas, polyline(skeleton.placesOf(addPhytyl(skeleton, oxygenAtom, 30, 0))), palette::chlorophyllA);
    drawSkeleton(canvas, skeleton, bondColour(palette::chlorophyllA), true);
}

void drawCaroteneFormula(Canvas& canvas, double bond) {
    // One half, from carbon 15 outwards. The other is the same, turned half round about the central double bond.
    Skeleton half;
    // Carbon 15 stands half a bond from the origin, so turning the half by 180 degrees leaves
    // exactly one bond between the two copies.
    std::vector<Index> chain{half.add(polar(0.5, 30))};
    for (int number = 14; number >= 6; --number) {
        const bool isOdd = number % 2 == 1;
        // A double bond leads to each odd carbon from 13 down to 7, which alternates double and
        // single along the chain. The last atom, carbon 6, is also the first of the ring.
        chain.push_back(half.grow(chain.back(), isOdd ? 30 : -30, isOdd ? doubleLeft : single));
        if (number == 13 || number == 9) half.grow(chain.back(), 90);
    }
    std::vector<Index> ring{chain.back(), half.grow(chain.back(), 30, doubleLeft)};
    half.grow(ring.back(), 90);
    // Four more sides of the hexagon, each turned 60 degrees from the one before; the join then
    // supplies the sixth, back to the chain's end.
    for (const double direction : {-30, -90, -150, 150}) ring.push_back(half.grow(ring.back(), direction));
    half.join(ring.back(), ring.front());
    for (const double direction : {-110, 170}) half.grow(ring.back(), direction);

    Skeleton middle;
    // The central double bond has a skeleton of its own because it belongs to neither half; placed
    // in `half`, it would be drawn twice. Each half holds 20 carbons, and the ends of this bond
    // coincide with their two carbons 15.
    middle.grow(middle.add(polar(-0.5, 30)), 30, doubleLeft);

    // Both halves' washes and faces are finished before any bond is drawn, so that the second
    // half's wash cannot cover the first half's lines. The short line from the origin makes the
    // two washes meet.
    for (const double turn : {0, 180}) {
        const auto rotated = canvas.at({}, bond, turn);
        drawWash(canvas, line({}, polar(0.5, 30)).add(polyline(half.placesOf(chain))), palette::carotenoid);
        drawRingFace(canvas, half.placesOf(ring), palette::carotenoid);
    }
    for (const auto& [skeleton, turn] : {std::pair{&half, 0}, {&half, 180}, {&middle, 0}}) {
        const auto rotated = canvas.at({}, bond, turn);
        drawSkeleton(canvas, *skeleton, palette::carotenoid.darker(0.4), true);
    }
}

void drawG3PFormula(Canvas& canvas, double bond) {
    const auto inBonds = canvas.at({}, bond);
    Skeleton skeleton;
    // Grows a singly bonded oxygen and writes the suffix after its letter, so "H" gives OH.
    const auto addOxygen = [&](Index to, double degrees, const char* suffix) {
        skeleton.atoms[skeleton.grow(to, degrees, single, oxygen)].suffix = suffix;
    };

    const Index aldehyde = skeleton.add({-2.15, -0.25});
    skeleton.grow(aldehyde, 150, doubleCentred, oxygen);
    const Index middle = skeleton.grow(aldehyde, 30);
    addOxygen(middle, 90, "H");
    // The inner call adds the third carbon, the outer one the oxygen that links it to the
    // phosphate.
    const Index bridge = skeleton.grow(skeleton.grow(middle, -30), 30, single, oxygen);

    // Bonds between two letters are drawn longer, to leave a line between them.
    const Vector centre = skeleton.atoms[bridge].place + polar(1.2, -20);
    const Index phosphate = skeleton.add(centre, phosphorus);
    skeleton.join(bridge, phosphate);
    skeleton.join(phosphate, skeleton.add(centre + polar(1.2, -90), oxygen), doubleCentred);
    // The phosphate's two charged oxygens; with the double-bonded one at -90 and the bridge,
    // phosphorus has four neighbours.
    for (const double direction : {0, 75}) {
        const Index charged = skeleton.add(centre + polar(1.2, direction), oxygen);
        skeleton.atoms[charged].suffix = "<sup>−</sup>";
        skeleton.join(phosphate, charged);
    }
    drawSkeleton(canvas, skeleton, palette::ink, true);
}

}  // namespace

Drawing chlorophyllFormula(const ChlorophyllFormula& options) {
    // The options are copied into the drawing, and the skeleton is built afresh on each call, so
    // repeated drawings share no state.
    return [options](Canvas& canvas) { drawChlorophyllFormula(canvas, options); };
}

Drawing phytolTailFormula(double bond) {
    return [bond](Canvas& canvas) { drawPhytolTailFormula(canvas, bond); };
}

Drawing caroteneFormula(double bond) {
    return [bond](Canvas& canvas) { drawCaroteneFormula(canvas, bond); };
}

Drawing g3pFormula(double bond) {
    return [bond](Canvas& canvas) { drawG3PFormula(canvas, bond); };
}

}  // namespace zuve::art
