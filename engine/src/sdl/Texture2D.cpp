// Decoding pictures into RGBA32 surfaces with SDL2_image.
#include "engine/Texture2D.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <unordered_set>

#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "TextureNative.h"

namespace eng {

namespace {
// The size a PNG header claims, read before decoding so a forged one allocates nothing.
bool pngClaimsTooMuch(const std::vector<std::uint8_t>& b) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Other formats and short data pass here; nativeFromSurface checks their size after decoding.
    if (b.size() < 24 || std::memcmp(b.data(), kSignature, 8) != 0) return false;
    // PNG stores its numbers with the highest byte first: 00 00 08 00 reads as 2048. Width sits at
    // byte 16 and height at byte 20, hence the 24 bytes required above.
    auto word = [&](std::size_t at) {
        return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
    };
    return word(16) > static_cast<std::uint32_t>(Texture2D::kMaxSide) ||
           word(20) > static_cast<std::uint32_t>(Texture2D::kMaxSide);
}
}  // namespace

// Every native, so that a renderer going away can take its uploads with it.
static std::mutex g_nativesMutex;
// The set is never deleted, so a native destroyed during program exit can still take itself out of
// it.
static std::unordered_set<TextureNative*>& natives() {
    static auto* all = new std::unordered_set<TextureNative*>();
    return *all;
}

// Counting starts at 1, so 0 is not handed to the first native, and the atomic increment keeps
// serials distinct when natives are made on several threads.
static std::atomic<std::uint64_t> g_nextSerial{1};

TextureNative::TextureNative() : serial(g_nextSerial++) {
    std::lock_guard<std::mutex> lock(g_nativesMutex);
    natives().insert(this);
}

// The native leaves the set before its resources go, so forgetRenderer cannot reach a
// half-destroyed one. If its renderer went first, forgetRenderer has already set `texture` to null
// and it is not destroyed a second time.
TextureNative::~TextureNative() {
    {
        std::lock_guard<std::mutex> lock(g_nativesMutex);
        natives().erase(this);
    }
    if (texture) SDL_DestroyTexture(texture);
    if (surface) SDL_FreeSurface(surface);
}

// Holds one upload at a time, so drawing alternately with two renderers uploads again at each
// switch. The old texture is destroyed here, which needs its renderer either alive or already
// passed to forgetRenderer. When the upload fails, null is returned and the next call tries again.
SDL_Texture* TextureNative::textureFor(SDL_Renderer* renderer) {
    if (texture && owner == renderer) return texture;
    if (texture) SDL_DestroyTexture(texture);
    texture = SDL_CreateTextureFromSurface(renderer, surface);
    owner = renderer;
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

const SDL_Rect& TextureNative::visibleRect() {
    if (_visible.w >= 0) return _visible;
    // The bounds start inside out, so the first texel found sets all four, and x1 still at -1
    // means that none was found. Texels at (2, 1) and (5, 3) give {2, 1, 4, 3}.
    int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            // Any alpha above zero counts as visible, however faint.
            if ((row[x] & surface->format->Amask) == 0) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = y;
        }
    }
    _visible = x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    return _visible;
}

namespace {
// The caller keeps x and y inside the surface. Without an alpha mask every texel would pass, which
// is why opaqueRect tests Amask first.
bool opaqueAt(const SDL_Surface* s, int x, int y) {
    const Uint32 a = s->format->Amask;
    return (reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x] & a) == a;
}

// Grows a run of opaque texels through (x, y) along one axis, then the run
// across the other axis while every texel beside it is opaque.
SDL_Rect crossFrom(const SDL_Surface* s, const SDL_Rect& from, int x, int y, bool rowFirst) {
    // The growing code below is written once in terms of along and across; this swaps them back to
    // x and y for a column run.
    auto at = [&](int along, int across) { return rowFirst ? opaqueAt(s, along, across) : opaqueAt(s, across, along); };
    const int lo = rowFirst ? from.x : from.y, hi = rowFirst ? from.x + from.w : from.y + from.h;
    const int loAcross = rowFirst ? from.y : from.x, hiAcross = rowFirst ? from.y + from.h : from.x + from.w;
    const int along = rowFirst ? x : y, across = rowFirst ? y : x;
    int a0 = along, a1 = along + 1;
    while (a0 > lo && at(a0 - 1, across)) --a0;
    while (a1 < hi && at(a1, across)) ++a1;
    // A neighbouring line is taken only if it is opaque over the whole run [a0, a1), so the
    // rectangle stays fully opaque as it grows. The start texel must be opaque already. The result
    // need not be the largest such rectangle.
    auto lineOpaque = [&](int c) {
        for (int a = a0; a < a1; ++a)
            if (!at(a, c)) return false;
        return true;
    };
    int c0 = across, c1 = across + 1;
    while (c0 > loAcross && lineOpaque(c0 - 1)) --c0;
    while (c1 < hiAcross && lineOpaque(c1)) ++c1;
    return rowFirst ? SDL_Rect{a0, c0, a1 - a0, c1 - c0} : SDL_Rect{c0, a0, c1 - c0, a1 - a0};
}
}  // namespace

