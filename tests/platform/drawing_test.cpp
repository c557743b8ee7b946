/*
 * Draws small scenes with the real renderer and judges them by the colours that come out. A
 * picture test paints PNGs into a scratch folder, adds images to the stage, renders, and reads
 * single pixels in content units, so the expected places can be worked out by hand. The screen
 * copy holds the last render, so a change to the stage shows in pixel() after the next render().
 * Further tests check lettering, picture memory, saved files, input events and the event loop.
 */
#include <fstream>

#include <SDL_image.h>

#include "platform/event_loop.h"
#include "platform/graphics.h"
#include "support/checks.h"
#include "support/drawn_stage.h"
#include "support/scratch_folder.h"

namespace zuve {
namespace {

using testing::HasSubstr;

constexpr SDL_Color OPAQUE_RED{255, 0, 0, 255};
constexpr SDL_Color OPAQUE_WHITE{255, 255, 255, 255};
constexpr SDL_Color OPAQUE_BLACK{0, 0, 0, 255};

/// The real renderer off screen, at one pixel a unit with 10 to spare on the left and the right, on pictures of its
/// own.
class Drawing : public testing::Test {
protected:
    Drawing() { stage.background = WHITE; }

    // Runs while graphics is being built, so folder must exist by then. The fonts are linked in
    // from the real assets because this folder serves as the assets folder; missing.png gets an
    // index entry but no file.
    const std::filesystem::path& stock() {
        std::filesystem::create_directory_symlink(platform::assetsFolder() / "fonts", folder.path() / "fonts");
        std::ofstream(folder.path() / PICTURE_INDEX) << "mask.png\t40\t40\t0\nmissing.png\t30\t20\t0\n";
        return folder.path();
    }

    void paint(const std::string& name, int side, const std::function<SDL_Color(int x, int y)>& colourAt) {
        const platform::OwnedSurface surface(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32));
        // Walks the pixels as one run: at 32 bits a pixel SDL adds no padding to a row, and RGBA32
        // has its bytes in the order of SDL_Color. With side 40, i = 83 is x 3, y 2.
        for (int i = 0; i < side * side; ++i)
            static_cast<SDL_Color*>(surface->pixels)[i] = colourAt(i % side, i / side);
        IMG_SavePNG(surface.get(), (folder.path() / name).c_str());
    }

    void render() {
        graphics.renderer.draw(stage.drawList());
        screen = graphics.renderer.readPixels();
    }
    /// Red, green and blue at a content point.
    std::array<int, 3> pixel(int x, int y) const {
        // Three bytes a pixel, with the 10 spare columns first, so content x 0 is byte 30 of its
        // row. x must stay within -10 to 489 and y within 0 to 319.
        const auto* bytes = static_cast<const Uint8*>(screen->pixels) + y * screen->pitch + 3 * (x + 10);
        return {bytes[0], bytes[1], bytes[2]};
    }

