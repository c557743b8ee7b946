/*
 * Holds a molecule as atoms and as bonds that refer to them by index, and paints it in bond
 * lengths. A caller places a first atom, grows others from it, closes rings with `join`, then
 * draws. Bonds are painted before atoms, and both use the same test for a bare corner, so that a
 * bond stops short just where letters will stand.
 */
#include "art/kit/skeleton.h"

#include <array>

namespace zuve::art {
namespace {

struct ElementLook {
    const char* symbol;
    Colour colour;
};

// In the order of `Element`, whose values are used as indices without a check: a new element needs
// its row at the same position.
constexpr std::array<ElementLook, 5> ELEMENTS{{{"C", palette::ink},
                                               {"N", Colour::hex(0x1B4FB8)},
                                               {"O", Colour::hex(0xC2262E)},
                                               {"P", Colour::hex(0xA84F00)},
                                               {"Mg", palette::chlorophyllA}}};

/// The size of an atom's letters, in bond lengths.
constexpr double ATOM_LETTERING = 0.64;
constexpr double DOUBLE_BOND_GAP = 0.21;
constexpr double MAGNESIUM_RADIUS = 0.62;

const ElementLook& lookOf(const Skeleton::Atom& atom) {
    return ELEMENTS[static_cast<std::size_t>(atom.element)];
}

bool isBareCorner(const Skeleton::Atom& atom) {
    return atom.element == Element::carbon && atom.suffix.empty();
}

/// How far short of an atom its bonds stop.
double clearance(const Skeleton::Atom& atom, bool lettered) {
    // Larger letters need more room: a `lettering` of 1.5 holds bonds off by 0.57 instead of 0.38.
    return lettered && !isBareCorner(atom) ? 0.38 * atom.lettering : 0;
}

void drawBond(Canvas& canvas, const Skeleton& skeleton, const Skeleton::Bond& bond, Colour colour, bool lettered) {
    const double width = lettered ? 0.075 : 0.1;
    const Skeleton::Atom& first = skeleton.atoms[bond.from];
    const Skeleton::Atom& second = skeleton.atoms[bond.to];
    // The two atoms must lie apart, since their distance gives the bond its direction.
    const Vector along = (second.place - first.place).norm();
    // One line of the bond, moved sideways from the axis. Each end keeps the larger of `inset` and
    // its atom's clearance: with 0.16 between a bare corner and a lettered atom, 1 - 0.16 - 0.38
    // leaves 0.46 of a bond one unit long.
    const auto stretch = [&](double sideways, double inset) {
        return line(first.place + along * std::max(inset, clearance(first, lettered)),
                    second.place - along * std::max(inset, clearance(second, lettered)))
            .moved(along.perpCCW() * sideways);
    };

    switch (bond.kind) {
        case BondKind::single: canvas.stroke(stretch(0, 0), colour, width); break;
        case BondKind::coordinate: canvas.stroke(stretch(0, 0), colour, width, {0.06, 0.15}); break;
        case BondKind::doubleLeft:
            // The main line stays on the axis and the second is shorter, so that in a ring it can
            // lie inside without touching its neighbours.
            canvas.stroke(stretch(0, 0).add(stretch(-DOUBLE_BOND_GAP, 0.16)), colour, width);
            break;
        case BondKind::doubleRight:
            canvas.stroke(stretch(0, 0).add(stretch(DOUBLE_BOND_GAP, 0.16)), colour, width);
            break;
        case BondKind::doubleCentred:
            canvas.stroke(stretch(DOUBLE_BOND_GAP / 2, 0).add(stretch(-DOUBLE_BOND_GAP / 2, 0)), colour, width);
            break;
    }
}

void drawAtom(Canvas& canvas, const Skeleton::Atom& atom, bool lettered) {
    const auto& [symbol, colour] = lookOf(atom);
    // Comes first because the disc is drawn with or without lettering. Its radius exceeds the 0.38
    // at which bonds stop, so it covers their ends.
    if (atom.element == Element::magnesium) {
        canvas.fill(circle(atom.place, MAGNESIUM_RADIUS),
                    Paint::radial(atom.place, MAGNESIUM_RADIUS, {{0, colour.lighter(0.15)}, {1, colour.darker(0.2)}},
                                  {-0.2, -0.25}));
        if (lettered) canvas.text(symbol, atom.place - c(0, 0.03), {.size = ATOM_LETTERING, .colour = WHITE});
    } else if (lettered && !isBareCorner(atom)) {
        // The bonds meet the symbol, not the middle of the whole group.
        const Lettering lettering{.size = ATOM_LETTERING * atom.lettering, .colour = colour, .align = Align::left};
        // Text starts half a symbol's width left of the atom, which centres the symbol on it and
        // lets the suffix run on to the right.
        canvas.text(symbol + atom.suffix, atom.place - c(canvas.textWidth(symbol, lettering) / 2, 0), lettering);
    } else if (atom.element != Element::carbon) {
        // Reached without lettering, when bonds run right to the atom's centre and the dot hides
        // the joint. Carbon draws nothing here, even if it has a suffix.
        canvas.fill(circle(atom.place, 0.26), colour);
    }
}

}  // namespace

Skeleton::Index Skeleton::add(Vector place, Element element) {
    atoms.push_back({place, element, {}});
    // Atoms are only ever appended here, so an index stays good while the skeleton grows; a
    // reference to an atom may not.
    return atoms.size() - 1;
}

Skeleton::Index Skeleton::grow(Index from, double degrees, BondKind kind, Element element) {
    const Index atom = add(atoms[from].place + polar(1, degrees), element);
    join(from, atom, kind);
    return atom;
}

void Skeleton::join(Index from, Index to, BondKind kind) {
    // The order of the two atoms matters for `doubleLeft` and `doubleRight`: swapping them moves
    // the second line to the other side.
    bonds.push_back({from, to, kind});
}

Points Skeleton::placesOf(const std::vector<Index>& indices) const {
    Points places;
    // Keeps the order given, so that the points can serve directly as an outline.
    for (const Index index : indices) places.push_back(atoms[index].place);
    return places;
}

void drawSkeleton(Canvas& canvas, const Skeleton& skeleton, Colour bondColour, bool lettered) {
    // All bonds go first, so that no bond crosses an atom's disc, dot or letters.
    for (const Skeleton::Bond& bond : skeleton.bonds) drawBond(canvas, skeleton, bond, bondColour, lettered);
    for (const Skeleton::Atom& atom : skeleton.atoms) drawAtom(canvas, atom, lettered);
}

}  // namespace zuve::art
