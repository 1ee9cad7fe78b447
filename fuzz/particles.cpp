// Particle files: any file either gives an emitter or is refused; an emitter runs
// and draws for a second of frames. Texture names outside the scratch folder are
// looked up on the source asset tree and simply not found.
#include "FuzzSupport.h"
#include "engine/ParticleSystem.h"
#include "engine/Plist.h"
#include "engine/TextureCache.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Window& window = fuzz::Window::shared();
    static const bool pictures = [] {  // the shipped files name these
        bool all = true;
        for (const char* name : {"pd-star.png", "pd-dot.png", "pd-bubble.png"})
            all = fuzz::writePicture(fuzz::scratch() + name, 16, 16) && all;
        return all;
    }();
    fuzz::require(pictures, "the particle pictures are written");
    const eng::ValueMap map = eng::plist::parse(fuzz::text(data, size)).asValueMap();
    eng::Scene* scene = window.freshScene();
    if (eng::ParticleSystem* system = eng::ParticleSystem::createWithDictionary(map, fuzz::scratch())) {
        scene->addChild(system);
        window.step(60);
    }
    window.freshScene();
    eng::TextureCache::getInstance()->removeAllTextures();
    eng::AutoreleasePool::main().drain();
    return 0;
}
