// The platform's scene-node conveniences; kept apart from QoHelp so that the
// model, settings and profiles never pull in the scene graph.
#include <algorithm>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "platform/QoDevice.h"
#include "platform/QoHelpNodes.h"
#include "platform/QoHelpNodes.h"

// Fits, removes and creates scene nodes for the game's screens. The fitting helpers change the
// node they are given and return it, passing null through. removeCreateAddGraphic relies on
// removeByTag to free the tag before it attaches a new sprite, and takes its scale from the shared
// QoDevice.
eng::Sprite* QoHelpNodes::resizeToFitScreen(eng::Sprite* sprite) {
    if (!sprite) return nullptr;
    const eng::Size win = QoDevice::shared()->getWinSize();
    const eng::Size content = sprite->getContentSize();
    // A zero size would divide by zero or scale to nothing, so the sprite is returned untouched.
    if (win.width == 0 || win.height == 0 || content.width == 0 || content.height == 0) return sprite;
    // The larger ratio covers the screen and lets the other dimension overflow: a 500 x 500 sprite
    // on a 1000 x 500 window gets scale 2.
    sprite->setScale(std::max(win.width / content.width, win.height / content.height));
    sprite->setPosition(eng::Vec2(win.width / 2, win.height / 2));
    return sprite;
}

eng::Node* QoHelpNodes::nodeAutoResize(eng::Node* node, const eng::Size& maxSize) {
    if (!node) return nullptr;
    const eng::Size content = node->getContentSize();
    const float scale = node->getScale();
    // r tells how many times too large the node is in its worse dimension; maxSize must not be
    // zero. Content of 200 x 50 at scale 1 in 100 x 100 gives r = 2 and scale 0.5. Counting the
    // current scale makes a repeated call harmless, since r is then 1.
    const float r = std::max(content.height * scale / maxSize.height, content.width * scale / maxSize.width);
    if (r >= 1) node->setScale(scale / r);
    return node;
}

void QoHelpNodes::removeByTag(eng::Node* parent, int tag) {
    eng::Node* child = parent ? parent->getChildByTag(tag) : nullptr;
    if (!child) return;
    eng::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(child);
    child->removeAllChildrenWithCleanup(true);
    // Comes last, because the two calls above still need the child.
    parent->removeChild(child, true);
}

eng::Sprite* QoHelpNodes::removeCreateAddGraphic(eng::Node* parent, const std::string& file, int tag, int z) {
    removeByTag(parent, tag);
    eng::Sprite* sprite = eng::Sprite::create(file);
    // Without a parent the new sprite is returned visible, unscaled and unattached.
    if (!sprite || !parent) return sprite;
    // The caller has to make the sprite visible.
    sprite->setVisible(false);
    sprite->setScale(QoDevice::shared()->basicScaledHeight(false));
    parent->addChild(sprite, z, tag);
    return sprite;
}

eng::Label* QoHelpNodes::createSysLabel(const std::string& text) {
    eng::Label* label = eng::Label::createWithSystemFont(text, "", QoDevice::shared()->getFontSize());
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    label->setHorizontalAlignment(eng::TextHAlignment::LEFT);
    return label;
}

// Sets nothing on the label after creating it, so a null result simply reaches the caller.
eng::Label* QoHelpNodes::createBMLabel(const std::string& text) {
    return eng::Label::createWithBMFont("main_ui_font.fnt", text, eng::TextHAlignment::LEFT, 0);
}
