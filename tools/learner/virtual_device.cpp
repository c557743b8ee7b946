/*
 * Stands in for picture and sound loading with empty objects that carry a path and, for a baked
 * picture, its size. Each request is noted in public records that a tool can read afterwards.
 */
#include "learner/virtual_device.h"

#include "platform/host_system.h"
#include "platform/picture_files.h"

namespace zuve::tools {

VirtualPictures::VirtualPictures() : baked(platform::readPictureIndex(platform::assetsFolder())) {}

std::shared_ptr<Texture> VirtualPictures::load(const std::string& path, TextureUse /*use*/) {
    // A texture is shared for as long as someone holds it; after that the same path makes a new
    // one.
    if (auto texture = loaded_[path].lock()) return texture;
    requested.insert(path);
    auto texture = std::make_shared<Texture>();
    texture->path = path;
    // A path missing from the index still gets a texture, with its size left at the default.
    if (baked.contains(path)) texture->size = baked.at(path);
    loaded_[path] = texture;
    return texture;
}

std::size_t VirtualPictures::bytesInUse() const {
    double bytes = 0;
    for (const auto& [path, known] : loaded_) {
        // Four bytes a pixel, for textures still held: one of 100 by 50 counts as 20,000 bytes.
        if (const auto texture = known.lock()) bytes += 4 * texture->size.width * texture->size.height;
    }
    return static_cast<std::size_t>(bytes);
}

void VirtualPictures::saveToDocuments(const std::string& path, const std::string& fileName) {
    requested.insert(path);
    saved.push_back(fileName);
}

std::shared_ptr<Sound> VirtualMixer::load(const std::string& path) {
    requested.insert(path);
    auto sound = std::make_shared<Sound>();
    sound->path = path;
    return sound;
}

void VirtualMixer::play(const Sound& sound, int channel, int repeats) {
    // The volume is carried over from the old record, so one set before play() stays in force; a
    // new channel starts at 1.
    channels[channel] = {sound.path, repeats, true, channels[channel].volume};
    played.push_back(sound.path);
}

}  // namespace zuve::tools
