// QoVectorSprite: the counted sprite list.
#include "toolkit/QoVectorSprite.h"

#include "engine/Create.h"

// Copies the given vector into a counted object, so the list lives as long as that object does.
QoVectorSprite* QoVectorSprite::create(const eng::Vector<eng::Sprite*>& sprites) {
    auto* holder = new QoVectorSprite();
    return eng::finishCreate(holder, holder->init(sprites));
}

bool QoVectorSprite::init(const eng::Vector<eng::Sprite*>& sprites) {
    _sprites = sprites;
    return true;
}
