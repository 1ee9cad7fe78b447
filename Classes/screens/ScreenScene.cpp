// Scene framing and the play/home slides.
#include "screens/ScreenScene.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/Transition.h"
#include "platform/QoDevice.h"
#include "platform/QoHelpNodes.h"
#include "screens/HomeLayer.h"
#include "toolkit/QoNodeMaker.h"

// Wraps a layer in its own scene and swaps scenes through the Director. goHome passes its new
// scene to slideTo, which ignores a null one, so a home screen that could not be built leaves the
// running scene in place.
eng::Scene* ScreenScene::withLayer(eng::Layer* layer, int tag) {
    if (!layer) {
        eng::log("QOERROR::ScreenScene::withLayer no layer for tag %d", tag);
        return nullptr;
    }
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(layer, 0, tag);
    return scene;
}

void ScreenScene::slideTo(eng::Scene* scene, bool fromRight) {
    if (!scene) return;
    eng::Scene* transition = fromRight ? static_cast<eng::Scene*>(eng::TransitionSlideInR::create(kSlideDuration, scene))
                                       : static_cast<eng::Scene*>(eng::TransitionSlideInL::create(kSlideDuration, scene));
    eng::Director::getInstance()->replaceScene(transition);
}

void ScreenScene::goHome() {
    // Purged before the home scene is built, so textures loaded for it are not up for removal.
    eng::TextureCache::getInstance()->removeUnusedTextures();
    slideTo(HomeLayer::createScene(), false);
}

eng::Sprite* ScreenScene::addBackground(eng::Node* parent, const std::string& picture, int tag, int z) {
    // The old background goes first, even if the new picture then turns out to be missing.
    QoHelpNodes::removeByTag(parent, tag);
    eng::Sprite* background = QoNodeMaker::doBackground(picture);
    if (!background) return nullptr;
    const eng::Size size = background->getContentSize();
    // Half the scaled size, for a centred anchor: 1000 by 600 at scale 0.5 gives (250, 150).
    const eng::Vec2 half(size.width * background->getScaleX() / 2, size.height * background->getScaleY() / 2);
    background->setPosition(QoDevice::shared()->getOrigin() + half);
    parent->addChild(background, z, tag);
    return background;
}
