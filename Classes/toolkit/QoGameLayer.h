// QoGameLayer: the base of the layer that hosts a play screen; its scene
// carries the layer under tag 19950003.
#pragma once

#include "toolkit/QoLayer.h"

class QoGameLayer : public QoLayer {
public:
    static constexpr int kLayerTag = 19950003;
    /// An autoreleased layer.
    static QoGameLayer* create();
    /// A new scene holding a new game layer (tag 19950003).
    static eng::Scene* createScene();

protected:
    QoGameLayer() = default;
};