    // The order of these members matters: stock() fills folder while graphics is being built.
    // Teardown runs backwards, so drawn goes before graphics, and graphics before its folder.
    ConsoleRecord console;
    ScratchFolder folder;
    platform::Graphics graphics{Size{500, 320}, folder.path(), stock()};
    DrawnStage drawn{graphics};
    Stage& stage = drawn.stage;
    platform::OwnedSurface screen;
};

TEST_F(Drawing, APictureKeepsItsPlaceWithoutItsMarginsAndHasNoDarkFringe) {
    paint("spot.png", 200,
          [](int x, int y) { return x >= 130 && x < 140 && y >= 70 && y < 80 ? OPAQUE_RED : SDL_Color{}; });
    // Enlarged three times from the corner (-300, -100), the red square at 130 to 140 by 70 to 80
    // covers x 90 to 120 and y 110 to 140.
    stage.root.addImage("spot.png", {600, 600}, {.at = {-300, -100}, .anchor = {0, 0}});
    render();

    EXPECT_THAT(pixel(92, 112), ElementsAre(255, 0, 0));
    EXPECT_THAT(pixel(117, 137), ElementsAre(255, 0, 0));
    EXPECT_THAT(pixel(87, 125), ElementsAre(255, 255, 255));
    // Red and white both have a full red channel, so this row across both edges should stay near
    // 255. Transparent black mixed in by the scaling would pull it down.
    for (int x = 80; x < 130; ++x) EXPECT_GE(pixel(x, 125)[0], 254) << x;
    // The full picture would take 160000 bytes; staying under 16000 shows that the empty margins
    // are not held.
    EXPECT_LT(graphics.pictures.bytesInUse(), 200U * 200 * 4 / 10);
}

TEST_F(Drawing, FineStripesAtAQuarterOfTheirSizeDoNotShimmer) {
    // One column in four is black, so at a quarter of the size the stripes should average 255 * 3
    // / 4 = 191, wherever they are shifted.
    paint("stripes.png", 256, [](int x, int /*y*/) { return x % 4 == 0 ? OPAQUE_BLACK : OPAQUE_WHITE; });
    Image& stripes = stage.root.addImage("stripes.png", {256, 256}, {.scale = 0.25});
    for (const double shift : {0.0, 0.2, 0.4, 0.6, 0.8}) {
        stripes.at({100 + shift, 100});
        render();
        EXPECT_NEAR(pixel(100, 100)[0], 191, 4) << shift;
    }
}

TEST_F(Drawing, AMaskShowsOnlyWhereItIsWhite) {
    paint("red.png", 8, [](int /*x*/, int /*y*/) { return OPAQUE_RED; });
    paint("mask.png", 40, [](int x, int /*y*/) { return x < 20 ? OPAQUE_WHITE : OPAQUE_BLACK; });
    Image& image = stage.root.addImage("red.png", {100, 100}, {.at = {100, 100}});
    image.setMask(Mask(stage, "mask.png"));
    // Moves the mask's centre to (120, 100), so it spans x 100 to 140 and y 80 to 120, with its
    // white half ending at x 120. Hence (130, 110) is in the black half and the other two hidden
    // points are outside the mask.
    image.maskOffset = {20, 0};
    const auto isRed = [this](int x, int y) { return pixel(x, y) == std::array{255, 0, 0}; };

    render();
    EXPECT_TRUE(isRed(110, 110));
    EXPECT_FALSE(isRed(130, 110) || isRed(90, 110) || isRed(110, 130));

    // A clockwise quarter turn about the mask's own centre brings the white half to the top, y 80
    // to 100.
    image.maskRotation = 90;
    render();
    EXPECT_TRUE(isRed(130, 90));
    EXPECT_FALSE(isRed(110, 110));

    image.at({0, 20}).rotation = 10;
    render();
    EXPECT_TRUE(isRed(20, 10)) << "although the picture reaches off the screen";
    EXPECT_FALSE(isRed(20, 40));
}

TEST_F(Drawing, AMaskWhiteAllOverKeepsItsOwnOutlineAndThePicturesOpacity) {
    paint("red.png", 8, [](int /*x*/, int /*y*/) { return OPAQUE_RED; });
    paint("mask.png", 40, [](int /*x*/, int /*y*/) { return OPAQUE_WHITE; });
    Image& image = stage.root.addImage("red.png", {100, 100}, {.at = {100, 100}, .alpha = 0.5});
    image.setMask(Mask(stage, "mask.png"));
    const auto isPink = [this](int x, int y) {
        const std::array<int, 3> colour = pixel(x, y);
        return colour[0] == 255 && std::abs(colour[1] - 128) <= 1 && std::abs(colour[2] - 128) <= 1;
    };

    render();
    EXPECT_TRUE(isPink(81, 81) && isPink(118, 118));
    EXPECT_FALSE(isPink(78, 100) || isPink(100, 122));

    image.maskRotation = 45;
    render();
    // The turned mask is a diamond reaching 20 * 1.41 = 28 from its centre along the axes, so 25
    // is inside. At (82, 82) the two distances add up to 36, which is outside.
    EXPECT_TRUE(isPink(100, 75) && isPink(125, 100));
    EXPECT_FALSE(isPink(82, 82) || isPink(118, 118)) << "the corners of the box around the turned mask";
}

TEST_F(Drawing, ShapesLinesAndTextLandOnTheirPlaces) {
    Shape& ring = stage.root.addCircle(20, {1, 0, 0}, {.at = {50, 50}});
    ring.strokeWidth = 4;
    stage.root.addLine({{100, 20}, {160, 80}}, 4, {0, 0, 1});
    const Text& text = stage.root.addText("MMMMMMMM", {systemFontBold(20), BLACK}, {.at = {300, 50}});
    render();

    EXPECT_THAT(pixel(50, 50), ElementsAre(255, 0, 0));
    EXPECT_THAT(pixel(70, 50), ElementsAre(0, 0, 0));
    EXPECT_THAT(pixel(68, 68), ElementsAre(255, 255, 255));
    EXPECT_THAT(pixel(130, 50), ElementsAre(0, 0, 255));

    std::vector<int> inked;
    // Row 50 runs through the letters, and the blue line ends at x 160, so dark pixels from 180 on
    // belong to the text.
    for (int x = 180; x < 480; ++x) {
        if (pixel(x, 50)[0] < 128) inked.push_back(x);
    }
    ASSERT_THAT(inked, Not(IsEmpty()));
    EXPECT_NEAR(inked.front(), text.contentBounds().left, 3);
    EXPECT_NEAR(inked.back(), text.contentBounds().right, 4);
}

/// The pixels of a line, row by row without the padding.
std::vector<Uint32> pixelsOf(const SDL_Surface& line) {
    std::vector<Uint32> pixels;
    for (int y = 0; y < line.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(line.pixels) + y * line.pitch);
        pixels.insert(pixels.end(), row, row + line.w);
    }
    return pixels;
}

