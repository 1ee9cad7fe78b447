// AbstractView: the keyboard — making the tiles, the three arrangements, the
// row layout, dimming unneeded letters, bringing digraph tiles in, the jiggle
// and the touch box of a tile.
#include <algorithm>
#include <set>

#include "engine/Actions.h"
#include "engine/Random.h"
#include "model/KeyboardArrangement.h"
#include "model/LetterSet.h"
#include "model/VoModel.h"
#include "platform/QoDevice.h"
#include "platform/QoHelp.h"
#include "play/AbstractView.h"

namespace {

// Tiles a row of the alphabetical and vowel-first arrangements holds at most.
constexpr int kLandscapeRow = 13;
constexpr int kPortraitRow = 7;

// Both the tile order and the row ends are built from these rows, so the two agree on which letter
// closes a row.
KeyboardArrangement::Rows keyboardRowsOfModel() {
    const VoModel* model = VoModel::shared();
    return KeyboardArrangement::keyboardRows(model->getFrenchUseQwertyNotAzerty(), model->getLetterDict());
}

// Measures the tile at its present scale, so a new ratio must be set on the tiles before their
// widths are summed.
float scaledWidth(const LetterSprite* tile) { return tile->getContentSize().width * tile->getScaleX(); }

}  // namespace

float AbstractView::getKeyboardPadding() const { return QoDevice::shared()->getPadding() * 0.5f; }

// Padding is taken off on the left and the right here, whereas the height below loses it once, at
// the bottom.
float AbstractView::getAvailableWidthForKeyboard() const {
    return winSize().width - 2 * getKeyboardPadding();
}

// Portrait gets the larger share because its rows hold fewer tiles and so there are more of them.
// A portrait window 1000 high with a keyboard padding of 10 leaves 1000 * 0.43 - 10 = 420.
float AbstractView::getAvailableHeightForKeyboard() const {
    const float share = QoDevice::shared()->isPortraitLayout() ? 0.43f : 0.33f;
    return winSize().height * share - getKeyboardPadding();
}

// Rebuilds the keyboard from the model's dictionaries. The board is emptied completely, so
// whatever else a screen has put on it goes too and must be added again afterwards.
void AbstractView::createLetters() {
    eng::Node* board = getBoard();
    if (!board) return;
    _lettersBO.clear();
    _lettersSprite.clear();
    _lettersAndDigraphsSprites.clear();
    for (eng::Node* child : board->getChildren()) child->stopAllActions();
    board->removeAllChildren();
    VoModel* model = VoModel::shared();
    const eng::Vec2 centre(winSize().width / 2, winSize().height / 2);
    auto addTile = [&](LetterSprite* tile, eng::Vector<LetterSprite*>& list) {
        tile->setLetterType(model->getLetterType());
        list.pushBack(tile);
        _lettersAndDigraphsSprites.pushBack(tile);
        board->addChild(tile, 1);
        // The tiles start stacked in the middle of the window; the animated layout at the end of
        // createLetters spreads the letters out from there.
        tile->setPosition(centre);
    };
    for (const std::string& letter : model->getLetterDict()) {
        LetterBO* record = LetterBO::create(letter, letter + ".png");
        if (!record) continue;
        _lettersBO.pushBack(record);
        if (LetterSprite* tile = LetterSprite::createWithLetter(record, _ratioForLetter)) addTile(tile, _lettersSprite);
    }
    _digraphsBO.clear();
    _digraphsSprite.clear();
    for (const std::string& digraph : model->getDigraphDict()) {
        LetterBO* record = LetterBO::createDigraph(digraph);
        if (!record) continue;
        _digraphsBO.pushBack(record);
        LetterSprite* tile = LetterSprite::createWithDigraph(record, _ratioForLetter, nullptr, 1.f);
        if (!tile) continue;
        addTile(tile, _digraphsSprite);
        // Digraph tiles wait unseen at the centre, outside the row layout, until
        // showNeededDigraphs gives them a place.
        tile->setVisible(false);
    }
    layoutLetters(true);
}

// A new letter type changes the row gap, the cursive enlargement and the capitals' drop, so
// changing the pictures alone would leave the tiles misplaced.
void AbstractView::updateLetterCase() {
    const LetterType type = VoModel::shared()->getLetterType();
    for (LetterSprite* tile : _lettersSprite) tile->setLetterType(type);
    for (LetterSprite* tile : _digraphsSprite) tile->setLetterType(type);
    layoutLetters(true);
}

