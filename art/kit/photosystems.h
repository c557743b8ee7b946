#pragma once

#include <set>

#include "art/frame/drawing.h"
#include "shell/landmarks.h"

/// The two photosystems. The protein shapes itself round the landmarks it is given. The icons of their parts are in
/// cofactors.h.
namespace zuve::art {

inline constexpr Size PS_TWO_SIZE{224.25, 247.5};
inline constexpr Size PS_ONE_SIZE{262, 235.75};
inline constexpr Size OEC_SIZE{82, 48};

/// `acceptor` is pheophytin in photosystem II.
enum class Cofactor { chlorophylls, carotenoids, specialPair, acceptor, qA, qB, oec, vitaminK, ironSulphur };
using Cofactors = std::set<Cofactor>;

Cofactors allCofactors();
Cofactors allCofactorsBut(Cofactor kept);

enum class PhotosystemLabels {
    none,
    name,  ///< "PSII" or "PSI", readable down to a scale of 0.33.
    parts  ///< Readable down to a scale of 0.75.
};

struct PhotosystemLook {
    Cofactors without{};
    bool sockets = false;  ///< Whether what is left out leaves a pocket of its shape and tint.
    Cofactors highlighted{};
    PhotosystemLabels labels = PhotosystemLabels::none;
    bool quinoneNamesAbove = false;  ///< For pictures in which electrons come to rest on them.
    bool centreNameAside = false;    ///< P680 to the pair's left, clear of the electrons that light lifts from it.
    bool protein = true;             ///< Without it only the cofactors are drawn, in their places: an overlay.
    double nameSize = 25;            ///< Of the name, for a picture that is shown smaller than 0.33.
    /// With the name alone, the quinones bear theirs too: for a picture shown at 0.7 or more.
    bool quinonesNamed = false;
    /// The name low in the picture, on no part: in PSII's free corner beside the OEC, in PSI below the special pair.
    bool nameClearOfParts = false;
    /// Photosystem I's vitamin K lettered "K", as the piece that the learner fits is: for a picture shown at 0.7 or
    /// more.
    bool vitaminKLettered = false;
    /// "P700" to the lower left of photosystem I's special pair, clear of its antenna and of the electron's way.
    bool specialPairNamed = false;
    /// Where the leader from "P700" meets the special pair, from the pair's middle.
    Vector specialPairLeaderEnd{-11, 3};
    /// Of the letters of "P700": larger in a close-up that must name it as large as the view it is reached from.
    double specialPairNameSize = 11.5;
    /// Moves "P700" from its usual place, so that larger letters keep clear of the antenna.
    Vector specialPairNameShift{};
    /// Of the antenna's chlorophyll b: at `ANTENNA_CHLOROPHYLL_A_SCALE` it is as large as the chlorophyll a beside it,
    /// and leaves the ends of the carotenoids clear.
    double chlorophyllBScale = 1;
    /// Photosystem I's F_X in its core, at the membrane's stromal edge, and only F_A and F_B in the cap above it.
    bool fXInCore = false;
    /// Moves photosystem I's "Fe–S clusters" from its usual place, where a close-up's light falls beside it.
    Vector clustersNameShift{};
    /// Of photosystem I's vitamin K: larger in a close-up on which a pair of electrons rests on it side by side.
    double vitaminKScale = 1;
    /// Moves photosystem I's "Vitamin K" from its usual place, where a close-up has room to part it from the quinone.
    Vector vitaminKNameShift{};
    /// Of photosystem II's quinones: larger in a picture shown small, so that their letters can be read.
    double quinoneScale = 1;
    /// Of the letters on photosystem II's quinones: larger, to fill the hexagon, in a picture shown small.
    double quinoneNameSize = 12;
    /// Moves "P680", set aside, into the middle of the room between the antenna and a special pair that a close-up
    /// draws higher or lower.
    Vector centreNameShift{};
    /// Where rings are laid over photosystem II's quinones, the rings' radius, which the antenna keeps clear of.
    double quinoneRings = 0;
    /// How far below photosystem II's oxygen-evolving complex the lobe that holds it reaches: less in a picture shown
    /// so large that the lobe would come near the caption panel.
    double oecLobeFoot = 7;
};

inline constexpr double ANTENNA_CHLOROPHYLL_A_SCALE = 0.8;

inline const PhotosystemLook NAMED{.labels = PhotosystemLabels::name};
/// Shown large, where its quinones can bear their names.
inline const PhotosystemLook NAMED_LARGE{
    .labels = PhotosystemLabels::name, .quinonesNamed = true, .quinoneScale = 1.4, .quinoneNameSize = 16};
/// Photosystem I shown large, with the names that the learner met in building it.
inline const PhotosystemLook PS_ONE_LARGE{
    .labels = PhotosystemLabels::name, .quinonesNamed = true, .vitaminKLettered = true, .specialPairNamed = true};
/// As the simulation shows them large, with the antenna's chlorophyll b as large as its chlorophyll a.
inline const PhotosystemLook SIMULATION_NAMED_LARGE{
    .labels = PhotosystemLabels::name, .quinonesNamed = true, .chlorophyllBScale = ANTENNA_CHLOROPHYLL_A_SCALE};
inline const PhotosystemLook SIMULATION_PS_ONE_LARGE{.labels = PhotosystemLabels::name,
                                                     .quinonesNamed = true,
                                                     .vitaminKLettered = true,
                                                     .specialPairNamed = true,
                                                     .chlorophyllBScale = ANTENNA_CHLOROPHYLL_A_SCALE};
/// How far above its landmark photosystem II's quinone drawn at `scale` stands: an enlarged one grows upwards from its
/// lower edge, where electrons come to rest on it, and a smaller one shrinks down onto it.
double quinoneRise(double scale);

/// An overlay that lights up one kind of cofactor.
PhotosystemLook highlightAlone(Cofactor cofactor);

/// Photosystem II with its antennae set further out, by this much on either side, and its core as much wider: as
/// wide as photosystem I, for pictures that show the two side by side at one scale.
landmarks::PsTwo widenedPsTwo(const landmarks::PsTwo& layout, double by);
/// Photosystem I with its antennae set further out in the same way, for a picture that shows it as wide as the
/// cytochrome beside it.
landmarks::PsOne widenedPsOne(const landmarks::PsOne& layout, double by);
inline constexpr double PS_TWO_WIDENING = 20;

void drawPsTwo(Canvas& canvas, const PhotosystemLook& look = {}, const landmarks::PsTwo& layout = landmarks::PS_TWO);
void drawPsOne(Canvas& canvas, const PhotosystemLook& look = {}, const landmarks::PsOne& layout = landmarks::PS_ONE);
Drawing psTwo(const PhotosystemLook& look = {}, const landmarks::PsTwo& layout = landmarks::PS_TWO);
Drawing psOne(const PhotosystemLook& look = {}, const landmarks::PsOne& layout = landmarks::PS_ONE);

/// Photosystem II's antenna chlorophyll a as `drawPsTwo` draws them with `look`, standing off its quinones: for
/// pictures laid over one of photosystem II.
Points psTwoChlorophyllsA(const PhotosystemLook& look = {}, const landmarks::PsTwo& layout = landmarks::PS_TWO);
void drawPsTwoChlorophyllsA(Canvas& canvas, const PhotosystemLook& look = {},
                            const landmarks::PsTwo& layout = landmarks::PS_TWO);

/// Names photosystem II's quinones just above their hexagons, in the stroma, in letters as large as the regions' names
/// and with subscripts that read: for a photosystem drawn at `origin` and `scale`, too small for names on the hexagons.
void nameQuinonesAbove(Canvas& canvas, Vector origin, double scale, double rise);

/// The outlines of photosystem II's two antenna proteins, for highlighting them.
Path antennaOutline();

/// The oxygen-evolving complex around the origin.
void drawOec(Canvas& canvas);
Path oecOutline();

}  // namespace zuve::art
