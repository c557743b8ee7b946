#include "art/kit/atp_synthase.h"

#include "art/kit/protein.h"
#include "art/kit/shapes.h"

namespace zuve::art {
namespace {

constexpr double AXIS = -3;
constexpr Colour ROTOR = palette::synthase.mixed(palette::carotenoid, 0.7);
constexpr Colour STATOR = palette::synthase.mixed(palette::mutedInk, 0.28);

/// Every fourth subunit is darker and each frame moves the ring on by one, so the frames loop without a jump.
void drawRing(Canvas& canvas, int frame) {
    constexpr int SUBUNITS = 3 * ROTOR_FRAMES;
    std::vector<std::pair<Vector, bool>> subunits;
    subunits.reserve(SUBUNITS);
    for (int i = 0; i < SUBUNITS; ++i) {
        subunits.emplace_back(polar(1, 360.0 * (i - frame) / SUBUNITS + 15), i % ROTOR_FRAMES == 0);
    }
    std::ranges::sort(subunits, {}, [](const auto& subunit) { return subunit.first.y; });
    for (const auto& [direction, isMarked] : subunits) {
        const Box box = Box::around({AXIS + direction.x * 17.5, 33 + direction.y * 4.5}, {9.4, 48});
        const Colour colour = (isMarked ? ROTOR : palette::synthase).darker(0.09 * (1 - direction.y));
        canvas.fill(pill(box), Paint::linear({box.left, 0}, {box.right, 0},
                                             {{0, colour}, {0.3, colour.lighter(0.4)}, {1, colour.darker(0.12)}}));
        canvas.stroke(pill(box), palette::synthase.darker(0.42), 0.6);
    }
}

void drawAxle(Canvas& canvas, int frame) {
    const Vector cam = polar(1, 135 - 360.0 * frame / ROTOR_FRAMES);
    const auto drawCam = [&] { drawBall(canvas, {AXIS + cam.x * 8, 4.5 + cam.y * 2}, 5, ROTOR.darker(0.12)); };
    if (cam.y < 0) drawCam();
    drawBody(canvas, pill({AXIS - 4, -30, AXIS + 4, 11}), ROTOR, 0.7);
    if (cam.y >= 0) drawCam();

    // High on the axle, just under the head, so that a proton leaving F0 beside the stalk stands clear of it.
    Path turn;
    turn.arc({AXIS, -13}, {14, 4}, 205, 35);
    canvas.stroke(turn, palette::ink, 1);
    drawArrowhead(canvas, {AXIS + 16, -14}, {1, -0.8}, 5.5, palette::ink);
}

/// The head is held still; the turning axle squeezes its subunits in turn.
void drawHead(Canvas& canvas, int frame) {
    const auto drawLobe = [&](double x, double y, Colour colour, int phase) {
        const double squeeze = (frame + phase) % ROTOR_FRAMES == 0 ? 1.6 : 0;
        drawSubunit(canvas, subunitOutline(Box::around({AXIS + x, y}, {21 - squeeze, 40 + squeeze}), 50 + phase, 2.2),
                    colour);
    };
    const Colour alpha = palette::synthase.mixed(palette::carotenoid, 0.25);
    drawLobe(-7, -41, palette::synthase, 3);
    drawLobe(7, -41, palette::synthase, 3);
    drawLobe(-13.5, -38, alpha, 0);
    drawLobe(13.5, -38, alpha, 2);
    drawLobe(0, -36, palette::synthase, 1);
}

}  // namespace

Drawing atpSynthase(int frame) {
    return [frame](Canvas& canvas) {
        const Path stalk = spline({{22, 20}, {24, -10}, {24, -42}, {16, -58}, {0, -60}});
        canvas.stroke(stalk, STATOR.darker(0.4), 5);
        canvas.stroke(stalk, STATOR, 3.7);
        drawSubunit(canvas, subunitOutline({12, 8, 27.5, 58}, 55), STATOR);
        drawRing(canvas, frame);
        drawAxle(canvas, frame);
        drawHead(canvas, frame);
        drawBody(canvas, ellipse({AXIS, -59.5}, {8, 4.4}), STATOR, 0.7);
    };
}

}  // namespace zuve::art
