/*
 * Plays the photoexcitation lesson through its arrows and checks what its pages show, how long
 * they stay locked, and how buttons, photons and electrons behave over time. The fixture opens the
 * lesson and reduces a page to a map from picture names to how each picture lies, marking what
 * never rests. One slow play gives these maps for all pages, and going back or hurrying must end
 * on the same ones. Tests that time an animation mostly enter with hurryTo, which returns as the
 * page begins, while watch first sits out the lock.
 */
#include <map>
#include <set>

#include "photoexcitation/lesson/learn_photoexcitation.h"
#include "photoexcitation/lesson/photon_stream.h"
#include "photoexcitation/spectrum_landmarks.h"
#include "support/checks.h"

namespace zuve::photoexcitation {
namespace {

using testing::Key;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

constexpr int LAST_PAGE = 56;
const std::string SCENE = "learnphotoexcitation";
const std::string ZOOMED_HEAD = LESSON_ART + "16/zoom1.png";
const std::string ZOOMED_TAIL = LESSON_ART + "16/zoom2.png";
constexpr Vector HEAD_BUTTON = centre(-95, -120);
constexpr Vector TAIL_BUTTON = centre(-95, 0);

/// What a page shows, by the last two parts of each picture's path: how it lies, or that it never rests.
using Screen = std::map<std::string, std::string>;

// Opens the lesson on construction, so each test starts from its first page with a learner of its
// own.
class PhotoexcitationLesson : public testing::Test {
protected:
    PhotoexcitationLesson() { open(); }

    // Passing through topicscene means a second call leaves the running lesson before opening the
    // next. The player is made anew each time, to go with the scene just opened.
    void open(const SceneParameters& parameters = {}) {
        learner.open("topicscene");
        learner.open(SCENE, parameters);
        player = playerFor(learner);
    }
    // Looked up at every call, because reopening or restarting replaces the scene and a kept
    // reference would point at the old lesson.
    Tavrel& lesson() const { return *learner.scene<LearnPhotoexcitation>().lesson(); }

    /// Presses each arrow as soon as it is enabled, and returns as the page begins.
    void hurryTo(int page) {
        // playTo covers the way forward and the loop the way back, so the page may lie on either
        // side of the current one.
        player->playTo(page);
        while (player->position() > page) player->goBack();
    }
    void watch(int page) {
        hurryTo(page);
        player->waitUntilReady();
    }
    bool sees(const std::string& picture) const { return learner.sees(LESSON_ART + picture); }

    // Images that share a short name add their numbers to one entry, so a missing or additional
    // copy changes it. Texts are keyed by their words. Everything else adds one dot to a common
    // entry, which therefore tells how many such objects there are but not where they lie.
    Screen glance() const {
        Screen screen;
        for (const DisplayObject* object : learner.shown<DisplayObject>()) {
            const Box box = object->contentBounds();
            // Leaves out what belongs to the scene around the lesson, such as its arrows, and
            // whatever lies wholly outside the content area.
            if (!object->isWithin(lesson()) || !box.overlaps({0, 0, W, H})) continue;
            if (const auto* image = dynamic_cast<const Image*>(object)) {
                std::string& lie = screen[shortName(image->path())];
                // The mask's offset is included so that a picture moving behind a window that
                // stands still counts as changed.
                for (const double value : {box.left, box.top, box.width(), image->alpha * 100, image->maskOffset.x}) {
                    lie += std::to_string(std::lround(value)) + ' ';
                }
            } else if (const auto* text = dynamic_cast<const Text*>(object)) {
                screen[text->text()] = std::to_string(text->alpha);
            } else {
                screen["shapes and groups"] += '.';
            }
        }
        return screen;
    }