// The result can be shorter than the tile list in the keyboard arrangement: a tile whose letter is
// in no row is left out, and a row letter without a tile is skipped. The vowel-first order keeps
// the dictionary order within the vowels and within the consonants.
eng::Vector<LetterSprite*> AbstractView::getOrderedAlphabet() const {
    const VoLayoutType layout = VoModel::shared()->getLayoutType();
    if (layout == LAYOUT_TAMS) {
        eng::Vector<LetterSprite*> ordered;
        for (LetterSprite* tile : _lettersSprite)
            if (LetterSet::isVowel(tile->getLetter())) ordered.pushBack(tile);
        for (LetterSprite* tile : _lettersSprite)
            if (!LetterSet::isVowel(tile->getLetter())) ordered.pushBack(tile);
        return ordered;
    }
    if (layout == LAYOUT_KEYBOARD) {
        eng::Vector<LetterSprite*> ordered;
        for (const auto& row : keyboardRowsOfModel())
            for (const std::string& letter : row)
                for (LetterSprite* tile : _lettersSprite)
                    if (tile->getLetter() == letter) {
                        ordered.pushBack(tile);
                        break;
                    }
        return ordered;
    }
    return _lettersSprite;
}

// Puts the tiles back to a neutral state before placing them, which undoes the dimming of
// showOnlyUsefullLetters and the hiding of showNeededDigraphs. Both must therefore run again after
// a layout.
void AbstractView::layoutLetters(bool animated) {
    for (LetterSprite* tile : _lettersSprite) {
        // Running actions stop first; a fade still under way would overwrite the opacity set on
        // the next line.
        tile->stopAllActions();
        tile->setOpacity(255);
        tile->setVisible(true);
        tile->setDisabledForCurrentWords(false);
    }
    for (LetterSprite* tile : _digraphsSprite) {
        tile->stopAllActions();
        tile->setOpacity(255);
        tile->setVisible(false);
        tile->setDisabledForCurrentWords(false);
    }
    if (getBoard()) layoutLettersNoDigraph(animated);
}

// Reads _orderedLetters, so that list must be refreshed before the call. Each entry is the number
// of tiles up to the end of its row: keyboard rows of 10, 9 and 7 give 10, 19, 26.
std::vector<int> AbstractView::keyboardRowEnds() const {
    const int count = static_cast<int>(_orderedLetters.size());
    if (VoModel::shared()->getLayoutType() != LAYOUT_KEYBOARD) {
        const bool portrait = QoDevice::shared()->isPortraitLayout();
        return KeyboardArrangement::evenRowEnds(count, portrait ? kPortraitRow : kLandscapeRow);
    }
    std::vector<int> ends;
    int end = 0;
    for (const auto& row : keyboardRowsOfModel()) ends.push_back(end += static_cast<int>(row.size()));
    // When the rows do not add up to the tiles really present, their ends would cut the list at
    // the wrong letters, so even rows of 10 are used instead.
    if (ends.empty() || ends.back() != count) return KeyboardArrangement::evenRowEnds(count, 10);
    return ends;
}

int AbstractView::widestRow(const std::vector<int>& rowEnds, bool keyboard) {
    // In tile widths: the keyboard's second row is pushed right by most of a tile and its
    // third by one and a half, so they are as wide as a row that many tiles longer.
    int widest = 0;
    for (size_t r = 0; r < rowEnds.size(); ++r) {
        // Turns running totals back into a row length. With the keyboard's stagger, ends 10, 20,
        // 26 give 10, 10 + 1 and 6 + 2, so the widest is 11.
        int tiles = rowEnds[r] - (r == 0 ? 0 : rowEnds[r - 1]);
        if (keyboard && r == 1) tiles += 1;
        if (keyboard && r == 2) tiles += 2;
        widest = std::max(widest, tiles);
    }
    return widest;
}

