// QoVectorSprite: a counted list of sprites, so sprites can be kept as map
// values or node payloads. Engine objects only. Invariant: it holds a
// reference to every sprite it lists.
#pragma once

#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/Vector.h"

class QoVectorSprite : public eng::Ref {
public:
    /// An autoreleased holder of the sprites (each retained).
    static QoVectorSprite* create(const eng::Vector<eng::Sprite*>& sprites);
    /// Keeps the sprites; always true.
    bool init(const eng::Vector<eng::Sprite*>& sprites);
    const eng::Vector<eng::Sprite*>& getSprites() const { return _sprites; }

private:
    QoVectorSprite() = default;
    eng::Vector<eng::Sprite*> _sprites;
};
