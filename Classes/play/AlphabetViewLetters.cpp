// AlphabetView: the free area — adding, removing and erasing letters, keeping
// them reachable, the bin and its highlight, and keeping the keyboard on top.
#include <algorithm>

#include "audio/QoSound.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "model/VoModel.h"
#include "play/AlphabetTouchController.h"
#include "play/AlphabetView.h"

// Keeps the free area's letters in two places: the board that draws them and the list that makes
// them count as present. Adding enters both; removing and erasing drop a letter from the list at
// once and let an action take it off the board later. After a redraw, restoreFreeArea puts the
// listed letters back within reach. Adding and restoring both end by lifting the keyboard's z.
// Letters lie in board space and buttons in screen space, so overlap tests add origin() to a
// letter's position.
int AlphabetView::getMinYForLetters() const {
    // Board space, where the letters are: the board already starts at the visible origin.
    return static_cast<int>(getAvailableHeightForKeyboard());
}

LetterSprite* AlphabetView::addLetter(LetterSprite* tile, const eng::Vec2& position, int z, bool withSound) {
    eng::Node* board = getBoard();
    // The tile passed in only supplies the letter and is left unchanged. A missing board or tile
    // is logged and gives null, so callers must test the result.
    LetterSprite* letter = board && tile ? LetterSprite::createWithLetter(tile->getLetterBO(), _ratioForLetter) : nullptr;
    if (!letter) {
        eng::log("QOERROR::AlphabetView::addLetter no copy of \"%s\"", tile ? tile->getLetter().c_str() : "");
        return nullptr;
    }
    letter->setLetterType(VoModel::shared()->getLetterType());
    letter->setPosition(position);
    board->addChild(letter, z);
    // The list retains the letter, so it outlives a board that is torn down in a redraw.
    _lettersSpriteAdded.pushBack(letter);
    if (withSound) QoSound::shared()->playEffect("chime-kling", 0.3f);
    // With a ratio of 0.5 the copy starts at 0.7 and settles to 0.5 in 0.3 s.
    letter->setScale(_ratioForLetter * 1.4f);
    letter->runAction(eng::ScaleTo::create(0.3f, _ratioForLetter));
    updateAlphabetLetterZ(z + 1);
    return letter;
}

void AlphabetView::shrinkAway(LetterSprite* tile, float duration) {
    // A growing or holding animation still running would fight the shrinking over the scale. The
    // board keeps the letter alive until RemoveSelf runs.
    tile->stopAllActions();
    tile->runAction(eng::Sequence::create(eng::ScaleTo::create(duration, 0), eng::RemoveSelf::create()));
}

void AlphabetView::removeLetter(LetterSprite* tile) {
    // Out of the list now, so a shrinking letter can be neither picked nor erased twice.
    if (!tile || !_lettersSpriteAdded.contains(tile)) return;
    shrinkAway(tile, 0.8f);
    _lettersSpriteAdded.eraseObject(tile);
}

void AlphabetView::eraseCallback() {
    // Drags end first, so no finger goes on moving a letter that is shrinking away.
    _touchController->resetAll();
    for (LetterSprite* tile : _lettersSpriteAdded) shrinkAway(tile, 1.0f);
    _lettersSpriteAdded.clear();
    _typedLetters.clear();
    // A y of 0 means no typing place yet, so the next typed letter starts afresh.
    _typingAt = eng::Vec2();
}

void AlphabetView::restoreFreeArea() {
    _touchController->endAllDrags();
    eng::Node* board = getBoard();
    if (!board) return;
    for (LetterSprite* tile : _lettersSpriteAdded) {
        // A letter that still has a parent must not be added again. Its old z-order is kept, so
        // overlapping letters stay stacked as they were.
        if (!tile->getParent()) board->addChild(tile, tile->getLocalZOrder());
        // The ratio may have changed with the layout, and an ended drag can leave a letter grown
        // or turned. The scale must be right before keepInsideWindow measures the letter.
        tile->setScale(_ratioForLetter);
        tile->setRotation(0);
        keepInsideWindow(tile);
        const float minY = static_cast<float>(getMinYForLetters());
        // Comes after keepInsideWindow, which may push a letter down from a button: the keyboard's
        // limit has the last word.
        if (tile->getPositionY() < minY) tile->setPositionY(minY);
    }
    updateAlphabetLetterZ(_touchController->getZCounter() + 1);
}

