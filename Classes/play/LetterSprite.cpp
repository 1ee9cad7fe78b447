// LetterSprite: glyph children per letter type, digraph placement and frame.
#include "play/LetterSprite.h"

#include <algorithm>

#include "engine/Create.h"
#include "engine/NineSliceSprite.h"
#include "engine/SpriteFrameCache.h"
#include "platform/QoFileHelper.h"
#include "platform/QoHelp.h"
#include "platform/QoHelpNodes.h"

namespace {

// Builds a letter tile from one glyph child per letter type, or one list of glyphs per type for a
// digraph, and shows a single type at a time. The letter type is the state that ties it together:
// setLetterType records and applies it, and setVisible applies it again because hiding the tile
// hides the children too. Glyph visibility in turn decides which size getContentSize reports, and
// the touch box and ink box follow from what is on show.
const char* const kBasePicture = "transparent2.png";
const char* const kFramePicture = "qoui/qo-cuikit-rounded9.png";

eng::Sprite* glyph(const std::string& frameName) {
    return eng::Sprite::createWithSpriteFrameName(frameName);
}

void showAll(const eng::Vector<eng::Sprite*>& glyphs, bool show) {
    // The qualified call runs Node's own setVisible, bypassing any override in the glyph's class.
    for (eng::Sprite* g : glyphs) g->eng::Node::setVisible(show);
}

}  // namespace

LetterSprite* LetterSprite::createWithLetter(LetterBO* record, float ratio) {
    auto* tile = new LetterSprite();
    return eng::finishCreate(tile, tile->initWithLetter(record, ratio));
}

LetterSprite* LetterSprite::createWithDigraph(LetterBO* record, float ratio, eng::Sprite* cell, float cellScale) {
    auto* tile = new LetterSprite();
    return eng::finishCreate(tile, tile->initWithDigraph(record, ratio, cell, cellScale));
}

LetterSprite::~LetterSprite() {
    // Balances the retain in initBase; the pointer is still null when that step failed, so nothing
    // is released that was not taken.
    if (_letterBO) _letterBO->release();
}

bool LetterSprite::initBase(LetterBO* record, float ratio) {
    if (!record || !initWithFile(kBasePicture)) return false;
    // Retained only after the base picture has loaded, and stored at once, so a later failure in
    // either init still leaves the destructor one reference to give back.
    record->retain();
    _letterBO = record;
    _ratio = ratio;
    _disabledForCurrentWords = false;
    return true;
}

bool LetterSprite::initWithLetter(LetterBO* record, float ratio) {
    if (!initBase(record, ratio)) return false;
    const std::string name = QoFileHelper::replaceAccents(record->getLetter());
    eng::Sprite* capital = glyph(name + ".png");
    eng::Sprite* lower = glyph(name + "-m.png");
    eng::Sprite* cursive = glyph(name + "-c.png");
    // All three are required because setLetterType does nothing when one of the tags has no child.
    if (!capital || !lower || !cursive) return false;
    addChild(capital, 1, kCapitalTag);
    lower->eng::Node::setVisible(false);
    lower->setPosition(0, -3);
    addChild(lower, 1, kLowerTag);
    addChild(cursive, 1, kCursiveTag);
    return true;
}

bool LetterSprite::initWithDigraph(LetterBO* record, float ratio, eng::Sprite* cell, float cellScale) {
    if (!initBase(record, ratio)) return false;
    _isDigraphTile = true;
    _cellScale = cellScale;
    _hasCell = cell != nullptr;
    // Each letter of the digraph adds its glyphs under the same three tags. A lookup by tag
    // therefore finds just one of them, which is enough to test that a type exists; showing and
    // placing go through the lists.
    for (const std::string& letter : QoHelp::lettersOfWord(record->getLetter())) {
        const std::string name = QoFileHelper::replaceAccents(letter);
        const struct { const char* suffix; eng::Vector<eng::Sprite*>* list; int tag; } kinds[] = {
            {".png", &_capitalGlyphs, kCapitalTag},
            {"-m.png", &_lowerGlyphs, kLowerTag},
            {"-c.png", &_cursiveGlyphs, kCursiveTag},
        };
        for (const auto& kind : kinds) {
            // A skipped glyph can leave the three lists with different lengths, so each list is
            // measured and placed on its own.
            if (eng::Sprite* g = glyph(name + kind.suffix)) {
                kind.list->pushBack(g);
                addChild(g, 1, kind.tag);
            }
        }
    }
    if (cell) {
        // A filled cell hides the dashes that told how many letters it takes, which would split them.
        const float k = cellScale / ratio;
        if (eng::NineSliceSprite* paper = eng::NineSliceSprite::create(kFramePicture)) {
            // The paper is sized in the tile's child units, so the cell's drawn size is divided by
            // the tile's ratio. With a cell 100 wide, cellScale 0.5 and ratio 2, k is 0.25 and the
            // paper 21.5 wide; drawn at ratio 2 it covers 43 of the cell's 50.
            paper->setContentSize(eng::Size(0.86f * k * cell->getContentSize().width, 0.78f * k * cell->getContentSize().height));
            // Added without kFrameTag, so showCase leaves it alone and setOpacity gives it the
            // full value.
            addChild(paper, 0);
        }
    }
    const float spacing = 5.f * ratio;
    // The extents are kept because getContentSize and the keyboard frame need them each time the
    // letter type changes.
    _capitalsSize = positionDigraphLetters(_capitalGlyphs, spacing, cell);
    _lowerSize = positionDigraphLetters(_lowerGlyphs, spacing, cell);
    _cursiveSize = positionDigraphLetters(_cursiveGlyphs, spacing, cell);
    return true;
}

