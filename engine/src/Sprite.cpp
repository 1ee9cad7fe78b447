// Sprites draw their frame's pixels over the trimmed part of the original box.
#include "engine/Sprite.h"

#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace eng {

// Draws one sprite frame, stretched to the node's content size. The create functions differ only
// in how they find a frame; apart from the plain one, they end in initWithSpriteFrame, which goes
// through setSpriteFrame. That method holds the reference to the frame and resets the content size
// to the frame's untrimmed box. On each draw, frameQuad works out where the trimmed pixels sit
// inside that box, so a size set afterwards scales the picture.
Sprite::Sprite() { _anchorPoint = Vec2::ANCHOR_MIDDLE; }

Sprite::~Sprite() {
    if (_frame) _frame->release();
}

Sprite* Sprite::create() {
    auto* s = new Sprite();
    return finishCreate(s, s->init());
}

Sprite* Sprite::create(const std::string& filename) {
    auto* s = new Sprite();
    return finishCreate(s, s->initWithFile(filename));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        log("Sprite: no sprite frame named \"%s\"", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* s = new Sprite();
    return finishCreate(s, s->initWithSpriteFrame(frame));
}

Sprite* Sprite::createWithTexture(Texture2D* texture) { return createWithSpriteFrame(SpriteFrame::createWithTexture(texture)); }

bool Sprite::init() { return Node::init(); }

bool Sprite::initWithFile(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    return texture && initWithSpriteFrame(SpriteFrame::createWithTexture(texture));
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    // The null test comes first, so a missing frame fails before the node is initialised.
    if (!frame || !init()) return false;
    setSpriteFrame(frame);
    return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Sprite::setSpriteFrame: null frame");
        return;
    }
    // Retaining first matters when the same frame is set again: releasing it first could destroy
    // it if this sprite held the last reference.
    frame->retain();
    if (_frame) _frame->release();
    _frame = frame;
    setContentSize(frame->getOriginalSize());
}

bool Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    // An unknown name leaves the current frame and size as they were.
    if (!frame) {
        log("Sprite::setSpriteFrame: no sprite frame named \"%s\"", name.c_str());
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

// Needs a non-null _frame, which draw checks before calling.
Rect Sprite::frameQuad() const {
    // A trimmed frame sits in its original box at the offset of its centre; a
    // content size other than the box stretches both.
    Size orig = _frame->getOriginalSize();
    Rect r = _frame->getRect();
    Vec2 off = _frame->getOffset();
    // A box with no width or height would divide by zero, so that axis is left unscaled.
    float sx = orig.width > 0 ? _contentSize.width / orig.width : 1;
    float sy = orig.height > 0 ? _contentSize.height / orig.height : 1;
    // For a 100x80 box, a 60x40 rectangle and offset (10, -5), the corner is (20 + 10, 20 - 5) =
    // (30, 15). At a content size of 200x80, sx is 2, so the quad starts at (60, 15) and measures
    // 120x40.
    Rect quad(((orig.width - r.size.width) / 2 + off.x) * sx, ((orig.height - r.size.height) / 2 + off.y) * sy,
              r.size.width * sx, r.size.height * sy);
    // Mirrors by starting at the far edge with a negative width: x 60 and width 120 become x 180
    // and width -120, covering the same area.
    if (_flipX) quad = Rect(quad.getMaxX(), quad.origin.y, -quad.size.width, quad.size.height);
    if (_flipY) quad = Rect(quad.origin.x, quad.getMaxY(), quad.size.width, -quad.size.height);
    return quad;
}

void Sprite::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (!_frame || _displayedOpacity == 0) return;
    Color4B color(_displayedColor, _displayedOpacity);
    // The source rectangle is in texture pixels, while the quad is in the node's own units.
    renderer->drawTexture(_frame->getTexture(), _frame->getRectInPixels(), _frame->isRotated(), frameQuad(),
                          nodeToWorld, color, _blend);
}

}  // namespace eng
