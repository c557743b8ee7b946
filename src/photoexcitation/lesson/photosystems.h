#pragma once

#include "photoexcitation/lesson/chloroplast_tour.h"

namespace zuve::photoexcitation {

/// The two photosystems in the membrane, and the antenna and the reaction centre of photosystem II.
class Photosystems : Chapter {
public:
    Photosystems(PageContext& context, ChloroplastTour& tour) : Chapter(context), tour_(tour) {}

    void showBoth();
    void undoShowBoth();
    void abbreviatePsTwo();
    void undoAbbreviatePsTwo();
    void abbreviatePsOne();
    void undoAbbreviatePsOne();
    void openPsTwo();
    void undoOpenPsTwo();
    void pointOutAntenna();
    void undoPointOutAntenna();
    void pointOutReactionCentre();
    void undoPointOutReactionCentre();

    void leave() { fadeOut({psTwo_, center_, reactionCenter_}); }
    void comeBack() { fadeIn({psTwo_}); }

    /// The label of the reaction centre, which a later chapter uses again.
    Image& reactionCenter() const { return reactionCenter_; }

private:
    static constexpr Vector OVER_PS_ONE = centre(102, -122);
    static constexpr Vector OVER_PS_TWO = centre(-96, -122);
    static constexpr double OPENED_SCALE = 0.9;

    /// A piece of the figure of photosystem II opened up.
    Image& addOpened(const std::string& name, Size size, Vector place);
    Objects membraneWithBoth() const { return {membrane_, psOneFourteen_, psTwoFourteen_}; }
    void dropTitlesIn(Image& first, Image& second);

    ChloroplastTour& tour_;

    // Photosystem II stands lower than photosystem I: its quinones lie just inside the membrane's stromal face, above
    // which photosystem I holds its last two iron-sulphur clusters.
    Image& membrane_ = addPicture(TOPIC_ART + "44/membrane.png", {650, 250}, {.at = centre(0, -15)});
    Image& psOneFourteen_ =
        addPicture(LESSON_ART + "20/PSI.png", {262, 235.75}, {.at = centre(100, -29), .scale = 0.7});
    Image& psTwoFourteen_ =
        addPicture(LESSON_ART + "20/PS2.png", {224.25, 247.5}, {.at = centre(-100, 14), .scale = 0.8});
    Image& titleOne_ = addPicture(LESSON_ART + "7/title1.png", {143, 22}, {.at = OVER_PS_ONE});
    Image& titleTwo_ = addPicture(LESSON_ART + "7/title2.png", {149, 22}, {.at = OVER_PS_TWO});
    Image& titleOneB_ = addPicture(LESSON_ART + "8/title1a.png", {37, 17}, {.at = OVER_PS_ONE});
    Image& titleTwoB_ = addPicture(LESSON_ART + "8/title2a.png", {44, 17}, {.at = OVER_PS_TWO});

    Image& psTwo_ = addOpened("9/PS2.png", {570, 262}, centre(0, -25));
    // The callouts are tall enough for their arrows to reach the molecules that they name.
    Image& carotenoid_ = addOpened("9/carotenoid.png", {106, 122}, centre(-123, 36));
    Image& carotenoids_ = addOpened("9/carotenoids.png", {221, 143}, centre(8, -38));
    Image& chlorophyllbTwo_ = addOpened("9/chlorophyllb2.png", {129, 120}, centre(108, 41));
    Image& chlorophylls_ = addOpened("9/chlorophylls.png", {214, 195}, centre(8, -39));
    Image& center_ = addPicture("lightreactions/learn/9/center.png", {152, 130}, {.at = centre(16.5, -28.5)});
    /// A little higher than the other callouts, so that its arrow reaches the special pair.
    Image& reactionCenter_ = addOpened("10/reactionCenter.png", {155, 109}, centre(94, 28));
};

}  // namespace zuve::photoexcitation
