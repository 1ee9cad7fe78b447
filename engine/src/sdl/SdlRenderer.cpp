// Drawing: axis-aligned pieces go through SDL_RenderCopyEx (fast in the
// software renderer); rotated or skewed ones through SDL_RenderGeometry from
// their world transform, so any transform is drawn exactly. Into a surface
// (headless, or a window composed in software), pieces
// (plain, scaled, tinted, faded or additive; upright or turned) and particle
// quads are blended straight into the target surface instead; our blends cut
// by a clip give exactly the pixels of the whole piece, SDL's do not, which
// the frame damage needs to know.
#include "SdlRenderer.h"

#include "SoftwareBlit.h"

#include <algorithm>
#include <cmath>

#include "TextureNative.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Texture2D.h"

namespace eng {

// The target decides the path for the renderer's whole life: null means a GPU frame drawn whole
// through SDL, a surface means the blends write its pixels directly and frames are redrawn only
// where they differ. The renderer is still needed with a surface, for pieces the blends turn down.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target) : _renderer(renderer), _target(target) {}

// Both the noted pieces and the kept still pixels describe the old surface. Without forgetting
// them, the next frame would skip areas that the new surface has never been given.
void SdlRenderer::setTarget(SDL_Renderer* renderer, SDL_Surface* target) {
    _renderer = renderer;
    _target = target;
    _damage.forget();
    _still.forget();
}

namespace {
// Pixel coordinates beyond this are no picture anyone sees, and would overflow int.
constexpr float kPixelLimit = 1 << 24;

// Pieces narrower than this many pixels either way cover nothing.
constexpr int kCoverSide = 48;

// NaN and infinities fail here, so later casts to int stay defined. The limit itself, 16777216, is
// already refused.
bool usable(float v) { return std::isfinite(v) && std::fabs(v) < kPixelLimit; }

// The scale and skew terms are checked as well as the offsets, since the blends later invert and
// multiply the matrix.
bool usable(const AffineTransform& t) {
    return usable(t.a) && usable(t.b) && usable(t.c) && usable(t.d) && usable(t.tx) && usable(t.ty);
}
}  // namespace

// Logs the first refusal only, as a broken node would otherwise write a line every frame. It
// returns nothing, so a draw method can leave with "return refuse(...)".
void SdlRenderer::refuse(const char* what) {
    if (_refusalLogged) return;
    _refusalLogged = true;
    log("QOERROR::SdlRenderer: draw refused, %s (further refusals are not logged)", what);
}

// Fractions are cut off, not rounded. Measuring and painting both take the texels from here, so
// the noted cover and the painted piece speak of the same ones.
static SDL_Rect sourcePixels(const Rect& src) {
    return SDL_Rect{static_cast<int>(src.origin.x), static_cast<int>(src.origin.y), static_cast<int>(src.size.width),
                    static_cast<int>(src.size.height)};
}

// Only additive is told apart; BlendMode::None would come out as ordinary alpha, so the callers
// turn it away before they get here.
static softblit::Modulation modulation(const Color4B& color, BlendMode blend) {
    return softblit::Modulation{color.r, color.g, color.b, color.a, blend == BlendMode::Additive};
}

// Blends an upright piece into the target surface, or answers false to leave it to
// SDL_RenderCopyEx. It expects dst to have a positive size, which paintTexture checks first.
// Mirrored pieces are left to SDL, as drawTexture assumes when it notes whether a piece clips
// exactly.
bool SdlRenderer::blitDirect(TextureNative* native, const SDL_Rect& src, const SDL_Rect& dst, const Color4B& color,
                             BlendMode blend, int flip) {
    // Our own blend is several times faster than the renderer's per-pixel one.
    if (!_target || flip != SDL_FLIP_NONE || blend == BlendMode::None) return false;
    // SDL queues its commands, while our blends write at once. Without the flush, a piece queued
    // earlier would land on top of this one.
    SDL_RenderFlush(_renderer);  // earlier renderer commands land first
    // White at full alpha and the same size needs neither tint nor stretching, so the plainest
    // blend does.
    if (blend == BlendMode::Alpha && color == Color4B::WHITE && dst.w == src.w && dst.h == src.h) {
        softblit::blend(native->surface, src, _target, dst.x, dst.y, clip());
        return true;
    }
    const softblit::Modulation mod = modulation(color, blend);
    // A piece stretched to the same size frame after frame (a button above the bubbles) is stretched once.
    if (!_pieceCopyKnown) {
        // drawTexture clears this flag once per call, and later areas of the same call reuse the
        // answer. Asking anew for each area would make a piece that spans two areas look like one
        // already asked for, and stretch a copy for a size seen just once.
        _pieceCopyKnown = true;
        const bool stretched = dst.w != src.w || dst.h != src.h;
        // find needs a source inside the surface. When holds says otherwise the copy stays null
        // and blendScaled gets the piece.
        _pieceCopy = stretched && softblit::holds(native->surface, src) ? _copies.find(*native, src, dst.w, dst.h) : nullptr;
    }
    // The pointer stays good for all areas of the call: making room drops only copies that neither
    // this frame nor the last one used, and the sweep in endFrame runs after the redraw.
    if (const ScaledCopies::Copy* copy = _pieceCopy) {
        softblit::blendCopy(copy->pixels.data(), copy->w, copy->h, copy->rows.data(), _target, dst.x, dst.y, clip(), mod);
        return true;
    }
    return softblit::blendScaled(native->surface, src, _target, dst, clip(), mod);
}

// toSource maps frame pixels to texels counted from the corner of from. Cutting from down to its
// visible part moves that corner, so the offsets move by the same amount: with from.x 10 and
// visible texels starting at 14, 4 is taken off the x offset, and what was texel 4 becomes texel 0
// of the part.
void SdlRenderer::blendVisiblePart(TextureNative* native, const SDL_Rect& from, const float toSource[6], const SDL_Rect& box,
                                   const softblit::Modulation& mod) {
    // Clear texels change nothing: the copy shrinks to the picture's visible part. Only
    // particles ask (small pictures, found once): a sprite's sheet would be scanned whole.
    const SDL_Rect& visible = native->visibleRect();
    SDL_Rect part;
    if (!SDL_IntersectRect(&from, &visible, &part)) return;
    const float m[6] = {toSource[0], toSource[1], toSource[2], toSource[3],
                        toSource[4] - static_cast<float>(part.x - from.x), toSource[5] - static_cast<float>(part.y - from.y)};
    softblit::blendAffine(native->surface, part, _target, m, box, clip(), mod);
}

// Blends a turned or skewed piece by walking frame pixels and looking up each one's texel, which
// needs the inverse of the way the piece is placed. False leaves the piece to SDL's triangles;
// true means it is dealt with, even if nothing showed.
bool SdlRenderer::blitTransformed(TextureNative* native, const Rect& src, const Rect& quad, const AffineTransform& t,
                                  const Color4B& color, BlendMode blend) {
    // The quad's width and height are divisors below, so an empty quad must leave here.
    if (!_target || blend == BlendMode::None || quad.size.width == 0 || quad.size.height == 0) return false;
    // node units → frame pixels, and node units → texels of the source rectangle (rows down)
    AffineTransform toPixels = t.concat(AffineTransform{_scale, 0, 0, -_scale, -_originX * _scale, _frameH + _originY * _scale});
    float su = src.size.width / quad.size.width, sv = src.size.height / quad.size.height;
    // Moves the quad's left edge to texel 0 and its top to row 0. A quad 50 wide from x = -25 over
    // 100 texels has su = 2: x = -25 gives -50 + 50 = 0, and x = 25 gives 100. With height 40 from
    // y = 0 over 80 rows, y = 40 gives row 0 and y = 0 gives row 80.
    AffineTransform toTexels{su, 0, 0, -sv, -quad.origin.x * su, quad.getMaxY() * sv};
    // A zero determinant has no inverse. Answering true keeps SDL from trying the same flattened
    // piece.
    if (toPixels.a * toPixels.d - toPixels.b * toPixels.c == 0) return true;  // flattened: nothing shows
    // Read left to right: frame pixel back to node units, then node units to texel.
    AffineTransform m = toPixels.invert().concat(toTexels);
    Rect box = toPixels.apply(quad);
    // Both edges are rounded outwards before the width is taken: 10.3 to 20.2 gives x = 10 and
    // width 21 - 10 = 11, so partly touched pixels at both ends are included.
    SDL_Rect pixels{static_cast<int>(std::floor(box.getMinX())), static_cast<int>(std::floor(box.getMinY())),
                    static_cast<int>(std::ceil(box.getMaxX())) - static_cast<int>(std::floor(box.getMinX())),
                    static_cast<int>(std::ceil(box.getMaxY())) - static_cast<int>(std::floor(box.getMinY()))};
    SDL_Rect from{static_cast<int>(src.origin.x), static_cast<int>(src.origin.y), static_cast<int>(src.size.width),
                  static_cast<int>(src.size.height)};
    SDL_RenderFlush(_renderer);
    const float coefficients[6] = {m.a, m.b, m.c, m.d, m.tx, m.ty};
    softblit::blendAffine(native->surface, from, _target, coefficients, pixels, clip(), modulation(color, blend));
    return true;
}

// Decides whether a particle quad is one our blends can draw. They take a single colour for the
// whole quad, so differing corner colours mean no. Texture coordinates run from 0 to 1 and become
// texels by the surface's size. Measuring and painting both ask here, so a quad noted by its
// whole-pixel placement is also painted by it.
bool SdlRenderer::placeOwnQuad(TextureNative* native, const Vertex* v, const SDL_FPoint* p, softblit::QuadPlacement& q) {
    const float tw = static_cast<float>(native->surface->w), th = static_cast<float>(native->surface->h);
    SDL_FPoint t[4];
    for (int i = 0; i < 4; ++i) {
        if (v[i].color != v[0].color) return false;
        t[i] = SDL_FPoint{v[i].texCoord.x * tw, v[i].texCoord.y * th};
    }
    return softblit::placeQuad(native->surface, t, p, q);
}

// Draws one particle quad in the current area. The placement and its stretched copy are worked out
// in the first area that reaches the quad and kept in placed for the others, so the copy is asked
// for once per call. False hands the quad to SDL's geometry.
bool SdlRenderer::blitQuad(TextureNative* native, const Vertex* v, const SDL_FPoint* p, BlendMode blend, PlacedQuad& placed) {
    const softblit::QuadPlacement& q = placed.q;
    if (!placed.known) {
        placed.known = true;
        placed.ours = placeOwnQuad(native, v, p, placed.q);
        // A particle grows through whole-pixel sizes slowly: each size is stretched once.
        if (placed.ours && !q.flat && q.upright && q.to.w > 0 && q.to.h > 0 && (q.to.w != q.from.w || q.to.h != q.from.h))
            placed.copy = _copies.find(*native, q.from, q.to.w, q.to.h);
    }
    if (!placed.ours) return false;
    // A flat quad shows nothing, but it is reported as done so that SDL does not draw it.
    if (q.flat) return true;
    const SDL_Rect c = clip();
    SDL_RenderFlush(_renderer);
    const softblit::Modulation mod = modulation(v[0].color, blend);
    if (!q.upright)
        blendVisiblePart(native, q.from, q.toSource, q.box, mod);
    else if (placed.copy)
        softblit::blendCopy(placed.copy->pixels.data(), placed.copy->w, placed.copy->h, placed.copy->rows.data(), _target,
                            q.to.x, q.to.y, c, mod);
    else if (q.to.w > 0 && q.to.h > 0)
        softblit::blendScaled(native->surface, q.from, _target, q.to, c, mod);
    // An upright quad rounded to no width or height also ends here with nothing drawn.
    return true;
}

float SdlRenderer::getPixelScale() const { return _scale; }

// True when every six indices are two triangles over the next four vertices, so the second quad
// must read 4, 5, 6, 4, 6, 7. The counts must match too: 12 indices need exactly 8 vertices, so no
// vertex is left out or shared between quads.
bool SdlRenderer::isQuadList(const std::vector<int>& indices, std::size_t vertexCount) {
    if (indices.size() % 6 != 0 || indices.size() / 6 * 4 != vertexCount) return false;
    for (std::size_t q = 0; q * 6 < indices.size(); ++q) {
        const int b = static_cast<int>(q * 4);
        const int* i = indices.data() + q * 6;
        if (i[0] != b || i[1] != b + 1 || i[2] != b + 2 || i[3] != b || i[4] != b + 2 || i[5] != b + 3) return false;
    }
    return true;
}

// Design units grow upwards, frame rows downwards. With a frame 720 high, scale 2 and origin 0, y
// = 100 lands at 720 - 200 = 520.
SDL_FPoint SdlRenderer::toPixels(const Vec2& p) const {
    return SDL_FPoint{(p.x - _originX) * _scale, _frameH - (p.y - _originY) * _scale};
}

// The order is bottom-left, bottom-right, top-right, top-left. uprightRect and paintSolid rely on
// 0 and 2 being opposite corners, and paintTexture pairs its texture corners in the same order.
void SdlRenderer::cornersInPixels(const Rect& quad, const AffineTransform& t, SDL_FPoint out[4]) const {
    const Vec2 corners[4] = {quad.origin, Vec2(quad.getMaxX(), quad.getMinY()), Vec2(quad.getMaxX(), quad.getMaxY()),
                             Vec2(quad.getMinX(), quad.getMaxY())};
    for (int i = 0; i < 4; ++i) out[i] = toPixels(t.apply(corners[i]));
}

// The clips are cleared on both sides of the visit, so a scissor left pushed by one visit cannot
// cut the next. applyClip comes before the nodes draw because _frameClip may have changed since
// the last visit.
void SdlRenderer::visitTree(Node* root) {
    _clips.clear();
    applyClip();
    if (root) root->visit(this, AffineTransform::IDENTITY, false);
    _clips.clear();
}

// With a target surface the tree is visited twice: first to note the pieces, then, if anything
// differs, to paint the areas that came out of it. Draw calls are matched between the visits by
// their number, so a node must issue the same calls in the same order both times. Without a target
// there is one visit, which paints everything.
void SdlRenderer::drawFrame(Node* root) {
    Director* d = Director::getInstance();
    _scale = d->getFrameScale();
    _originX = d->getVisibleOrigin().x;
    _originY = d->getVisibleOrigin().y;
    _frameH = d->getFrameSize().height;
    if (!_target) {
        // A GPU frame starts from nothing: drawn whole, every time.
        _frameClip = SDL_Rect{0, 0, 0, 0};
        SDL_GetRendererOutputSize(_renderer, &_frameClip.w, &_frameClip.h);
        // With the whole output as the only area, the draw methods need no separate loop for the
        // GPU.
        _drawnAreas.assign(1, _frameClip);
        _redrawing = _drawnAreas;
        _plan = StillPixels::Plan{};
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
        visitTree(root);
        SDL_RenderFlush(_renderer);
        return;
    }
    const float mapping[4] = {_scale, _originX, _originY, _frameH};
    // Most fingerprints hold node units, not pixels. A new scale, origin or frame height moves the
    // pixels while those fingerprints stay equal, so the last frame has to count as unknown.
    if (!std::equal(mapping, mapping + 4, _measuredMapping)) {
        _damage.forget();
        _still.forget();
    }
    std::copy(mapping, mapping + 4, _measuredMapping);
    const SDL_Rect whole{0, 0, _target->w, _target->h};
    // Measuring clips to the whole target, so fingerprints do not depend on which areas get
    // redrawn later.
    _frameClip = whole;
    _measuring = true;
    _calls = 0;
    _damage.begin();
    visitTree(root);
    _measuring = false;
    // This runs even when the frame is to be drawn whole, since it also makes these pieces the
    // last frame's. Drawing by areas can then resume with the right frame to compare against.
    const std::vector<SDL_Rect>& areas = _damage.finish(whole);
    if (_drawing == FrameDrawing::Whole) {
        _drawnAreas.assign(1, whole);
        _still.forget();
        _plan = StillPixels::Plan{_drawnAreas};
    } else {
        _plan = _still.plan(_damage, _calls, areas, whole);
        _drawnAreas = _plan.whole ? _plan.fresh : areas;
    }
    // No areas means the frame equals the last one, and the surface already shows it.
    if (!_drawnAreas.empty()) redraw(root, _drawnAreas);
    // Called also when nothing was redrawn, because the age of a copy is counted in frames.
    _copies.endFrame();
    if (_drawing == FrameDrawing::Checked && !(_drawnAreas.size() == 1 && SDL_RectEquals(&_drawnAreas[0], &whole))) {
        // If the duplicate cannot be made the check is skipped; SDL_FreeSurface accepts null.
        SDL_Surface* partial = SDL_DuplicateSurface(_target);
        if (partial) checkAgainstWhole(root, partial);
        SDL_FreeSurface(partial);
    }
}

// Paints the planned areas with a second visit. areas must not be empty, as its first one becomes
// the starting clip. Calls before the plan's reuseUntil paint only its fresh areas; beginCall
// widens that to all areas from there on.
void SdlRenderer::redraw(Node* root, const std::vector<SDL_Rect>& areas) {
    _allAreas = areas;
    _redrawing = _plan.fresh;
    // Pieces blend over what lies below, so last frame's pixels must go first or they would shine
    // through. Black matches the clear of a GPU frame.
    SDL_FillRects(_target, _redrawing.data(), static_cast<int>(_redrawing.size()), SDL_MapRGB(_target->format, 0, 0, 0));
    if (_plan.reuseUntil != StillPixels::kNever) _still.restore(_target);
    _frameClip = areas.front();
    _calls = 0;
    visitTree(root);
    // beginCall looks before each call, so it never sees the final count. With 5 calls it compares
    // 0 to 4, and a keepAt of 5, everything in the frame, is only met here.
    if (_calls == _plan.keepAt) keepStill();
    SDL_RenderFlush(_renderer);
    _frameClip = SDL_Rect{0, 0, _target->w, _target->h};
}

// Draws the same frame again whole and compares it with the copy of the partial one. The target is
// left holding the whole drawing. _drawnAreas is not touched, so the log can still tell which
// areas were redrawn.
void SdlRenderer::checkAgainstWhole(Node* root, const SDL_Surface* partial) {
    const std::vector<SDL_Rect> whole{SDL_Rect{0, 0, _target->w, _target->h}};
    // redraw takes its first areas from the plan and not from its argument, so the plan has to be
    // replaced as well.
    _plan = StillPixels::Plan{whole};
    redraw(root, whole);
    for (int y = 0; y < _target->h; ++y) {
        // Rows are stepped in bytes by each surface's own pitch, which may be larger than the
        // width in pixels.
        const auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(partial->pixels) + y * partial->pitch);
        const auto* b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(_target->pixels) + y * _target->pitch);
        for (int x = 0; x < _target->w; ++x) {
            // The top byte is left out of the comparison; only the lower 24 bits of each pixel
            // count.
            if (((a[x] ^ b[x]) & 0xffffff) == 0) continue;
            // One difference settles a frame, and only the first five such frames are logged,
            // though all are counted.
            if (++_framesThatDiffered <= 5) {
                const Rect changed = getLastDrawnPixels();
                log("QOERROR::SdlRenderer: a frame redrawn where it changed (%zu areas within %g,%g %gx%g) differs from "
                    "the whole frame first at pixel %d,%d",
                    _drawnAreas.size(), changed.origin.x, changed.origin.y, changed.size.width, changed.size.height, x, y);
            }
            return;
        }
    }
}

