// The host layer of a play screen.
#include "screens/GameLayer.h"

#include "engine/Create.h"
#include "engine/Log.h"
#include "model/CrosswordsGenerator.h"
#include "screens/PlayScreens.h"
#include "screens/ScreenScene.h"

eng::Scene* GameLayer::createScene() { return ScreenScene::withLayer(create(), kLayerTag); }

eng::Scene* GameLayer::createSceneWithView(eng::Node* view) {
    eng::Scene* scene = createScene();
    // The layer is found again by the tag createScene gave it. Without a view it stays empty, and
    // the back key then goes home.
    if (scene && view) scene->getChildByTag(kLayerTag)->addChild(view, 0, kViewTag);
    return scene;
}

GameLayer* GameLayer::create() {
    auto* layer = new GameLayer();
    return eng::finishCreate(layer, layer->init());
}

GameLayer::~GameLayer() = default;

void GameLayer::onKeyReleased(eng::KeyCode key, eng::Event*) {
    if (key != eng::KeyCode::BACK) return;
    // The view is looked up at each key press, not remembered, so one that has been removed is
    // never called.
    if (eng::Node* view = getChildByTag(kViewTag)) return PlayScreens::menuBackAction(view);
    eng::log("GameLayer: no play screen hosted, back goes home");
    ScreenScene::goHome();
}

void GameLayer::onExit() {
    // Cancelled before the base class's exit, while this layer is still fully in place.
    CrosswordsGenerator::cancelPending();
    QoGameLayer::onExit();
}