// Chooses one scale for the whole keyboard, then goes over the tiles twice: the first pass finds
// the spacing left over in each row, the second turns it into positions. Digraph tiles take no
// part.
void AbstractView::layoutLettersNoDigraph(bool animated) {
    _orderedLetters = getOrderedAlphabet();
    // The first tile's size stands for the others in the fit, so nothing can be computed without
    // it.
    if (_lettersSprite.empty() || !_lettersSprite.front()) return;
    VoModel* model = VoModel::shared();
    QoDevice* device = QoDevice::shared();
    const bool keyboard = model->getLayoutType() == LAYOUT_KEYBOARD;
    const bool cursive = model->getLetterType() == LETTER_CURSIVE;
    const bool capitals = model->getLetterType() == LETTER_CAPITALS;
    const std::vector<int> rowEnds = keyboardRowEnds();
    if (rowEnds.empty()) return;
    const int rows = static_cast<int>(rowEnds.size());
    const int first = rowEnds.front();
    const int widest = widestRow(rowEnds, keyboard);
    const float gap = cursive ? 4.f : 10.f;
    const eng::Size ref = _lettersSprite.front()->getContentSize();
    const float width = getAvailableWidthForKeyboard();
    const float height = getAvailableHeightForKeyboard();
    const float kp = getKeyboardPadding();
    // Largest scale at which that many tiles fit across and that many rows, with the gaps between
    // them, fit down. For 100 x 100 tiles, width 1000, height 260 and gap 10, fit(10, 3) is
    // min(1.0, (260 - 20) / 3 / 100) = 0.8.
    auto fit = [&](int across, int down) {
        return std::min(width / across / ref.width, (height - gap * (down - 1)) / down / ref.height);
    };
    _ratioForLetter = fit(widest, rows);
    // Capitals drop by a fixed amount made for tiles of a 26-letter keyboard; smaller tiles drop less,
    // so the bottom row stays on screen.
    const bool portrait = device->isPortraitLayout();
    const float alphabetRatio = keyboard ? fit(10, 3) : portrait ? fit(kPortraitRow, 4) : fit(kLandscapeRow, 2);
    // With a ratio of 0.6 where the usual alphabet would get 0.8, the drop is 17 * 0.75 = 12.75; a
    // larger ratio never raises it above 17.
    const float capitalsDrop = 17 * std::min(1.f, _ratioForLetter / alphabetRatio);
    // This growth comes after the fit, so the rows may become taller than the available height;
    // _keyboardOverflow below records by how much.
    if (cursive && !device->isNearSquareSize() && !portrait) _ratioForLetter *= 1.15f;
    // The scale must be on the tiles now, because both passes measure them through scaledWidth.
    for (LetterSprite* tile : _lettersSprite) tile->setScale(_ratioForLetter);

    const float rowHeight = ref.height * _ratioForLetter;
    // The third row's last tile sets the keyboard's stagger, as the last key of a typewriter's third row does.
    const bool staggered = keyboard && rows >= 3 && rowEnds[2] <= static_cast<int>(_orderedLetters.size());
    const float last = staggered ? scaledWidth(_orderedLetters.at(rowEnds[2] - 1)) : 0.f;

    // First pass: the spacing of each row from the widths of its tiles.
    std::vector<float> spacing(rows, 0.f);
    {
        int i = 0, row = 0;
        float sum = 0;
        for (LetterSprite* tile : _orderedLetters) {
            ++i;
            sum += scaledWidth(tile);
            if (row >= rows || i != rowEnds[row]) continue;
            const int previousEnd = row == 0 ? 0 : rowEnds[row - 1];
            int divisor = i - previousEnd;
            if (keyboard && row == 0) sum -= scaledWidth(tile) / 2;
            // The second row starts a third of a tile further right and keeps half a tile free at
            // its right end; both are taken from the width to share out.
            if (staggered && row == 1) sum += last / 3 + last / 2;
            if (staggered && row == 2) {
                // The third row starts a whole tile further right and keeps half a tile free at
                // the end. The two extra shares in the divisor tighten its spacing and leave more
                // room on the right.
                sum += 1.5f * scaledWidth(tile);
                divisor += 2;
            }
            // What the tiles leave free is shared out per tile. In a plain row, seven tiles of 80
            // in a width of 700 leave 140, so the spacing is 20.
            spacing[row] = (width - sum) / (row == 0 ? first : divisor);
            sum = 0;
            ++row;
        }
    }
    // Negative when the width limited the scale and the rows do not fill the height.
    _keyboardOverflow = gap * (rows - 1) + rowHeight * rows - height;
    // The available height cancels out, so the bottom row always rests on the padding. Three rows
    // of 80 with gap 10 and padding 10 give a top of 270 and row centres at 230, 140 and 50.
    _keyboardTop = height + kp + _keyboardOverflow;

    // Second pass: positions, row by row from the top.
    auto rowStart = [&](int row) {
        // The loop below adds a full spacing before the first tile too, so a row starts left of
        // the padding. With a spacing of 20 a plain row starts at kp - 10 and its first tile's
        // left edge lands at kp + 10.
        if (row == 0) return kp - spacing[0] / (keyboard ? 1.2f : 2.f);
        if (row == 1) return kp - spacing[1] / 2 + (staggered ? last / 3 : 0.f);
        if (row == 2) return kp - spacing[2] / 2 + (staggered ? last : 0.f);
        return kp - spacing[row] / 2;
    };
    int i = 0, row = 0;
    float x = rowStart(0), previousHalf = 0;
    float y = _keyboardTop - rowHeight / 2;
    for (LetterSprite* tile : _orderedLetters) {
        const float half = scaledWidth(tile) / 2;
        // Moves from centre to centre: half of the previous tile, the spacing, half of this one.
        // Tiles of different widths thus keep equal gaps.
        x += previousHalf + spacing[std::min(row, rows - 1)] + half;
        const eng::Vec2 p(x, capitals ? y - capitalsDrop : y);
        if (animated) {
            tile->runAction(eng::MoveTo::create(0.5f, p));
        } else {
            tile->setPosition(p);
        }
        tile->setScale(_ratioForLetter);
        // Records the goal even while the tile is still moving, so a drag that is broken off can
        // put the tile in its proper place.
        tile->setLayoutPosition(p);
        // A drag raises a tile's z order; this brings it back to the keyboard's level.
        if (tile->getParent()) tile->getParent()->reorderChild(tile, 1);
        previousHalf = half;
        ++i;
        if (row < rows && i == rowEnds[row]) {
            ++row;
            if (row < rows) x = rowStart(row);
            // A new row has no tile on its left, so the last half width must not be carried over.
            previousHalf = 0;
            y -= rowHeight + gap;
        }
    }
}

