// The renderer's one shared default: pixel scissors expressed in world units.
#include "engine/Renderer.h"

#include "engine/Director.h"

namespace eng {

void Renderer::pushScissorInPixels(const Rect& px) {
    Director* d = Director::getInstance();
    float frameH = d->getFrameSize().height;
    // frameToDesign takes top-left pixels; the rectangle's bottom-left is (x, frameH - y).
    Vec2 lo = d->frameToDesign(Vec2(px.origin.x, frameH - px.origin.y));
    pushScissor(Rect(lo, px.size / d->getFrameScale()));
}

}  // namespace eng