// One rectangle around all redrawn areas, rows counted from the top. It may include pixels between
// areas that were not redrawn; it is empty when the frame changed nothing.
Rect SdlRenderer::getLastDrawnPixels() const {
    if (_drawnAreas.empty()) return Rect();
    SDL_Rect all = _drawnAreas.front();
    for (const SDL_Rect& area : _drawnAreas) SDL_UnionRect(&all, &area, &all);
    return Rect(static_cast<float>(all.x), static_cast<float>(all.y), static_cast<float>(all.w), static_cast<float>(all.h));
}

// Needs at least one point. For x from 10.2 to 20.7 the left is 10 - 1 = 9 and the right 21 + 1 =
// 22, so the width is 13.
SDL_Rect SdlRenderer::boxAround(const SDL_FPoint* points, int count) {
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (int i = 1; i < count; ++i) {
        x0 = std::min(x0, points[i].x), x1 = std::max(x1, points[i].x);
        y0 = std::min(y0, points[i].y), y1 = std::max(y1, points[i].y);
    }
    // A pixel of margin: rounding never lets a piece reach past its box.
    const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
    return SDL_Rect{left, top, static_cast<int>(std::ceil(x1)) + 1 - left, static_cast<int>(std::ceil(y1)) + 1 - top};
}

// Makes area the current clip if box reaches into it; false means the caller skips the area. The
// clip is set only when the area changes, so a run of pieces in one area costs no further clip
// commands.
bool SdlRenderer::enterArea(const SDL_Rect& area, const SDL_Rect& box) {
    if (!_target) return true;  // a GPU frame is one area, the whole
    if (!overlap(box, area)) return false;
    if (!SDL_RectEquals(&_frameClip, &area)) {
        _frameClip = area;
        applyClip();
    }
    return true;
}

