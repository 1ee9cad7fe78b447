// Animation: a list of sprite frames shown one after another, each for `delay`
// seconds (the Animate action plays it).
//
//   create(frames, delayPerUnit, loops)   null when frames is empty
//   getFrames, getDelayPerUnit, getDuration (frames × delay × loops), getLoops,
//   setRestoreOriginalFrame (show the sprite's first frame again when done)
//
// Retains its frames.
#pragma once

#include "engine/Ref.h"
#include "engine/SpriteFrame.h"
#include "engine/Vector.h"

namespace eng {

class Animation : public Ref {
public:
    /// An animation of frames, `delay` seconds each, played `loops` times (≥ 1).
    static Animation* create(const Vector<SpriteFrame*>& frames, float delay, unsigned loops = 1);

    const Vector<SpriteFrame*>& getFrames() const { return _frames; }
    float getDelayPerUnit() const { return _delay; }
    unsigned getLoops() const { return _loops; }
    /// Seconds for all loops.
    float getDuration() const { return _delay * static_cast<float>(_frames.size()) * static_cast<float>(_loops); }
    void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }

private:
    Animation() = default;
    Vector<SpriteFrame*> _frames;
    float _delay = 0;
    unsigned _loops = 1;
    bool _restoreOriginalFrame = false;
};

}  // namespace eng