// Repeated letters stay in the list, since callers only ask whether a letter occurs. Null entries
// and crosswords without a word are skipped.
std::vector<std::string> AbstractView::lettersOfWords(const CrossWordList& words, bool withoutDigraphs) {
    std::vector<std::string> letters;
    for (const auto& cw : words) {
        WordBO* word = cw ? cw->getWordBO() : nullptr;
        if (!word) continue;
        for (const std::string& l : withoutDigraphs ? word->getLettersNotInDigraphs() : word->getLetters())
            letters.push_back(l);
    }
    return letters;
}

void AbstractView::showOnlyUsefullLetters(const CrossWordList& words) {
    // With digraphs enabled, a letter found only inside a digraph counts as unneeded, because the
    // digraph's own tile supplies it.
    const auto needed = lettersOfWords(words, VoModel::shared()->isDigraphsEnabledForCurrentCrossword());
    for (LetterSprite* tile : _orderedLetters) {
        if (QoHelp::hasStringInVector(needed, tile->getLetter())) continue;
        tile->setDisabledForCurrentWords(true);
        // Only dims, to 60 of 255, and never brightens; letters dimmed for earlier words recover
        // through layoutLetters.
        tile->runAction(eng::FadeTo::create(0.5f, 60));
    }
}

// Measures from where the tiles stand at this moment, so it should be called once a moving layout
// has arrived; in mid-move the free space would come out wrong.
void AbstractView::showNeededDigraphs(const CrossWordList& words) {
    std::vector<std::string> digraphs;
    for (const auto& cw : words) {
        WordBO* word = cw ? cw->getWordBO() : nullptr;
        if (!word) continue;
        for (const std::string& d : word->getDigraphs(false))
            if (!isStringInSet(d, digraphs)) digraphs.push_back(d);
    }
    if (digraphs.empty() || _orderedLetters.empty()) return;
    const auto needed = lettersOfWords(words, VoModel::shared()->getShowOnlyUsefullLetters());
    eng::Vector<LetterSprite*> tiles;
    // Starts with the margin after the last letter; 15 is added between tiles. Two digraphs 120
    // wide at ratio 0.5 need 10 + 60 + 15 + 60 = 145.
    float need = 10;
    for (const std::string& d : digraphs) {
        LetterSprite* tile = getDigraphSprite(d);
        if (!tile) continue;
        tile->setVisible(true);
        if (!tiles.empty()) need += 15;
        need += tile->getContentSize().width * _ratioForLetter;
        tiles.pushBack(tile);
    }
    const float w = winSize().width;
    auto rightEdge = [this](const LetterSprite* t) {
        return t->getPositionX() + t->getContentSize().width * _ratioForLetter / 2;
    };
    auto leftEdge = [this](const LetterSprite* t) {
        return t->getPositionX() - t->getContentSize().width * _ratioForLetter / 2;
    };
    const long count = static_cast<long>(_orderedLetters.size());
    LetterSprite* anchor = _orderedLetters.back();
    float start = rightEdge(anchor);
    if (!(need < w - start)) {
        // Room is made at the end of the last row: unneeded letters go, needed ones move left.
        long k = count;
        while (k >= 2 && !(need < w - leftEdge(_orderedLetters.at(k - 1)))) --k;
        // Keeps at least the first tile as anchor, also when there is only one letter.
        k = std::max(k, 2L);
        anchor = _orderedLetters.at(k - 2);
        start = rightEdge(anchor);
        std::set<LetterSprite*> moved;
        for (long i = k - 1; i < count; ++i) {
            LetterSprite* tile = _orderedLetters.at(i);
            if (!QoHelp::hasStringInVector(needed, tile->getLetter())) {
                hideAlphabetLetter(tile);
                moved.insert(tile);
                continue;
            }
            // A needed letter takes over the place of the nearest unneeded one before the cleared
            // stretch; the set keeps a place from being given away twice.
            for (long j = k - 2; j >= 0; --j) {
                LetterSprite* spare = _orderedLetters.at(j);
                if (QoHelp::hasStringInVector(needed, spare->getLetter()) || moved.count(spare)) continue;
                moved.insert(spare);
                hideAlphabetLetter(spare);
                showAlphabetLetter(tile, spare->getLayoutPosition());
                tile->setLayoutPosition(spare->getLayoutPosition());
                break;
            }
        }
    }
    // Centres the group in the free space. With w 1000, start 700 and need 145 the offset is 72.5,
    // so 82.5 stays free on either side of the digraphs.
    const float offset = std::max(0.f, (w - (start + 10) - need) / 2);
    float cursor = start + 10;
    for (LetterSprite* tile : tiles) {
        tile->setScale(_ratioForLetter);
        const float scaled = tile->getContentSize().width * _ratioForLetter;
        // The anchor supplies the height, so the digraphs stand in its row; hiding a tile does not
        // move it, so this holds even if the anchor was given up as a spare.
        const eng::Vec2 p(offset + cursor + scaled / 2, anchor->getPositionY());
        showAlphabetLetter(tile, p);
        tile->setLayoutPosition(p);
        cursor += scaled + 15;
    }
}

