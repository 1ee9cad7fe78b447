// SolutionPane: laying out the entries, their entrance and exit, and turning covers.
#include "play/SolutionPane.h"

#include "audio/QoSound.h"
#include "engine/Actions.h"
#include "engine/Create.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "platform/QoHelp.h"
#include "play/ImageSprite.h"
#include "toolkit/QoLayerColor.h"

namespace {

eng::Rect centredBox(const eng::Node* node) {
    const eng::Size s = node->getContentSize();
    const float w = s.width * node->getScaleX(), h = s.height * node->getScaleY();
    return {node->getPositionX() - w / 2, node->getPositionY() - h / 2, w, h};
}

std::string labelText(const std::string& text, LetterType type) {
    return type == LETTER_CAPITALS ? QoHelp::toUpper(text) : QoHelp::toLower(text);
}

}  // namespace

SolutionPane* SolutionPane::create() {
    auto* pane = new SolutionPane();
    return eng::finishCreate(pane, pane->init());
}

std::string SolutionPane::fontFor(LetterType type) {
    return type == LETTER_CURSIVE ? "font52-cursive.fnt" : "font42.fnt";
}

void SolutionPane::reset(const Layout& layout) {
    removeAllChildren();
    _entries.clear();
    _layout = layout;
    const float w = layout.cellWidth * layout.scale;
    const float n = static_cast<float>(layout.words);
    _offset.x = w / 2 + (layout.portraitLike && layout.words > 1 ? 0.75f * layout.gap : 0.f);
    _offset.y = layout.portraitLike ? 0.f : layout.height / 2 + (layout.padding + w / 2) * (n - 1);
}

void SolutionPane::addEntry(int word, const std::string& text, const std::string& picturePath, int level, bool large,
                            LetterType type) {
    const Layout& l = _layout;
    const float w = l.cellWidth * l.scale;
    const eng::Vec2 lift(0, l.portraitLike ? w / 2 + 10 : 0.f);
    Entry entry;
    entry.word = word;
    entry.text = text;
    if (!l.lone) {
        entry.picture = ImageSprite::create(picturePath, l.scale, level, large, text);
        if (entry.picture) {
            entry.picture->setPosition(l.corner + _offset + lift);
            addChild(entry.picture, 1, kPictureTag);
        }
        _offset.x += w / 2 + l.gap / 2;
    }
    entry.cover = eng::Sprite::create("cache-solution.png");
    entry.twin = eng::Sprite::create("cache-solution-retourne.png");
    if (!entry.cover || !entry.twin) {
        if (entry.picture) entry.picture->removeFromParent();
        return;
    }
    eng::Sprite* cover = entry.cover;
    cover->setScale(l.scale);
    const float coverWidth = cover->getContentSize().width * l.scale;
    const eng::Size b = cover->getBoundingBox().size;
    if (!l.lone) {
        cover->setPosition(l.corner + _offset + lift + eng::Vec2(coverWidth / 2, 0));
    } else if (l.loneUnder) {
        cover->setPosition(l.loneAnchor - eng::Vec2(0, b.height / 2));
    } else {
        cover->setPosition(l.loneAnchor - eng::Vec2(b.width / 2, b.height / 2));
    }
    addChild(cover, 40, kCoverTag);
    entry.twin->setScale(l.scale);
    entry.twin->setPosition(cover->getPosition());
    entry.twin->setOpacity(0);
    entry.twin->setVisible(false);
    addChild(entry.twin, 20, kCoverTag);
    entry.layer = QoLayerColor::create(eng::Color4B(255, 255, 255, 255), b.width, b.height);
    if (entry.layer) {
        entry.layer->setPosition(cover->getPosition() - eng::Vec2(b.width / 2, b.height / 2));
        entry.layer->setVisible(false);
        addChild(entry.layer, 30);
        entry.label = eng::Label::createWithBMFont(fontFor(type), type == LETTER_CAPITALS ? QoHelp::toUpper(text) : text);
        if (entry.label) {
            entry.label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            entry.label->setScale(l.scale * 2.1f * (type == LETTER_CURSIVE ? 1.1f : 1.f));
            entry.label->setPosition(b.width / 2, b.height / 2 + 5);
            entry.layer->addChild(entry.label, 30);
        }
    }
    _entries.push_back(entry);
    if (l.portraitLike) {
        _offset.x += w / 2 + 1.5f * l.gap + coverWidth;
    } else {
        _offset.y -= l.padding + w;
        _offset.x = w / 2;
    }
}

