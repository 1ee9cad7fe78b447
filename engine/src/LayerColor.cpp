// Solid-colour layers and scissor-clipping nodes: the two plain rectangles.
#include "engine/LayerColor.h"

#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/ScissorNode.h"

namespace eng {

// Both nodes turn their content size into one rectangle at the local origin: the layer fills it
// with a colour, the scissor node limits the drawing of its subtree to it. The layer stores its
// colour as node colour and opacity, so what it draws includes the cascade from its parents.
LayerColor* LayerColor::create(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* l = new LayerColor();
    return finishCreate(l, l->initWithColor(color, width, height));
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    setContentSize(Size(width, height));
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (_displayedOpacity == 0) return;
    renderer->drawSolid(Rect(Vec2::ZERO, _contentSize), nodeToWorld, Color4B(_displayedColor, _displayedOpacity));
}

ScissorNode* ScissorNode::create(const Size& size) {
    auto* n = new ScissorNode();
    bool ok = n->init();
    n->setContentSize(size);
    return finishCreate(n, ok);
}

Rect ScissorNode::getClippingRect() const {
    return getNodeToWorldTransform().apply(Rect(Vec2::ZERO, getContentSize()));
}

void ScissorNode::visit(Renderer* renderer, const AffineTransform& parentToWorld, bool parentDirty) {
    // A visit without a renderer only updates transforms and a hidden node draws nothing, so
    // neither needs a scissor.
    if (!_clipping || !renderer || !isVisible()) {
        Node::visit(renderer, parentToWorld, parentDirty);
        return;
    }
    // Worked out here because Node::visit refreshes the cached world transform only later.
    AffineTransform world = getNodeToParentTransform().concat(parentToWorld);
    renderer->pushScissor(world.apply(Rect(Vec2::ZERO, getContentSize())));
    Node::visit(renderer, parentToWorld, parentDirty);
    // Pairs with the push above; otherwise nodes drawn later would be clipped too.
    renderer->popScissor();
}

}  // namespace eng
