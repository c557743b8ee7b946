#pragma once

#include "shell/scene_object.h"

namespace zuve {

/// The first screen, and the place every exit leads back to: the topics, and the music and sound switches.
class TopicScene : public SceneObject {
public:
    explicit TopicScene(App& app);

    void show(ScenePhase phase, const SceneParameters& parameters) override;

private:
    bool isNarrow() const { return R - L <= 500; }
    Button& addTopicButton(const std::string& picture, Size size, Vector position, Action onRelease);
    Group& addStrikeLine(const Button& over);

    void toggleMusic();
    void toggleSound();
    void showSwitches();

    Image& background;
    Button& photoexcitation;
    Button& lightReactions;
    Button& calvinCycle;
    Button& buttonExit;
    Button& buttonMusic;
    Group& grpMusicLine;
    Button& buttonSound;
    Group& grpSoundLine;
    Image& comingSoon;
};

}  // namespace zuve
