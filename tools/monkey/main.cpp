/*
 * Runs the monkey through the chosen scenes with one seed after another until enough events are
 * counted. The first exception ends the run with exit code 1, while wrong usage gives 2.
 */
#include "learner/monkey.h"

int main(int argc, char** argv) try {
    using namespace zuve::tools;
    if (argc < 3) {
        std::cerr
            << "usage: monkey EVENTS FIRST_SEED [SCENE...]\n"
               "Touches at random from every step of the scenes, with one seed after another, until so many events\n"
               "have been sent. Fails if the automatic learner cannot finish a scene afterwards.\n";
        return 2;
    }
    const long wanted = std::stol(argv[1]);
    const std::vector<std::string> scenes = argc > 3 ? std::vector<std::string>(argv + 3, argv + argc) : CONTENT_SCENES;

    long events = 0;
    // The total is checked only between seeds, so each seed started goes through all the scenes,
    // and the run usually ends above the number wanted.
    for (auto seed = static_cast<unsigned>(std::stoul(argv[2])); events < wanted; ++seed) {
        for (const std::string& scene : scenes) events += riotThrough(scene, seed, 1500);
        std::cerr << "seed " << seed << " passed; " << events << " events so far\n";
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "monkey: " << error.what() << '\n';
    return 1;
}