void AlphabetView::keepInsideWindow(LetterSprite* tile) const {
    const eng::Size w = winSize();
    // Nothing is held at the bottom here; callers deal with the keyboard area themselves.
    tile->setPosition(std::min(std::max(tile->getPositionX(), 0.f), w.width), std::min(tile->getPositionY(), w.height));
    // Under a button (drawn above the board) a letter could be neither seen nor caught again.
    const eng::Vec2 o = origin();
    const eng::Size size(tile->getContentSize().width * tile->getScaleX(), tile->getContentSize().height * tile->getScaleY());
    const eng::Rect box(tile->getPosition() + o - eng::Vec2(size.width / 2, size.height / 2), size);
    float below = w.height + o.y;
    bool under = false;
    for (const eng::Rect& button : toolbarBoxes())
        if (box.intersectsRect(button)) {
            below = std::min(below, button.getMinY());
            under = true;
        }
    // The lowest of the covering buttons counts. With origin 0, a button ending at y 520 and a
    // letter 80 high, the centre goes to 520 − 40 − 4 = 476, which leaves 4 between them.
    if (under) tile->setPositionY(below - o.y - size.height / 2 - 4);
}

std::vector<eng::Rect> AlphabetView::toolbarBoxes() const {
    std::vector<eng::Rect> boxes;
    for (int tag : {kBackButtonTag, kSettingsButtonTag, kHelpButtonTag, kEraseButtonTag, kSizeToggleTag,
                    kRotationToggleTag, kReadAloudButtonTag})
        if (const eng::Node* button = getChildByTag(tag)) boxes.push_back(button->getBoundingBox());
    return boxes;
}

void AlphabetView::updateAlphabetLetterZ(int z) {
    // A tile off the board has no parent to reorder it and is skipped.
    for (LetterSprite* tile : _lettersSprite)
        if (tile->getParent()) tile->getParent()->reorderChild(tile, z);
}

void AlphabetView::normalTrash() {
    if (eng::Node* trash = getChildByTag(kTrashTag)) trash->setVisible(true);
    if (eng::Node* lit = getChildByTag(kTrashHighlightTag)) lit->setVisible(false);
}

void AlphabetView::highlightTrash() {
    if (eng::Node* trash = getChildByTag(kTrashTag)) trash->setVisible(false);
    if (eng::Node* lit = getChildByTag(kTrashHighlightTag)) lit->setVisible(true);
}

bool AlphabetView::isTrashHighlighted() const {
    // The lit picture's visibility is the highlight's only state; without the picture the answer
    // is false.
    const eng::Node* lit = getChildByTag(kTrashHighlightTag);
    return lit && lit->isVisible();
}

bool AlphabetView::isOnTrash(const LetterSprite* tile) {
    const eng::Node* trash = getChildByTag(kTrashTag);
    if (!trash || !tile) return false;
    const eng::Vec2 b = trash->getPosition();
    const eng::Size bs = trash->getContentSize();
    const float sx = trash->getScaleX(), sy = trash->getScaleY();
    // The 5-unit margin widens the bin to the left and downwards only; its right and top edges
    // stay where they are.
    const eng::Rect bin(b.x - bs.width * sx / 2 - 5 * sx, b.y - bs.height * sy / 2 - 5 * sy, bs.width * sx + 5 * sx,
                        bs.height * sy + 5 * sy);
    const int height = static_cast<int>(90 * sx);
    int width = height;
    const float scale = tile->getScale();
    // The letter's box follows the bin's scale, and a grown letter gets extra width but no height.
    // With sx 1 and scale 1.5 the width goes from 90 to 135 to 180 while the height stays 90.
    if (scale > 1.0f) width = static_cast<int>(static_cast<int>(width + 30 * scale) + 30 * scale);
    const eng::Vec2 o = origin();
    const eng::Rect letter(tile->getPositionX() - static_cast<float>(width / 2) + o.x,
                           tile->getPositionY() - static_cast<float>(height / 2) + o.y, static_cast<float>(width),
                           static_cast<float>(height));
    return bin.intersectsRect(letter);
}
