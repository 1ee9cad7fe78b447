// The shared texture cache: full path → texture.
#include "engine/TextureCache.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace eng {

// Loads each picture once and hands out the shared texture, keyed by full path. addImage and
// addTexture stamp the path in _lastAsked, return a cached texture if there is one, and otherwise
// call trimUnused before inserting. The stamps let trimUnused evict the textures that have gone
// longest without a request, and removals erase the stamp together with the texture.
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
    // Stamped before the lookup so that a hit counts as a request too. The stamp is a counter, not
    // a time, so two requests never tie. A failed load takes it back below.
    _lastAsked[path] = ++_asks;
    if (Texture2D* cached = _textures.at(path)) return cached;
    // Trimming comes before the load, so the new texture can't be evicted by its own arrival. The
    // budget limits unused textures only; those in use may add up to more.
    trimUnused(kUnusedBudget);
    // Counts attempts, so a load that fails is included.
    ++_loads;
    Texture2D* texture = Texture2D::createWithFile(path);
    if (texture) _textures.insert(path, texture);
    else _lastAsked.erase(path);
    return texture;
}

Texture2D* TextureCache::addTexture(Texture2D* texture) {
    if (!texture || texture->getPath().empty()) {
        log("TextureCache::addTexture: a texture without a file is not cached");
        return nullptr;
    }
    const std::string& path = texture->getPath();
    _lastAsked[path] = ++_asks;
    // Another texture may already be stored under this path. It wins, so callers must go on with
    // the returned pointer and not with their argument.
    if (Texture2D* cached = _textures.at(path)) return cached;
    trimUnused(kUnusedBudget);
    _textures.insert(path, texture);
    return texture;
}

static std::size_t bytesOf(const Texture2D* texture) {
    // Four bytes per pixel: 1024 by 512 gives 2097152. The casts come before the product so that
    // it is not computed in a narrower type.
    return static_cast<std::size_t>(texture->getPixelsWide()) * static_cast<std::size_t>(texture->getPixelsHigh()) * 4;
}

static bool unused(const Texture2D* texture) { return texture->getReferenceCount() == 1; }

std::size_t TextureCache::getUnusedBytes() const {
    std::size_t bytes = 0;
    for (const auto& entry : _textures)
        if (unused(entry.second)) bytes += bytesOf(entry.second);
    return bytes;
}

// Drops unused textures, oldest request first, until at most keep bytes of them remain. With 3, 5
// and 4 MB idle in that order and 6 MB to keep, the first leaves 9, the second leaves 4, and the
// third stays. Candidates are gathered first because erasing inside the map loop would disturb the
// iteration.
void TextureCache::trimUnused(std::size_t keep) {
    std::vector<std::pair<std::uint64_t, std::string>> idle;  // oldest ask first
    std::size_t bytes = 0;
    for (const auto& entry : _textures) {
        if (!unused(entry.second)) continue;
        idle.emplace_back(_lastAsked[entry.first], entry.first);
        bytes += bytesOf(entry.second);
    }
    std::sort(idle.begin(), idle.end());
    for (const auto& entry : idle) {
        if (bytes <= keep) break;
        // The size is read before the erase, which may free the texture.
        bytes -= bytesOf(_textures.at(entry.second));
        _textures.erase(entry.second);
        _lastAsked.erase(entry.second);
    }
}

Texture2D* TextureCache::getTextureForKey(const std::string& filename) const {
    std::string path = FileUtils::getInstance().fullPathForFilename(filename);
    return path.empty() ? nullptr : _textures.at(path);
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    // Matches by pointer, so the caller needs no path, and the loop goes on after a match.
    for (const std::string& key : _textures.keys())
        if (_textures.at(key) == texture) {
            _textures.erase(key);
            _lastAsked.erase(key);
        }
}

void TextureCache::removeTextureForKey(const std::string& filename) {
    std::string path = FileUtils::getInstance().fullPathForFilename(filename);
    // If the name no longer resolves, say because the file is gone, the text itself is tried as
    // the key, so a full path still works.
    _textures.erase(path.empty() ? filename : path);
    _lastAsked.erase(path.empty() ? filename : path);
}

// With a budget of zero the trim goes on until no unused bytes are left.
void TextureCache::removeUnusedTextures() { trimUnused(0); }

void TextureCache::removeAllTextures() {
    _textures.clear();
    _lastAsked.clear();
}

}  // namespace eng