// Sums widths and gaps, then walks from minus half the total, placing each glyph by its centre.
// Widths 30 and 20 with gap 5 give a total of 55: the first centre is at -12.5, the second at
// 17.5, and the row ends at 27.5.
eng::Size LetterSprite::positionDigraphLetters(const eng::Vector<eng::Sprite*>& glyphs, float spacing,
                                               eng::Sprite* cell) {
    float tallest = 0;
    for (eng::Sprite* g : glyphs) tallest = std::max(tallest, g->getContentSize().height);
    // Side by side and centred; over a cell the letters of one sound read as one spelling, close together.
    const float gap = cell ? 0.06f * tallest : spacing;
    // An empty list must not reach size() - 1, which would wrap around in unsigned arithmetic.
    float total = gap * static_cast<float>(glyphs.size() > 0 ? glyphs.size() - 1 : 0);
    for (eng::Sprite* g : glyphs) total += g->getContentSize().width;
    float x = -total / 2;
    for (eng::Sprite* g : glyphs) {
        const float w = g->getContentSize().width;
        g->setPosition(x + w / 2, 0);
        x += w + gap;
    }
    // Over a cell the width reported is that of the scaled cell sprite, not of the glyphs; the
    // height is still the tallest glyph's.
    if (!cell) return {total, tallest};
    return {cell->getContentSize().width * _cellScale, tallest};
}

eng::Rect LetterSprite::getTouchBox(const eng::Vec2& origin, float scaleX, float scaleY) const {
    const eng::Vec2 c = getPosition();
    // The size comes from the glyphs on show, and the margins are added after scaling. A 40 by 40
    // glyph at (100, 50) with scale 0.5 and origin zero gives x from 84 to 111 and y from 34 to
    // 60, flush with the top edge.
    const float w = getContentSize().width * scaleX, h = getContentSize().height * scaleY;
    return eng::Rect(c.x - w / 2 - 6 + origin.x, c.y - h / 2 - 6 + origin.y, w + 7, h + 6);
}

// Reads the texture pixel by pixel for each visible glyph and joins the results, so its cost grows
// with the glyphs' pixel area on every call.
eng::Rect LetterSprite::getInkBox() const {
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (eng::Node* child : getChildren()) {
        auto* glyph = dynamic_cast<eng::Sprite*>(child);
        const eng::SpriteFrame* frame = glyph ? glyph->getSpriteFrame() : nullptr;
        const bool isGlyph = child->getTag() >= kCapitalTag && child->getTag() <= kCursiveTag;
        // The scan below assumes an upright picture, so frames stored rotated in their sheet are
        // left out, as are the digraph's frame and paper.
        if (!frame || !isGlyph || !glyph->isVisible() || frame->isRotated()) continue;
        const eng::Rect px = frame->getRectInPixels();
        // Design units per texture pixel: a frame 50 wide that covers 100 pixels gives 0.5.
        const float unit = frame->getRect().size.width / px.size.width;
        const int w = static_cast<int>(px.size.width), h = static_cast<int>(px.size.height);
        // The bounds start inverted, so the first inked pixel sets all four and x1 stays -1 when
        // there is none.
        int x0 = w, y0 = h, x1 = -1, y1 = -1;  // ink in frame pixels, top row first
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (frame->getTexture()->getPixel(static_cast<int>(px.origin.x) + x, static_cast<int>(px.origin.y) + y).a > 40) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        if (x1 < 0) continue;
        // The frame's picture is centred in the glyph, moved by its offset; the glyph sits at its position.
        const eng::Size c = glyph->getContentSize();
        const eng::Size d = frame->getRect().size;
        // Lower left corner of the frame's picture. For a 40 by 50 glyph at the origin with a 30
        // by 40 frame and no offset it is (-15, -20).
        const eng::Vec2 corner = glyph->getPosition() - eng::Vec2(c.width, c.height) * 0.5f +
                                 eng::Vec2((c.width - d.width) / 2, (c.height - d.height) / 2) + frame->getOffset();
        // x1 is the last inked column itself, so its far edge is one pixel further.
        const float left = corner.x + x0 * unit, right = corner.x + (x1 + 1) * unit;
        // Rows count down from the top while y grows upwards, so they are flipped. With h 80, unit
        // 0.5 and ink in rows 10 to 69, the bottom is 5 and the top 35 above the corner.
        const float bottom = corner.y + (h - 1 - y1) * unit, top = corner.y + (h - y0) * unit;
        // The first glyph replaces the zeros, which would otherwise pull the box towards the
        // origin.
        minX = any ? std::min(minX, left) : left, maxX = any ? std::max(maxX, right) : right;
        minY = any ? std::min(minY, bottom) : bottom, maxY = any ? std::max(maxY, top) : top;
        any = true;
    }
    return any ? eng::Rect(minX, minY, maxX - minX, maxY - minY) : eng::Rect();
}

