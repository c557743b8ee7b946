/*
 * Turns a list of marks into SDL draw calls, in the order of the list. Whole frames and partial
 * ones both go through drawMarks, which hands each mark to the draw overload for its kind. Shapes
 * only gather in shapes_ and are flushed before a picture or a text, so that later marks still
 * cover earlier ones. Written lines pass from earlierLines_ to lines_ as a frame uses them, and
 * the rest are freed when the next frame begins. The pixel maths rests on viewport_, which warmUp
 * sets first and draw renews.
 */
#include "platform/renderer.h"

#include <cmath>
#include <span>
#include <utility>

namespace zuve::platform {
namespace {

// Serves both as the whole of a picture, in fractions of its size, and as the texture coordinates
// of a whole texture.
constexpr Box WHOLE{0, 0, 1, 1};

/// The map that takes one box onto another.
Transform stretching(const Box& from, const Box& to) {
    // From 2..4 onto 10..30 the scale is 10 and the offset 10 - 2 * 10 = -10, so 3 lands on 20.
    // The first box must have a width and a height, since both are divisors.
    const Vector scale{to.width() / from.width(), to.height() / from.height()};
    return Transform::placing({to.left - from.left * scale.x, to.top - from.top * scale.y}, scale);
}

/// Replaces what is there, and is only as opaque as that was.
SDL_BlendMode inside() {
    // Source colour and alpha are both multiplied by the alpha already there, and the old colour
    // is dropped. An opaque source over an alpha of 0.5 leaves an alpha of 0.5.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD);
}

/// How large the whole picture comes out when the box shows a part of it.
Size wholeInPixels(const Box& part, const Box& box, const Transform& toPixels) {
    // A box 100 units wide at 2 pixels per unit that shows half the picture's width gives 2 * 100
    // / 0.5 = 400 pixels.
    return {toPixels.xAxis.len() * box.width() / part.width(), toPixels.yAxis.len() * box.height() / part.height()};
}

double areaOf(const std::vector<Vector>& polygon) {
    // The cross products of neighbouring corners add up to twice the area, with a sign that
    // depends on the direction of travel, hence the absolute value. The modulo joins the last
    // corner to the first, and an empty polygon gives 0.
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) twice += polygon[i].cross(polygon[(i + 1) % polygon.size()]);
    return std::abs(twice) / 2;
}

/// The part of a convex polygon that lies in the box.
std::vector<Vector> clipped(std::vector<Vector> polygon, const Box& box) {
    struct Edge {
        double Vector::*axis;
        double bound;
        // 1 where the inside has the larger coordinates, -1 where it has the smaller ones.
        double inwards;
    };
    // Each pass cuts along one edge and works on what the pass before it left. This holds for a
    // convex polygon turned at any angle, and one wholly outside ends up empty.
    for (const Edge edge : {Edge{&Vector::x, box.left, 1}, Edge{&Vector::x, box.right, -1},
                            Edge{&Vector::y, box.top, 1}, Edge{&Vector::y, box.bottom, -1}}) {
        const auto isBeyond = [&](Vector point) { return edge.inwards * (point.*edge.axis - edge.bound) < 0; };
        std::vector<Vector> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vector from = polygon[i];
            const Vector to = polygon[(i + 1) % polygon.size()];
            if (!isBeyond(from)) kept.push_back(from);
            // A side that crosses the edge adds the crossing point. From -1 to 3 with the bound at
            // 0, the fraction is (0 + 1) / (3 + 1) = 0.25. The divisor cannot be zero, as the ends
            // lie on different sides.
            if (isBeyond(from) != isBeyond(to)) {
                kept.push_back(from +
                               (to - from) * ((edge.bound - from.*edge.axis) / (to.*edge.axis - from.*edge.axis)));
            }
        }
        polygon = std::move(kept);
    }
    return polygon;
}

/// Whether the mask is opaque all over the box: a mask that has finished wiping a picture in changes nothing. The
/// patches do not overlap, so they cover the box if the parts of it that they cover add up to the whole.
bool letsAllThrough(const Bitmap& mask, const Transform& toMask, const Box& box) {
    // The box may come out turned in the mask's coordinates, so it is carried over as a polygon
    // and not as another box.
    std::vector<Vector> inMask;
    for (const Vector corner : box.corners()) inMask.push_back(toMask(corner));
    double covered = 0;
    for (const Patch& patch : mask.patches) {
        if (patch.kind.isOpaque) covered += areaOf(clipped(inMask, patch.box));
    }
    // The sum of many clipped areas may fall short by rounding alone, so a billionth of the area
    // is forgiven.
    return covered >= areaOf(inMask) * (1 - 1e-9);
}

