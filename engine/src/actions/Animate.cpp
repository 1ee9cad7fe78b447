// The frame-by-frame animation action over the sprite's Animation data.
#include "engine/Animate.h"

#include <cmath>
#include <cstdint>

#include "engine/Animation.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "Autoreleased.h"

namespace eng {

// The animation must not be null: the base initialiser already reads its duration. create() checks
// this first.
Animate::Animate(Animation* animation) : ActionInterval(animation->getDuration()), _animation(animation) {
    _animation->retain();
}

Animate::~Animate() {
    if (_originalFrame) _originalFrame->release();
    _animation->release();
}

Animate* Animate::create(Animation* animation) {
    if (!animation) {
        log("Animate: null animation");
        return nullptr;
    }
    return autoreleased(new Animate(animation));
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    Sprite* sprite = dynamic_cast<Sprite*>(target);
    if (!sprite) log("Animate: the target is not a sprite");
    // An action started again without a stop() still holds the frame of its previous start.
    if (_originalFrame) _originalFrame->release();
    _originalFrame = sprite ? sprite->getSpriteFrame() : nullptr;
    if (_originalFrame) _originalFrame->retain();
    // No real step equals -1, so the first update sets a frame.
    _shown = -1;
}

void Animate::update(float t) {
    Sprite* sprite = dynamic_cast<Sprite*>(_target);
    if (!sprite) return;
    const auto& frames = _animation->getFrames();
    const std::int64_t count = static_cast<std::int64_t>(frames.size());
    const std::int64_t total = count * static_cast<std::int64_t>(_animation->getLoops());
    // The original frame has to return here, because stop() only drops the reference and leaves
    // the sprite as it is.
    if (t >= 1 && _animation->getRestoreOriginalFrame() && _originalFrame) {
        sprite->setSpriteFrame(_originalFrame);
        return;
    }
    // The nudge keeps a step that lands on a frame boundary from showing the earlier frame.
    const std::int64_t step =
        std::min(total - 1, static_cast<std::int64_t>(std::floor(t * static_cast<float>(total) + 1e-4f)));
    // Besides saving repeated work, this covers an animation without frames: total is 0, step
    // becomes -1 and equals the initial _shown, so the modulo by zero below is not reached.
    if (step == _shown) return;
    _shown = step;
    // With 4 frames and 2 loops total is 8: t = 0.5 gives step 4, which is frame 0 of the second
    // loop, and t = 1 is capped to step 7, frame 3.
    sprite->setSpriteFrame(frames.at(static_cast<std::size_t>(step % count)));
}

void Animate::stop() {
    if (_originalFrame) {
        _originalFrame->release();
        _originalFrame = nullptr;
    }
    ActionInterval::stop();
}

Animate* Animate::clone() const { return create(_animation); }

Animate* Animate::reverse() const {
    Vector<SpriteFrame*> frames;
    const auto& forward = _animation->getFrames();
    // The test runs before the decrement, so the unsigned index goes from size - 1 down to 0
    // without wrapping.
    for (std::size_t i = forward.size(); i-- > 0;) frames.pushBack(forward.at(i));
    Animation* backwards = Animation::create(frames, _animation->getDelayPerUnit(), _animation->getLoops());
    if (!backwards) return nullptr;
    backwards->setRestoreOriginalFrame(_animation->getRestoreOriginalFrame());
    return create(backwards);
}

}  // namespace eng