// Returns null for a digraph without a tile; showNeededDigraphs then leaves it out of the width it
// asks for.
LetterSprite* AbstractView::getDigraphSprite(const std::string& text) const {
    for (std::size_t i = 0; i < _digraphsBO.size() && i < _digraphsSprite.size(); ++i)
        if (QoHelp::stringEquals(_digraphsBO.at(i)->getLetter(), text)) return _digraphsSprite.at(i);
    return nullptr;
}

bool AbstractView::isStringInSet(const std::string& text, const std::vector<std::string>& list) {
    return std::any_of(list.begin(), list.end(), [&](const std::string& s) { return QoHelp::stringEquals(s, text); });
}

void AbstractView::hideAlphabetLetter(LetterSprite* tile) {
    tile->stopAllActions();
    // Hiding after the fade takes the tile out of touch picking, which a mere opacity of 0 would
    // not do.
    tile->runAction(eng::Sequence::create(eng::FadeOut::create(0.5f), eng::Hide::create()));
}

void AbstractView::showAlphabetLetter(LetterSprite* tile, const eng::Vec2& position) {
    tile->setVisible(true);
    tile->setOpacity(0);
    // Cancels a hide still in progress; its closing Hide would otherwise make the tile vanish
    // after it was shown.
    tile->stopAllActions();
    tile->runAction(eng::Spawn::create(eng::FadeIn::create(0.5f), eng::MoveTo::create(0.5f, position)));
}

void AbstractView::jiggleLetters() {
    const float amount = 5 * _ratioForLetter;
    for (LetterSprite* tile : _lettersSprite) {
        // The present position is taken as home, so a tile that is still moving would be brought
        // back to a passing point.
        const eng::Vec2 home = tile->getPosition();
        std::vector<eng::FiniteTimeAction*> moves;
        for (int i = 0; i < 4; ++i)
            moves.push_back(eng::MoveTo::create(0.1f, home + eng::Vec2(amount * eng::random01(), amount * eng::random01())));
        // The last step ends exactly at home, so repeated jiggles do not let the tiles drift.
        moves.push_back(eng::MoveTo::create(0.1f, home));
        tile->runAction(eng::Sequence::createWithVector(moves));
    }
}

bool AbstractView::pointOnSpriteAndSprite(const eng::Vec2& point, const eng::Node* sprite) {
    if (!sprite) return false;
    const eng::Vec2 p = sprite->getPosition();
    const eng::Size s = sprite->getContentSize();
    const float sx = sprite->getScaleX(), sy = sprite->getScaleY();
    // The right edge is the sprite's own, and the box reaches 8 above it. A 100 x 100 tile at
    // (200, 200) with scale 1 is hit from x 145 to 250 and y 138 to 258. The point must be in the
    // coordinates of the sprite's parent.
    const eng::Rect box(p.x - sx * (s.width / 2 + 5), p.y - sy * (s.height / 2 + 12), sx * (s.width + 5),
                        sy * (s.height + 20));
    return box.containsPoint(point);
}