SDL_Rect TextureNative::opaqueRect(const SDL_Rect& from) {
    // Sides are at most kMaxSide, below 2^16.
    const std::uint64_t key = static_cast<std::uint64_t>(static_cast<Uint16>(from.x)) << 48 |
                              static_cast<std::uint64_t>(static_cast<Uint16>(from.y)) << 32 |
                              static_cast<std::uint64_t>(static_cast<Uint16>(from.w)) << 16 | static_cast<Uint16>(from.h);
    if (const auto known = _opaque.find(key); known != _opaque.end()) return known->second;
    SDL_Rect found{from.x, from.y, 0, 0};
    // For an even width the middle is the texel right of the centre: x = 10 and w = 4 give 12.
    const int x = from.x + from.w / 2, y = from.y + from.h / 2;
    if (from.w > 0 && from.h > 0 && surface->format->Amask != 0 && opaqueAt(surface, x, y)) {
        const SDL_Rect byRow = crossFrom(surface, from, x, y, true), byColumn = crossFrom(surface, from, x, y, false);
        // The larger area wins and a tie keeps the row's cross: 40 × 3 = 120 loses to 8 × 20 =
        // 160.
        found = byRow.w * byRow.h >= byColumn.w * byColumn.h ? byRow : byColumn;
    }
    // Empty results are stored too, so a piece without an opaque middle is not examined again.
    _opaque.emplace(key, found);
    return found;
}

// Only the pointers are cleared, since the textures are freed along with the renderer. The
// surfaces stay, so textureFor can upload to another renderer later.
void TextureNative::forgetRenderer(SDL_Renderer* renderer) {
    std::lock_guard<std::mutex> lock(g_nativesMutex);
    for (TextureNative* native : natives()) {
        if (native->owner != renderer) continue;
        native->texture = nullptr;
        native->owner = nullptr;
    }
}

// ARGB8888 is the format SDL's software blitters have fast alpha paths for.
static TextureNative* nativeFromSurface(SDL_Surface* loaded) {
    // Takes ownership of `loaded` and frees it on every path; null passes through, so a decoder's
    // result can be handed over unchecked.
    if (!loaded) return nullptr;
    if (loaded->w > Texture2D::kMaxSide || loaded->h > Texture2D::kMaxSide) {
        log("Texture2D: picture of %d x %d pixels refused (at most %d a side)", loaded->w, loaded->h, Texture2D::kMaxSide);
        SDL_FreeSurface(loaded);
        return nullptr;
    }
    // The conversion makes a new surface, so the loaded one is freed whether or not it succeeded.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    auto* native = new TextureNative();
    native->surface = rgba;
    return native;
}

// From here on the texture owns the native and deletes it in its destructor.
bool Texture2D::initWithNative(TextureNative* native) {
    if (!native) return false;
    _native = native;
    _width = native->surface->w;
    _height = native->surface->h;
    return true;
}

Texture2D::~Texture2D() { delete _native; }

Texture2D* Texture2D::createWithFile(const std::string& filename) {
    std::string path = FileUtils::getInstance().fullPathForFilename(filename);
    if (path.empty()) {
        log("Texture2D: picture \"%s\" not found", filename.c_str());
        return nullptr;
    }
    Data bytes = FileUtils::getInstance().getDataFromFile(path);
    Texture2D* texture = createWithImageData(bytes);
    if (!texture) {
        log("Texture2D: cannot decode \"%s\"", path.c_str());
        return nullptr;
    }
    // Keeps the resolved path, not the name that was asked for.
    texture->_path = path;
    return texture;
}

Texture2D* Texture2D::createWithImageData(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return nullptr;
    if (pngClaimsTooMuch(bytes)) {
        log("Texture2D: picture larger than %d pixels a side refused", kMaxSide);
        return nullptr;
    }
    // SDL reads straight from `bytes` without copying, so they must outlive the decoding. The 1
    // passed to IMG_Load_RW makes it close `rw`, also on failure.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    TextureNative* native = nativeFromSurface(rw ? IMG_Load_RW(rw, 1) : nullptr);
    if (!native) {
        log("Texture2D: undecodable picture data (%s)", IMG_GetError());
        return nullptr;
    }
    auto* t = new Texture2D();
    return finishCreate(t, t->initWithNative(native));
}

// Expects tightly packed rows of width · 4 bytes, in the order red, green, blue, alpha.
Texture2D* Texture2D::createWithRGBA(const std::uint8_t* pixels, int width, int height) {
    if (!pixels || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    // The surface's pitch may be wider than a packed row, so one copy of the whole block could
    // shift the rows.
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch, pixels + y * width * 4,
                    static_cast<std::size_t>(width) * 4);
    TextureNative* native = nativeFromSurface(s);
    if (!native) return nullptr;
    auto* t = new Texture2D();
    return finishCreate(t, t->initWithNative(native));
}

bool Texture2D::holdsRect(const Rect& px, bool rotated) const {
    // A rotated piece lies in the picture with its sides swapped: a size of 20 × 50 takes up 50 ×
    // 20 texels, so at x = 50 it just fits a picture 100 wide.
    const float w = rotated ? px.size.height : px.size.width, h = rotated ? px.size.width : px.size.height;
    const float values[4] = {px.origin.x, px.origin.y, w, h};
    for (float v : values)
        if (!std::isfinite(v) || v < 0) return false;
    return px.origin.x + w <= static_cast<float>(_width) && px.origin.y + h <= static_cast<float>(_height);
}

// Pixels divided by the content scale factor: 200 pixels at a factor of 2 give 100. The factor is
// read on each call, so the result follows its changes.
Size Texture2D::getContentSize() const {
    float f = Director::getInstance()->getContentScaleFactor();
    return Size(_width / f, _height / f);
}

Color4B Texture2D::getPixel(int x, int y) const {
    // Positions outside the picture read as transparent instead of touching memory beyond the
    // surface.
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color4B::TRANSPARENT;
    const SDL_Surface* s = _native->surface;
    Uint32 v = *reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4);
    Color4B c;
    SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

}  // namespace eng
