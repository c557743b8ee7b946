/*
 * Tests the wavelength slider twice over: alone on a bare stage, where the dots of its wave can be
 * read directly, and inside the lesson and the simulation, where the wave is measured from what is
 * on screen. In both, the slider's x decides the length of the wave, and each redraw also shifts
 * its phase by 0.02. The expected phases therefore depend on how many draws came before, so adding
 * or removing a move in a test changes them.
 */
#include "photoexcitation/wavelength_slider.h"

#include "learner/excitation_player.h"
#include "photoexcitation/lesson/learn_photoexcitation.h"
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

    // The touch may begin beside the slider's centre; that offset is then kept for the whole drag.
    void grab(double offCentre = 0) { touch(Phase::began, slider.position() + c(offCentre, 0)); }
    // The finger moves at a height of 20 while the slider stays at 111, so its vertical place must
    // not matter.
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
            // Dots stand 1 apart from x = 28 to 429 and swing 20 either side of y = 207. With a
            // period of 108, dot 108 would be level with dot 0.
            EXPECT_THAT(placeOf(wave[i]), isNear(c(28 + i, 207 + 20 * std::sin(phase + radians(360) * i / period))));
            EXPECT_EQ(dynamic_cast<Shape&>(wave[i].get()).fill, colour);
        }
    }
};

TEST_F(Slider, DrawsItsFirstWaveOnceAndTakesItUpAgainAfterClearing) {
    constexpr double GREEN_PERIOD = (170 + 100) * 0.4;
    EXPECT_THAT(dots(), IsEmpty());
    wavelength.firstDraw();
    expectWave(GREEN_PERIOD, 0.02, GREEN);
    wavelength.firstDraw();
    expectWave(GREEN_PERIOD, 0.04, GREEN);

    wavelength.clearWave();
    EXPECT_THAT(dots(), IsEmpty());
    // Clearing removes the dots but keeps the phase: this third draw stands at 0.06, not at 0.02
    // again.
    wavelength.firstDraw();
    expectWave(GREEN_PERIOD, 0.06, GREEN);
}

TEST_F(Slider, GivesTheWaveTheLengthAndColourOfItsPlace) {
    wavelength.attach();
    grab();
    double phase = 0;
    // Violet at 70.5 and blue at 71 pin down where the colour changes. The repeated 371 shows that
    // a move to the same place still redraws the wave and advances its phase.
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
    // Grabbed 5 right of its centre, the slider goes to 395 for a finger at 400. The next two
    // would put it at 420 and 25, beyond the limits, and are ignored rather than cut back to the
    // nearest limit.
    for (const double x : {400, 425, 30}) moveTo(x);
    EXPECT_EQ(slider.x, 395);

    wavelength.detach();
    wavelength.attach();
    // A move without a new touch: the grab from before detaching must have been forgotten.
    touch(Phase::moved, slider.position() + c(2, 0));
    EXPECT_EQ(slider.x, 395);
}

TEST_F(Slider, ReportsItsLatestTargetOnceAndThenStandsStillOnIt) {
    wavelength.setSliderTarget(300, note("replaced"));
    wavelength.setSliderTarget(402, note("reached"));
    grab();
    // Passing 300 must not report the replaced target, and 382, which is 20 short of 402, is still
    // too far.
    for (const double x : {300, 382}) {
        moveTo(x);
        nextFrame();
    }
    EXPECT_THAT(log, IsEmpty());

    // At 383, 19 short, the target counts as reached and the slider settles on 402. The move to
    // 400 then changes nothing, so the phase ends at four draws, 0.08.
    for (const double x : {383, 400}) {
        moveTo(x);
        nextFrame();
    }
    EXPECT_THAT(log, ElementsAre("reached"));
    EXPECT_EQ(slider.x, 402);
    expectWave((402 + 100) * 0.4, 0.08, RED);
    EXPECT_FALSE(scope.isBusy());
}

/// The length of the wave on screen, from one crossing of its middle line to the next in the same sense; none
/// without a wave.
std::optional<double> drawnPeriod(const Learner& learner) {
    constexpr double MIDDLE = CY + 47;
    std::vector<Vector> dots;
    for (const Shape* shape : learner.shown<Shape>()) {
        const Box box = shape->contentBounds();
        // Picks out the wave's dots among all shapes by their width of 4 and their closeness to
        // the middle line, 21 being just over the swing of 20.
        if (std::abs(box.width() - 4) < 0.01 && std::abs(box.centre().y - MIDDLE) < 21) dots.push_back(box.centre());
    }
    if (dots.size() != 402) return std::nullopt;
    std::ranges::sort(dots, {}, &Vector::x);
    std::vector<double> rises;
    for (std::size_t i = 1; i < dots.size(); ++i) {
        const Vector left = dots[i - 1];
        const Vector right = dots[i];
        if (left.y > MIDDLE && right.y <= MIDDLE) {
            // Interpolates between the two dots. If the left one is 0.6 below the line and the
            // right one 0.4 above it, the crossing lies six tenths of the way across.
            rises.push_back(left.x + (right.x - left.x) * (left.y - MIDDLE) / (left.y - right.y));
        }
    }
    if (rises.size() < 2) return std::nullopt;
    return (rises.back() - rises.front()) / static_cast<double>(rises.size() - 1);
}

/// What the slider's place gives.
double periodAt(const DisplayObject& slider) {
    // At x = 170 this gives 108, at 400 it gives 200.
    return (slider.x + 100) * 0.4;
}

TEST(WaveOnScreen, TheLessonsWaveHasTheSlidersLengthFromItsFirstFrame) {
    Learner learner;
    learner.open("learnphotoexcitation");
    const auto player = playerFor(learner);
    player->playTo(25);
    learner.waitUntil([&] { return drawnPeriod(learner).has_value(); }, "the first wave");
    const Image& slider = learner.image(TOPIC_ART + "48/slider.png");
    const double green = *drawnPeriod(learner);
    EXPECT_NEAR(green, periodAt(slider), 0.5);

    learner.drag(slider.position(), {400, slider.y});
    const double red = *drawnPeriod(learner);
    EXPECT_NEAR(red, periodAt(slider), 0.5);
    EXPECT_GT(red, 1.5 * green);
}

TEST(WaveOnScreen, TheSimulationsWaveHasTheSlidersLength) {
    Learner learner;
    learner.open("interactphotoexcitation");
    ExcitationPlayer player{learner};
    player.playTo(24);
    player.waitUntilReady();
    const Image& slider = learner.scene<InteractPhotoexcitation>().wavelength.slider;
    // A wave may or may not be drawn before the slider is first moved; if there is one, its length
    // must already fit. After the drag a wave is required.
    if (const std::optional<double> first = drawnPeriod(learner)) {
        EXPECT_NEAR(*first, periodAt(slider), 0.5);
    }

    learner.drag(slider.position(), slider.position() + c(80, 0));
    learner.wait(100);
    ASSERT_TRUE(drawnPeriod(learner).has_value());
    EXPECT_NEAR(*drawnPeriod(learner), periodAt(slider), 0.5);
}

}  // namespace
}  // namespace zuve::photoexcitation
