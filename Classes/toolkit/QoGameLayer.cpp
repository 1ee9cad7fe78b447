// QoGameLayer: the scene that hosts a play screen's layer.
#include "toolkit/QoGameLayer.h"

#include "engine/Create.h"

QoGameLayer* QoGameLayer::create() {
    auto* layer = new QoGameLayer();
    return eng::finishCreate(layer, layer->init());
}

eng::Scene* QoGameLayer::createScene() {
    eng::Scene* scene = eng::Scene::create();
    QoGameLayer* layer = create();
    if (scene && layer) scene->addChild(layer, 0, kLayerTag);
    return scene;
}
