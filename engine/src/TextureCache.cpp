// The shared texture cache: full path → texture.
#include "engine/TextureCache.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace eng {

TextureCache* TextureCache::getInstance() {
    static TextureCache* instance = new TextureCache();
    return instance;
}

Texture2D* TextureCache::addImage(const std::string& filename) {
    std::string path = FileUtils::getInstance().fullPathForFilename(filename);
    if (path.empty()) {
        log("TextureCache::addImage: picture \"%s\" not found", filename.c_str());
        return nullptr;
    }
    if (Texture2D* cached = _textures.at(path)) return cached;
    Texture2D* texture = Texture2D::createWithFile(path);
    if (texture) _textures.insert(path, texture);
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& filename) const {
    std::string path = FileUtils::getInstance().fullPathForFilename(filename);
    return path.empty() ? nullptr : _textures.at(path);
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    for (const std::string& key : _textures.keys())
        if (_textures.at(key) == texture) _textures.erase(key);
}

void TextureCache::removeTextureForKey(const std::string& filename) {
    std::string path = FileUtils::getInstance().fullPathForFilename(filename);
    _textures.erase(path.empty() ? filename : path);
}

void TextureCache::removeUnusedTextures() {
    for (const std::string& key : _textures.keys())
        if (_textures.at(key)->getReferenceCount() == 1) _textures.erase(key);
}

void TextureCache::removeAllTextures() { _textures.clear(); }

}  // namespace eng