// The box is worked out only while measuring, as && stops before it otherwise.
bool SdlRenderer::noted(Fingerprint& fingerprint, const SDL_FPoint* points, int count, bool clipsExactly,
                        const SDL_Rect& cover, bool hideable) {
    return _measuring && notedBox(fingerprint, boxAround(points, count), clipsExactly, cover, hideable);
}

// The clip is part of the fingerprint, because the same draw under another scissor gives other
// pixels. beginCall must have run already: it has counted this call, so _calls - 1 is its number
// from 0. A piece clipped away is not noted, yet the answer is still true, meaning that the frame
// is being measured.
bool SdlRenderer::notedBox(Fingerprint& fingerprint, const SDL_Rect& box, bool clipsExactly, const SDL_Rect& cover,
                           bool hideable) {
    if (!_measuring) return false;
    const SDL_Rect c = clip();
    fingerprint.add(c);
    SDL_Rect cut;
    if (SDL_IntersectRect(&box, &c, &cut)) _damage.add(fingerprint.value(), cut, clipsExactly, _calls - 1, cover, hideable);
    return true;
}

SDL_Rect SdlRenderer::uprightRect(const SDL_FPoint* pixels, int& flip) {
    // Opposite corners of the quad; a negative extent is a mirror.
    SDL_FPoint p0 = pixels[0], p1 = pixels[2];
    flip = SDL_FLIP_NONE;
    if (p1.x < p0.x) { std::swap(p0.x, p1.x); flip |= SDL_FLIP_HORIZONTAL; }
    // Rows grow downwards, so an unmirrored top-right corner has the smaller y.
    if (p1.y > p0.y) { std::swap(p0.y, p1.y); flip |= SDL_FLIP_VERTICAL; }
    // Edges are rounded, not origin and size apart: neighbours (nine-slice pieces)
    // then share their edge pixels and never leave a seam; text lands on whole pixels.
    const int x0 = static_cast<int>(std::lround(p0.x)), x1 = static_cast<int>(std::lround(p1.x));
    const int top = static_cast<int>(std::lround(p1.y)), bottom = static_cast<int>(std::lround(p0.y));
    return SDL_Rect{x0, top, x1 - x0, bottom - top};
}

