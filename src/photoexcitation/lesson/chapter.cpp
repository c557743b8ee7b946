/*
 * Gives chapters their common tools: pictures that start hidden, and fades on the page's motion
 * scope. Chapters create their pictures once, as members, and then only fade, move or hide them.
 */
#include "photoexcitation/lesson/chapter.h"

namespace zuve::photoexcitation {

Image& Chapter::addPicture(const std::string& path, Size size, const Placement& placement) {
    Image& picture = page.lesson.addImage(path, size, placement);
    picture.hide();
    return picture;
}

Image& Chapter::addUnderlay(const std::string& path, Size size, const Placement& placement) {
    // Going through addPicture first means that an underlay picture starts hidden too.
    Image& picture = addPicture(path, size, placement);
    page.underlay.insert(picture);
    return picture;
}

Image& Chapter::masked(Image& picture, const std::string& maskPath, Vector offset, double rotation) {
    picture.setMask(Mask(picture.stage(), maskPath));
    picture.maskOffset = offset;
    picture.maskRotation = rotation;
    return picture;
}

void Chapter::fadeOut(const Objects& objects, double delay) {
    for (DisplayObject& object : objects) tween(object).fadeOut().after(delay);
}

void Chapter::fadeIn(const Objects& objects, double delay) {
    for (DisplayObject& object : objects) tween(object).fadeIn().after(delay);
}

void Chapter::blinkTwice(Scope& scope, DisplayObject& highlight, double delay) {
    // With a delay of 500 the highlight starts to appear at 500 and 1500 and to fade at 1000 and
    // 2000. The caller picks the scope, so a repeated blink can belong to the page's loops.
    for (const double start : {delay, delay + 1000}) {
        scope.tween(highlight).fadeIn().after(start);
        scope.tween(highlight).fadeOut().after(start + 500);
    }
}

}  // namespace zuve::photoexcitation
