#include "art/kit/kingdoms.h"

#include "art/pictures/photoexcitation/plant_pictures.h"
#include "shell/kingdom_landmarks.h"

namespace zuve::art {
namespace {

Drawing plain(Kingdom kingdom) {
    return [=](Canvas& canvas) { drawKingdom(canvas, kingdom); };
}

Drawing green(Kingdom kingdom) {
    return [=](Canvas& canvas) { drawPhotosyntheticKingdom(canvas, kingdom); };
}

}  // namespace

Pictures kingdomPictures() {
    const std::string folder = "photoexcitation/interact/40/";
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
        {"img/Dorovadoz Uzavu/1/maskOne.png",
         {256, 608},
         [](Canvas& canvas) { canvas.fill(rectangle(canvas.frame()), WHITE); },
         0.1},
    };
}

}  // namespace zuve::art