FileTexture& uploaded(Texture& texture, SDL_Renderer* renderer) {
    // The cast is unchecked, so a texture of another class must not get here. The upload may wait
    // for the decoding, and later calls for the same texture cost next to nothing.
    auto& file = static_cast<FileTexture&>(texture);
    file.upload(renderer);
    return file;
}

}  // namespace

void Renderer::draw(const DrawList& list) {
    // The mask sheet has the size of the screen, so a new size drops it and maskSheet() makes
    // another when one is next needed.
    if (const Viewport now = window_.viewport(); now.pixels != viewport_.pixels) {
        viewport_ = now;
        maskSheet_.reset();
    }
    drawMarks(list, std::nullopt);
}

bool Renderer::presentChanges(const DrawList& list, const DrawList& shown) {
    // After a change of size what is on the screen no longer fits the list, and only draw() takes
    // over the new viewport.
    if (!window_.canPresentPart() || window_.viewport().pixels != viewport_.pixels) return false;
    const std::optional<SDL_Rect> area = changedArea(list, shown);
    if (!area) return false;
    // Nothing visible changed, which counts as done. The written lines stay where they are,
    // because drawMarks has not run.
    if (SDL_RectEmpty(&*area)) return true;
    drawMarks(list, area);
    window_.presentPart(*area);
    return true;
}

void Renderer::drawMarks(const DrawList& list, const std::optional<SDL_Rect>& area) {
    pictures_.uploadDecoded(sdl_);
    // Frees what the last frame did not take over. Its own lines now wait in earlierLines_ until
    // written() or keepWritten() fetches them.
    earlierLines_ = std::exchange(lines_, {});
    const auto byte = [](double value) { return static_cast<Uint8>(std::lround(value * 255)); };
    SDL_SetRenderDrawColor(sdl_, byte(list.background.red), byte(list.background.green), byte(list.background.blue),
                           255);
    if (area) {
        // SDL clears the whole target whatever the clipping, so the area is filled instead.
        SDL_RenderSetClipRect(sdl_, &*area);
        // The background's alpha is 255, so overwriting gives what blending would, without reading
        // the old pixels.
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(sdl_, &*area);
        SDL_SetRenderDrawBlendMode(sdl_, premultipliedOver());
    } else {
        SDL_RenderClear(sdl_);
    }

    // This box is in content units, to match what toContent returns, whereas inArea is in pixels,
    // to match footprint().
    const Box screen = viewport_.visibleArea();
    const Box inArea = area ? Box{static_cast<double>(area->x), static_cast<double>(area->y),
                                  static_cast<double>(area->x + area->w), static_cast<double>(area->y + area->h)}
                            : Box{};
    // A backdrop in the background's own colour would fill the whole screen to change nothing.
    const auto isBackdrop = [&](const Mark& mark) {
        return std::holds_alternative<ShapeMark>(mark.what) && mark.colour == list.background;
    };
    // Only the leading run of such shapes is skipped. After any other mark, a shape in the
    // background's colour may cover something and has to be drawn.
    for (const Mark& mark : std::span(std::ranges::find_if_not(list.marks, isBackdrop), list.marks.end())) {
        // A map without an inverse flattens the mark to a line or a point. A text skipped here is
        // not kept, so its line is written afresh if it comes back into view.
        if (!mark.toContent.isInvertible() || !mark.toContent(mark.box).overlaps(screen)) continue;
        // The mark is still on the screen although it is not redrawn, so its line must outlive
        // this frame.
        if (area && !footprint(mark).overlaps(inArea)) {
            keepWritten(mark);
            continue;
        }
        if (!std::holds_alternative<ShapeMark>(mark.what)) drawShapes();
        std::visit([&](const auto& what) { draw(mark, what, viewport_.toPixels() * mark.toContent); }, mark.what);
    }
    // Shapes at the end of the list have no picture or text after them to flush them.
    drawShapes();
    if (area) SDL_RenderSetClipRect(sdl_, nullptr);
}

