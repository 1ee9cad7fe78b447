// WaitSprite: the looping twelve-frame spinner shown while a crossword is
// generated. Owns its frames. Scene graph only.
#pragma once

#include "engine/Sprite.h"
#include "engine/Vector.h"

class WaitSprite : public eng::Sprite {
public:
    static constexpr int kFrameCount = 12;
    static constexpr float kFrameDelay = 0.2f;

    /// A spinner showing its first frame; null when "loading-100-_s01.png" is missing.
    static WaitSprite* create();
    /// Restarts the animation, looping forever.
    void animate();
    /// Stops every action of the spinner.
    void stopAnimation() { stopAllActions(); }
    const eng::Vector<eng::SpriteFrame*>& getFrames() const { return _frames; }

private:
    WaitSprite() = default;
    bool initWait();
    eng::Vector<eng::SpriteFrame*> _frames;
};
