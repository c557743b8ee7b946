/*
 * Holds the answers to both tests as functions that touch the screen, listed by scene and in the
 * order of the questions. answer() runs the one for the current question unless Next already shows
 * that it is answered, and act() then presses Next. An answer may find its question half done, so
 * the drags and the proton choice look at what is on screen first.
 */
#include "learner/test_player.h"

namespace zuve::tools {
namespace {

using Answer = std::function<void(Learner&)>;

const std::string PHOTO = "img/Dorovadoz Uzavu/";
const std::string LIGHT = "img/Light Reactions/Test/";

// The points are copied into the function, which outlives the list that it was made from.
Answer tapAt(const std::vector<Vector>& points) {
    return [points](Learner& learner) {
        for (const Vector point : points) learner.tap(point);
    };
}

Answer tapOn(const std::string& picture) {
    return [picture](Learner& learner) { learner.tap(picture); };
}

Answer dragTo(const std::map<std::string, Vector>& targets) {
    return [targets](Learner& learner) {
        learner.wait(1000);  // For items on their way home.
        for (const auto& [picture, target] : targets) {
            // The place is looked up just before each drag, since an earlier drop may have moved
            // other items.
            const Vector place = learner.image(picture).position();
            // An item within one unit of its target is left alone, so a half-finished answer is
            // only completed.
            if (place.distance(target) > 1) learner.drag(place, target);
        }
    };
}

void confirmTwoProtons(Learner& learner) {
    learner.wait(t(300));
    const std::vector<Image*> protons = learner.imagesOf("lightreactions/learn/11/h+.png");
    // A selected proton is drawn partly transparent, and that is the only sign of it used here.
    const auto isSelected = [](const Image* proton) { return proton->alpha < 1; };
    // Only a wrong answer clears the selection.
    if (std::ranges::count_if(protons, isSelected) > 2) learner.tap(NEXT_ARROW);
    for (const Image* proton : protons) {
        // Counted again before each tap: with two already selected none is tapped, and with none
        // selected the loop stops once two taps have taken effect.
        if (std::ranges::count_if(protons, isSelected) == 2) break;
        learner.tap(proton->position());
        learner.wait(t(300));
    }
    // This question needs Next to confirm the choice, so the answer presses it itself; act()
    // presses Next again to go on.
    learner.tap(NEXT_ARROW);
}

// Position n is entry n - 1, so the order must follow the questions: position 8 of
// testphotoexcitation takes entry 7, the four drags.
const std::map<std::string, std::vector<Answer>> ANSWERS{
    {"testphotoexcitation",
     {
         tapAt({{170, 140}, {300, 250}, {235, 220}}),
         tapOn(PHOTO + "3/thylakoid_btn.png"),
         tapOn(PHOTO + "3/stroma_btn.png"),
         tapOn(PHOTO + "3/lamella_btn.png"),
         tapAt({{375, 185}, {250, 185}}),
         tapOn(PHOTO + "11/cha.png"),
         tapOn(PHOTO + "11/cha.png"),
         dragTo({{PHOTO + "Test/psII.png", {130, 105}},
                 {PHOTO + "Test/psI.png", {292, 105}},
                 {PHOTO + "Test/p680.png", {30, 264}},
                 {PHOTO + "Test/p700.png", {393, 202}}}),
         tapOn("menu/c.png"),
         tapOn("menu/a.png"),
         tapOn("menu/a.png"),
         tapAt({{250, 181}}),
         tapAt({{272, 106}}),
     }},
    {"testlightreactions",
     {
         tapOn("menu/a.png"),
         tapOn("menu/d.png"),
         tapOn(LIGHT + "Q3/680.png"),
         tapAt({{145, 147}, {167, 177}}),
         tapOn(LIGHT + "Q4/pair.png"),
         tapOn(LIGHT + "Q4/h2o.png"),
         tapOn(LIGHT + "Q4/single.png"),
         confirmTwoProtons,
         tapOn(LIGHT + "Q9/b6f.png"),
         tapOn(LIGHT + "Q9/b6f.png"),
         tapOn(LIGHT + "Q11/2.png"),
         tapOn(LIGHT + "Q11/12.png"),
         tapOn(LIGHT + "Q11/3.png"),
         tapOn(LIGHT + "Q11/2.png"),
         dragTo({{"lightreactions/learn/33/nadph.png", {100, 110}},
                 {LIGHT + "Q15/ATP.png", {100, 190}},
                 {LIGHT + "Q15/O2.png", {100, 270}}}),
     }},
};

}  // namespace

bool TestPlayer::isReady() const {
    // Without a current question there is nothing to wait for; otherwise the question must have
    // faded in fully.
    return !scene_.currentQuestion() || scene_.currentQuestion()->alpha == 1;
}

bool TestPlayer::isAnswered() const {
    return !scene_.currentQuestion() || learner.seesClearly(NEXT_ARROW);
}

void TestPlayer::answer() {
    learner.wait(1);  // A new question takes a millisecond to lock Next.
    // Without this check, answering twice, as when a caller answers before moveOn(), would repeat
    // the touches.
    if (!isAnswered()) ANSWERS.at(learner.sceneName()).at(position() - 1)(learner);
}

void TestPlayer::act() {
    answer();
    // After the last question there may be none on screen, and so no Next to press.
    if (scene_.currentQuestion()) learner.tap(NEXT_ARROW);
}

}  // namespace zuve::tools
