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
        pieceAt(kingdoms::THREE_GROUPS, folder + "3groups.png", {246, 150}, drawCrownKingdoms),
        pieceAt(kingdoms::ARCHAEA, folder + "archea.png", {132, 90}, plain(Kingdom::archaea)),
        pieceAt(kingdoms::BACTERIA, folder + "bacteria.png", {132, 90}, plain(Kingdom::bacteria)),
        pieceAt(kingdoms::PROTISTA, folder + "protista.png", {71, 118}, plain(Kingdom::protists)),
        pieceAt(kingdoms::PLANTAE_GREEN, folder + "plantaeGreen.png", {114, 116}, green(Kingdom::plants)),
        pieceAt(kingdoms::BACTERIA_GREEN, folder + "bacteriaGreen.png", {133, 119}, green(Kingdom::bacteria)),
        pieceAt(kingdoms::PROTISTA, folder + "protistaGreen.png", {114, 119}, green(Kingdom::protists)),
        {"img/Dorovadoz Uzavu/1/maskOne.png",
         {256, 608},
         [](Canvas& canvas) { canvas.fill(rectangle(canvas.frame()), WHITE); },
         0.1},
    };
}

}  // namespace zuve::art
