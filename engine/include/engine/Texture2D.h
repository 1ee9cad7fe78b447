// Texture2D: one decoded picture, kept as pixels and uploaded to the renderer
// on first draw (so textures can be made before a window exists, and survive a
// renderer change).
//
//   createWithFile(name)         PNG/JPEG via the search paths; null when missing
//   createWithImageData(bytes)   an encoded picture in memory; null when undecodable
//   createWithRGBA(pixels, w, h) straight (non-premultiplied) RGBA8 rows, top row first
//   getPixelsWide/High, getContentSize (pixels ÷ content scale factor), getPath
//   getPixel(x, y)               RGBA of one pixel (tests, hit masks)
//   holdsRect(pixels, rotated)   whether a source rectangle lies inside the picture
//
// Pictures wider or higher than kMaxSide pixels are refused (null, logged).
// The only engine type that holds SDL data, behind an opaque pointer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace eng {

struct TextureNative;

class Texture2D : public Ref {
public:
    /// The largest width or height of a picture, in pixels.
    static constexpr int kMaxSide = 8192;

    /// Loads a picture file found on the search paths; null (logged) when missing or bad.
    static Texture2D* createWithFile(const std::string& filename);
    /// Decodes an encoded picture (PNG, JPEG…); null (logged) when it cannot.
    static Texture2D* createWithImageData(const std::vector<std::uint8_t>& bytes);
    /// Copies w × h straight RGBA8 pixels, top row first; null when the size is 0.
    static Texture2D* createWithRGBA(const std::uint8_t* pixels, int width, int height);
    ~Texture2D() override;

    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    /// Size in design units: pixels ÷ the director's content scale factor.
    Size getContentSize() const;
    /// The full path it was loaded from ("" when made from memory).
    const std::string& getPath() const { return _path; }
    /// Colour of one pixel (transparent outside the picture).
    Color4B getPixel(int x, int y) const;
    /// True when the finite rectangle `pixels` (turned 90° in the picture when `rotated`:
    /// its width runs down) lies wholly inside the picture.
    bool holdsRect(const Rect& pixels, bool rotated) const;

    /// Backend data (SDL surface and uploaded texture); engine internals only.
    TextureNative* getNative() const { return _native; }

private:
    Texture2D() = default;
    bool initWithNative(TextureNative* native);
    friend class TextureCache;

    TextureNative* _native = nullptr;
    int _width = 0, _height = 0;
    std::string _path;
};

}  // namespace eng
