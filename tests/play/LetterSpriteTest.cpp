// Letter tiles, picture tiles and the spinner over the generated atlases.
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "engine/Sprite.h"
#include "play/ImageSprite.h"
#include "play/LetterSprite.h"
#include "play/WaitSprite.h"

namespace {

using play_test::PlayFixture;

// Adds nothing to PlayFixture except a suite name of its own; the spinner test at the end takes
// its scene and advance from that base.
class LetterSpriteTest : public PlayFixture {};

// Collects tags in child order and keeps duplicates, so a two-letter tile yields its tag twice.
// The frame is left out because it is visible alongside the glyphs whatever the letter type.
std::vector<int> visibleGlyphTags(const eng::Node* tile) {
    std::vector<int> tags;
    for (eng::Node* child : tile->getChildren())
        if (child->isVisible() && child->getTag() != LetterSprite::kFrameTag) tags.push_back(child->getTag());
    return tags;
}

TEST_F(LetterSpriteTest, SingleLetterShowsOnlyTheGlyphsOfItsTypeAfterBeingHidden) {
    LetterSprite* tile = LetterSprite::createWithLetter(LetterBO::create("b", "b.png"), 1.f);
    ASSERT_NE(tile, nullptr);
    const struct { LetterType type; int tag; } cases[] = {
        {LETTER_CAPITALS, LetterSprite::kCapitalTag},
        {LETTER_LOWER_CASE, LetterSprite::kLowerTag},
        {LETTER_CURSIVE, LetterSprite::kCursiveTag},
    };
    // One tile goes through all three types, so the exact one-element match also proves that the
    // previous type's glyph went away.
    for (const auto& c : cases) {
        tile->setLetterType(c.type);
        // Hiding comes after the type is chosen because showing the tile again must bring back
        // only that type's glyph, not every child.
        tile->setVisible(false);
        EXPECT_TRUE(visibleGlyphTags(tile).empty());
        tile->setVisible(true);
        EXPECT_EQ(visibleGlyphTags(tile), std::vector<int>{c.tag}) << c.type;
        // The tile takes its size from the glyph in use, so a change of letter type can change its
        // layout and touch box.
        EXPECT_EQ(tile->getContentSize(), tile->getChildByTag(c.tag)->getContentSize());
    }
    EXPECT_EQ(tile->getChildByTag(LetterSprite::kLowerTag)->getPosition(), eng::Vec2(0, -3));
}

// The two factors scale the full width and height about the tile's position, then the fixed
// margins and the offset are added unscaled. For a 40 by 40 tile, x runs from 200 - 40 - 6 + 10 =
// 164 to 200 + 40 + 1 + 10 = 251, and y from 100 - 10 - 6 + 20 = 104 to 100 + 10 + 20 = 130. The
// top gets no margin.
TEST_F(LetterSpriteTest, TheTouchBoxReachesSixPastTheLeftAndBottomAndOnePastTheRight) {
    LetterSprite* tile = LetterSprite::createWithLetter(LetterBO::create("b", "b.png"), 1.f);
    ASSERT_NE(tile, nullptr);
    tile->setPosition(eng::Vec2(200, 100));
    const eng::Size s = tile->getContentSize();
    const eng::Rect box = tile->getTouchBox(eng::Vec2(10, 20), 2.f, 0.5f);
    EXPECT_FLOAT_EQ(box.getMinX(), 200 - s.width - 6 + 10);
    EXPECT_FLOAT_EQ(box.getMaxX(), 200 + s.width + 1 + 10);
    EXPECT_FLOAT_EQ(box.getMinY(), 100 - s.height / 4 - 6 + 20);
    EXPECT_FLOAT_EQ(box.getMaxY(), 100 + s.height / 4 + 20);
}

// The factory gives back null rather than a tile without its glyph, so callers have to check the
// result.
TEST_F(LetterSpriteTest, MissingGlyphOrRecordFailsTheTile) {
    EXPECT_EQ(LetterSprite::createWithLetter(LetterBO::create("#", "#.png"), 1.f), nullptr);
    EXPECT_EQ(LetterSprite::createWithLetter(nullptr, 1.f), nullptr);
}

TEST_F(LetterSpriteTest, KeyboardDigraphFrameFollowsVisibilityAndHalfOpacity) {
    // With a null cell the digraph gets a frame of its own; passing a cell sprite, as a later test
    // does, gives none.
    LetterSprite* tile = LetterSprite::createWithDigraph(LetterBO::createDigraph("sh"), 1.f, nullptr, 1.f);
    ASSERT_NE(tile, nullptr);
    tile->setLetterType(LETTER_LOWER_CASE);
    ASSERT_NE(tile->getChildByTag(LetterSprite::kFrameTag), nullptr);
    tile->setVisible(false);
    EXPECT_FALSE(tile->getChildByTag(LetterSprite::kFrameTag)->isVisible());
    tile->setVisible(true);
    EXPECT_TRUE(tile->getChildByTag(LetterSprite::kFrameTag)->isVisible());
    // The lower-case tag appears once for each letter of "sh". The extra parentheses keep the
    // comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(visibleGlyphTags(tile), (std::vector<int>{LetterSprite::kLowerTag, LetterSprite::kLowerTag}));

    // The frame gets half the value rounded up: 255 gives 127.5 and so 128, where truncation would
    // give 127. The second pass, 60 to 30, shows that the half is taken from the new value and not
    // from the frame's earlier opacity.
    for (auto [value, frame] : {std::pair<int, int>{255, 128}, {60, 30}}) {
        tile->setOpacity(static_cast<std::uint8_t>(value));
        for (eng::Node* child : tile->getChildren())
            EXPECT_EQ(child->getOpacity(), child->getTag() == LetterSprite::kFrameTag ? frame : value);
    }
}

TEST_F(LetterSpriteTest, KeyboardDigraphGlyphsAreCentredAsARow) {
    LetterSprite* tile = LetterSprite::createWithDigraph(LetterBO::createDigraph("sh"), 2.f, nullptr, 1.f);
    ASSERT_NE(tile, nullptr);
    tile->setLetterType(LETTER_CAPITALS);
    const eng::Size size = tile->getContentSize();
    const auto& children = tile->getChildren();
    // The starting extremes lie far outside any tile, so if no capital glyph is found both checks
    // below fail instead of passing by accident.
    float left = 1e9f, right = -1e9f;
    for (eng::Node* c : children) {
        if (c->getTag() != LetterSprite::kCapitalTag) continue;
        left = std::min(left, c->getPositionX() - c->getContentSize().width / 2);
        right = std::max(right, c->getPositionX() + c->getContentSize().width / 2);
    }
    // The row fills the tile's whole width around its origin: a width of 60 means edges at -30 and
    // 30.
    EXPECT_NEAR(left, -size.width / 2, 1e-3);
    EXPECT_NEAR(right, size.width / 2, 1e-3);
}

// The letters of a digraph over its cells read as one spelling: side by side, in order, centred
// on the span, never overlapping.
TEST_F(LetterSpriteTest, CellDigraphSetsItsLettersSideBySideCentredOnItsCells) {
    const float ratio = 0.5f, cellScale = 0.8f;
    const struct { const char* text; const char* cell; } cases[] = {{"sh", "case-2letters.png"},
                                                                    {"igh", "case-3letters.png"}};
    for (const auto& tc : cases) {
        eng::Sprite* cell = eng::Sprite::create(tc.cell);
        ASSERT_NE(cell, nullptr);
        const float span = cell->getContentSize().width;
        LetterSprite* tile = LetterSprite::createWithDigraph(LetterBO::createDigraph(tc.text), ratio, cell, cellScale);
        ASSERT_NE(tile, nullptr);
        tile->setLetterType(LETTER_CURSIVE);
        EXPECT_EQ(tile->getChildByTag(LetterSprite::kFrameTag), nullptr) << "cell tiles carry no frame";
        std::vector<const eng::Node*> glyphs;
        for (eng::Node* child : tile->getChildren())
            if (child->getTag() == LetterSprite::kCursiveTag) glyphs.push_back(child);
        // The comparisons below need one glyph per letter, with children in spelling order.
        // Stopping here on a mismatch also keeps front() and back() from being called on an empty
        // list.
        ASSERT_EQ(glyphs.size(), std::string(tc.text).size());
        auto left = [](const eng::Node* g) { return g->getPositionX() - g->getContentSize().width / 2; };
        auto right = [](const eng::Node* g) { return g->getPositionX() + g->getContentSize().width / 2; };
        // Starts at 1 because each glyph is measured against the one before it. The gap must be
        // above zero but under a tenth of the glyph's height, so a glyph 50 high allows less than
        // 5.
        for (std::size_t i = 1; i < glyphs.size(); ++i) {
            EXPECT_GT(left(glyphs[i]), right(glyphs[i - 1])) << tc.text << " letter " << i;
            EXPECT_LT(left(glyphs[i]) - right(glyphs[i - 1]), 0.1f * glyphs[i]->getContentSize().height) << "close";
        }
        // For a row centred on the origin the outer edges cancel out, as -30 + 30 = 0. Unlike the
        // keyboard row, this one need not fill the tile's width.
        EXPECT_NEAR(left(glyphs.front()) + right(glyphs.back()), 0, 1e-3) << tc.text << " centred";
        // The tile's width comes from the cell and its scale, not from the glyphs: a span of 100
        // gives 80.
        EXPECT_NEAR(tile->getContentSize().width, span * cellScale, 1e-3);
    }
}

TEST_F(LetterSpriteTest, PictureBackingTellsTheLevelOnlyWhenLarge) {
    // Levels 0 and 2 share the pink backing. The small case uses level 3, which is green when
    // large, so its result shows the size overriding the level.
    const struct { int level; bool large; const char* backing; } cases[] = {
        {0, true, "sous-image-pink.png"},  {1, true, "sous-image-blue.png"},
        {2, true, "sous-image-pink.png"},  {3, true, "sous-image-green.png"},
        {3, false, "sous-image-small.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(ImageSprite::backingFor(c.level, c.large), c.backing);
}

TEST_F(LetterSpriteTest, PictureFitsInsideItsBackingAndMissingPictureLeavesItEmpty) {
    ImageSprite* sprite = ImageSprite::create("cat.png", 0.7f, 1, true, "cat");
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->getScale(), 0.7f);
    eng::Node* picture = sprite->getChildByTag(ImageSprite::kPictureTag);
    ASSERT_NE(picture, nullptr);
    const eng::Rect box = picture->getBoundingBox();
    const eng::Size backing = sprite->getContentSize();
    // The picture may take up at most 80 percent of the backing each way, so 80 on a backing 100
    // wide; the small tolerance absorbs float rounding.
    EXPECT_LE(box.size.width, backing.width * 0.8f + 1e-3);
    EXPECT_LE(box.size.height, backing.height * 0.8f + 1e-3);
    EXPECT_NEAR(picture->getPositionX(), backing.width / 2, 1e-3);
    sprite->setOpacity(60);
    EXPECT_EQ(picture->getOpacity(), 60);

    // Unlike a letter tile with no glyph, a missing picture still gives a usable sprite. Only the
    // picture child is absent, so code that looks it up by tag must allow for null.
    ImageSprite* empty = ImageSprite::create("no-such-picture.png", 1.f, 0, false, "x");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getChildByTag(ImageSprite::kPictureTag), nullptr);
}

TEST_F(LetterSpriteTest, SpinnerLoopsThroughItsTwelveFrames) {
    WaitSprite* spinner = WaitSprite::create();
    ASSERT_NE(spinner, nullptr);
    ASSERT_EQ(spinner->getFrames().size(), 12u);
    scene->addChild(spinner);
    spinner->animate();
    // One loop lasts 12 * 0.2 = 2.4 seconds. The further 0.3 lands midway through the second
    // frame's slot, 0.2 to 0.4, so small timing errors cannot change the expected index of 1.
    advance(0.2f * 12 + 0.3f);
    EXPECT_EQ(spinner->getSpriteFrame(), spinner->getFrames().at(1)) << "second loop, second frame";
    spinner->stopAnimation();
    EXPECT_EQ(spinner->getNumberOfRunningActions(), 0);
}

}  // namespace
