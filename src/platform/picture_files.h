#pragma once

#include <map>

#include "engine/density.h"
#include "platform/bitmap.h"
#include "platform/workers.h"

namespace zuve::platform {

/// A picture that is decoded in the background while its scene is being built.
class FileTexture : public Texture {
public:
    FileTexture(std::filesystem::path file, TextureUse use, Workers& workers);

    bool isDecoded() const { return decoding_->isDone; }
    /// Waits for the decoding, or does it here if no worker has begun, and hands the pixels to the renderer.
    /// Does nothing the second time. `bitmap` and `levelFor` need it done.
    void upload(SDL_Renderer* renderer);
    const Bitmap& bitmap() const { return decoding_->bitmap; }
    /// The cropped pixels, halved as often as suits showing the whole picture this many screen pixels wide and high.
    SDL_Texture* levelFor(SDL_Renderer* renderer, Size shownPixels);
    std::size_t bytesInUse() const;

private:
    struct Decoding {
        std::filesystem::path file;
        TextureUse use;
        std::once_flag once;
        std::atomic<bool> isDone = false;
        std::atomic<std::size_t> bytes = 0;
        Bitmap bitmap;

        void finish();
    };

    std::shared_ptr<Decoding> decoding_;  ///< Shared with the worker that is at it.
    std::vector<OwnedTexture> levels_;
};

/// The baked pictures, at the density that suits the display.
class PictureFiles : public PictureStore {
public:
    PictureFiles(std::filesystem::path assets, std::filesystem::path documents, double displayScale);

    std::shared_ptr<Texture> load(const std::string& path, TextureUse use) override;
    std::size_t bytesInUse() const override;
    void saveToDocuments(const std::string& path, const std::string& fileName) override;

    bool isDecoding() const;
    /// Uploads what has been decoded, shown or not, so that no step has to wait for a picture in mid-animation.
    void uploadDecoded(SDL_Renderer* renderer);

private:
    std::filesystem::path assets_;
    std::filesystem::path documents_;
    Density density_;
    std::map<std::string, Size> ownSizes_;
    std::map<std::pair<std::string, TextureUse>, std::weak_ptr<FileTexture>> loaded_;
    std::vector<std::weak_ptr<FileTexture>> unfinished_;
    /// Each decoder holds a picture twice for a moment, as read and without its margins, and the memory that a
    /// scene's opening takes grows with their number. A quarter of the cores decode a scene's pictures in good time.
    Workers decoders_{std::max(1U, std::thread::hardware_concurrency() / 4)};
};

/// Each baked picture's own size, by its path.
std::map<std::string, Size> readPictureIndex(const std::filesystem::path& assets);

}  // namespace zuve::platform