TEST(Lettering, ALineIsWrittenAlikeWhateverSizesAndWeightsCameBeforeIt) {
    platform::Fonts fonts(platform::assetsFolder());
    const std::string line = "Plastocyanin carries one electron.";
    // More sizes than are kept ready, in both weights, and back to the first.
    for (const double size : {12.0, 20.0, 13.5, 30.0, 16.0, 24.0, 9.0, 12.0, 20.0}) {
        for (const bool isBold : {false, true}) {
            const Font font{.size = size, .isBold = isBold};
            const platform::OwnedSurface written = fonts.rasterise(line, font, 1.5);
            // The shared fonts object has already written other sizes and weights, while this one
            // has written nothing. Equal pixels show that no earlier style leaks into a line.
            const platform::OwnedSurface fresh = platform::Fonts(platform::assetsFolder()).rasterise(line, font, 1.5);
            ASSERT_TRUE(written && fresh);
            SCOPED_TRACE(testing::Message() << size << (isBold ? " bold" : " regular"));
            EXPECT_NEAR(written->h, font.lineHeight() * 1.5, 1.5);
            EXPECT_EQ(written->w, fresh->w);
            EXPECT_EQ(written->h, fresh->h);
            const std::vector<Uint32> pixels = pixelsOf(*written);
            EXPECT_TRUE(pixels == pixelsOf(*fresh));
            // White, premultiplied: every channel is as strong as the alpha.
            EXPECT_TRUE(std::ranges::all_of(pixels, [](Uint32 pixel) { return pixel == (pixel >> 24) * 0x01010101U; }));
        }
    }
}

TEST_F(Drawing, ASubscriptIsSmallerAndLowerThanItsLetterAndEndsWhereItsLineIsMeasured) {
    const Font font = systemFontBold(40);
    const Text& text = stage.root.addText("HH<sub>HH</sub>", {font, BLACK}, {.at = {200, 100}, .anchor = {0, 0}});
    render();

    // Starts inside out, so the first dark pixel sets all four sides. Without ink the height comes
    // out as -1001 and fails the checks below.
    struct Ink {
        int left = 1000, top = 1000, right = -1, bottom = -1;
    };
    const auto inkIn = [this](int fromX, int toX) {
        Ink ink;
        for (int y = 60; y < 200; ++y) {
            for (int x = fromX; x < toX; ++x) {
                if (pixel(x, y)[0] >= 128) continue;
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x), std::max(ink.bottom, y)};
            }
        }
        return ink;
    };
    // One unit is one pixel and the text starts at x 200, so the width of the plain letters leads
    // to the column where the subscript begins.
    const int split = static_cast<int>(std::lround(200 + graphics.fonts.widthOf("HH", font)));
    const Ink letters = inkIn(180, split);
    const Ink subscript = inkIn(split, 480);
    const int letterHeight = letters.bottom - letters.top;
    const int subscriptHeight = subscript.bottom - subscript.top;

    ASSERT_GT(letterHeight, 20);
    // H has no part below the baseline, so ink heights compare the type sizes: letters 30 high
    // call for a subscript of 21.
    EXPECT_NEAR(subscriptHeight, 0.7 * letterHeight, 2);
    EXPECT_GT(subscript.bottom, letters.bottom + 3) << "below the line's baseline";
    EXPECT_GT(subscript.top, letters.top + letterHeight / 3) << "neither raised nor centred";
    EXPECT_NEAR(subscript.right, text.writtenBounds().right, 4);
}

TEST_F(Drawing, ASoftCircleGlowsFromItsCentreAndFadesToNothingAtItsEdge) {
    Shape& glow = stage.root.addCircle(50, {0, 0, 1}, {.at = {100, 100}});
    // With softness equal to the radius the fade runs all the way from the centre. The disc below,
    // with 10, is solid out to 40 and fades over the rest.
    glow.softness = 50;
    Shape& disc = stage.root.addCircle(50, {0, 0, 1}, {.at = {300, 100}});
    disc.softness = 10;
    render();
    // Blue over white leaves red at 0 under the full colour and at 255 where nothing is drawn, so
    // red measures how far the circle has faded.
    const auto redAt = [this](int x, int y) { return pixel(x, y)[0]; };

    EXPECT_LE(redAt(100, 100), 8) << "the centre in the full colour";
    EXPECT_GE(redAt(125, 100), 64);
    EXPECT_LE(redAt(125, 100), 192);
    EXPECT_LT(redAt(112, 100), redAt(125, 100));
    EXPECT_LT(redAt(125, 100), redAt(140, 100));
    EXPECT_GE(redAt(147, 100), 240) << "no hard rim";
    EXPECT_EQ(redAt(151, 100), 255);
    EXPECT_NEAR(redAt(100, 125), redAt(125, 100), 4) << "round";

    EXPECT_LE(redAt(330, 100), 8) << "solid up to where its softness begins";
    EXPECT_GT(redAt(345, 100), 64);
}

