/*
 * Loads pictures in the background and keeps them as textures at several sizes. Loading a path
 * returns a shared texture at once and posts its decoding to a worker; the drawing side later
 * uploads the pixels, and smaller levels are made when a drawing first needs them. The tables here
 * hold textures weakly, so a picture lives as long as its users keep it. Uploading and choosing a
 * level use the renderer and belong on its thread.
 */
#include "platform/picture_files.h"

#include <fstream>
#include <limits>
#include <utility>

#include <SDL_image.h>

#include "engine/console.h"

namespace zuve::platform {
namespace {

/// Linear filtering begins to skip pixels, and a moving picture to shimmer, at two of its pixels to one of the
/// screen's.
constexpr double MOST_TEXELS_A_PIXEL = 1.8;

SDL_Point sizeOf(SDL_Texture* texture) {
    SDL_Point size{};
    SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
    return size;
}

OwnedTexture halved(SDL_Renderer* renderer, SDL_Texture* texture) {
    const SDL_Point size = sizeOf(texture);
    // Rounding up keeps a side of one texel from becoming none: 5 becomes 3, and 1 stays 1.
    OwnedTexture half(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, (size.x + 1) / 2,
                                        (size.y + 1) / 2));
    if (!half) return half;
    const DrawingInto target(renderer, half.get());
    // The new target's contents are undefined, so the texels must replace them, alpha included,
    // not blend with them. Mesh::draw sets the blend mode again before it uses the texture.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    return half;
}

}  // namespace

void FileTexture::Decoding::finish() {
    // Whichever comes first, the worker or an upload, does the decoding, and the other waits for
    // it. The byte count is noted now because uploading gives the surface away.
    std::call_once(once, [this] {
        bitmap = decode(file, use);
        if (bitmap.pixels) bytes = static_cast<std::size_t>(bitmap.pixels->pitch) * bitmap.pixels->h;
        isDone = true;
    });
}

FileTexture::FileTexture(std::filesystem::path file, TextureUse use, Workers& workers)
    : decoding_(std::make_shared<Decoding>()) {
    decoding_->file = std::move(file);
    decoding_->use = use;
    // The job holds the decoding weakly, so a picture dropped before its turn is not decoded. Once
    // locked, it outlives its texture until the job is done. The file and use must be set before
    // this.
    workers.post([wanted = std::weak_ptr(decoding_)] {
        if (const auto decoding = wanted.lock()) decoding->finish();
    });
}

void FileTexture::upload(SDL_Renderer* renderer) {
    decoding_->finish();
    // Taking the error out means that it is printed only once.
    if (const std::string error = std::exchange(decoding_->bitmap.error, {}); !error.empty()) {
        printLine("Cannot read the picture ", path, ": ", error);
    }
    // The surface is freed when this method ends. A second upload finds none and leaves the levels
    // alone.
    const OwnedSurface pixels = std::move(decoding_->bitmap.pixels);
    if (!pixels) return;
    levels_.emplace_back(
        SDL_CreateTexture(renderer, pixels->format->format, SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h));
    SDL_UpdateTexture(levels_.back().get(), nullptr, pixels->pixels, pixels->pitch);
}

SDL_Texture* FileTexture::levelFor(SDL_Renderer* renderer, Size shownPixels) {
    const Box& crop = bitmap().crop;
    if (levels_.empty()) return nullptr;

    for (std::size_t level = 0;; ++level) {
        SDL_Texture* const texture = levels_[level].get();
        const SDL_Point size = sizeOf(texture);
        // Sizes are compared for the cropped part only. For an uncropped picture 1000 texels wide,
        // shown 300 pixels wide, the limit is 540, so the level of 500 serves. One direction
        // within its limit is enough, since halving again would blur it. The floor of 1 ends the
        // loop even for a picture shown at no size.
        if (size.x <= std::max(1.0, MOST_TEXELS_A_PIXEL * shownPixels.width * crop.width()) ||
            size.y <= std::max(1.0, MOST_TEXELS_A_PIXEL * shownPixels.height * crop.height())) {
            return texture;
        }
        if (level + 1 == levels_.size()) levels_.push_back(halved(renderer, texture));
    }
}

std::size_t FileTexture::bytesInUse() const {
    std::size_t bytes = decoding_->bytes;
    // Each level has about a quarter of the texels of the one before: 4 MB is followed by 1 MB,
    // then 256 KB.
    for (std::size_t level = 1; level < levels_.size(); ++level) bytes += decoding_->bytes >> (2 * level);
    return bytes;
}

// The index is read through assets_, since the parameter has been moved from by then; assets_ must
// therefore be initialised before ownSizes_.
PictureFiles::PictureFiles(std::filesystem::path assets, std::filesystem::path documents, double displayScale)
    : assets_(std::move(assets)),
      documents_(std::move(documents)),
      density_(densityFor(displayScale)),
      ownSizes_(readPictureIndex(assets_)) {
    IMG_Init(IMG_INIT_PNG);  // Before the decoders can race to do it.
}

std::shared_ptr<Texture> PictureFiles::load(const std::string& path, TextureUse use) {
    // One path with two uses makes two textures. An entry whose texture has gone is empty and is
    // filled again below.
    std::weak_ptr<FileTexture>& known = loaded_[{path, use}];
    if (auto texture = known.lock()) return texture;

    auto texture = std::make_shared<FileTexture>(assets_ / density_.fileFor(path), use, decoders_);
    texture->path = path;
    if (const auto size = ownSizes_.find(path); size != ownSizes_.end()) texture->size = size->second;
    known = unfinished_.emplace_back(texture);
    return texture;
}

bool PictureFiles::isDecoding() const {
    return std::ranges::any_of(unfinished_, [](const auto& loading) {
        const auto texture = loading.lock();
        return texture && !texture->isDecoded();
    });
}

void PictureFiles::uploadDecoded(SDL_Renderer* renderer) {
    // Never waits: what is still being decoded stays listed for a later call, and pictures that
    // nobody holds any more are dropped.
    std::erase_if(unfinished_, [&](const auto& loading) {
        const auto texture = loading.lock();
        if (texture && !texture->isDecoded()) return false;
        if (texture) texture->upload(renderer);
        return true;
    });
}

std::size_t PictureFiles::bytesInUse() const {
    std::size_t bytes = 0;
    for (const auto& [key, known] : loaded_) {
        if (const auto texture = known.lock()) bytes += texture->bytesInUse();
    }
    return bytes;
}

void PictureFiles::saveToDocuments(const std::string& path, const std::string& fileName) {
    // Reads the file afresh, because the decoded bitmap is cropped and premultiplied.
    const OwnedSurface picture(IMG_Load((assets_ / density_.fileFor(path)).c_str()));
    if (!picture || documents_.empty() || IMG_SavePNG(picture.get(), (documents_ / fileName).c_str()) != 0) {
        printLine("Cannot save the picture ", path, " as ", fileName);
    }
}

std::map<std::string, Size> readPictureIndex(const std::filesystem::path& assets) {
    std::map<std::string, Size> sizes;
    std::ifstream index(assets / PICTURE_INDEX);
    Size size;
    // A line is a path, a tab, a width and a height. Reading stops at the first line that does not
    // fit, and a missing index gives an empty map.
    for (std::string path; std::getline(index, path, '\t') >> size.width >> size.height;) {
        sizes[path] = size;
        // Without this, the line break would become the start of the next path.
        index.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return sizes;
}

}  // namespace zuve::platform
