/*
 * Lists the kingdom pictures of the simulation, plus one mask for the lesson. Each kingdom entry
 * joins a file name, a box centred on a place from the kingdoms namespace, and a drawing; for a
 * single kingdom, that drawing comes from one of two small factories, plain or photosynthetic.
 */
#include "art/kit/kingdoms.h"

#include "art/kit/shapes.h"
#include "art/pictures/folders.h"
#include "art/pictures/tables.h"
#include "shell/kingdom_landmarks.h"

namespace zuve::art {
namespace {

// The kingdom is captured by value, because the returned drawing runs after this call has ended.
Drawing plain(Kingdom kingdom) {
    return [=](Canvas& canvas) { drawKingdom(canvas, kingdom); };
}

Drawing green(Kingdom kingdom) {
    return [=](Canvas& canvas) { drawPhotosyntheticKingdom(canvas, kingdom); };
}

}  // namespace

// Both protist pictures are centred on the same place, so moving it shifts the two together.
Pictures kingdomPictures() {
    constexpr Size MASK{256, 608};
    const std::string folder = PHOTOEXCITATION_SIMULATION + "40/";
    return {
        pictureAt(folder + "3groups.png", Box::around(kingdoms::THREE_GROUPS, {246, 150}), drawCrownKingdoms),
        pictureAt(folder + "archea.png", Box::around(kingdoms::ARCHAEA, {132, 90}), plain(Kingdom::archaea)),
        pictureAt(folder + "bacteria.png", Box::around(kingdoms::BACTERIA, {132, 90}), plain(Kingdom::bacteria)),
        pictureAt(folder + "protista.png", Box::around(kingdoms::PROTISTA, {71, 118}), plain(Kingdom::protists)),
        pictureAt(folder + "plantaeGreen.png", Box::around(kingdoms::PLANTAE_GREEN, {114, 116}),
                  green(Kingdom::plants)),
        pictureAt(folder + "bacteriaGreen.png", Box::around(kingdoms::BACTERIA_GREEN, {133, 119}),
                  green(Kingdom::bacteria)),
        pictureAt(folder + "protistaGreen.png", Box::around(kingdoms::PROTISTA, {114, 119}), green(Kingdom::protists)),
        {PHOTOEXCITATION_LESSON + "1/maskOne.png", MASK, mask(rectangle(Box::around({}, MASK))), 0.1},
    };
}

}  // namespace zuve::art