TEST_F(Drawing, AnUnreadablePictureIsNamedOnceAndKeepsItsSize) {
    std::ofstream(folder.path() / "corrupt.png") << "not a picture";
    const Image& missing = stage.root.add<Image>("missing.png");
    stage.root.addImage("corrupt.png", {10, 10});
    render();
    // A second render would bring out a repeated complaint; the console must still hold one line a
    // picture.
    render();

    EXPECT_EQ(missing.size(), (Size{30, 20}));
    EXPECT_THAT(console.lines(), ElementsAre(HasSubstr("missing.png"), HasSubstr("corrupt.png")));
}

TEST_F(Drawing, PicturesAreSharedByPathAndFreedWithTheirLastImage) {
    paint("red.png", 8, [](int /*x*/, int /*y*/) { return OPAQUE_RED; });
    Image& first = stage.root.addImage("red.png", {8, 8});
    Image& second = stage.root.addImage("red.png", {8, 8});
    render();
    first.removeSelf();
    // 8 by 8 pixels of 4 bytes are 256, counted once for both images and kept while second still
    // uses them.
    EXPECT_EQ(graphics.pictures.bytesInUse(), 8U * 8 * 4);
    second.removeSelf();
    EXPECT_EQ(graphics.pictures.bytesInUse(), 0U);
}

TEST_F(Drawing, APictureIsSavedToTheDocumentsIfItCanBe) {
    paint("red.png", 8, [](int /*x*/, int /*y*/) { return OPAQUE_RED; });
    graphics.pictures.saveToDocuments("red.png", "Icon.png");
    EXPECT_TRUE(platform::OwnedSurface(IMG_Load((folder.path() / "Icon.png").c_str())));

    graphics.pictures.saveToDocuments("red.png", "no such folder/Icon.png");
    graphics.pictures.saveToDocuments("missing.png", "Other.png");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Other.png"));
    EXPECT_EQ(console.lines().size(), 2U);
}

TEST_F(Drawing, AFingerOrTheMouseGivesOneTouchInContentUnits) {
    std::vector<Touch> touches;
    stage.root.addRectangle({2000, 2000}, WHITE).onTouch = [&](const Touch& touch) {
        touches.push_back(touch);
        return true;
    };
    const auto mouse = [](Uint32 type, Uint32 device, Uint8 button = SDL_BUTTON_LEFT) {
        return SDL_Event{.button = {.type = type, .which = device, .button = button, .x = 110, .y = 50}};
    };
    // Fingers are placed in fractions of the window: half of 500 less the 10 spare is 240, and a
    // quarter of 320 is 80.
    const auto finger = [](Uint32 type, SDL_TouchID device) {
        return SDL_Event{.tfinger = {.type = type, .touchId = device, .x = 0.5, .y = 0.25}};
    };
    const SDL_Event focusLost{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};

    // SDL can also send mouse events made from fingers and finger events made from the mouse,
    // marked by their device; counting those would double a press. The right button is passed over
    // too, and losing the focus cancels the press, so the release after it gives nothing. Nine
    // events make four touches.
    for (const SDL_Event& event :
         {mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID), finger(SDL_FINGERDOWN, 1),
          mouse(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID), finger(SDL_FINGERUP, 1),
          mouse(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_RIGHT), finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID),
          mouse(SDL_MOUSEBUTTONDOWN, 0), focusLost, mouse(SDL_MOUSEBUTTONUP, 0)}) {
        platform::deliver(event, graphics.window, stage);
    }

    const auto is = [](Phase phase, Vector point) {
        return testing::AllOf(testing::Field(&Touch::phase, phase), testing::Field(&Touch::point, isNear(point)));
    };
    EXPECT_THAT(touches, ElementsAre(is(Phase::began, {240, 80}), is(Phase::ended, {240, 80}),
                                     is(Phase::began, {100, 50}), is(Phase::cancelled, {100, 50})));
}

TEST_F(Drawing, AfterAStallTheLoopGoesOnFromWhereItWas) {
    constexpr Uint32 STALL = 500;
    Scope work(stage.scheduler);
    work.after(1, [] {
        SDL_Delay(STALL);
        platform::HostSystem().requestExit();
    });

    platform::run(stage, graphics.window, graphics.renderer);
    // More than STALL of real time has passed by now, so a lower stage clock shows that the stall
    // was not added to it.
    EXPECT_LT(stage.scheduler.now(), STALL);
}

}  // namespace
}  // namespace zuve