// Finds the frame pixels that the picture's opaque texels surely fill, cut to the clip, since
// nothing is covered outside it. It may answer too little but must not answer too much: a cover
// drops particles below it from the comparison, and a wrong one would leave changed pixels
// undrawn.
SDL_Rect SdlRenderer::opaquePart(TextureNative* native, const SDL_Rect& src, const SDL_Rect& dst) {
    const SDL_Rect o = native->opaqueRect(src);
    if (o.w <= 0 || o.h <= 0 || dst.w <= 0 || dst.h <= 0) return SDL_Rect{0, 0, 0, 0};
    SDL_Rect part;
    if (dst.w == src.w && dst.h == src.h) {
        part = SDL_Rect{dst.x + o.x - src.x, dst.y + o.y - src.y, o.w, o.h};
    } else {
        // Nearest texels of a stretched copy: a pixel of margin keeps every pixel's texel inside.
        auto edges = [](int o0, int o1, int from0, int fromW, int to0, int toW, int& lo, int& hi) {
            // The products are 64-bit, as texels times pixels can pass an int. For opaque texels 2
            // to 8 of 10, stretched to 100 pixels from 0, a = 200 and b = 800: lo = 20 + 1 = 21
            // and hi = 80 - 1 = 79.
            const std::int64_t a = static_cast<std::int64_t>(o0 - from0) * toW, b = static_cast<std::int64_t>(o1 - from0) * toW;
            lo = to0 + static_cast<int>((a + fromW - 1) / fromW) + 1;
            hi = to0 + static_cast<int>(b / fromW) - 1;
        };
        int x0, x1, y0, y1;
        edges(o.x, o.x + o.w, src.x, src.w, dst.x, dst.w, x0, x1);
        edges(o.y, o.y + o.h, src.y, src.h, dst.y, dst.h, y0, y1);
        // On a small opaque part the margins can meet, and then nothing is covered.
        if (x1 <= x0 || y1 <= y0) return SDL_Rect{0, 0, 0, 0};
        part = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
    }
    const SDL_Rect c = clip();
    SDL_Rect cut;
    return SDL_IntersectRect(&part, &c, &cut) ? cut : SDL_Rect{0, 0, 0, 0};
}

