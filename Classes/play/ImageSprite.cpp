// ImageSprite: backing by level, picture fitted inside it.
#include "play/ImageSprite.h"

#include <algorithm>

#include "engine/Create.h"

// Builds a tile in two layers: the sprite itself is the backing, chosen by level and size, and the
// picture is a tagged child centred on it. Later calls find the picture by that tag and must cope
// with its absence.
ImageSprite* ImageSprite::create(const std::string& picturePath, float scale, int level, bool large,
                                 const std::string& word) {
    auto* sprite = new ImageSprite();
    return eng::finishCreate(sprite, sprite->initImage(picturePath, scale, level, large, word));
}

std::string ImageSprite::backingFor(int level, bool large) {
    // Small backings ignore the level.
    if (!large) return "sous-image-small.png";
    if (level == 1) return "sous-image-blue.png";
    if (level == 3) return "sous-image-green.png";
    return "sous-image-pink.png";
}

bool ImageSprite::initImage(const std::string& picturePath, float scale, int level, bool large,
                            const std::string& word) {
    _word = word;
    if (!initWithFile(backingFor(level, large))) return false;
    _scale = scale;
    setScale(scale);
    eng::Sprite* picture = picturePath.empty() ? nullptr : eng::Sprite::create(picturePath);
    if (!picture) return true;
    const eng::Size backing = getContentSize();
    const eng::Size own = picture->getContentSize();
    picture->setPosition(backing.width / 2, backing.height / 2);
    // A 400 by 200 picture on a 200 by 150 backing gets 0.8 × min(0.5, 0.75) = 0.4, so it shows as
    // 160 by 80. The check avoids dividing by zero.
    if (own.width > 0 && own.height > 0)
        picture->setScale(0.8f * std::min(backing.width / own.width, backing.height / own.height));
    addChild(picture, 1, kPictureTag);
    return true;
}

void ImageSprite::setOpacity(std::uint8_t value) {
    if (eng::Node* picture = getChildByTag(kPictureTag)) picture->setOpacity(value);
    eng::Sprite::setOpacity(value);
}
