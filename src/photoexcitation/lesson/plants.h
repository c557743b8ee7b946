/*
 * Declares a chapter that owns its slides' steps and holds references to the pictures they share.
 * The pictures are set up by member initialisers, which run in order of declaration, before the
 * constructor's body adds a mask to one of them. Most steps have an undo, and leave and comeBack
 * hide and restore the chapter's last view for its neighbour.
 */
#pragma once

#include "photoexcitation/lesson/wipe.h"
#include "shell/kingdom_landmarks.h"

namespace zuve::photoexcitation {

/// From the kingdoms of life to the chloroplasts of a leaf.
class Plants : Chapter {
public:
    explicit Plants(PageContext& context);

    void playIntro();
    void singleOutPlants();
    void undoSingleOutPlants();
    void makeSugar();
    void undoMakeSugar();
    void cutLeafOpen();
    void undoCutLeafOpen();
    void pointOutChloroplasts();
    void undoPointOutChloroplasts();

    void leave() { fadeOut({sectionTwo_, chloroplastHighlight_}); }
    // Restores the view as pointOutChloroplasts leaves it, with the highlight over the section.
    void comeBack() { fadeIn({sectionTwo_, chloroplastHighlight_}); }

private:
    static constexpr Vector TREE_OF_LIFE = centre(0, -10);
    // Both the sugar's initial place and the end of its flight in makeSugar.
    static constexpr Vector SUGAR = centre(185, 60);
    static constexpr double SUGAR_SCALE = 0.55;

    Image& addKingdom(const std::string& name, Size size, Vector place);
    Image& addRay();

    Image& threeGroups_ = addKingdom("3groups", {246, 150}, kingdoms::THREE_GROUPS);
    // undoSingleOutPlants sends it back to this same place, so the two must agree.
    Image& plantaeDown_ = addKingdom("plantaeGreen", {114, 116}, kingdoms::PLANTAE_GREEN);
    Image& archea_ = addKingdom("archea", {132, 90}, kingdoms::ARCHAEA);
    Image& bacteria_ = addKingdom("bacteria", {132, 90}, kingdoms::BACTERIA);
    Image& protista_ = addKingdom("protista", {71, 118}, kingdoms::PROTISTA);
    Image& bacteriaDown_ = addKingdom("bacteriaGreen", {133, 119}, kingdoms::BACTERIA_GREEN);
    Image& protistaDown_ = addKingdom("protistaGreen", {114, 119}, kingdoms::PROTISTA);

    Image& leafBackground_ = addPicture(TOPIC_ART + "41/bkg.png", {380, 360}, {.at = {-55, -20}, .anchor = {0, 0}});
    Image& leaf_ = addPicture(TOPIC_ART + "41/leaf.png", {307, 125}, {.at = centre(110, -17), .rotation = -50});
    Image& gthreep_ = addPicture(TOPIC_ART + "41/G3P.png", {172, 107}, {.at = SUGAR, .scale = SUGAR_SCALE});
    Wipe rayTwo_{addRay()};
    // Must stay declared before the highlight, which copies its size and position to lie exactly
    // over it.
    Image& sectionTwo_ = addPicture(TOPIC_ART + "41/section.png", {150, 225}, {.at = centre(0, -27)});
    Image& chloroplastHighlight_ =
        addPicture(LESSON_ART + "2/chloroplast highlight.png", sectionTwo_.size(), {.at = sectionTwo_.position()});
};

}  // namespace zuve::photoexcitation
