// Sprite frames: texture rectangles with their trim data, and animations of them.
#include "engine/SpriteFrame.h"

#include "engine/Animation.h"
#include "engine/Create.h"
#include "engine/Director.h"

namespace eng {

// Describes a rectangle of a texture along with its trim data, and groups such frames into
// animations. Everything is stored in pixels, and the getters divide by the Director's content
// scale factor on each call, so a changed factor shows up at the next read. A frame retains its
// texture for its whole life and releases it in the destructor; a null texture gives no frame.
SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rectPx, bool rotated, const Vec2& offsetPx,
                                 const Size& originalSizePx) {
    if (!texture) return nullptr;
    auto* f = new SpriteFrame();
    texture->retain();
    f->_texture = texture;
    f->_rectPx = rectPx;
    f->_rotated = rotated;
    f->_offsetPx = offsetPx;
    f->_originalSizePx = originalSizePx;
    return finishCreate(f, true);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture) {
    if (!texture) return nullptr;
    Size px(static_cast<float>(texture->getPixelsWide()), static_cast<float>(texture->getPixelsHigh()));
    // The whole texture counts as untrimmed: its box equals its rectangle and the offset is zero.
    return create(texture, Rect(Vec2::ZERO, px), false, Vec2::ZERO, px);
}

SpriteFrame::~SpriteFrame() {
    if (_texture) _texture->release();
}

static float scaleFactor() { return Director::getInstance()->getContentScaleFactor(); }

Rect SpriteFrame::getRect() const {
    // At a scale factor of 2, a rectangle 128 pixels wide is reported as 64 units.
    float f = scaleFactor();
    return Rect(_rectPx.origin / f, _rectPx.size / f);
}

Size SpriteFrame::getOriginalSize() const { return _originalSizePx / scaleFactor(); }

Vec2 SpriteFrame::getOffset() const { return _offsetPx / scaleFactor(); }

Animation* Animation::create(const Vector<SpriteFrame*>& frames, float delay, unsigned loops) {
    if (frames.empty()) return nullptr;
    auto* a = new Animation();
    a->_frames = frames;
    // Out-of-range settings are adjusted, not refused: a negative delay becomes 0, and 0 loops
    // becomes 1.
    a->_delay = delay < 0 ? 0 : delay;
    a->_loops = loops == 0 ? 1 : loops;
    return finishCreate(a, true);
}

}  // namespace eng