std::optional<SDL_Rect> Renderer::changedArea(const DrawList& list, const DrawList& shown) const {
    // Marks are compared by position in the list, so one added or removed would shift all that
    // follow it.
    if (list.background != shown.background || list.marks.size() != shown.marks.size()) return std::nullopt;
    std::optional<Box> changed;
    for (std::size_t i = 0; i < list.marks.size(); ++i) {
        if (list.marks[i] == shown.marks[i]) continue;
        // Both states count: a mark that moved has to be wiped from its old place as well as drawn
        // in its new one.
        for (const Mark* mark : {&list.marks[i], &shown.marks[i]}) {
            changed = changed ? changed->united(footprint(*mark)) : footprint(*mark);
        }
    }
    const Box screen{0, 0, viewport_.pixels.width, viewport_.pixels.height};
    const Box inside = changed ? changed->intersected(screen) : Box{};
    // An empty rectangle means that nothing needs showing, unlike no rectangle, which asks for a
    // whole frame.
    if (inside.isEmpty()) return SDL_Rect{};
    // Where most of the screen changed, drawing it all costs about the same and is simpler.
    if (inside.width() * inside.height() > screen.width() * screen.height() / 2) return std::nullopt;
    // Rounded outwards, since toSdl drops fractions: 10.4 to 20.2 becomes 10 to 21, which is 11
    // pixels wide.
    return toSdl({std::floor(inside.left), std::floor(inside.top), std::ceil(inside.right), std::ceil(inside.bottom)});
}

Box Renderer::footprint(const Mark& mark) const {
    const Transform toPixels = viewport_.toPixels() * mark.toContent;
    // Filtering and smoothed edges reach a pixel or so beyond a box, an outline half its width, and glyphs may reach
    // beyond the box that the layout gave their line.
    double spread = 2;
    // An outline 4 units wide at 1.5 pixels per unit gives a spread of 2 + 4 / 2 * 1.5 = 5 pixels.
    if (const auto* shape = std::get_if<ShapeMark>(&mark.what))
        spread += shape->strokeWidth / 2 * toPixels.magnification();
    if (const auto* text = std::get_if<TextMark>(&mark.what)) spread += text->font.size * toPixels.magnification();
    return toPixels(mark.box).grown(spread);
}

void Renderer::keepWritten(const Mark& mark) {
    if (const auto* text = std::get_if<TextMark>(&mark.what)) {
        const double pixelsPerUnit = (viewport_.toPixels() * mark.toContent).magnification();
        // The key must be worked out exactly as in written(), or the line would not be found. If
        // it is absent or already taken over, extract gives an empty node and insert does nothing.
        lines_.insert(earlierLines_.extract({text->line, text->font.isBold, text->font.size * pixelsPerUnit}));
    }
}

OwnedSurface Renderer::readPixels() const {
    OwnedSurface surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(viewport_.pixels.width),
                                                        static_cast<int>(viewport_.pixels.height), 24,
                                                        SDL_PIXELFORMAT_RGB24));
    SDL_RenderReadPixels(sdl_, nullptr, surface->format->format, surface->pixels, surface->pitch);
    return surface;
}

void Renderer::draw(const Mark& mark, const ShapeMark& shape, const Transform& toPixels) {
    shapes_.addShape(toPixels, mark.box, shape, mark.colour);
}

void Renderer::drawShapes() {
    // The shapes are taken out of the member first, so the next ones start an empty mesh and none
    // is drawn twice.
    std::exchange(shapes_, {}).draw(sdl_);
}

void Renderer::draw(const Mark& mark, const PictureMark& picture, const Transform& toPixels) {
    if (picture.mask) return drawMasked(mark, picture, toPixels);
    drawPicture(*picture.texture, picture.part, mark.box, toPixels, mark.colour.alpha);
}

