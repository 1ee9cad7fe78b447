// Nine-slice geometry: three columns and three rows whose outer bands keep the
// picture's cap sizes, shrinking in proportion when the target is smaller.
#include "engine/NineSliceSprite.h"

#include <algorithm>

#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/TextureCache.h"

namespace eng {

// A picture is cut into nine parts that draw stretches over the node's content size. getCapInsets
// supplies the centre rectangle, computeSlices splits each axis once and pairs the bands, and draw
// moves the sources to the frame's place in its texture. Sizes are in design units until
// computeSlices scales the source rectangles to pixels.
NineSliceSprite* NineSliceSprite::create(const std::string& filename) { return create(filename, Rect::ZERO); }

NineSliceSprite* NineSliceSprite::create(const std::string& filename, const Rect& capInsets) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) return nullptr;
    return createWithSpriteFrame(SpriteFrame::createWithTexture(texture), capInsets);
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    auto* s = new NineSliceSprite();
    bool ok = s->initWithSpriteFrame(frame);
    if (ok) s->_capInsets = capInsets;
    return finishCreate(s, ok);
}

// The content size is the stretch target, so exchanging the picture must not alter it: it is saved
// around the base call and put back. Only the first frame may leave its own size on the node.
void NineSliceSprite::setSpriteFrame(SpriteFrame* frame) {
    bool first = _frame == nullptr;
    Size keep = _contentSize;
    Sprite::setSpriteFrame(frame);
    if (!first) setContentSize(keep);
}

void NineSliceSprite::setCapInsets(const Rect& capInsets) {
    _capInsets = capInsets;
    // Slices are computed anew on each draw, so a redraw is all that new insets need.
    setNeedsRedraw();
}

// An all-zero rectangle, as create(filename) passes, stands for equal thirds: a 90 by 60 picture
// gets a 30 by 20 centre at (30, 20). Without a frame there is no size to divide, and the stored
// value is returned.
Rect NineSliceSprite::getCapInsets() const {
    if (!_frame) return _capInsets;
    Size p = _frame->getRect().size;
    if (_capInsets.size.width <= 0 && _capInsets.size.height <= 0 && _capInsets.origin == Vec2::ZERO)
        return Rect(p.width / 3, p.height / 3, p.width / 3, p.height / 3);
    return _capInsets;
}

namespace {
// Splits one axis: source bands (picture units) and destination bands (target units).
void splitAxis(float picture, float lowCap, float centre, float target, float src[3], float dst[3]) {
    // The clamps keep the source bands from going negative and their sum equal to picture, even
    // when the insets reach beyond it.
    lowCap = std::clamp(lowCap, 0.f, picture);
    centre = std::clamp(centre, 0.f, picture - lowCap);
    float highCap = picture - lowCap - centre;
    src[0] = lowCap;
    src[1] = centre;
    src[2] = highCap;
    float caps = lowCap + highCap;
    target = std::max(0.f, target);
    // For caps of 10 and 10, a target of 50 gives 10, 30, 10. A target of 10 gives k = 0.5 and so
    // 5, 0, 5: the centre vanishes before the caps shrink.
    if (target >= caps) {
        dst[0] = lowCap;
        dst[1] = target - caps;
        dst[2] = highCap;
    } else {
        float k = caps > 0 ? target / caps : 0;
        dst[0] = lowCap * k;
        dst[1] = 0;
        dst[2] = highCap * k;
    }
}
}  // namespace

// The result runs row by row from the bottom left, so index 4 is the centre. Sources are relative
// to the picture, quads to the node's origin.
std::array<NineSliceSprite::Slice, 9> NineSliceSprite::computeSlices(const Size& pictureSize, const Rect& insets,
                                                                      const Size& target, float pxPerUnit) {
    float sx[3], dx[3], sy[3], dy[3];
    splitAxis(pictureSize.width, insets.origin.x, insets.size.width, target.width, sx, dx);
    splitAxis(pictureSize.height, insets.origin.y, insets.size.height, target.height, sy, dy);
    std::array<Slice, 9> out{};
    float dstY = 0;
    // With sy = {10, 20, 5} the rows take their texture tops at 25, 5 and 0.
    for (int row = 0; row < 3; ++row) {
        // Rows count up from the bottom; texture rows count down from the top.
        float srcTop = row == 0 ? sy[2] + sy[1] : row == 1 ? sy[2] : 0;
        float dstX = 0, srcX = 0;
        for (int col = 0; col < 3; ++col) {
            Slice& s = out[static_cast<std::size_t>(row * 3 + col)];
            s.source = Rect(srcX * pxPerUnit, srcTop * pxPerUnit, sx[col] * pxPerUnit, sy[row] * pxPerUnit);
            s.quad = Rect(dstX, dstY, dx[col], dy[row]);
            srcX += sx[col];
            dstX += dx[col];
        }
        dstY += dy[row];
    }
    return out;
}

void NineSliceSprite::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (!_frame || _displayedOpacity == 0) return;
    float px = Director::getInstance()->getContentScaleFactor();
    const Rect& frameRect = _frame->getRectInPixels();
    Color4B color(_displayedColor, _displayedOpacity);
    for (const Slice& s : computeSlices(_frame->getRect().size, getCapInsets(), _contentSize, px)) {
        // Skips bands without area, such as the centre of a small target or a cap of zero width.
        if (s.quad.size.width <= 0 || s.quad.size.height <= 0 || s.source.size.width <= 0 ||
            s.source.size.height <= 0)
            continue;
        // The frame may lie anywhere in a shared texture, so its origin is added.
        Rect source(s.source.origin + frameRect.origin, s.source.size);
        renderer->drawTexture(_frame->getTexture(), source, false, s.quad, nodeToWorld, color, _blend);
    }
}

}  // namespace eng
