// QoLayerColor: the tinted nine-slice rectangle.
#include "toolkit/QoLayerColor.h"

#include <algorithm>

#include "engine/Actions.h"
#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/NineSliceSprite.h"

namespace {
// Draws a tinted rectangle with one stretched sprite, which initLayer makes and tags and the later
// calls look up by that tag. The tint is set once; a reset changes size and opacity, a fade
// opacity alone.
const char* const kSquarePicture = "qoui/qo-cuikit-square9.png";
}

QoLayerColor* QoLayerColor::create(const eng::Color4B& color) { return create(color, 0, 0); }

QoLayerColor* QoLayerColor::create(const eng::Color4B& color, float width, float height) {
    auto* layer = new QoLayerColor();
    return eng::finishCreate(layer, layer->initLayer(color, width, height));
}

QoLayerColor::~QoLayerColor() { removeAllChildren(); }

bool QoLayerColor::initLayer(const eng::Color4B& color, float width, float height) {
    if (!eng::Node::init()) return false;
    eng::NineSliceSprite* sprite = eng::NineSliceSprite::create(kSquarePicture);
    if (!sprite) {
        eng::log("error on layerColor initLayer square9");
        return false;
    }
    // One positive side is enough to apply both; with both at 0 the sprite keeps the size it was
    // created with.
    if (width > 0 || height > 0) {
        sprite->setContentSize({width, height});
        setContentSize({width, height});
    }
    sprite->setColor({color.r, color.g, color.b});
    sprite->setOpacity(color.a);
    sprite->setAnchorPoint({0.5f, 0.5f});
    // With the centre anchor this makes the rectangle start at the node's origin: a layer of 200
    // by 100 puts the sprite at (100, 50).
    sprite->setPosition(width / 2, height / 2);
    addChild(sprite, 1, kSpriteTag);
    return true;
}

void QoLayerColor::fadeToOpacityWithDuration(float opacity, float duration) {
    eng::Node* sprite = getColorSprite();
    if (!sprite) return;
    // Clamped before the cast, since converting a float outside the byte's range is undefined; the
    // fraction is dropped, so 127.9 becomes 127.
    const auto target = static_cast<std::uint8_t>(std::clamp(opacity, 0.f, 255.f));
    sprite->runAction(eng::FadeTo::create(duration, target));
}

void QoLayerColor::resetLayer(float width, float height, std::uint8_t opacity) {
    eng::Node* sprite = getColorSprite();
    if (!sprite || (width <= 0 && height <= 0)) return;
    setContentSize({width, height});
    sprite->setOpacity(opacity);
    sprite->setContentSize({width, height});
    sprite->setPosition(width / 2, height / 2);
}