// The mask goes onto a spare sheet, the picture is drawn inside it there, and the result is laid on the screen.
void Renderer::drawMasked(const Mark& mark, const PictureMark& picture, const Transform& toPixels) {
    FileTexture& file = uploaded(*picture.texture, sdl_);
    const Transform toBox = stretching(picture.part, mark.box);
    const Box mask = Box::around({}, picture.mask->size);
    // Limited to where the picture has pixels, the mark has room and the mask's box reaches.
    const Box shown = toBox(file.bitmap().crop).intersected(mark.box).intersected(picture.maskPlacement(mask));
    SDL_Texture* const level = file.levelFor(sdl_, wholeInPixels(picture.part, mark.box, toPixels));
    if (!level || shown.isEmpty()) return;
    // Leads from the mark's units to fractions of the mask, the coordinates that its patches use.
    const Transform toMask = (picture.maskPlacement * stretching(WHOLE, mask)).inverse();
    if (letsAllThrough(uploaded(*picture.mask, sdl_).bitmap(), toMask, shown)) {
        // With the whole picture in a box from 0 to 100, a shown stretch of 0 to 50 is the part
        // from 0 to 0.5.
        const Box part = stretching(mark.box, picture.part)(shown);
        return drawPicture(*picture.texture, part, shown, toPixels, mark.colour.alpha);
    }

    SDL_Texture* const sheet = maskSheet();
    {
        // The block must end before the sheet is used as a source, because that is when the target
        // goes back to what it was.
        const DrawingInto into(sdl_, sheet);
        // The sheet still holds earlier masks, so the area is cleared first, with a margin for
        // filtering and rounded edges.
        const SDL_Rect area = toSdl(toPixels(shown).grown(2));
        SDL_RenderSetClipRect(sdl_, &area);
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(sdl_, &area);
        drawPicture(*picture.mask, WHOLE, mask, toPixels * picture.maskPlacement, 1);
        // The level holds only the cropped pixels, so the crop maps to 0..1. The intersection
        // trims what rounding pushes past the ends.
        const Box inTexture = stretching(toBox(file.bitmap().crop), WHOLE)(shown).intersected(WHOLE);
        Mesh cutOut;
        cutOut.addQuad(toPixels, shown, inTexture, WHITE);
        cutOut.draw(sdl_, level, inside());
    }
    // Sheet and screen may round an edge through pixel centres differently, and beyond it lies the bare white mask.
    const double hair = 1 / (16 * toPixels.magnification());
    // The hair is a sixteenth of a pixel at any scale: at 2 pixels per unit it is 1/32 of a unit.
    // The mark's opacity comes in only here, since picture and mask went onto the sheet at full
    // strength.
    Mesh footprint;
    footprint.addScreenQuad(toPixels, shown.grown(-hair), viewport_.pixels, mark.colour);
    footprint.draw(sdl_, sheet);
}

SDL_Texture* Renderer::maskSheet() {
    if (!maskSheet_) {
        maskSheet_.reset(SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                           static_cast<int>(viewport_.pixels.width),
                                           static_cast<int>(viewport_.pixels.height)));
        // Sheet and screen match pixel for pixel, so filtering could only blur.
        SDL_SetTextureScaleMode(maskSheet_.get(), SDL_ScaleModeNearest);
    }
    return maskSheet_.get();
}

// Every texture, blend and target of the frames, on one clear pixel in a corner: the first frame clears the screen.
void Renderer::warmUp() {
    // maskSheet() takes its size from this, and no frame has set it yet.
    viewport_ = window_.viewport();
    const OwnedSurface glyphs(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!glyphs) return;
    const OwnedTexture picture(SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1));
    const OwnedTexture line(SDL_CreateTextureFromSurface(sdl_, glyphs.get()));
    const OwnedTexture level(SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, 1, 1));
    SDL_Texture* const sheet = maskSheet();
    // Warming up only saves time later, so a failure ends it without an error.
    if (!picture || !line || !level || !sheet) return;
    const Uint32 transparent = 0;
    SDL_UpdateTexture(picture.get(), nullptr, &transparent, sizeof transparent);

    Mesh pixel;
    pixel.addQuad({}, {0, 0, 1, 1}, WHOLE, WHITE.withAlpha(0));
    const auto drawEach = [&](std::initializer_list<SDL_Texture*> textures,
                              std::initializer_list<SDL_BlendMode> blends) {
        for (SDL_Texture* const texture : textures) {
            for (const SDL_BlendMode blend : blends) pixel.draw(sdl_, texture, blend);
        }
    };
    {
        // A new target texture has undefined contents, so the level is filled from the clear
        // picture before it serves as a source.
        const DrawingInto into(sdl_, level.get());
        drawEach({picture.get()}, {SDL_BLENDMODE_NONE});
    }
    {
        // inside() is tried only here because drawMasked uses it on the sheet alone.
        const DrawingInto into(sdl_, sheet);
        drawEach({nullptr, picture.get(), level.get()}, {SDL_BLENDMODE_NONE, premultipliedOver(), inside()});
    }
    drawEach({nullptr, picture.get(), level.get()}, {SDL_BLENDMODE_NONE, premultipliedOver()});
    drawEach({line.get(), sheet}, {premultipliedOver()});
    // Asking for a pixel has the queued drawing done now.
    Uint32 corner = 0;
    const SDL_Rect area{0, 0, 1, 1};
    SDL_RenderReadPixels(sdl_, &area, SDL_PIXELFORMAT_ARGB8888, &corner, sizeof corner);
}