// Each draw method calls this once, after its refusals and before it notes or paints, so a refused
// draw takes no number in either visit.
void SdlRenderer::beginCall() {
    if (!_measuring) {
        // The check comes before the count goes up, so call number reuseUntil is itself the first
        // to paint in all areas, and pixels kept at keepAt hold just the calls before it.
        if (_calls == _plan.reuseUntil) _redrawing = _allAreas;
        if (_calls == _plan.keepAt) keepStill();
    }
    ++_calls;
}

void SdlRenderer::keepStill() {
    SDL_RenderFlush(_renderer);  // what SDL still has queued lands first
    _still.keep(_target);
}

static SDL_BlendMode sdlBlend(BlendMode blend) {
    switch (blend) {
        case BlendMode::Additive: return SDL_BLENDMODE_ADD;
        case BlendMode::None: return SDL_BLENDMODE_NONE;
        case BlendMode::Alpha: break;
    }
    return SDL_BLENDMODE_BLEND;
}

// Notes the piece while measuring and paints it area by area otherwise. All refusals come before
// beginCall and depend only on the arguments, so both visits number the calls alike.
void SdlRenderer::drawTexture(Texture2D* texture, const Rect& src, bool rotated, const Rect& quad,
                              const AffineTransform& t, const Color4B& color, BlendMode blend) {
    if (!texture || color.a == 0) return;
    // Our blends read texels straight from the surface, so a rectangle that leaves the picture has
    // to stop here.
    if (!texture->holdsRect(src, rotated))
        return refuse("source rectangle outside its texture");
    SDL_FPoint pixels[4];
    cornersInPixels(quad, t, pixels);
    bool finite = usable(t);
    // A usable transform is not enough: a large quad or the frame scale can still push a corner
    // out of range.
    for (const SDL_FPoint& p : pixels) finite = finite && usable(p.x) && usable(p.y);
    if (!finite) return refuse("geometry not finite or out of range");
    beginCall();
    if (_measuring) {
        // Mirrored or unblended pieces and turned atlas frames are SDL's to draw.
        const bool upright = t.isAxisAligned() && !rotated;
        const bool mirrored = upright && (pixels[2].x < pixels[0].x || pixels[2].y > pixels[0].y);
        Fingerprint f;
        // The leading number keeps kinds of piece apart, so a texture and a fill with like values
        // do not start from the same bytes. The picture is known by its serial, which is never
        // used again, unlike an address.
        f.add(std::uint8_t{1}).add(texture->getNative()->serial).add(src).add(rotated).add(quad).add(t).add(color).add(blend);
        // Opaque texels drawn at full strength replace what lay below (our blend, not SDL's).
        SDL_Rect cover{0, 0, 0, 0};
        if (_damage.wantsCovers() && upright && !mirrored && blend == BlendMode::Alpha && color.a == 255 &&
            std::fabs(pixels[2].x - pixels[0].x) >= kCoverSide && std::fabs(pixels[2].y - pixels[0].y) >= kCoverSide) {
            int flip;
            // The same rounding as in paintTexture, so the cover lies on the pixels that are
            // really painted.
            const SDL_Rect dst = uprightRect(pixels, flip);
            // Small pieces (letters, icons) hide too little to be worth the look-up.
            if (dst.w >= kCoverSide && dst.h >= kCoverSide) cover = opaquePart(texture->getNative(), sourcePixels(src), dst);
        }
        // Turned pieces count as cut exactly too, since blitTransformed draws them; what is left
        // out is what falls through to SDL.
        noted(f, pixels, 4, !rotated && !mirrored && blend != BlendMode::None, cover);
        return;
    }
    const SDL_Rect box = boxAround(pixels, 4);
    _pieceCopyKnown = false;
    for (const SDL_Rect& area : _redrawing)
        if (enterArea(area, box)) paintTexture(texture, src, rotated, quad, t, pixels, color, blend);
}

