#include "photoexcitation/wavelength_slider.h"

#include "support/bare_stage.h"

namespace zuve::photoexcitation {
namespace {

constexpr Colour VIOLET = Colour::hex(0x4B3EA4);
constexpr Colour BLUE = Colour::hex(0x3082AF);
constexpr Colour GREEN = Colour::hex(0x65C63A);
constexpr Colour RED = Colour::hex(0xC52C28);

class Slider : public BareStage {
protected:
    Group& group = stage.root.addGroup();
    WavelengthSlider wavelength{group, scope};
    const Image& slider = wavelength.slider;

    void grab(double offCentre = 0) { touch(Phase::began, slider.position() + c(offCentre, 0)); }
    void moveTo(double x) { touch(Phase::moved, {x, 20}); }
    void nextFrame() { stage.advance(17); }

    Objects dots() const {
        Objects found;
        for (DisplayObject& part : group.children()) {
            if (const auto* wave = dynamic_cast<Group*>(&part)) found = found + wave->children();
        }
        return found;
    }

    void expectWave(double period, double phase, Colour colour) const {
        const Objects wave = dots();
        ASSERT_EQ(wave.size(), 402U);
        for (const int i : {0, 37, 401}) {
            EXPECT_THAT(placeOf(wave[i]), isNear(c(28 + i, 207 + 20 * std::sin(phase + radians(360) * i / period))));
            EXPECT_EQ(dynamic_cast<Shape&>(wave[i].get()).fill, colour);
        }
    }
};

TEST_F(Slider, DrawsItsFirstWaveOnceAndTakesItUpAgainAfterClearing) {
    EXPECT_THAT(dots(), IsEmpty());
    wavelength.firstDraw();
    expectWave(200, 0.02, GREEN);
    wavelength.firstDraw();
    expectWave(200, 0.04, GREEN);

    wavelength.clearWave();
    EXPECT_THAT(dots(), IsEmpty());
    wavelength.firstDraw();
    expectWave(200, 0.06, GREEN);
}

TEST_F(Slider, GivesTheWaveTheLengthAndColourOfItsPlace) {
    wavelength.attach();
    grab();
    double phase = 0;
    for (const auto& [x, colour] : {std::pair{70.5, VIOLET}, {71, BLUE}, {141, GREEN}, {371, RED}, {371, RED}}) {
        moveTo(x);
        EXPECT_EQ(slider.position(), c(x, 111));
        expectWave((x + 100) * 0.4, phase += 0.02, colour);
    }
}

TEST_F(Slider, FollowsTheFingerOnlyBetweenTheLimitsAndWhileAttached) {
    grab();
    moveTo(300);
    EXPECT_EQ(slider.x, 170);

    wavelength.attach();
    grab(5);
    for (const double x : {400, 425, 30}) moveTo(x);
    EXPECT_EQ(slider.x, 395);

    wavelength.detach();
    wavelength.attach();
    touch(Phase::moved, slider.position() + c(2, 0));
    EXPECT_EQ(slider.x, 395);
}

TEST_F(Slider, ReportsItsLatestTargetOnceAndThenStandsStillOnIt) {
    wavelength.setSliderTarget(300, note("replaced"));
    wavelength.setSliderTarget(402, note("reached"));
    grab();
    for (const double x : {300, 382}) {
        moveTo(x);
        nextFrame();
    }
    EXPECT_THAT(log, IsEmpty());

    for (const double x : {383, 400}) {
        moveTo(x);
        nextFrame();
    }
    EXPECT_THAT(log, ElementsAre("reached"));
    EXPECT_EQ(slider.x, 402);
    expectWave((402 + 100) * 0.4, 0.08, RED);
    EXPECT_FALSE(scope.isBusy());
}

}  // namespace
}  // namespace zuve::photoexcitation
