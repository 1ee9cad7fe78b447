// TextureCache: one texture per picture path, shared by every sprite.
//
//   addImage(name)          the cached texture, loading it on first use; null when missing
//   getTextureForKey(name)  cached only; null when not loaded
//   removeTexture, removeTextureForKey, removeUnusedTextures (held by the cache alone),
//   removeAllTextures, getTextureCount
//
// Keys are full paths. The cache retains what it holds. Main thread only.
#pragma once

#include <string>

#include "engine/Map.h"
#include "engine/Texture2D.h"

namespace eng {

class TextureCache {
public:
    static TextureCache* getInstance();

    /// The texture of a picture file (loaded and cached on first use), or null (logged).
    Texture2D* addImage(const std::string& filename);
    /// The cached texture of a file, or null without loading.
    Texture2D* getTextureForKey(const std::string& filename) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& filename);
    /// Drops textures nothing else retains.
    void removeUnusedTextures();
    void removeAllTextures();
    std::size_t getTextureCount() const { return _textures.size(); }

private:
    TextureCache() = default;
    Map<std::string, Texture2D*> _textures;
};

}  // namespace eng
