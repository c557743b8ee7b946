/*
 * Compares what the window shows after presenting just the changes with what it shows after a full
 * redraw. The pixels come from the X server on a virtual display, since the renderer's own picture
 * could be right while the window is not. The order of steps matters: present a first scene,
 * change it, present the changes, read the window, redraw in full, read again.
 */
#include <dlfcn.h>

#include "learner/virtual_display.h"
#include "platform/graphics.h"
#include "support/checks.h"
#include "support/drawn_stage.h"
#include "support/scratch_folder.h"

// Last, since X defines names that others use.
#include <SDL_syswm.h>

namespace zuve {
namespace {

/// What the window shows, rather than what has been drawn for it, as red, green and blue.
std::vector<std::array<int, 3>> shownPixels(const platform::Graphics& graphics) {
    SDL_Window* const window = SDL_RenderGetWindow(graphics.window.renderer());
    SDL_SysWMinfo system;
    // SDL_GetWindowWMInfo checks this version, so it has to be filled in first.
    SDL_VERSION(&system.version);
    void* const xlib = dlopen("libX11.so.6", RTLD_NOW);
    using GetImage = XImage* (*)(Display*, ::Window, int, int, unsigned, unsigned, unsigned long, int);
    const auto getImage = xlib ? reinterpret_cast<GetImage>(dlsym(xlib, "XGetImage")) : nullptr;
    if (!getImage || !SDL_GetWindowWMInfo(window, &system)) throw std::runtime_error("cannot read the window");
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    XImage* const image =
        getImage(system.info.x11.display, system.info.x11.window, 0, 0, width, height, AllPlanes, ZPixmap);
    std::vector<std::array<int, 3>> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = image->f.get_pixel(image, x, y);
            pixels.push_back({static_cast<int>(pixel >> 16 & 0xFF), static_cast<int>(pixel >> 8 & 0xFF),
                              static_cast<int>(pixel & 0xFF)});
        }
    }
    // Has to come before dlclose, because the image's functions live in the library.
    image->f.destroy_image(image);
    dlclose(xlib);
    return pixels;
}

TEST(Window, AChangeOnAStillScreenIsShownWhereItChangedAsAWholeRedrawWouldShowIt) {
    const tools::VirtualDisplay display(480, 320);
    ScratchFolder folder;
    platform::Graphics graphics(std::string("test"), folder.path());
    DrawnStage drawn(graphics);
    Stage& stage = drawn.stage;
    stage.background = WHITE;
    ASSERT_TRUE(graphics.window.canPresentPart());

    // A clock face, with a ring that moves a little and a label that stays, overlapping what changes.
    stage.root.addRectangle({200, 120}, {0.1, 0.2, 0.3}, {.at = {240, 160}});
    Text& clock = stage.root.addText("00:04", {systemFont(40), Colour{0.1, 0.7, 0.9}}, {.at = {240, 150}});
    stage.root.addText("min : sec", {systemFont(14), WHITE}, {.at = {240, 180}});
    Shape& ring = stage.root.addCircle(30, {1, 0, 0}, {.at = {100, 100}});
    ring.strokeWidth = 6;
    graphics.renderer.draw(stage.drawList());
    graphics.renderer.present();
    // Records what the window shows now, for presentChanges() to compare with the new list.
    const DrawList shown = stage.drawList();

    clock.setText("00:03");
    ring.at({103, 101});
    const DrawList changed = stage.drawList();
    ASSERT_TRUE(graphics.renderer.presentChanges(changed, shown));
    // Read before the full redraw, which would cover up anything left stale.
    const auto partly = shownPixels(graphics);

    graphics.renderer.draw(changed);
    graphics.renderer.present();
    const auto whole = shownPixels(graphics);
    // Two blank readings would match as well, so the window must hold more than one colour.
    EXPECT_NE(std::ranges::count(whole, whole.front()), std::ssize(whole)) << "the window shows nothing";
    // Gives the index of the first difference, or the full size if there is none. In a window 480
    // wide, index 48103 is x 103 on row 100.
    EXPECT_EQ(std::ranges::mismatch(partly, whole).in1 - partly.begin(), std::ssize(whole))
        << "the first pixel that differs";

    stage.background = BLACK;
    EXPECT_FALSE(graphics.renderer.presentChanges(stage.drawList(), changed)) << "the whole screen changed";
}

}  // namespace
}  // namespace zuve
