// Layout: scissor clipping around the children and a solid background.
#include "engine/ui/Layout.h"

#include "engine/Create.h"
#include "engine/Renderer.h"

namespace eng {
namespace ui {

// Adds two optional things to a widget: a scissor around its children while they are visited, and
// a solid rectangle drawn as its own content. Each is skipped when switched off or when there is
// no renderer.
Layout* Layout::create() {
    Layout* layout = new Layout();
    return finishCreate(layout, layout->init());
}

bool Layout::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2::ZERO);
    return true;
}

void Layout::visit(Renderer* renderer, const AffineTransform& parentToWorld, bool parentDirty) {
    if (!renderer || !_clipping || !isVisible()) {
        Widget::visit(renderer, parentToWorld, parentDirty);
        return;
    }
    const AffineTransform toWorld = getNodeToParentTransform().concat(parentToWorld);
    // The scissor needs world coordinates, while visit() gets the parent's transform. Each push
    // must be matched by the pop below.
    renderer->pushScissor(toWorld.apply(Rect(Vec2::ZERO, getContentSize())));
    Widget::visit(renderer, parentToWorld, parentDirty);
    renderer->popScissor();
}

void Layout::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (_backgroundType != BackGroundColorType::SOLID || !renderer) return;
    // Both opacities run to 255, so 200 at a displayed opacity of 128 gives 100.
    const auto alpha = static_cast<std::uint8_t>(_backgroundOpacity * getDisplayedOpacity() / 255);
    renderer->drawSolid(Rect(Vec2::ZERO, getContentSize()), nodeToWorld, Color4B(_backgroundColor, alpha));
}

}  // namespace ui
}  // namespace eng
