#pragma once

#include <map>

#include "engine/scene.h"

namespace zuve {

/// The length of a scene change in milliseconds: half of it fades the old scene out, half the new one in.
struct Fade {
    double time = 500;
};

inline constexpr Fade AT_ONCE{0};

enum class Drop {
    wholly,
    displayContent,  ///< Keeps what the scene holds outside its display: the state of its builder.
};

/// Named scenes, one of them on screen. Changes and drops take effect when the event that asks for them is over.
class SceneManager {
public:
    /// Copied when its scene is first entered, and called whenever the scene has no display content.
    using Builder = std::function<std::unique_ptr<Scene>()>;

    explicit SceneManager(Stage& stage);
    ~SceneManager();

    void add(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

    void gotoScene(const std::string& name, Fade fade, SceneParameters parameters = {});
    /// Does nothing to the current scene, until it has been left.
    void removeScene(const std::string& name, Drop drop);
    void removeHidden(Drop drop);

    const std::string& currentName() const { return currentName_; }
    Scene* current() const;
    bool isChanging() const { return isChanging_; }

private:
    struct Loaded {
        Builder builder;
        std::unique_ptr<Scene> scene;
        std::optional<Drop> dropWhenLeft;
    };
    struct Change {
        std::string name;
        Fade fade;
        SceneParameters parameters;
    };

    void beginChange();
    void swapScenes(const Change& change, double fadeInTime);
    void finishChange(const SceneParameters& parameters);
    void fadeVeil(double alpha, double time, const Action& then);
    void destroyContent(Loaded& loaded);

    Stage& stage_;
    Scope fading_;
    Shape& veil_;  ///< In the background colour, over the scene: the fade.
    std::map<std::string, Builder> builders_;
    std::map<std::string, Loaded> loaded_;
    std::string currentName_;
    std::optional<Change> requested_;
    bool isChanging_ = false;
};

}  // namespace zuve
