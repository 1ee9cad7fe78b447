// SolutionPane: laying out the entries, their entrance and exit, and turning covers.
#include "play/SolutionPane.h"

#include <algorithm>

#include "audio/QoSound.h"
#include "engine/Actions.h"
#include "engine/Create.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "platform/QoHelp.h"
#include "platform/QoStr.h"
#include "play/ImageSprite.h"
#include "play/LetterSprite.h"
#include "toolkit/QoLayerColor.h"

namespace {

// Lays out crossword entries, each a picture beside a card that turns to show its word, and
// animates them. The calls have an order: reset stores the layout and the starting offset, then
// addEntry places one entry at that running offset and moves it on for the next. A touch is
// matched with pictureAt or coverAt, whose result goes to zoom or turn. Entries hold plain
// pointers to the pane's children, so reset drops children and entries together. Hit boxes take a
// node's position as its centre and follow its current scale.
eng::Rect centredBox(const eng::Node* node) {
    const eng::Size s = node->getContentSize();
    const float w = s.width * node->getScaleX(), h = s.height * node->getScaleY();
    return {node->getPositionX() - w / 2, node->getPositionY() - h / 2, w, h};
}

std::string labelText(const std::string& text, LetterType type) {
    // Cursive shares the lower-case text with script; only the font tells them apart.
    return type == LETTER_CAPITALS ? QoStr::toCapitals(text) : QoHelp::toLower(text);
}

/// The word's label for the turned card of size card, at most 0.86 of its width so no letter hangs over.
eng::Label* makeWordLabel(const std::string& text, LetterType type, float scale, const eng::Size& card) {
    eng::Label* label = eng::Label::createWithBMFont(SolutionPane::fontFor(type), labelText(text, type));
    if (!label) return nullptr;
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    label->setColor(kLetterInk);  // read on the pale turned card
    const eng::Size size = label->getContentSize();
    // The preferred size, which the two limits below can only reduce. With scale 0.5 it is 1.05; a
    // text 300 wide on a card 200 wide then gets 0.86 * 200 / 300, about 0.57.
    float s = scale * 2.1f * (type == LETTER_CURSIVE ? 1.1f : 1.f);
    // An empty text may measure zero, and the checks keep that out of the division.
    if (size.width > 0) s = std::min(s, 0.86f * card.width / size.width);
    if (size.height > 0) s = std::min(s, 0.9f * card.height / size.height);
    label->setScale(s);
    label->setPosition(card.width / 2, card.height / 2);
    return label;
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
    // Centre of the first picture, half a cell in. With w 50, gap 20 and two words side by side it
    // is 25 + 15 = 40.
    _offset.x = w / 2 + (layout.portraitLike && layout.words > 1 ? 0.75f * layout.gap : 0.f);
    // Stacked entries start at the top and addEntry steps down by padding + w. Height 300, padding
    // 10, w 50 and three words give 220, 160 and 100.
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
    // A lone entry has no picture and is placed by loneAnchor, so the running offset does not
    // matter to it.
    if (!l.lone) {
        entry.picture = ImageSprite::create(picturePath, l.scale, level, large, text);
        if (entry.picture) {
            entry.picture->setPosition(l.corner + _offset + lift);
            addChild(entry.picture, 1, kPictureTag);
        }
        // Moves from the picture's centre to the cover's left edge, half a gap past the cell. It
        // happens even when the picture failed, so the cover keeps its place.
        _offset.x += w / 2 + l.gap / 2;
    }
    entry.cover = eng::Sprite::create("cache-solution.png");
    entry.twin = eng::Sprite::create("cache-solution-retourne.png");
    // An entry is stored only with both cards, which lets the other methods use cover and twin
    // without a null check; picture, layer and label may be null.
    if (!entry.cover || !entry.twin) {
        if (entry.picture) entry.picture->removeFromParent();
        return;
    }
    eng::Sprite* cover = entry.cover;
    cover->setScale(l.scale);
    const float coverWidth = cover->getContentSize().width * l.scale;
    // Taken after setScale, so this is the card's drawn size. The layer is created at that size
    // and stays at scale 1, unlike the two cards.
    const eng::Size b = cover->getBoundingBox().size;
    if (!l.lone) {
        cover->setPosition(l.corner + _offset + lift + eng::Vec2(coverWidth / 2, 0));
    } else if (l.loneUnder) {
        // The anchor is the middle of the cover's top edge. For a card 80 by 40 and anchor (200,
        // 100) the centre is (200, 80).
        cover->setPosition(l.loneAnchor - eng::Vec2(0, b.height / 2));
    } else {
        // Here the anchor is the cover's top right corner, so the same card is centred at (160,
        // 80).
        cover->setPosition(l.loneAnchor - eng::Vec2(b.width / 2, b.height / 2));
    }
    // Drawing order from the back is picture 1, twin 20, word layer 30, cover 40.
    addChild(cover, 40, kCoverTag);
    entry.twin->setScale(l.scale);
    entry.twin->setPosition(cover->getPosition());
    entry.twin->setOpacity(0);
    // Hidden as well as transparent, so that fadeInAfter passes over the side not on show.
    entry.twin->setVisible(false);
    addChild(entry.twin, 20, kCoverTag);
    // The layer only carries the word over the turned card (the twin), and fades the word with it.
    entry.layer = QoLayerColor::create(eng::Color4B(255, 255, 255, 0), b.width, b.height);
    if (entry.layer) {
        entry.layer->setPosition(cover->getPosition() - eng::Vec2(b.width / 2, b.height / 2));
        entry.layer->setVisible(false);
        entry.layer->setCascadeOpacityEnabled(true);
        addChild(entry.layer, 30);
        entry.label = makeWordLabel(text, type, l.scale, b);
        if (entry.label) entry.layer->addChild(entry.label, 30);
    }
    _entries.push_back(entry);
    if (l.portraitLike) {
        // Steps from the cover's left edge past the cover to the next picture's centre. With w 50,
        // gap 20 and a cover 80 wide that is 135, leaving 30 between the pairs.
        _offset.x += w / 2 + 1.5f * l.gap + coverWidth;
    } else {
        _offset.y -= l.padding + w;
        _offset.x = w / 2;
    }
}

// Sets at once the state that a revealing turn ends in. Call it before fadeInAfter, which fades in
// whichever side is visible at that moment.
void SolutionPane::showOpen(const Entry& entry) {
    entry.cover->setVisible(false);
    entry.twin->setVisible(true);
    entry.twin->setOpacity(255);
    if (entry.layer) entry.layer->setVisible(true);
}

void SolutionPane::fadeInAfter(float delay) {
    for (const Entry& e : _entries)
        for (eng::Node* node : {static_cast<eng::Node*>(e.picture), static_cast<eng::Node*>(e.cover),
                                static_cast<eng::Node*>(e.twin), static_cast<eng::Node*>(e.layer)}) {
            if (!node || !node->isVisible()) continue;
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
        // The word disappears immediately, while the picture and the twin fade over the duration.
        if (e.layer) e.layer->setVisible(false);
    }
}

void SolutionPane::updateLetterCase(LetterType type) {
    for (Entry& e : _entries) {
        if (!e.label || !e.layer) continue;
        eng::Label* label = makeWordLabel(e.text, type, _layout.scale, e.layer->getContentSize());
        // The new label is made before the old one goes, so a failure leaves the former word in
        // place.
        if (!label) continue;
        e.layer->addChild(label, 30);
        e.label->removeFromParent();
        e.label = label;
    }
}

ImageSprite* SolutionPane::pictureAt(const eng::Vec2& point) const {
    for (const Entry& e : _entries)
        if (e.picture && centredBox(e.picture).containsPoint(point)) return e.picture;
    return nullptr;
}

void SolutionPane::zoom(ImageSprite* picture, float scale) {
    // Above the covers at 40, so the enlarged picture is not cut by a card.
    reorderChild(picture, 51);
    picture->runAction(eng::Sequence::create(
        eng::EaseOut::create(eng::ScaleTo::create(0.3f, scale), 3),
        eng::EaseIn::create(eng::ScaleTo::create(0.3f, picture->getCreationScale()), 3),
        eng::CallFunc::create([this, picture] { reorderChild(picture, 51); })));
}

// The pointer leads into the entry list: use it at once, as a later addEntry or reset may leave it
// dangling.
const SolutionPane::Entry* SolutionPane::coverAt(const eng::Vec2& point) const {
    for (const Entry& e : _entries)
        if (centredBox(e.cover).containsPoint(point)) return &e;
    return nullptr;
}

void SolutionPane::turn(const Entry& entry, bool reveal) {
    // Each node needs its own action, since a running action keeps its target and progress.
    auto flip = [] { return eng::OrbitCamera::create(0.5f, 1, 0, 270, 90, 0, 0); };
    QoSound::shared()->playEffect("swoosh-slow", 1.0f);
    // A turn still under way, or a cover still fading in, would undo this one; a flip cut short
    // would leave its node squeezed.
    for (eng::Node* node : {static_cast<eng::Node*>(entry.cover), static_cast<eng::Node*>(entry.twin),
                            static_cast<eng::Node*>(entry.layer)}) {
        if (!node) continue;
        node->stopAllActions();
        // The layer was built at the drawn size, so its resting scale is 1 where the cards return
        // to the layout's.
        node->setScale(node == entry.layer ? 1.f : _layout.scale);
    }
    // The turned side is the twin card with the word on it; both come and go together.
    std::vector<eng::Node*> face{entry.twin};
    if (entry.layer) face.push_back(entry.layer);
    if (reveal) {
        // Both sides swap at 0.25 seconds, halfway through the cover's turn: the cover drops to 0
        // in the same moment as the face jumps to 255.
        entry.cover->setOpacity(255);
        entry.cover->runAction(
            eng::Spawn::create(flip(), eng::Sequence::create(eng::DelayTime::create(0.25f), eng::FadeTo::create(0, 0))));
        for (eng::Node* node : face) {
            // Made visible but transparent first, because the fade changes opacity alone.
            node->setVisible(true);
            node->setOpacity(0);
            node->runAction(eng::Sequence::create(eng::DelayTime::create(0.25f), eng::FadeTo::create(0, 255)));
        }
        return;
    }
    for (eng::Node* node : face)
        node->runAction(eng::Sequence::create(eng::Spawn::create(flip(), eng::FadeOut::create(0.5f)), eng::Hide::create()));
    // A reveal leaves the cover transparent and showOpen leaves it hidden, so both are reset here.
    // It fades in from 0.1 to 0.6 seconds, overlapping the face, which is gone at 0.5.
    entry.cover->setVisible(true);
    entry.cover->setOpacity(0);
    entry.cover->runAction(eng::Sequence::create(eng::DelayTime::create(0.1f), eng::FadeIn::create(0.5f)));
}