    /// Lets the longest entry end, and then watches for as long as the longest loop takes.
    Screen settledScreen() {
        learner.app.stage.advance(10'000);
        Screen screen = glance();
        // 55 looks, 450 milliseconds apart, make 24.75 seconds of watching.
        for (int look = 0; look < 55; ++look) {
            learner.app.stage.advance(450);
            Screen now = glance();
            // A name that turns up late is entered with an empty lie, which differs from its real
            // one, so the loop below marks it restless.
            for (const auto& [name, lie] : now) screen.try_emplace(name);
            for (auto& [name, lie] : screen) {
                // A picture that has vanished reads as empty in the new look and is marked as
                // well. Once marked, an entry stays so, since no real lie equals this word.
                if (lie != now[name]) lie = "restless";
            }
        }
        return screen;
    }

    // Each page comes to rest before the next arrow is pressed, so no screen in the result carries
    // anything over from a hurried entry.
    std::map<int, Screen> playSlowly() {
        std::map<int, Screen> screens{{1, settledScreen()}};
        while (!player->isAtLast()) {
            player->moveOn();
            screens[player->position()] = settledScreen();
        }
        return screens;
    }

    Learner learner;
    std::unique_ptr<Player> player;

private:
    static std::string shortName(const std::string& path) {
        // Finds the last slash and then the one before it: "a/b/16/zoom1.png" gives "16/zoom1".
        // With a single slash the inner search fails, and adding 1 to npos wraps to 0, so the name
        // starts at the beginning. The path must end in an extension as long as ".png".
        const std::size_t start = path.rfind('/', path.rfind('/') - 1) + 1;
        return path.substr(start, path.size() - start - std::string_view(".png").size());
    }
};

TEST_F(PhotoexcitationLesson, PlaysToEndWithEachPageLockedForItsEntryAndItsCaptionInTheBox) {
    const std::map<double, std::vector<int>> pagesByLock{
        {0, {6, 16, 18, 26, 29, 39, 45, 47, 48, 56}},
        {500, {19, 32, 49, 50, 51, 52}},
        {600, {25}},
        {1000, {5, 15, 17, 22, 27, 28, 30, 33, 34, 35, 37, 40, 41, 43, 44, 53, 54, 55}},
        {1500, {4, 8, 9, 10, 11}},
        {2000, {14, 42}},
        {2500, {13}},
        {2700, {36}},
        {3000, {12}},
        {3300, {3}},
        {3500, {21}},
        {4000, {38}},
        {4500, {1, 2}},
        {5500, {7, 20}},
        {7200, {23}},
        {8500, {46}},
        {9070, {24}}};
    // Turned round into page order, because the loop below plays forward through the pages.
    std::map<int, double> locks;
    for (const auto& [lock, lockedPages] : pagesByLock) {
        for (const int page : lockedPages) locks[page] = lock;
    }

    for (const auto& [page, lock] : locks) {
        player->playTo(page);
        ASSERT_EQ(lesson().getStep(), page);
        // On arrival, the Prev arrow is clear only on pages without a lock; once the page is
        // ready, it is clear on all of these but page 1.
        EXPECT_EQ(learner.seesClearly(PREV_ARROW), lock == 0) << page;
        const double start = learner.system.now;
        player->waitUntilReady();
        // The slack of 20 is a little more than one frame at 60 frames a second.
        EXPECT_NEAR(learner.system.now - start, lock, 20) << page;
        EXPECT_EQ(learner.seesClearly(PREV_ARROW), page > 1) << page;
        EXPECT_EQ(learner.sees(END_BUTTON), page == LAST_PAGE) << page;
        EXPECT_LE(lesson().textLabel.lineCount(), 4) << page;
        EXPECT_EQ(lesson().textLabel.fill, BLACK) << "on the pale box of page " << page;
    }
    // One page back from the end, the End button must give way to the Next arrow. No usage event
    // may have been sent so far; finishing sends exactly one.
    player->goBack();
    EXPECT_TRUE(learner.sees(NEXT_ARROW) && !learner.sees(END_BUTTON));
    EXPECT_THAT(learner.usage.events, IsEmpty());

    player->finish();
    EXPECT_EQ(learner.sceneName(), "topicscene");
    EXPECT_THAT(learner.usage.events, ElementsAre("Photo Learn_Done"));
}

TEST_F(PhotoexcitationLesson, EachPageShowsItsOwnPicturesAndTheSameWhenReachedByPrev) {
    // The names must match exactly, in any order, so an unexpected picture fails as surely as a
    // missing one. Pages not listed are still covered by the walk back.
    const std::map<int, std::vector<std::string>> expected{
        {3, {"41/bkg", "41/leaf", "41/G3P", "41/ray"}},
        {6, {"41/section", "2/chloroplast highlight"}},
        {13, {"43/closeup", "6/highlight1", "6/highlight2"}},
        {16, {"44/membrane", "20/PSI", "20/PS2", "7/title1", "8/title2a"}},
        {21, {"9/PS2", "9/center", "10/reactionCenter"}},
        {22, {"11/pigments", "11/zoomWindowEleven", "11/bigCarotenoid"}},
        {23, {"12/background11", "12/sunSpectrum", "12/visibleSpectrum", "12/dottedLine", "12/visibleSpectrumChart"}},
        {24, {"12/background11", "13/ray", "13/magnify", "13/dot", "13/electronsStream"}},
        {26, {"48/content", "48/slider"}},
        {29, {"16/content", "16/zoomInButton"}},
        {34, {"20/PS2", "10/reactionCenter", "20/pheophytin"}},
        {37, {"56/excited", "19/el1"}},
        // The reaction centre is oxidised from the moment its electron leaves, and stays so: nothing here gives it
        // an electron back. Pheophytin is reduced from the moment the electron lands until it moves on.
        {38, {"20/PS2", "20/carrierNames", "19/el1", "57/highlight1", "57/highlight2"}},
        {39, {"20/PS2", "20/carrierNames", "19/el1", "57/highlight1", "57/highlight2"}},
        {40, {"20/PS2", "20/carrierNames", "19/el1", "57/highlight1", "57/highlight2"}},
        {41, {"20/PS2", "20/carrierNames", "19/el1", "57/highlight1", "57/highlight2"}},
        {42, {"20/PS2", "20/carrierNames", "19/el1", "57/highlight1"}},
        // Each pigment's sky shows the colour it reflects and the bands it absorbs.
        {33,
         {"19/background18", "50/chlorophylla", "18/chlorophyllaLabel", "19/excitedBlue", "19/excitedRed", "19/el1",
          "19/purpleReflected", "19/blueAbsorbed", "19/greenReflected", "19/yellowReflected", "19/orangeReflected",
          "19/redAbsorbed"}},
        {43,
         {"19/skyOverChlorophyllB", "18/chlorophyllb", "18/chlorophyllbLabel", "19/excitedBlue", "19/excitedOrange",
          "19/el1", "19/yellowGreenReflected", "19/blueAbsorbed", "19/greenReflected", "19/yellowReflected",
          "19/orangeReflected", "19/redAbsorbed"}},
        {45,
         {"19/skyOverCarotenoid", "11/bigCarotenoid2", "19/el1", "19/purpleReflected", "19/blueAbsorbed",
          "19/greenReflected", "19/yellowReflected", "19/orangeReflected", "19/redAbsorbed"}},
        {48, {"20/PS2", "20/energyPaths", "56/wave"}},
        {52, {"26/PS2", "26/PSI", "51/wave", "680 nm", "700 nm", "P680", "P700"}},
        {56, {"28/spectrum"}}};

    const auto screens = playSlowly();
    for (const auto& [page, names] : expected) {
        std::vector<std::string> shown;
        for (const auto& [name, lie] : screens.at(page)) shown.push_back(name);
        // The common entry for shapes and groups is not a picture and is dropped from the names.
        // The walk back does compare it, along with every picture's lie.
        std::erase(shown, "shapes and groups");
        EXPECT_THAT(shown, UnorderedElementsAreArray(names)) << page;
    }
    while (player->position() > 1) {
        player->goBack();
        EXPECT_EQ(settledScreen(), screens.at(player->position())) << player->position();
    }
    EXPECT_FALSE(learner.seesClearly(PREV_ARROW));
}

/// The parameter is the two arrows that are pressed on each page.
class HastyLearner : public PhotoexcitationLesson, public testing::WithParamInterface<std::array<Direction, 2>> {};

// From each page, two arrows are pressed without waiting for animations to finish, and the page
// reached must settle exactly as in slow play. With Next and then Prev from page 10, page 11 is
// abandoned at once and page 10 must look untouched by it.
TEST_P(HastyLearner, EndsOnTheScreenOfThePageReached) {
    const auto screens = playSlowly();
    open();
    for (const auto& [start, screen] : screens) {
        hurryTo(start);
        for (const Direction arrow : GetParam()) {
            // At either end of the lesson an impossible press is left out, so the comparison uses
            // the page actually reached and not one worked out from the arrows.
            if (arrow == NEXT && !player->isAtLast()) player->moveOn();
            if (arrow == PREV && player->position() > 1) player->goBack();
        }
        EXPECT_EQ(settledScreen(), screens.at(player->position())) << "from page " << start;
    }
}

INSTANTIATE_TEST_SUITE_P(PhotoexcitationLesson, HastyLearner,
                         testing::Values(std::array{NEXT, NEXT}, std::array{NEXT, PREV}, std::array{PREV, NEXT},
                                         std::array{PREV, PREV}));

TEST_F(PhotoexcitationLesson, PartButtonsAnswerOnceTheTourIsOverAndAChosenPartStays) {
    const Vector granumButton = centre(137, 74);
    watch(7);
    // The page's lock is over here, yet the part buttons still ignore a tap; they answer a second
    // later.
    learner.tap(granumButton);
    EXPECT_FALSE(sees("3/granum.png"));

    learner.wait(1000);
    // The stroke starts on another button's place and ends on the granum's, and the part under its
    // end is the one that stays chosen.
    learner.drag(centre(137, 6), granumButton);
    EXPECT_TRUE(sees("3/granum.png") && sees("3/granum_btn_d.png"));
    EXPECT_FALSE(sees("3/lamella.png") || sees("3/thylakoid_btn_d.png"));

    watch(8);
    learner.tap(centre(137, 6));
    // The part chosen on page 7 is still shown on page 8, beside the one just tapped.
    EXPECT_TRUE(sees("3/granum.png") && sees("3/stroma.png"));
    watch(12);
    EXPECT_FALSE(sees("3/granum.png"));

    hurryTo(11);
    // Played forward, page 11 is locked for 1500. Reached by Prev, its buttons already answer
    // after 1000.
    learner.wait(1000);
    learner.tap(granumButton);
    EXPECT_TRUE(sees("3/granum.png"));
}

TEST_F(PhotoexcitationLesson, TheExplorerScrollsTheTouchedPigmentBehindAWindowThatStandsStill) {
    hurryTo(22);
    learner.wait(700);
    // 99.5 and 100 lie on either side of the border between the first two pigments.
    for (const auto& [x, name] : {std::pair{99.5, "11/cha"}, {100, "11/chb"}, {200, "11/bigCarotenoid"}}) {
        learner.tap(c(x, 90));
        EXPECT_THAT(settledScreen(), SizeIs(4)) << "the overview, the window, one pigment and the shapes";
        const Image& pigment = learner.image(LESSON_ART + name + ".png");
        EXPECT_EQ(pigment.y, CY + 120);
        // The mask's offset is counted from the picture, so the sum is the window's own place. It
        // must come out the same for each pigment, however far the picture has scrolled.
        EXPECT_THAT(pigment.position() + pigment.maskOffset, isNear(centre(125, -21.5)));
    }
}

/// Reads a point of the energy chart off its two axes, and gives that photon's energy times its wavelength, the same
/// for every photon. Energy runs evenly from 3.10 eV at the handle's highest place down to 1.77 eV at its lowest;
/// wavelength evenly from 400 nm on the left, under the lower end of the handle's track, to 700 nm on the right, under
/// its upper end.
double energyTimesWavelength(Vector point) {
    constexpr Vector VIOLET = spectrum::CHART_SHORTEST_POINT;
    constexpr Vector RED = spectrum::CHART_LONGEST_POINT;
    const double nanometres = 400 + 300 * (point.x - RED.x) / (VIOLET.x - RED.x);
    const double electronvolts = 3.0996 + (1.7712 - 3.0996) * (point.y - VIOLET.y) / (RED.y - VIOLET.y);
    return nanometres * electronvolts;
}

TEST_F(PhotoexcitationLesson, TheLensAlwaysShowsAWholePhotonAndNeverOneCutOffOnItsGlass) {
    using namespace photon_stream;
    watch(24);
    const std::vector<Image*> streams = learner.imagesOf(LESSON_ART + "13/electronsStream.png");
    ASSERT_THAT(streams, SizeIs(2));
    // Two rounds of both streams, a frame at a time; each photon is sampled at its ends, edges and middle.
    for (int frame = 0; frame < 500; ++frame) {
        int whole = 0;
        for (const Image* stream : streams) {
            if (!stream->isShown()) continue;
            // The window moves with its stream unless the offset makes up for it, so its centre is
            // worked out afresh in every frame.
            const Vector window = stream->position() + stream->maskOffset;
            for (const Photon& photon : PHOTONS) {
                const Vector middle = stream->position() + placeOf(photon);
                int onGlass = 0;
                int seen = 0;
                int samples = 0;
                for (const double along : {-1.0, 0.0, 1.0}) {
                    for (const double across : {-1.0, 0.0, 1.0}) {
                        const Vector point = middle + ALONG * (along * HALF_LENGTH) + ACROSS * (across * HALF_WIDTH);
                        const bool isOnGlass = point.distance(LENS) < GLASS_RADIUS;
                        onGlass += isOnGlass;
                        seen += isOnGlass && point.distance(window) < WINDOW_RADIUS;
                        ++samples;
                    }
                }
                // Of the nine sampled points, those on the glass must be either all visible or all
                // hidden. A photon with six points on the glass may show six or none, but not
                // four: the rim of the glass may cut it, the stream's window may not.
                EXPECT_TRUE(seen == 0 || seen == onGlass) << "cut off on the glass at frame " << frame;
                // Counts a photon only if all nine points are visible, and at least one such
                // photon is required in every frame.
                whole += seen == samples;
            }
        }
        EXPECT_GE(whole, 1) << "an empty lens at frame " << frame;
        learner.wait(1000.0 / 60);
    }
}

TEST_F(PhotoexcitationLesson, TheSliderAndTheHandleFollowTheFingerAndStayWhereTheyAreLeft) {
    watch(26);
    learner.drag({170, 111}, {400, 111});
    watch(27);
    const Image& handle = learner.image(LESSON_ART + "15/handle.png");
    EXPECT_EQ(handle.y, 75);
    EXPECT_NEAR(energyTimesWavelength(handle.position()), 1240, 2);

    // The handle is taken hold of 5 below its centre and keeps that distance: the finger ends at
    // 205 and the handle at 200.
    learner.drag(handle.position() + c(0, 5), {100, 205});
    EXPECT_THAT(handle.position(), isNear({409, 200}, 1)) << "on the curve, whatever the finger's x";
    EXPECT_EQ(learner.image(LESSON_ART + "15/pointer.png").y, 200);
    for (const double y : {20, 60, 120, 225, 200}) {
        learner.drag(handle.position(), {handle.x, y});
        EXPECT_NEAR(energyTimesWavelength(handle.position()), 1240, 2) << "at " << y;
    }
    // The stroke from 200 to 240 is made in two moves, to 220 and to 240. The second lies beyond
    // the path, so the handle stays where the first one left it.
    learner.drag(handle.position(), {100, 240}, 2);
    EXPECT_DOUBLE_EQ(handle.y, 220) << "the last height within its path";

    hurryTo(26);
    learner.wait(1000);
    // The slider was left at 400 before the other pages were visited, and must still be there on
    // return.
    EXPECT_EQ(learner.image(TOPIC_ART + "48/slider.png").x, 400);
    EXPECT_GE(learner.shown<Shape>().size(), 402);
}

TEST_F(PhotoexcitationLesson, AZoomOpensAndClosesAndLastsOverBothItsPages) {
    watch(28);
    learner.tap(HEAD_BUTTON);
    // This tap follows while the first zoom is opening and must not bring up the second one.
    learner.tap(TAIL_BUTTON);
    watch(29);
    watch(28);
    EXPECT_TRUE(learner.seesClearly(ZOOMED_HEAD));
    EXPECT_FALSE(learner.sees(ZOOMED_TAIL));

    // The first tap merely closes the zoom that is open, although it lands on the other button.
    // The second opens the tail's zoom and the third closes it.
    for (const bool isTailShown : {false, true, false}) {
        learner.tap(TAIL_BUTTON);
        learner.wait(1000);
        EXPECT_FALSE(learner.sees(ZOOMED_HEAD));
        EXPECT_EQ(learner.seesClearly(ZOOMED_TAIL), isTailShown);
    }
}

TEST_F(PhotoexcitationLesson, AnArrowPressedRightAfterAZoomButtonEndsTheZoom) {
    for (const int page : {27, 30}) {
        watch(28);
        learner.tap(page == 27 ? HEAD_BUTTON : TAIL_BUTTON);
        // Leaves while the zoom is still opening. The long look that follows would also catch a
        // zoom that appeared late.
        learner.wait(200);
        hurryTo(page);
        EXPECT_THAT(settledScreen(), Not(Contains(Key(testing::AnyOf("16/zoom1", "16/zoom2"))))) << page;
    }
}

TEST_F(PhotoexcitationLesson, EachPigmentMeetsOneChainOfPhotonsAndAbsorbsItsOwnTwoColours) {
    // Indices into the chain of photons below. Page 33, for example, absorbs photons 1 and 5, blue
    // and red.
    const std::map<int, std::set<std::size_t>> absorbed{{33, {1, 5}}, {43, {1, 4}}, {44, {0, 1}}};
    for (const auto& [page, colours] : absorbed) {
        // Chlorophyll b's first photon is of the yellow-green that it reflects.
        const std::array<std::string, 6> photons{page == 43 ? "yellowGreenReflected" : "purpleReflected",
                                                 "blueAbsorbed",
                                                 "greenReflected",
                                                 "yellowReflected",
                                                 "orangeReflected",
                                                 "redAbsorbed"};
        // Page 44 is entered with a photon of page 43 in flight.
        hurryTo(page);
        // Seven turns over six photons, so the last turn shows that the chain starts again from
        // its first photon.
        for (std::size_t turn = 0; turn < 7; ++turn) {
            const std::size_t colour = turn % photons.size();
            const bool isAbsorbed = colours.contains(colour);
            learner.wait(2800);
            for (const std::string& photon : photons)
                EXPECT_EQ(sees("19/" + photon + ".png"), photon == photons[colour]);
            const Image& photon = learner.image(LESSON_ART + "19/" + photons[colour] + ".png");
            // 2800 into its turn, an absorbed photon is still to the right of this line, while a
            // reflected one is on the other side.
            EXPECT_EQ(photon.x > CX + 18, isAbsorbed) << "page " << page << ", photon " << colour;
            // A turn lasts 5750 for an absorbed photon and 3253 for a reflected one; 2800 of it
            // has already passed. The last turn is left unfinished on purpose, which puts a photon
            // in flight as the next page is entered.
            if (turn < 6) learner.wait((isAbsorbed ? 5750 : 3253) - 2800);
        }
    }
}

TEST_F(PhotoexcitationLesson, EachPhotonIsAnnouncedByLightOfItsOwnColourBehindItsStart) {
    const std::array<std::string, 3> photons{"purpleReflected", "blueAbsorbed", "greenReflected"};
    const auto lights = [this] {
        std::vector<const Shape*> found;
        for (const Shape* shape : learner.shown<Shape>()) {
            const Box box = shape->contentBounds();
            // The width limit leaves out large backgrounds that also cover the sun's place.
            if (shape->isWithin(lesson()) && box.contains(pigments::SUN) && box.width() < W / 2) found.push_back(shape);
        }
        return found;
    };
    hurryTo(33);
    for (std::size_t turn = 0; turn < photons.size(); ++turn) {
        EXPECT_THAT(lights(), IsEmpty()) << "before photon " << turn;
        learner.wait(1200);
        const auto lit = lights();
        ASSERT_THAT(lit, SizeIs(1)) << turn;
        EXPECT_EQ(lit[0]->fill, pigments::PHOTON_LIGHTS.at(turn).colour) << turn;
        learner.wait(200);
        // The photon has begun to show where it starts, in front of the light.
        const Image& photon = learner.image(LESSON_ART + "19/" + photons[turn] + ".png");
        EXPECT_TRUE(lit[0]->contentBounds().contains(photon.position()));
        const std::vector<DisplayObject*> front = learner.shown<DisplayObject>();
        // Shown objects are listed from back to front, so the light must come before the photon.
        EXPECT_LT(std::ranges::find(front, lit[0]), std::ranges::find(front, &photon)) << "behind the photon";
        learner.wait(150);
        EXPECT_THAT(lights(), IsEmpty()) << "gone as the photon sets out";
        // The waits of 1200, 200 and 150 add up to the 1550 taken off here, which brings the clock
        // to the start of the next turn.
        learner.wait((turn == 1 ? 5750 : 3253) - 1550);
    }
}

TEST_F(PhotoexcitationLesson, AStoppedPhotonLeavesTheElectronsOfAnEarlierPageAlone) {
    hurryTo(33);
    // The first, reflected photon has had its turn, and the second, which is absorbed, is 1300
    // into its own. Waiting 6000 on the earlier page outlasts the full 5750 of that turn, so
    // anything it still set off would be noticed.
    learner.wait(3253 + 1300);
    hurryTo(30);
    learner.wait(6000);
    EXPECT_THAT(learner.imagesOf(ELECTRON_PICTURE), SizeIs(2));
}

TEST_F(PhotoexcitationLesson, TheElectronChangesOrbitAndThenGoesDownTheChain) {
    const auto electron = [this] { return learner.image(ELECTRON_PICTURE).position(); };
    // Page 35 comes twice, the second time by going back from 36, so the electron must also return
    // from the wide orbit to the narrow one.
    for (const auto& [page, radius] : {std::pair{35, 70}, {36, 108}, {35, 70}, {37, 108}}) {
        watch(page);
        learner.wait(100);
        EXPECT_NEAR(electron().distance(centre(0, -25)), radius, 0.01) << page;
    }
    for (const auto& [page, place] : {std::pair{38, centre(-9, -55)}, {42, centre(28, -92)}, {41, centre(-9, -55)}}) {
        watch(page);
        EXPECT_THAT(electron(), isNear(place)) << page;
    }
}

TEST_F(PhotoexcitationLesson, APhotonMeetsTheUprightElectronAndGoesNoFurther) {
    const std::string photon = TOPIC_ART + "56/wave.png";
    // The second number is the time from the start of the page to the meeting of photon and
    // electron. The photon's place is read at that moment; 400 later the electron must be near it
    // and the photon gone.
    for (const auto& [page, arrival] : {std::pair{36, 1500}, {38, 3000}}) {
        hurryTo(page);
        learner.wait(arrival);
        const Vector hit = learner.image(photon).position();
        learner.wait(400);
        EXPECT_THAT(learner.image(ELECTRON_PICTURE).position(), isNear(hit, 15)) << page;
        EXPECT_EQ(learner.image(ELECTRON_PICTURE).rotation, 0) << page;
        EXPECT_FALSE(learner.sees(photon)) << page;
    }
}

TEST_F(PhotoexcitationLesson, WhereverTheElectronIsThePhotonComesInFromOutsideItsOrbit) {
    const std::string photon = TOPIC_ART + "56/wave.png";
    // The electron keeps circling on page 35, so different stays there let the photon set out
    // towards different points of the orbit.
    for (const double dwell : {1000.0, 1350.0, 1700.0, 2050.0, 2400.0, 2750.0}) {
        watch(35);
        learner.wait(dwell);
        player->playTo(36);
        // Seven looks of 200 and the further 100 below reach 1500, the moment of the meeting on
        // this page.
        for (int look = 0; look < 7; ++look) {
            learner.wait(200);
            EXPECT_GT(learner.image(photon).position().distance(centre(0, -25)), 70 - 0.5) << dwell << " " << look;
        }
        learner.wait(100);
        const Vector hit = learner.image(photon).position();
        learner.wait(400);
        EXPECT_THAT(learner.image(ELECTRON_PICTURE).position(), isNear(hit, 15)) << dwell;
    }
}

TEST_F(PhotoexcitationLesson, AChlorophyllsDelocalisedElectronsKeepToItsRing) {
    const Vector magnesiumOfA = Vector{pigments::CHLOROPHYLL_LEFT, pigments::CHLOROPHYLL_Y} + pigments::MAGNESIUM_OF_A;
    const Vector magnesiumOfB = Vector{pigments::CHLOROPHYLL_RIGHT, pigments::CHLOROPHYLL_Y} + pigments::MAGNESIUM_OF_B;
    watch(30);
    for (int look = 0; look < 60; ++look) {
        learner.wait(37);
        const std::vector<Image*> electrons = learner.imagesOf(ELECTRON_PICTURE);
        ASSERT_THAT(electrons, SizeIs(2));
        for (const Image* electron : electrons) {
            const Vector at = electron->position();
            // The molecules stand on either side of the middle, so an electron's x tells which
            // magnesium its distance is measured from.
            const Vector magnesium = at.x < CX ? magnesiumOfA : magnesiumOfB;
            EXPECT_GT(at.distance(magnesium), pigments::PAST_RING_D - 1) << look;
            EXPECT_LT(at.distance(magnesium), pigments::DELOCALISED_RING_RADIUS + 1) << look;
            // Ring D's outer carbons are saturated: no delocalised electron stands on them.
            for (const Vector carbon : pigments::RING_D_OUTER_CARBONS) {
                EXPECT_GT(at.distance(magnesium + carbon), 10) << look;
            }
        }
    }
}

TEST_F(PhotoexcitationLesson, ACarotenoidKeepsItsElectronOnItsChain) {
    hurryTo(44);
    // The page's first photon is an absorbed one with a turn of 5750. Sixteen looks of 150 after
    // these 3300 end at 5700, still within that turn.
    learner.wait(3300);
    for (int look = 0; look < 16; ++look) {
        learner.wait(150);
        const Vector fromMiddle = learner.image(ELECTRON_PICTURE).position() - pigments::CAROTENOID_MIDDLE;
        // The cross product with a unit vector along the chain is the electron's distance from the
        // chain's line, so this bounds sideways drift and leaves movement along the chain free.
        EXPECT_NEAR(fromMiddle.cross(polar(1, pigments::CAROTENOID_ANGLE)), 0, 1);
    }
}

TEST_F(PhotoexcitationLesson, KeepsSpacedLearningOverARestartAndEndsOnTheBreak) {
    open({.shouldPause = true});
    watch(35);
    learner.chooseFromMenu("menu/restart.png");
    learner.waitForScene("refreshscene");
    learner.waitForScene(SCENE);
    // The restart has built a new scene, so the player for the old one is replaced before playing
    // on.
    player = playerFor(learner);
    EXPECT_EQ(player->position(), 1);

    player->finish();
    EXPECT_EQ(learner.sceneName(), "pausescene");
}

TEST_F(PhotoexcitationLesson, DuringTheFinishingFadeTheArrowsDoNothingAndTheMenuLeadsAwayOnce) {
    for (const auto& [button, scene] : {std::pair{"menu/x.png", "topicscene"}, {"menu/restart.png", SCENE.c_str()}}) {
        open({.shouldPause = true});
        watch(LAST_PAGE);
        const Text& caption = lesson().textLabel;
        // The second tap on End and the one on Prev fall into the fade and must change nothing.
        for (const char* arrow : {END_BUTTON, END_BUTTON, PREV_ARROW}) learner.tap(arrow);
        EXPECT_EQ(caption.text(), "");

        learner.chooseFromMenu(button);
        // Long enough for an unfinished fade to lead to the break after all; the scene chosen in
        // the menu must still be the one showing.
        learner.wait(5000);
        EXPECT_EQ(learner.sceneName(), scene);
    }
    // Two rounds give two events, although End was tapped twice in each.
    EXPECT_THAT(learner.usage.events, SizeIs(2));
}

}  // namespace
}  // namespace zuve::photoexcitation
