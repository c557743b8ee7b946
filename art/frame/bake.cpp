/*
 * Draws a table of pictures to PNG files, skipping those whose look has not changed since the last
 * bake. Each picture is drawn at the first density and hashed, and the resulting index line is
 * compared with the one read from the old index. The work is spread over threads, with the index
 * removed before it and written again after it, so an index on disk means a bake that ran to its
 * end. The contact sheet is separate: it packs the same pictures into rows and draws them as one
 * larger picture.
 */
#include "art/frame/bake.h"

#include <atomic>
#include <fstream>
#include <future>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "art/frame/raster.h"
#include "engine/density.h"

namespace zuve::art {
namespace {

namespace fs = std::filesystem;

/// Index lines by picture path.
using Index = std::map<std::string, std::string>;

Index readIndex(const fs::path& folder) {
    Index index;
    std::ifstream in(folder / PICTURE_INDEX);
    // The key is the text before the first tab and the value is the whole line. A missing index
    // file gives an empty map, so that everything is redrawn.
    for (std::string line; std::getline(in, line);) index[line.substr(0, line.find('\t'))] = line;
    return index;
}

// Two rows with one path would have two threads writing the same files, and would share a single
// index entry.
void rejectDuplicates(const Pictures& pictures) {
    std::set<std::string> seen;
    for (const Picture& picture : pictures) {
        if (!seen.insert(picture.path).second) throw std::runtime_error(picture.path + " is listed twice");
    }
}

/// Returns the picture's index line. The coarsest density is cheap to draw and tells whether the others are stale.
std::string bakeOne(const Picture& picture, const fs::path& folder, const Index& before) {
    std::ostringstream line;
    // `std::hex` changes only the integer fingerprint, not the sizes. The sizes are part of the
    // line because the hash covers pixel values alone.
    line << picture.path << '\t' << picture.size.width << '\t' << picture.size.height << '\t' << std::hex
         << Raster(picture, DENSITIES.front().pixelsPerUnit * picture.fineness).fingerprint();
    const auto known = before.find(picture.path);
    const bool unchanged = known != before.end() && known->second == line.str();

    for (const Density& density : DENSITIES) {
        const fs::path file = folder / density.fileFor(picture.path);
        // An unchanged picture still gets a file that is missing, for instance after a new density
        // was added.
        if (unchanged && fs::exists(file)) continue;
        Raster(picture, density.pixelsPerUnit * picture.fineness).writePng(file);
    }
    return line.str();
}

void onEveryCore(std::size_t jobs, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    // `hardware_concurrency` may return 0. The vector comes after `next`, so its futures are
    // destroyed first, and their destructors wait for threads that still use the counter.
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // Each thread claims the next free index. With 3 jobs the claims 0, 1 and 2 run, and a
            // claim of 3 or more ends its thread.
            for (std::size_t i = next++; i < jobs; i = next++) job(i);
        });
    }
    // `get` rethrows what a job threw, so a failed drawing stops the bake before the new index is
    // written.
    for (auto& worker : workers) worker.get();
}

}  // namespace

void bake(const Pictures& pictures, const fs::path& folder) {
    rejectDuplicates(pictures);
    Index before = readIndex(folder);
    fs::remove(folder / PICTURE_INDEX);  // An interrupted bake must not vouch for half-written files.
    fs::create_directories(folder);
    for (const Picture& picture : pictures) fs::create_directories((folder / picture.path).parent_path());

    // Sized beforehand so that each job writes its own slot without a lock, and the index keeps
    // the table's order.
    std::vector<std::string> lines(pictures.size());
    onEveryCore(pictures.size(), [&](std::size_t i) { lines[i] = bakeOne(pictures[i], folder, before); });

    // What remains after this are the pictures of the last bake that are no longer in the table.
    // The threads read `before`, so it may change only now that they are done.
    for (const Picture& picture : pictures) before.erase(picture.path);
    for (const auto& dropped : before) {
        for (const Density& density : DENSITIES) fs::remove(folder / density.fileFor(dropped.first));
    }

    std::ofstream index(folder / PICTURE_INDEX);
    for (const std::string& line : lines) index << line << '\n';
    // This also catches a file that could not be opened, since the stream keeps its failed state.
    if (!index.flush()) throw std::runtime_error("cannot write the picture index in " + folder.string());
}

void writeContactSheet(const Pictures& pictures, double pixelsPerUnit, const fs::path& file) {
    constexpr double SHEET_PIXELS = 1600;
    const double gap = 14 / pixelsPerUnit;
    const Lettering name{
        .size = 11 / pixelsPerUnit, .colour = palette::mutedInk, .weight = Weight::medium, .align = Align::left};

    Size sheet{SHEET_PIXELS / pixelsPerUnit, 0};
    for (const Picture& picture : pictures) sheet.width = std::max(sheet.width, picture.size.width + 2 * gap);

    std::vector<Box> places;
    Vector pen{gap, 2 * gap};
    for (const auto& [path, size, draw, fineness] : pictures) {
        // The name may be wider than its picture, so its width is estimated at 0.55 of the letter
        // size per byte: 20 bytes reserve 121 pixels.
        const double width = std::max(size.width, name.size * 0.55 * static_cast<double>(path.size()));
        // A new row starts below the lowest picture so far, with a second gap for the names. The
        // test on `pen.x` keeps the first picture of a row from wrapping again.
        if (pen.x + width + gap > sheet.width && pen.x > gap) pen = {gap, sheet.height + gap};
        places.push_back({pen.x, pen.y, pen.x + size.width, pen.y + size.height});
        sheet.height = std::max(sheet.height, places.back().bottom + gap);
        pen.x += width + gap;
    }

    const auto drawSheet = [&](Canvas& canvas) {
        canvas.fill(rectangle(canvas.frame()), WHITE);
        // Places are measured from the sheet's top left corner, but a canvas has its origin at the
        // centre.
        const auto fromCorner = canvas.at(canvas.frame().corners()[0]);
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            canvas.text(pictures[i].path, {places[i].left, places[i].top - gap / 2}, name);
            canvas.stroke(rectangle(places[i]), palette::mutedInk.withAlpha(0.3), 1 / pixelsPerUnit);
            const auto clip = canvas.clippedTo(rectangle(places[i]));
            const auto placed = canvas.at(places[i].centre());
            // Without a layer of its own, a picture that calls `erase` or `keep` would also rub
            // out the sheet beneath it.
            const auto layer = canvas.layer();
            Canvas own = canvas.framing(pictures[i].size);
            pictures[i].draw(own);
        }
    };
    Raster({file.string(), sheet, drawSheet}, pixelsPerUnit).writePng(file);
}

}  // namespace zuve::art
