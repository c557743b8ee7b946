/*
 * Plays the app as a learner would, from the topic menu through the learn, interact and test
 * scenes, and checks where each path ends and what it leaves behind. study() takes one topic as
 * far as the score screen, and tour() does that for both topics, returning to the menu after each.
 * The journey tests build on these two. The asset test compares the files asked for during a tour
 * with those on disk, and a parameterized suite runs its checks on each entry of CONTENT_SCENES.
 */
#include "engine/density.h"
#include "learner/monkey.h"
#include "platform/host_system.h"
#include "support/checks.h"

namespace zuve {
namespace {

// The name is the common ending of a topic's scene names: "lightreactions" gives
// "modelightreactions", "learnlightreactions" and so on. The category begins its usage events, and
// the title is what the score screen shows.
struct Topic {
    std::string name;
    const char* button;
    std::string category;
    std::string title;
};

const std::array<Topic, 2> TOPICS{{
    {"photoexcitation", "start/photoexcitation.png", "Photo", "Photoexcitation & Pigments"},
    {"lightreactions", "start/lightReactions.png", "Light", "Light Reactions"},
}};

void tapTo(Learner& learner, const char* button, const std::string& scene) {
    learner.tap(button);
    learner.waitForScene(scene);
}

// The rest is skipped by setting the system clock forward, and only 2100 is really played before
// the button is tapped. A failed ASSERT leaves this helper alone, not the test, so the steps after
// it in study() still run.
void restAndContinueTo(Learner& learner, const std::string& scene) {
    ASSERT_EQ(learner.sceneName(), "pausescene");
    learner.system.now += 600'000;
    learner.wait(2100);
    tapTo(learner, "pause/continue.png", scene);
}

/// From the topic menu through all three modes with spaced learning, as far as the score screen.
void study(Learner& learner, const Topic& topic) {
    tapTo(learner, topic.button, "mode" + topic.name);
    tapTo(learner, "mode/learnBase.png", "instructionscene");
    tapTo(learner, "pause/YES.png", "learn" + topic.name);
    playerFor(learner)->finish();
    restAndContinueTo(learner, "interact" + topic.name);
    playerFor(learner)->finish();
    restAndContinueTo(learner, "test" + topic.name);
    // No pause follows the test, so this ends on the score screen and the caller has to tap
    // "test/done.png" itself.
    playerFor(learner)->finish();
}

void tour(Learner& learner) {
    for (const Topic& topic : TOPICS) {
        study(learner, topic);
        tapTo(learner, "test/done.png", "topicscene");
    }
    // The counts compared after a tour include scheduler tasks, so the last scene change needs
    // time to finish.
    learner.wait(2000);
}

TEST(Journey, SpacedLearningLeadsThroughAWholeTopicToTheScoreMail) {
    for (const Topic& topic : TOPICS) {
        // A new learner for each topic, so that the mails, saved pictures and usage events below
        // belong to this topic only.
        Learner learner;
        study(learner, topic);
        EXPECT_TRUE(learner.reads("Ridezovurododa: " + topic.title));
        EXPECT_TRUE(learner.reads("100%"));
        EXPECT_FALSE(learner.mixer.isPlaying(MUSIC_CHANNEL));

        learner.tap("test/email.png");
        ASSERT_EQ(learner.mail.composed.size(), 1U);
        EXPECT_THAT(learner.pictures.saved, ElementsAre(learner.mail.composed[0].attachment));

        tapTo(learner, "test/done.png", "topicscene");
        EXPECT_TRUE(learner.mixer.isPlaying(MUSIC_CHANNEL));
        EXPECT_THAT(learner.usage.events,
                    ElementsAre(topic.category + " Learn_Start", topic.category + " Learn_Done",
                                topic.category + " Interaction_Done", topic.category + " Test_Done"));
    }
}

TEST(Journey, WithoutSpacedLearningALessonEndsOnTheTopicMenu) {
    for (const Topic& topic : TOPICS) {
        Learner learner;
        learner.open("instructionscene", {.topic = "learn" + topic.name});
        tapTo(learner, "pause/NO.png", "learn" + topic.name);
        playerFor(learner)->finish();
        EXPECT_EQ(learner.sceneName(), "topicscene");
    }
}

TEST(Journey, TwentyToursLeaveNoMoreBehindThanOne) {
    Learner learner;
    // The baseline is taken after one full tour, not before it, so whatever is loaded once and
    // then kept does not count as left behind.
    const auto leftBehind = [&] {
        return std::tuple(learner.allObjects().size(), learner.app.stage.scheduler.taskCount(),
                          learner.pictures.bytesInUse());
    };
    tour(learner);
    const auto afterOne = leftBehind();
    // Counting from 1 gives 19 more tours, twenty with the first.
    for (int more = 1; more < 20; ++more) tour(learner);
    EXPECT_EQ(leftBehind(), afterOne);
}

TEST(Assets, ExactlyWhatTheScenesAskForIsBaked) {
    Learner learner;
    tour(learner);
    for (const std::string& scene : OTHER_SCENES) learner.open(scene);

    std::set<std::string> wanted = learner.mixer.requested;
    // Scenes ask for a picture by its plain name, but one file per density has to exist, so each
    // name is expanded. Sounds go in as requested.
    for (const std::string& picture : learner.pictures.requested) {
        for (const Density& density : DENSITIES) wanted.insert(density.fileFor(picture));
    }
    std::set<std::string> baked;
    for (const auto& file : std::filesystem::recursive_directory_iterator(platform::assetsFolder())) {
        const std::string path = file.path().lexically_relative(platform::assetsFolder());
        if (file.is_regular_file() && !path.starts_with("fonts/") && path != PICTURE_INDEX) baked.insert(path);
    }

    // set_difference needs both ranges sorted, which std::set guarantees.
    const auto without = [](const std::set<std::string>& these, const std::set<std::string>& those) {
        std::vector<std::string> rest;
        std::ranges::set_difference(these, those, std::back_inserter(rest));
        return rest;
    };
    EXPECT_THAT(without(wanted, baked), IsEmpty()) << "missing";
    EXPECT_THAT(without(baked, wanted), IsEmpty()) << "never asked for";
}

class EveryContentScene : public testing::TestWithParam<std::string> {};

TEST_P(EveryContentScene, HasWordsThatFitTheirBoxesOnTheNarrowestScreen) {
    Learner learner;
    learner.open(GetParam());
    const auto player = playerFor(learner);
    // isLast is set inside the body, so the last caption is checked too before the loop ends.
    for (bool isLast = false; !isLast; player->moveOn()) {
        player->waitUntilReady();
        isLast = player->isAtLast();
        for (const Text* text : learner.shown<Text>()) {
            // The union equals the box only if the written text lies wholly inside it; the 0.01
            // allows for rounding.
            const Box box = text->contentBounds().grown(0.01);
            EXPECT_EQ(box.united(text->writtenBounds()), box) << text->text();
            EXPECT_LE(text->lineCount(), 4U) << text->text();
        }
    }
}

TEST_P(EveryContentScene, CanBeFinishedAfterRandomTouchesFromEveryStep) {
    EXPECT_NO_THROW(riotThrough(GetParam(), 1, 150));
}

// The scene's name becomes the test's name, so the entries of CONTENT_SCENES must be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, EveryContentScene, testing::ValuesIn(CONTENT_SCENES),
                         [](const auto& row) { return row.param; });

}  // namespace
}  // namespace zuve
