// Sprite sheets: any sheet over a 32 × 32 texture keeps only frames that fit it,
// and every frame kept draws upright, scaled, tinted and turned without reading
// outside the texture.
#include "FuzzSupport.h"
#include "engine/Plist.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"

// Builds frames from the input over one shared texture, turns up to 64 of them into sprites in a
// fresh scene, and steps the window once so they are drawn. The texture lasts for the whole
// process, while the frames, scene and pooled objects are given up at the end of each run. That
// clean-up keeps one input from affecting the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Window& window = fuzz::Window::shared();
    static eng::Texture2D* texture = [] {
        std::vector<std::uint8_t> pixels(32 * 32 * 4);
        for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 7);
        eng::Texture2D* t = eng::Texture2D::createWithRGBA(pixels.data(), 32, 32);
        // The static pointer outlives the pool drain that ends each run, so it needs a reference
        // of its own.
        t->retain();
        return t;
    }();
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    const eng::ValueMap sheet = eng::plist::parse(fuzz::text(data, size)).asValueMap();
    cache->addSpriteFramesWithDictionary(sheet, texture);
    eng::Scene* scene = window.freshScene();
    const auto frames = sheet.find("frames");
    int n = 0;
    if (frames != sheet.end()) {
        for (const auto& entry : frames->second.asValueMap()) {
            eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(entry.first);
            // An entry without a usable frame is skipped before n advances, so only real sprites
            // count towards the limit of 64.
            if (!sprite) continue;
            fuzz::require(texture->holdsRect(sprite->getSpriteFrame()->getRectInPixels(), sprite->getSpriteFrame()->isRotated()),
                          "a kept frame lies inside its texture");
            // Eight columns by six rows, then wrapping: n = 50 gives column 2 and row 6 % 6 = 0,
            // the same spot as n = 2.
            sprite->setPosition(100.0f + static_cast<float>(n % 8) * 100, 100.0f + static_cast<float>(n / 8 % 6) * 100);
            sprite->setScale(n % 3 == 0 ? 1.0f : 2.5f);
            sprite->setRotation(n % 4 == 0 ? 0.0f : 33.0f);
            if (n % 5 == 1) sprite->setColor(eng::Color3B(200, 100, 50));
            if (n % 7 == 2) sprite->setOpacity(128);
            scene->addChild(sprite);
            if (++n == 64) break;
        }
    }
    window.step(1);
    window.freshScene();
    // The cache is a singleton, so frames left here could still answer to names in the next input.
    cache->removeSpriteFrames();
    eng::AutoreleasePool::main().drain();
    return 0;
}
