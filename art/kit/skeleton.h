#pragma once

#include <string>
#include <vector>

#include "art/frame/canvas.h"

/// Skeletal formulas: a table of atoms and bonds, and the one way in which all of them are drawn.
namespace zuve::art {

enum class Element { carbon, nitrogen, oxygen, phosphorus, magnesium };

/// A double bond's second line lies to the left or right, looking from its first atom, or the two straddle the axis.
enum class BondKind { single, doubleLeft, doubleRight, doubleCentred, coordinate };

/// Places are in bond lengths, directions in degrees clockwise from the x axis.
struct Skeleton {
    using Index = std::size_t;

    struct Atom {
        Vector place;
        Element element = Element::carbon;
        std::string suffix;    ///< Markup after the symbol. A carbon without one is a bare corner.
        double lettering = 1;  ///< How much larger than the others its letters are drawn.
    };
    struct Bond {
        Index from;
        Index to;
        BondKind kind = BondKind::single;
    };

    Index add(Vector place, Element element = Element::carbon);
    /// Adds an atom one bond away from another.
    Index grow(Index from, double degrees, BondKind kind = BondKind::single, Element element = Element::carbon);
    void join(Index from, Index to, BondKind kind = BondKind::single);
    Points placesOf(const std::vector<Index>& indices) const;

    std::vector<Atom> atoms;
    std::vector<Bond> bonds;
};

/// Draws with bonds one unit long. Without lettering, atoms other than carbon are dots in their usual colours.
void drawSkeleton(Canvas& canvas, const Skeleton& skeleton, Colour bondColour, bool lettered);

}  // namespace zuve::art
