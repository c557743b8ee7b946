#pragma once

#include "lightreactions/catalogue.h"
#include "lightreactions/pair.h"

namespace zuve::lightreactions {

/// ATP synthase in the membrane of `baseFull`.
namespace synthase {
inline constexpr Vector ROTOR = centre(160, 0);
inline constexpr Vector ADP_SITE = centre(110, -47);
/// On the right-hand lobe of the head, clear of the stator arm beside it.
inline constexpr Vector PHOSPHATE_SITE = centre(177, -39);
/// Where protons cross F0, as offsets from the rotor's middle: up the seam where the turning ring meets the stator,
/// below its arm, from the lumen to the membrane's stroma face. Their passage there turns the ring. No proton passes
/// through the head, F1, which only makes the ATP.
inline constexpr double STATOR_SEAM = 17;
inline constexpr Vector SEAM_FROM_LUMEN{STATOR_SEAM, 44};
inline constexpr Vector SEAM_AT_STROMA_FACE{STATOR_SEAM, 15};
/// Where a proton that has crossed F0 comes out into the stroma.
inline constexpr Vector STROMA_FACE_EXIT = ROTOR + SEAM_AT_STROMA_FACE;
/// Just out of the membrane, in the stroma between the stalk and the stator arm, below the head: where a proton that
/// has crossed is seen before it mixes with the stroma.
inline constexpr Vector BESIDE_STALK = ROTOR + Vector{12, -2};
/// Below the seam, in the lumen, where a proton waits to cross.
inline constexpr Vector SEAM_FOOT = ROTOR + Vector{STATOR_SEAM, 60};
inline constexpr std::size_t PROTONS_PER_ATP = 4;
}  // namespace synthase

/// The catalogue, with the pictures and motions that the lesson and the simulation have in common.
class Staging : public Catalogue {
protected:
    /// The scopes are the step machine's.
    Staging(Stage& stage, Scope& work, Scope& oneShots, Scope& transitions)
        : Catalogue(stage, work), oneShots_(oneShots), transitions_(transitions) {}

    /// With the closer pictures of the opening zoom waiting unseen.
    void showChloroplast();
    void showLightOnAntenna();
    void showWavelength(const std::string& wording, Vector place);
    /// What two passes along the chain leave in the lumen, or the first `count` of them.
    void showGatheredProtons(std::size_t count = 12);
    /// Names the two sides of a membrane whose picture has no room for the lettering.
    void nameSides(Vector stroma, Vector lumen);
    void showSynthase();
    DisplayObject& showRotor(Vector place);

    /// Turns what has just been shown into a fade-in. It ends with the step, so that a quick learner does not have it
    /// run on over the next picture.
    void emerge(const Objects& objects, double delay = 0);
    void fadeAway(const Objects& objects, double delay, double duration);
    void movePair(const Objects& pair, Pair to, double delay, double duration);
    void turnRotor(double delay);
    /// ATP takes the place of ADP and a phosphate.
    void bond(Image& product, Image& phosphate, double delay);

    const Objects hydrogens{h, hTwo};
    const Objects firstProtons{hPlus, hPlusTwo};
    const Objects secondProtons{hPlusThree, hPlusFour};
    const Objects thirdProtons{hPlusFive, hPlusSix};
    const Objects fourProtons = firstProtons + secondProtons;

private:
    Scope& oneShots_;
    Scope& transitions_;
};

}  // namespace zuve::lightreactions
