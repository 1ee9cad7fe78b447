// Animate: plays an Animation on a sprite, one frame per delay, then (when the
// animation asks) shows the sprite's original frame again.
//
//   create(animation)   null for a null animation (logged)
//   reverse             the frames in reverse order
//
// Runs on Sprite targets only (another node is left alone, logged). The
// animation is retained; the original frame is read when the action starts.
#pragma once

#include <cstdint>

#include "engine/Action.h"

namespace eng {

class Animation;
class SpriteFrame;

class Animate : public ActionInterval {
public:
    /// Plays `animation` over its duration (frames × delay × loops).
    static Animate* create(Animation* animation);
    ~Animate() override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Animate* clone() const override;
    Animate* reverse() const override;
    Animation* getAnimation() const { return _animation; }

private:
    explicit Animate(Animation* animation);
    Animation* _animation;
    SpriteFrame* _originalFrame = nullptr;  // retained while running
    std::int64_t _shown = -1;
};

}  // namespace eng
