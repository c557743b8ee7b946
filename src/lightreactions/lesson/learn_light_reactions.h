#pragma once

#include "lightreactions/catalogue.h"
#include "shell/content_scene_base.h"
#include "shell/step_table.h"

namespace zuve::lightreactions {

/// The light-reactions lesson. steps.cpp lists the steps with their captions; each chapter has a file of its own.
class LearnLightReactions : public ContentSceneBase, public Catalogue {
public:
    explicit LearnLightReactions(App& app);

private:
    static const Steps<LearnLightReactions>& steps();

    void hideAssets() override { Catalogue::hideAssets(); }
    void doStep() override;

    // light_harvesting.cpp
    void zoomIntoMembrane();
    void growPhotosystemTwo();
    void runLightRay();
    void pointOutAntenna();
    void pointOutReactionCentre();
    void absorbPhotons();
    void passEnergyInwards();
    void nameBestWavelength();
    void exciteElectronPair();
    void showSunlitPhotosystem();
    void showAntenna();

    // motifs.cpp
    enum class Swing { narrow, wide };
    static constexpr Vector ENERGY_START = centre(0, -200);
    static constexpr double ENERGY_CYCLE = t(7000);
    void blink(DisplayObject& object);
    void showPigments();
    void vibratePigments(Swing swing);
    void hopEnergy(Vector reactionCentre);
    void shakeE();
};

}  // namespace zuve::lightreactions