std::string LetterSprite::getLetter() const {
    return _letterBO ? _letterBO->getLetter() : std::string();
}

void LetterSprite::setLetterType(LetterType type) {
    // Recorded before the checks, so the choice is kept even if it cannot be applied now.
    _currentLetterType = type;
    eng::Node* capital = getChildByTag(kCapitalTag);
    eng::Node* lower = getChildByTag(kLowerTag);
    eng::Node* cursive = getChildByTag(kCursiveTag);
    if (!capital || !lower || !cursive || !_letterBO) return;
    if (_isDigraphTile) {
        applyDigraphType(type);
        return;
    }
    capital->setVisible(type == LETTER_CAPITALS);
    lower->setVisible(type == LETTER_LOWER_CASE);
    cursive->setVisible(type == LETTER_CURSIVE);
}

void LetterSprite::applyDigraphType(LetterType type) {
    showAll(_capitalGlyphs, type == LETTER_CAPITALS);
    showAll(_lowerGlyphs, type == LETTER_LOWER_CASE);
    showAll(_cursiveGlyphs, type == LETTER_CURSIVE);
    if (_hasCell) return;
    const eng::Size extent = type == LETTER_CAPITALS ? _capitalsSize
                             : type == LETTER_LOWER_CASE ? _lowerSize
                                                         : _cursiveSize;
    // The extent differs by type, so the frame is rebuilt rather than stacked. Whatever showCase
    // or setOpacity did to the former frame goes with it.
    QoHelpNodes::removeByTag(this, kFrameTag);
    eng::NineSliceSprite* frame = eng::NineSliceSprite::create(kFramePicture);
    if (frame) {
        const float heightFactor = type == LETTER_LOWER_CASE ? 1.f : 0.9f;
        frame->setColor(eng::Color3B(242, 242, 242));
        // For capitals 80 by 50 at ratio 2 the frame is 120 wide and 45 high, raised by 10.
        frame->setContentSize(eng::Size(extent.width + 20.f * _ratio, extent.height * heightFactor));
        frame->setOpacity(128);
        frame->setPosition(0, type == LETTER_CAPITALS ? 10.f : 0.f);
        addChild(frame, 0, kFrameTag);
    }
    for (const auto* list : {&_capitalGlyphs, &_lowerGlyphs, &_cursiveGlyphs})
        for (eng::Sprite* g : *list) reorderChild(g, 1);
}

void LetterSprite::showCase(bool show) {
    if (eng::Node* frame = getChildByTag(kFrameTag)) frame->setVisible(show);
}

const eng::Size& LetterSprite::getContentSize() const {
    if (_isDigraphTile) {
        // The lower-case list stands for the whole tile here: without it the base picture's size
        // is reported.
        if (_lowerGlyphs.empty()) return eng::Sprite::getContentSize();
        // The first glyph speaks for its list, since applyDigraphType switches a list as a whole.
        if (_lowerGlyphs.front()->isVisible()) return _lowerSize;
        if (!_capitalGlyphs.empty() && _capitalGlyphs.front()->isVisible()) return _capitalsSize;
        return _cursiveSize;
    }
    for (int tag : {kLowerTag, kCapitalTag, kCursiveTag}) {
        eng::Node* g = getChildByTag(tag);
        if (g && g->isVisible()) return g->getContentSize();
    }
    // Reached while no glyph shows, for instance on a hidden tile or before the glyphs are added.
    return eng::Sprite::getContentSize();
}

void LetterSprite::setVisible(bool visible) {
    eng::Sprite::setVisible(visible);
    if (visible) {
        // Hiding cleared every child's visibility, so the flags of the current type must be set
        // anew.
        setLetterType(_currentLetterType);
        if (_isDigraphTile && !_hasCell) showCase(true);
        return;
    }
    for (eng::Node* child : getChildren()) child->setVisible(false);
}

void LetterSprite::setOpacity(std::uint8_t value) {
    eng::Sprite::setOpacity(value);
    for (eng::Node* child : getChildren()) {
        const bool frame = child->getTag() == kFrameTag;
        // Scaled to match the 128 the frame is created with: 255 gives 128, 100 gives 50.
        child->setOpacity(frame ? static_cast<std::uint8_t>(value * 128 / 255) : value);
    }
}
