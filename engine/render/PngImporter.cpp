// PNG files of content/: under textures/ they load as Texture2D (terrain, materials), anywhere else as a Sprite
// covering the whole image (UI icons, sprite renderers). A broken file fails with the file and stb's reason.
#include "engine/content/AssetDatabase.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <string>

namespace engine {
namespace {

std::shared_ptr<Asset> ImportPng(const std::string& path, const std::string& id) {
    auto texture = Texture2D::LoadFile(path);
    const std::string name = id.substr(id.find_last_of('/') + 1);
    texture->SetName(name);
    if (id.rfind("textures/", 0) == 0)
        return texture;
    auto sprite = Sprite::Create(std::move(texture));
    sprite->SetName(name);
    return sprite;
}

[[maybe_unused]] const bool kRegistered = [] {
    AssetDatabase::RegisterImporter(".png", &ImportPng);
    return true;
}();

} // namespace
} // namespace engine
