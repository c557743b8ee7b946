/*
 * Runs one of two jobs chosen by the first argument, and exits with 0 when done, 2 when the
 * arguments fit neither form, or 1 when an exception reaches main.
 */
#include <future>
#include <iostream>

#include "art/frame/bake.h"
#include "art/pictures/tables.h"
#include "art/sounds/sounds.h"

namespace {

using namespace zuve::art;

constexpr const char* USAGE =
    "usage: artist bake FOLDER                      every picture and sound\n"
    "       artist sheet FILE.png ZOOM [TEXT...]    the pictures whose path holds one of the texts (the kit if none),\n"
    "                                               at ZOOM pixels a unit\n";

Pictures picturesMatching(std::vector<std::string> texts) {
    if (texts.empty()) texts = {"kit/"};
    Pictures found = joined({kitSpecimens(), appPictures()});
    // Case-sensitive, and one match is enough: the texts 14/ and 21/ keep the paths that hold
    // either.
    std::erase_if(found, [&](const Picture& picture) {
        return std::ranges::none_of(texts, [&](const auto& text) { return picture.path.find(text) != text.npos; });
    });
    if (found.empty()) throw std::runtime_error("no picture matches");
    return found;
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 2 && arguments[0] == "bake") {
        auto sounds = std::async(std::launch::async, bakeSounds, arguments[1]);
        bake(appPictures(), arguments[1]);
        // Waits for the sounds' thread and rethrows its exception here, so that a failed sound
        // also ends in exit code 1.
        sounds.get();
    } else if (arguments.size() >= 3 && arguments[0] == "sheet") {
        // With just three arguments the list of texts is empty, which selects the kit.
        writeContactSheet(picturesMatching({arguments.begin() + 3, arguments.end()}), std::stod(arguments[2]),
                          arguments[1]);
    } else {
        std::cerr << USAGE;
        return 2;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "artist: " << error.what() << '\n';
    return 1;
}
