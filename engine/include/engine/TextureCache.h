// TextureCache: one texture per picture path, shared by every sprite.
//
//   addImage(name)          the cached texture, loading it on first use; null when missing
//   addTexture(texture)     caches a texture loaded elsewhere (a worker) under its file
//   getLoadCount            pictures addImage has decoded (tests, benches)
//   getTextureForKey(name)  cached only; null when not loaded
//   removeTexture, removeTextureForKey, removeUnusedTextures (held by the cache alone),
//   removeAllTextures, getTextureCount, getUnusedBytes
//
// Keys are full paths. The cache retains what it holds. Textures nothing else
// holds are kept up to kUnusedBudget bytes, the least recently asked for
// dropped first whenever a picture is loaded; the director drops them all once
// a new scene is on stage. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/Map.h"
#include "engine/Texture2D.h"

namespace eng {

class TextureCache {
public:
    /// Bytes of decoded pixels kept for pictures no node shows any more.
    static constexpr std::size_t kUnusedBudget = 1 << 20;

    static TextureCache* getInstance();

    /// The texture of a picture file (loaded and cached on first use), or null (logged).
    Texture2D* addImage(const std::string& filename);
    /// Caches a texture that a worker loaded from a file, under that file; the texture already cached
    /// for it when there is one; null (logged) for a texture made from memory.
    Texture2D* addTexture(Texture2D* texture);
    /// How many pictures addImage has decoded since start.
    std::uint64_t getLoadCount() const { return _loads; }
    /// The cached texture of a file, or null without loading.
    Texture2D* getTextureForKey(const std::string& filename) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& filename);
    /// Drops textures nothing else retains.
    void removeUnusedTextures();
    void removeAllTextures();
    std::size_t getTextureCount() const { return _textures.size(); }
    /// Decoded bytes of the textures nothing but the cache holds.
    std::size_t getUnusedBytes() const;

private:
    TextureCache() = default;
    /// Drops unused textures, least recently asked for first, until at most `keep` bytes remain.
    void trimUnused(std::size_t keep);

    Map<std::string, Texture2D*> _textures;
    std::unordered_map<std::string, std::uint64_t> _lastAsked;  // by key: the addImage count when last asked for
    std::uint64_t _asks = 0;
    std::uint64_t _loads = 0;
};

}  // namespace eng