void Renderer::drawPicture(Texture& texture, const Box& part, const Box& box, const Transform& toPixels,
                           double opacity) {
    FileTexture& file = uploaded(texture, sdl_);
    SDL_Texture* const level = file.levelFor(sdl_, wholeInPixels(part, box, toPixels));
    if (!level) return;

    // Without a GPU every pixel counts: a plain patch needs no texture, and an opaque one no blending.
    Mesh plain;
    // Sorting the patches by way of drawing changes their order, which does not show because they
    // do not overlap.
    Mesh solid;
    Mesh blended;
    for (const auto& [place, kind] : file.bitmap().patches) {
        const Box shown = place.intersected(part);
        if (shown.isEmpty()) continue;
        // A plain colour wins over the other two. An opaque patch at an opacity of 0.5 still has
        // to be blended.
        Mesh& mesh = kind.plain ? plain : kind.isOpaque && opacity == 1 ? solid : blended;
        // Texture coordinates count from the crop: with a crop from 0.2 to 0.6, a stretch from 0.3
        // to 0.4 becomes 0.25 to 0.5.
        mesh.addQuad(toPixels * stretching(part, box), shown, stretching(file.bitmap().crop, WHOLE)(shown),
                     kind.plain.value_or(WHITE).withAlpha(opacity));
    }
    plain.draw(sdl_, nullptr, opacity == 1 ? SDL_BLENDMODE_NONE : premultipliedOver());
    solid.draw(sdl_, level, SDL_BLENDMODE_NONE);
    blended.draw(sdl_, level);
}

void Renderer::draw(const Mark& mark, const TextMark& text, const Transform& toPixels) {
    const double pixelsPerUnit = toPixels.magnification();
    const WrittenLine& line = written(text, pixelsPerUnit);
    if (!line.texture) return;

    // Glyphs stay sharp only on whole pixels.
    Transform placed =
        toPixels * Transform::placing({mark.box.left, mark.box.centre().y - line.pixels.height / pixelsPerUnit / 2},
                                      c(1, 1) / pixelsPerUnit);
    placed.origin = {std::round(placed.origin.x), std::round(placed.origin.y)};
    Mesh mesh;
    mesh.addQuad(placed, {0, 0, line.pixels.width, line.pixels.height}, WHOLE, mark.colour);
    mesh.draw(sdl_, line.texture.get());
}

const Renderer::WrittenLine& Renderer::written(const TextMark& text, double pixelsPerUnit) {
    // The colour is not part of the key, since it is applied when drawing, so equal words in two
    // colours share a texture.
    const Lines::key_type key{text.line, text.font.isBold, text.font.size * pixelsPerUnit};
    lines_.insert(earlierLines_.extract(key));
    const auto [entry, isNew] = lines_.try_emplace(key);
    // Only a line that neither frame holds is rasterised. If that fails, the empty entry stays and
    // is passed on, so it is not tried again while the text remains in use.
    if (const OwnedSurface glyphs = isNew ? fonts_.rasterise(text.line, text.font, pixelsPerUnit) : nullptr) {
        entry->second = {OwnedTexture(SDL_CreateTextureFromSurface(sdl_, glyphs.get())),
                         {static_cast<double>(glyphs->w), static_cast<double>(glyphs->h)}};
    }
    return entry->second;
}

}  // namespace zuve::platform
