// WaitSprite: frames "loading-100-_s01.png" .. "_s12.png" from the frame cache.
#include "play/WaitSprite.h"

#include <cstdio>

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Actions.h"
#include "engine/Create.h"
#include "engine/SpriteFrameCache.h"

// Builds a sprite from frames that must already be in the shared frame cache and plays them in an
// endless loop. Creation shows the first frame and collects the rest; nothing moves until animate
// is called on the finished sprite.
WaitSprite* WaitSprite::create() {
    auto* sprite = new WaitSprite();
    return eng::finishCreate(sprite, sprite->initWait());
}

bool WaitSprite::initWait() {
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    eng::SpriteFrame* first = cache->getSpriteFrameByName("loading-100-_s01.png");
    if (!first || !initWithSpriteFrame(first)) return false;
    for (int i = 1; i <= kFrameCount; ++i) {
        char name[40];
        // Numbers are padded to two digits: 1 gives "_s01" and 12 gives "_s12".
        std::snprintf(name, sizeof name, "loading-100-_s%02d.png", i);
        _frames.pushBack(cache->getSpriteFrameByName(name));
    }
    return true;
}

void WaitSprite::animate() {
    // Without this a second call would run two loops at once. One round takes 12 frames of 0.2 s,
    // so 2.4 s.
    stopAllActions();
    eng::Animation* animation = eng::Animation::create(_frames, kFrameDelay);
    if (animation) runAction(eng::RepeatForever::create(eng::Animate::create(animation)));
}