void SolutionPane::fadeInAfter(float delay) {
    for (const Entry& e : _entries)
        for (eng::Node* node : {static_cast<eng::Node*>(e.picture), static_cast<eng::Node*>(e.cover)}) {
            if (!node) continue;
            node->setOpacity(0);
            node->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::FadeIn::create(0.5f)));
        }
}

void SolutionPane::hide(float duration) {
    for (const Entry& e : _entries) {
        if (e.picture) e.picture->runAction(eng::FadeOut::create(duration));
        e.cover->runAction(eng::FadeOut::create(duration));
        e.twin->runAction(eng::FadeOut::create(duration));
        e.cover->setVisible(false);
        if (e.layer) e.layer->setVisible(false);
    }
}

void SolutionPane::updateLetterCase(LetterType type) {
    for (Entry& e : _entries) {
        eng::Label* old = e.label;
        if (!old || !e.layer) continue;
        eng::Label* label = eng::Label::createWithBMFont(fontFor(type), labelText(old->getString(), type));
        if (!label) continue;
        label->setScaleX(old->getScaleX());
        label->setScaleY(old->getScaleY());
        const float dw = (label->getContentSize().width - old->getContentSize().width) * old->getScaleX();
        label->setPosition(old->getPositionX() + dw / 2, old->getPositionY());
        e.layer->addChild(label, 30);
        old->removeFromParent();
        e.label = label;
    }
}

ImageSprite* SolutionPane::pictureAt(const eng::Vec2& point) const {
    for (const Entry& e : _entries)
        if (e.picture && centredBox(e.picture).containsPoint(point)) return e.picture;
    return nullptr;
}

void SolutionPane::zoom(ImageSprite* picture, float scale) {
    reorderChild(picture, 51);
    picture->runAction(eng::Sequence::create(
        eng::EaseOut::create(eng::ScaleTo::create(0.3f, scale), 3),
        eng::EaseIn::create(eng::ScaleTo::create(0.3f, picture->getCreationScale()), 3),
        eng::CallFunc::create([this, picture] { reorderChild(picture, 51); })));
}

const SolutionPane::Entry* SolutionPane::coverAt(const eng::Vec2& point) const {
    for (const Entry& e : _entries)
        if (centredBox(e.cover).containsPoint(point)) return &e;
    return nullptr;
}

void SolutionPane::turn(const Entry& entry, bool reveal) {
    auto flip = [] { return eng::OrbitCamera::create(0.5f, 1, 0, 270, 90, 0, 0); };
    QoSound::shared()->playEffect("swoosh-slow", 1.0f);
    // A turn still under way, or a cover still fading in, would undo this one; a flip cut short
    // would leave its node squeezed.
    entry.cover->stopAllActions();
    entry.cover->setScale(_layout.scale);
    if (entry.layer) {
        entry.layer->stopAllActions();
        entry.layer->setScale(1);
    }
    if (reveal) {
        entry.cover->setOpacity(255);
        entry.cover->runAction(
            eng::Spawn::create(flip(), eng::Sequence::create(eng::DelayTime::create(0.25f), eng::FadeTo::create(0, 0))));
        if (entry.layer) {
            entry.layer->setVisible(true);
            entry.layer->setOpacity(0);
            entry.layer->runAction(eng::Sequence::create(eng::DelayTime::create(0.25f), eng::FadeTo::create(0, 255)));
        }
        entry.twin->setVisible(false);
        return;
    }
    if (entry.layer) entry.layer->runAction(eng::Spawn::create(flip(), eng::FadeOut::create(0.5f)));
    entry.cover->setVisible(true);
    entry.cover->setOpacity(0);
    entry.cover->runAction(eng::Sequence::create(eng::DelayTime::create(0.1f), eng::FadeIn::create(0.5f)));
}
