#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "photoexcitation/lesson/chapter.h"
#include "photoexcitation/pigment_landmarks.h"
#include "shell/scene_object.h"

namespace zuve::photoexcitation {

inline const std::string ELECTRON_PICTURE = LESSON_ART + "19/el1.png";
/// An electron on a molecule: as large on a chlorophyll or a carotenoid as in the photosystem.
inline constexpr Size ELECTRON_ON_A_MOLECULE{20, 20};

inline constexpr double JIGGLE_TIME = 2200;

/// Takes a point of the jiggle, which is drawn round the molecule on the right, to its place on the molecule that an
/// electron belongs to.
using Molecule = Vector (*)(Vector);
/// A chlorophyll's delocalised electrons keep to its ring of alternating bonds, round its magnesium ion.
inline Vector onRingAround(Vector magnesium, Vector point) {
    using namespace pigments;
    const Vector outwards = (point - magnesium).norm();
    const double fromRingD =
        std::abs(std::remainder(std::atan2(outwards.y, outwards.x) * 180 / std::numbers::pi - RING_D_DIRECTION, 360));
    const double bend = std::max(0.0, 1 - fromRingD / RING_D_HALF_WIDTH);
    return magnesium + outwards * std::lerp(DELOCALISED_RING_RADIUS, PAST_RING_D, bend);
}
inline Vector onRingOfA(Vector point) {
    return onRingAround(Vector{pigments::CHLOROPHYLL_RIGHT, pigments::CHLOROPHYLL_Y} + pigments::MAGNESIUM_OF_A, point);
}
inline Vector onRingOfB(Vector point) {
    return onRingAround(Vector{pigments::CHLOROPHYLL_RIGHT, pigments::CHLOROPHYLL_Y} + pigments::MAGNESIUM_OF_B, point);
}

/// Where an electron rests on that ring.
inline constexpr Vector ELECTRON_HOME = centre(127, 17);

/// Shakes an electron once round its molecule and back home.
void jiggle(Scope& scope, Image& electron, Molecule molecule, double delay = 0);

/// Photons of six colours leave the sun in turn, for ever. A pigment absorbs two of them and reflects the others.
class PhotonLoop : Chapter {
public:
    enum class Light { blueGreen, blue, green, yellow, orangeRed, red };

    struct Pigment {
        std::array<Light, 2> absorbs;
        /// The height of the ring that glows with the absorbed light, if the pigment has a ring.
        std::optional<double> ringY;
        Molecule molecule = onRingOfA;
        /// The sky's look behind this pigment.
        const char* sky = pigments::SKY_OVER_CHLOROPHYLL_A;
        /// The first photon's light and look.
        pigments::PhotonLight firstLight = pigments::PHOTON_LIGHTS[0];
        const char* firstPhoton = pigments::BLUE_GREEN_PHOTON;
    };

    explicit PhotonLoop(PageContext& context) : Chapter(context) {}

    /// Fades the sky in, and begins with blue-green.
    void start(const Pigment& pigment);
    /// Ends the flight under way too, and fades everything out.
    void stop();

    Image& electronOne() const { return electronOne_; }

private:
    struct Photon {
        Light light;
        Image& picture;
        Colour colour;
        Image* excited = nullptr;
        /// Takes the light and look that the pigment gives its first photon.
        bool isFirst = false;
    };

    std::shared_ptr<Texture> skyLook(const char* path) const {
        return photonBackground_.stage().device.pictures.load(LESSON_ART + path, TextureUse::picture);
    }
    Image& addExcited(const std::string& name);
    Image& addPhoton(const std::string& name);
    /// Light round the sun, which announces each photon in its colour. It glows from its centre and has no edge, so
    /// that it reads as light and not as a second sun.
    Shape& addPhotonCircle();
    Objects excitement() const { return {excitedBlue_, excitedRed_, excitedOrange_, electronOne_}; }

    void startAnim();
    void glowPhotonCircle(const Photon& photon);
    void flyReflectedPhoton(const Photon& photon);
    void flyAbsorbedPhoton(const Photon& photon);
    void finishPhoton();

    Scope running_{&page.work};
    Pigment pigment_{};
    std::size_t photonIndex_ = 0;

    Image& photonBackground_ =
        addUnderlay(LESSON_ART + pigments::SKY_OVER_CHLOROPHYLL_A, FULL_SCREEN, {.at = centre()});
    Image& excitedBlue_ = addExcited("excitedBlue");
    Image& excitedRed_ = addExcited("excitedRed");
    Image& excitedOrange_ = addExcited("excitedOrange");
    Image& electronOne_ = addPicture(ELECTRON_PICTURE, ELECTRON_ON_A_MOLECULE, {});
    /// Loaded with the lesson, as every picture is, so that no page waits for one.
    const std::array<std::shared_ptr<Texture>, 3> otherLooks_{skyLook(pigments::SKY_OVER_CHLOROPHYLL_B),
                                                              skyLook(pigments::SKY_OVER_CAROTENOID),
                                                              skyLook(pigments::YELLOW_GREEN_PHOTON)};
    Shape& photonCircle_ = addPhotonCircle();
    const std::array<Photon, 6> photons_{{
        {Light::blueGreen, addPhoton("purpleReflected"), pigments::PHOTON_LIGHTS[0].colour, nullptr, true},
        {Light::blue, addPhoton("blueAbsorbed"), pigments::PHOTON_LIGHTS[1].colour, &excitedBlue_},
        {Light::green, addPhoton("greenReflected"), pigments::PHOTON_LIGHTS[2].colour},
        {Light::yellow, addPhoton("yellowReflected"), pigments::PHOTON_LIGHTS[3].colour},
        {Light::orangeRed, addPhoton("orangeReflected"), pigments::PHOTON_LIGHTS[4].colour, &excitedOrange_},
        {Light::red, addPhoton("redAbsorbed"), pigments::PHOTON_LIGHTS[5].colour, &excitedRed_},
    }};
};

}  // namespace zuve::photoexcitation