// Paints one piece within the current clip by the first way that takes it: our upright blend,
// SDL's copy, our turned blend, and last SDL's triangles. The ways our blends take must match what
// drawTexture noted as clipping exactly.
void SdlRenderer::paintTexture(Texture2D* texture, const Rect& src, bool rotated, const Rect& quad,
                               const AffineTransform& t, const SDL_FPoint* pixels, const Color4B& color,
                               BlendMode blend) {
    SDL_Texture* tex = texture->getNative()->textureFor(_renderer);
    if (!tex) return;
    SDL_SetTextureColorMod(tex, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(tex, color.a);
    SDL_SetTextureBlendMode(tex, sdlBlend(blend));

    if (t.isAxisAligned() && !rotated) {
        int flip;
        const SDL_Rect dst = uprightRect(pixels, flip);
        // Rounding can leave nothing: edges at 10.1 and 10.4 both become 10.
        if (dst.w <= 0 || dst.h <= 0) return;
        const SDL_Rect s = sourcePixels(src);
        if (blitDirect(texture->getNative(), s, dst, color, blend, flip)) return;
        SDL_RenderCopyEx(_renderer, tex, &s, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }

    if (!rotated && blitTransformed(texture->getNative(), src, quad, t, color, blend)) return;

    float tw = static_cast<float>(texture->getPixelsWide()), th = static_cast<float>(texture->getPixelsHigh());
    // Texture corners (u right, v down) for the quad's bottom-left, bottom-right, top-right, top-left.
    float u0 = src.origin.x / tw, v0 = src.origin.y / th;
    // src has the picture's upright size, but a turned frame is stored on its side: a 30 by 50
    // picture takes 50 texels across and 30 down, so width and height change places.
    float uw = (rotated ? src.size.height : src.size.width) / tw;
    float vh = (rotated ? src.size.width : src.size.height) / th;
    SDL_FPoint uv[4];
    if (!rotated) {
        uv[0] = {u0, v0 + vh};
        uv[1] = {u0 + uw, v0 + vh};
        uv[2] = {u0 + uw, v0};
        uv[3] = {u0, v0};
    } else {
        // Stored turned 90° clockwise: the picture's bottom-left is the rect's top-left.
        uv[0] = {u0, v0};
        uv[1] = {u0, v0 + vh};
        uv[2] = {u0 + uw, v0 + vh};
        uv[3] = {u0 + uw, v0};
    }
    // Four triangles around the centre: SDL's software path mistakes a
    // two-triangle quad for a plain rectangle and drops its rotation.
    SDL_Vertex v[5];
    // The software renderer ignores texture mods on geometry, so the vertices carry
    // the tint and the mods stay neutral (no backend then tints twice).
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_Color c{color.r, color.g, color.b, color.a};
    for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{pixels[i], c, uv[i]};
    // The centre takes the midpoint of two opposite texture corners. The mapping is affine, so
    // this is the texel that belongs there and the split into four leaves no visible crease.
    v[4] = SDL_Vertex{toPixels(t.apply(Vec2(quad.getMidX(), quad.getMidY()))), c,
                      SDL_FPoint{(uv[0].x + uv[2].x) / 2, (uv[0].y + uv[2].y) / 2}};
    static const int indices[12] = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
    SDL_RenderGeometry(_renderer, tex, v, 5, indices, 12);
}

void SdlRenderer::drawSolid(const Rect& quad, const AffineTransform& t, const Color4B& color) {
    if (color.a == 0) return;
    SDL_FPoint pixels[4];
    cornersInPixels(quad, t, pixels);
    beginCall();
    if (_measuring) {
        Fingerprint f;
        f.add(std::uint8_t{2}).add(quad).add(t).add(color);
        noted(f, pixels, 4, t.isAxisAligned());  // a fill clips exactly; SDL's triangles need not
        return;
    }
    const SDL_Rect box = boxAround(pixels, 4);
    for (const SDL_Rect& area : _redrawing)
        if (enterArea(area, box)) paintSolid(t, pixels, color);
}

void SdlRenderer::paintSolid(const AffineTransform& t, const SDL_FPoint* pixels, const Color4B& color) {
    // At full alpha blending would give the colour itself, so it is replaced without reading what
    // lies below.
    SDL_SetRenderDrawBlendMode(_renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    if (t.isAxisAligned()) {
        const SDL_FPoint p0 = pixels[0], p1 = pixels[2];
        // A mirrored transform swaps the corners; min and fabs keep the extents positive.
        SDL_FRect r{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
        SDL_RenderFillRectF(_renderer, &r);
        return;
    }
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{pixels[i], SDL_Color{color.r, color.g, color.b, color.a}, SDL_FPoint{0, 0}};
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, nullptr, v, 4, indices, 6);
}

// Checks every vertex and index before the call is counted, so a bad list draws nothing at all
// instead of a part. Then each quad of a particle list is noted as its own piece, or the list is
// painted area by area.
void SdlRenderer::drawTriangles(Texture2D* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                                BlendMode blend) {
    if (vertices.empty()) return;
    for (const Vertex& v : vertices) {
        const SDL_FPoint p = toPixels(v.position);
        // The range test is written as a negated "inside", so a NaN coordinate is refused as well.
        if (!usable(p.x) || !usable(p.y) || !(v.texCoord.x >= 0 && v.texCoord.x <= 1 && v.texCoord.y >= 0 && v.texCoord.y <= 1))
            return refuse("vertex not finite, out of range or outside its texture");
    }
    for (int i : indices)
        if (i < 0 || static_cast<std::size_t>(i) >= vertices.size()) return refuse("index past the vertices");
    // A member, so its memory is reused between calls. paintTriangles reads these points for its
    // quads, so they must be filled on the painting visit too.
    std::vector<SDL_FPoint>& pixels = _measuredPoints;
    pixels.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) pixels[i] = toPixels(vertices[i].position);
    beginCall();
    if (_measuring) {
        const std::uint64_t serial = texture ? texture->getNative()->serial : 0;
        // Particles come as quads drawn in order: each is a piece, so sparse ones damage little.
        if (isQuadList(indices, vertices.size())) {
            for (std::size_t b = 0; b < vertices.size(); b += 4) {
                Fingerprint f;
                // An upright quad of ours is decided by its placement in whole pixels: a bubble
                // drifting by less than a pixel changes nothing, and its box is the pixels it fills.
                softblit::QuadPlacement q;
                if (texture && blend != BlendMode::None &&
                    placeOwnQuad(texture->getNative(), vertices.data() + b, pixels.data() + b, q) && q.upright &&
                    q.to.w > 0 && q.to.h > 0) {
                    // The raw vertices are left out on purpose: only the texels, the whole pixels
                    // and the colour decide the result. Adding positions would turn every tiny
                    // drift into damage.
                    f.add(std::uint8_t{5}).add(serial).add(blend).add(q.from).add(q.to).add(vertices[b].color);
                    // Marked hideable, with an empty cover: a later opaque piece can hide a
                    // particle, but a particle hides nothing.
                    notedBox(f, q.to, true, SDL_Rect{0, 0, 0, 0}, true);
                    continue;
                }
                f.add(std::uint8_t{4}).add(serial).add(blend).addBytes(vertices.data() + b, 4 * sizeof(Vertex));
                // One colour over a textured quad is our blend's (a turned particle included).
                const bool ours = texture && blend != BlendMode::None && vertices[b].color == vertices[b + 1].color &&
                                  vertices[b].color == vertices[b + 2].color && vertices[b].color == vertices[b + 3].color;
                noted(f, pixels.data() + b, 4, ours, SDL_Rect{0, 0, 0, 0}, true);
            }
            return;
        }
        Fingerprint f;
        f.add(std::uint8_t{3}).add(serial).add(blend);
        f.addBytes(vertices.data(), vertices.size() * sizeof(Vertex)).addBytes(indices.data(), indices.size() * sizeof(int));
        // Any other mesh is one piece, so a single changed vertex damages the box around all of
        // it.
        noted(f, pixels.data(), static_cast<int>(pixels.size()), false);
        return;
    }
    // Each quad's box once: an area a quad misses skips it unplaced.
    _quadBoxes.clear();
    if (isQuadList(indices, vertices.size()))
        for (std::size_t b = 0; b < vertices.size(); b += 4) _quadBoxes.push_back(boxAround(pixels.data() + b, 4));
    // One slot per six indices, all unknown again: placements belong to this call's vertices and
    // must not outlive it.
    _placedQuads.assign(indices.size() / 6, PlacedQuad{});
    const SDL_Rect box = boxAround(pixels.data(), static_cast<int>(pixels.size()));
    for (const SDL_Rect& area : _redrawing)
        if (enterArea(area, box)) paintTriangles(texture, vertices, indices, blend);
}

// Paints the list within the current clip. Quads in the plain index pattern go to our blend when
// it takes them; the others go to SDL one at a time in their place, so overlapping quads keep
// their order. Anything that is not quads is sent to SDL in one go.
void SdlRenderer::paintTriangles(Texture2D* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                                 BlendMode blend) {
    SDL_Texture* tex = texture ? texture->getNative()->textureFor(_renderer) : nullptr;
    if (tex) {
        // The vertices carry the colour, so a tint left on the texture by an earlier piece must be
        // cleared.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        SDL_SetTextureBlendMode(tex, sdlBlend(blend));
    } else {
        SDL_SetRenderDrawBlendMode(_renderer, sdlBlend(blend));
    }
    // Particles come as quads of six indices each; upright texel rectangles among them
    // are blended directly, the rest go through the renderer one quad at a time.
    const bool quads = tex && _target && blend != BlendMode::None && indices.size() % 6 == 0 &&
                       indices.size() / 6 * 4 == vertices.size();
    // SDL's vertices are built only if some quad needs them, and then once for the whole list.
    // Each call passes the full list with six of its indices, so the indices need no shifting.
    bool converted = false;
    auto geometry = [&](const int* first, int count) {
        if (!converted) {
            _vertices.resize(vertices.size());
            for (std::size_t i = 0; i < vertices.size(); ++i) {
                const Vertex& v = vertices[i];
                _vertices[i] = SDL_Vertex{toPixels(v.position), SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a},
                                          SDL_FPoint{v.texCoord.x, v.texCoord.y}};
            }
            converted = true;
        }
        SDL_RenderGeometry(_renderer, tex, _vertices.data(), static_cast<int>(_vertices.size()), first, count);
    };
    if (!quads) {
        geometry(indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
        return;
    }
    const SDL_Rect c = clip();
    // The boxes exist only if the whole list follows the quad pattern. Otherwise they are empty,
    // the sizes differ, and no quad is skipped by its box.
    const bool boxed = _quadBoxes.size() * 6 == indices.size();
    for (std::size_t q = 0; q * 6 < indices.size(); ++q) {
        const int b = static_cast<int>(q * 4);
        const int* i = indices.data() + q * 6;
        if (boxed && !overlap(_quadBoxes[q], c)) continue;  // a quad outside this area changes none of it
        if (i[0] != b || i[1] != b + 1 || i[2] != b + 2 || i[3] != b || i[4] != b + 2 || i[5] != b + 3 ||
            !blitQuad(texture->getNative(), vertices.data() + b, _measuredPoints.data() + b, blend, _placedQuads[q]))
            geometry(i, 6);
    }
}

// Rounds outwards, so pixels partly inside stay visible: 10.4 to 20.6 becomes 10 to 21. The rows
// are turned to count from the bottom, as pushScissorInPixels expects.
void SdlRenderer::pushScissor(const Rect& world) {
    SDL_FPoint a = toPixels(world.origin);
    SDL_FPoint b = toPixels(Vec2(world.getMaxX(), world.getMaxY()));
    float x0 = std::floor(std::min(a.x, b.x)), x1 = std::ceil(std::max(a.x, b.x));
    float top = std::floor(std::min(a.y, b.y)), bottom = std::ceil(std::max(a.y, b.y));
    pushScissorInPixels(Rect(x0, _frameH - bottom, x1 - x0, bottom - top));
}

void SdlRenderer::pushScissorInPixels(const Rect& px) {
    // SDL counts rows from the top.
    int x = static_cast<int>(px.origin.x), w = static_cast<int>(px.size.width), h = static_cast<int>(px.size.height);
    // Back to rows from the top: in a frame 720 high, origin 520 and height 100 give 720 - 520 -
    // 100 = 100.
    int y = static_cast<int>(_frameH) - static_cast<int>(px.origin.y) - h;
    SDL_Rect r{x, y, std::max(0, w), std::max(0, h)};
    if (!_clips.empty()) {
        SDL_Rect out;
        // Scissors that do not meet still push an empty clip, so what is inside draws nothing and
        // the matching pop finds its own entry. Each entry is already cut by those below it, so
        // looking at the last one is enough.
        if (!SDL_IntersectRect(&r, &_clips.back(), &out)) out = SDL_Rect{r.x, r.y, 0, 0};
        r = out;
    }
    _clips.push_back(r);
    applyClip();
}

void SdlRenderer::popScissor() {
    if (!_clips.empty()) _clips.pop_back();
    applyClip();
}

// The innermost scissor cut to the area being drawn; without a scissor, the area alone. If they do
// not meet the size is 0, which our blends get as it is and applyClip replaces for SDL.
SDL_Rect SdlRenderer::clip() const {
    if (_clips.empty()) return _frameClip;
    SDL_Rect cut;
    return SDL_IntersectRect(&_clips.back(), &_frameClip, &cut) ? cut : SDL_Rect{_clips.back().x, _clips.back().y, 0, 0};
}

void SdlRenderer::applyClip() {
    if (_clips.empty() && !_target) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    SDL_Rect r = clip();
    // SDL treats an empty clip as "no clip": clip to a pixel off screen instead.
    if (r.w <= 0 || r.h <= 0) r = SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(_renderer, &r);
}

// Reads the scissor itself and not clip(), so a node gets the same answer while measuring and in
// every redrawn area.
Rect SdlRenderer::getScissorRect() const {
    Director* d = Director::getInstance();
    if (_clips.empty()) return Rect(d->getVisibleOrigin(), d->getVisibleSize());
    const SDL_Rect& r = _clips.back();
    // The lower left corner in design units is the bottom row of the pixel rectangle, hence r.y +
    // r.h.
    Vec2 lo = d->frameToDesign(Vec2(static_cast<float>(r.x), static_cast<float>(r.y + r.h)));
    return Rect(lo, Size(static_cast<float>(r.w) / _scale, static_cast<float>(r.h) / _scale));
}

}  // namespace eng
