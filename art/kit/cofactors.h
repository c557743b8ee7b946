#pragma once

#include "art/frame/drawing.h"

/// Icons of the pigments and electron carriers that proteins hold, each around the origin at its size in a photosystem.
namespace zuve::art {

inline constexpr std::string_view QA_NAME = "Q<sub>A</sub>";
inline constexpr std::string_view QB_NAME = "Q<sub>B</sub>";
inline constexpr double QUINONE_RADIUS = 13;
inline constexpr Size CAROTENOID_SIZE{35, 9};

/// Four pyrrole rings joined round a metal atom; pheophytin has none.
void drawPorphyrin(Canvas& canvas, Colour colour, bool hasMetal = true);
void drawChlorophyllAIcon(Canvas& canvas);
void drawChlorophyllBIcon(Canvas& canvas);
void drawSpecialPair(Canvas& canvas);
/// The primary acceptor of photosystem II.
void drawPheophytin(Canvas& canvas);
/// The primary acceptor of photosystem I: a chlorophyll a molecule, drawn as one.
void drawAcceptor(Canvas& canvas);
/// A conjugated chain with a ring at each end, turned from the level.
Drawing carotenoidIcon(double degrees);

/// Plastoquinone's head has one ring; vitamin K's has a second fused to it.
enum class QuinoneHead { benzoquinone, naphthoquinone };

/// A six-membered body that bears its name (`QA_NAME`, "K"), or, if it is given none, a small formula of its head with
/// the quinone's two oxygens.
/// `nameSize` is its letters' largest size: a longer name is set smaller, to fit.
void drawQuinone(Canvas& canvas, std::string_view name, Colour colour = palette::quinone,
                 QuinoneHead head = QuinoneHead::benzoquinone, double nameSize = 12);
Drawing quinone(std::string_view name);
Drawing vitaminK(std::string_view name);
/// A cube of four iron and four sulphur atoms.
void drawIronSulphur(Canvas& canvas);
/// The smaller, flat cluster of ferredoxin and of the Rieske protein: two iron and two sulphur atoms.
void drawTwoIronCluster(Canvas& canvas);
/// The four manganese atoms and one calcium atom at which water is split, about 26 by 18.
void drawManganeseCluster(Canvas& canvas);

}  // namespace zuve::art
