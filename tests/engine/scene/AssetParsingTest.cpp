// Asset formats and pure layout: sprite-sheet property lists, text .fnt files,
// nine-slice geometry, line wrapping, bitmap-font layout, missing assets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "SceneFixture.h"
#include "TempDir.h"
#include "engine/BitmapFont.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/NineSliceSprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

using namespace eng;
using scene_test::SceneFixture;

namespace {

class AssetParsingTest : public SceneFixture {
protected:
    // These caches are singletons that outlive a test, so they are emptied here or the next test
    // could find this one's pictures. Frames and fonts go before the textures they refer to.
    void TearDown() override {
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        BitmapFont::purgeCache();
        TextureCache::getInstance()->removeAllTextures();
        SceneFixture::TearDown();
    }
    /// A w × w opaque picture in the test folder; returns its path.
    std::string writeSquare(int w) {
        std::string path = dir.path() + "square" + std::to_string(w) + ".png";
        EXPECT_TRUE(scene_test::writePng(path, w, w, {255, 0, 0, 255}, {0, 0, 255, 255}));
        return path;
    }
    testing_support::TempDir dir;
};

// Two usable frames and one whose rectangle cannot be read. b.png is stored turned: its 8 × 12
// pixels take 12 × 8 in the picture, from x = 20 to exactly the right edge at 32. Its source size
// of 12 × 16 is larger than the stored part, as for a picture with its empty border trimmed off.
const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
 <key>frames</key><dict>
  <key>a.png</key><dict>
   <key>frame</key><string>{{0,0},{20,10}}</string>
   <key>offset</key><string>{0,0}</string>
   <key>rotated</key><false/>
   <key>sourceColorRect</key><string>{{0,0},{20,10}}</string>
   <key>sourceSize</key><string>{20,10}</string>
  </dict>
  <key>b.png</key><dict>
   <key>frame</key><string>{{20,0},{8,12}}</string>
   <key>offset</key><string>{1,-2}</string>
   <key>rotated</key><true/>
   <key>sourceSize</key><string>{12,16}</string>
  </dict>
  <key>broken.png</key><dict><key>frame</key><string>junk</string></dict>
 </dict>
 <key>metadata</key><dict>
  <key>format</key><integer>2</integer>
  <key>realTextureFileName</key><string>sheet.png</string>
  <key>size</key><string>{32,32}</string>
  <key>textureFileName</key><string>sheet.png</string>
 </dict>
</dict></plist>
)";

TEST_F(AssetParsingTest, SpriteSheetFramesAreReadInPixelsAndSizedInDesignUnits) {
    ASSERT_TRUE(scene_test::writePng(dir.path() + "sheet.png", 32, 32, {255, 0, 0, 255}, {0, 0, 255, 255}));
    ASSERT_TRUE(FileUtils::getInstance().writeStringToFile(kSheet, dir.path() + "sheet.plist"));
    // Two pixels per design unit: the sizes below are half those in the sheet, 12 × 16 giving 6 ×
    // 8 and 20 × 10 giving 10 × 5, while the getters named InPixels return the sheet's own
    // numbers.
    director()->setContentScaleFactor(2);
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile(dir.path() + "sheet.plist"));
    EXPECT_EQ(cache->getSpriteFrameCount(), 2u);  // the broken entry is skipped

    SpriteFrame* b = cache->getSpriteFrameByName("b.png");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getRectInPixels(), Rect(20, 0, 8, 12));
    EXPECT_TRUE(b->isRotated());
    EXPECT_EQ(b->getOffsetInPixels(), Vec2(1, -2));
    EXPECT_EQ(b->getOriginalSize(), Size(6, 8));
    EXPECT_EQ(b->getTexture()->getPixelsWide(), 32);

    Sprite* s = Sprite::createWithSpriteFrameName("a.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(10, 5));
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // A plain sprite takes on the size of its new frame; a nine-slice sprite keeps its own, as a
    // later test shows.
    EXPECT_TRUE(s->setSpriteFrame("b.png"));
    EXPECT_EQ(s->getContentSize(), Size(6, 8));
    EXPECT_FALSE(s->setSpriteFrame("missing.png"));
    EXPECT_EQ(Sprite::createWithSpriteFrameName("missing.png"), nullptr);

    cache->removeSpriteFrames();
    EXPECT_EQ(cache->getSpriteFrameByName("a.png"), nullptr);
}

// Damaged sheets once sent their rectangles straight to the renderer, which read
// past the texture: every frame is held to its 8 × 8 texture and to finite numbers.
TEST_F(AssetParsingTest, SheetFramesOutsideTheirTextureOrNotFiniteAreDropped) {
    Texture2D* texture = TextureCache::getInstance()->addImage(writeSquare(8));
    ASSERT_NE(texture, nullptr);
    // A turned frame swaps width and height before it is held against the texture. "turned past
    // the bottom" is 6 × 2 at y = 4, so it reaches 4 + 6 = 10 in a texture 8 high and goes;
    // unturned it would end at 6 and fit. "huge source" is finite and its rectangle fits, so the
    // source size needs a bound of its own.
    const struct {
        const char* name;
        const char* frame;
        const char* offset;
        const char* sourceSize;
        bool rotated;
        bool kept;
    } kCases[] = {
        {"whole", "{{0,0},{8,8}}", "{0,0}", "{8,8}", false, true},
        {"turned inside", "{{0,0},{8,4}}", "{0,0}", "{8,4}", true, true},
        {"past the right", "{{8,2},{4,6}}", "{0,0}", "{4,6}", false, false},
        {"turned past the bottom", "{{0,4},{6,2}}", "{0,0}", "{6,2}", true, false},
        {"negative origin", "{{-1,0},{4,4}}", "{0,0}", "{4,4}", false, false},
        {"infinite", "{{0,0},{inf,4}}", "{0,0}", "{4,4}", false, false},
        {"not a number", "{{nan,0},{4,4}}", "{0,0}", "{4,4}", false, false},
        {"infinite offset", "{{0,0},{4,4}}", "{inf,0}", "{4,4}", false, false},
        {"offset not a number", "{{0,0},{4,4}}", "{0,nan}", "{4,4}", false, false},
        {"huge source", "{{0,0},{4,4}}", "{0,0}", "{1e30,4}", false, false},
    };
    ValueMap frames;
    for (const auto& c : kCases) {
        ValueMap f;
        f["frame"] = Value(c.frame);
        f["offset"] = Value(c.offset);
        f["sourceSize"] = Value(c.sourceSize);
        f["rotated"] = Value(c.rotated);
        frames[c.name] = Value(f);
    }
    ValueMap sheet;
    sheet["frames"] = Value(frames);
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // The call succeeds although only two of the ten frames are kept: a bad frame costs itself,
    // not the sheet.
    ASSERT_TRUE(cache->addSpriteFramesWithDictionary(sheet, texture));
    for (const auto& c : kCases) EXPECT_EQ(cache->getSpriteFrameByName(c.name) != nullptr, c.kept) << c.name;

    ValueMap many;
    // The loop runs up to and including kMaxFrames, which makes one entry too many. Each entry is
    // a copy of the valid "whole" frame, so only their number can be the reason for the refusal.
    for (std::size_t i = 0; i <= SpriteFrameCache::kMaxFrames; ++i) many[std::to_string(i)] = frames["whole"];
    sheet["frames"] = Value(many);
    // Empties the cache of the frames kept above, so the count of 0 below proves that the refused
    // sheet added nothing, not even its first entries.
    cache->removeSpriteFrames();
    EXPECT_FALSE(cache->addSpriteFramesWithDictionary(sheet, texture));
    EXPECT_EQ(cache->getSpriteFrameCount(), 0u);
}

// A page id of two thousand million once resized the page list to 64 GB, and huge
// metrics overflowed the layout's sums.
TEST_F(AssetParsingTest, FntPagesGlyphsAndNumbersAreBounded) {
    BitmapFont::Data d = BitmapFont::parse(
        "common lineHeight=99999999999 base=18\n"
        "page id=0 file=\"font.png\"\n"
        "page id=2000000000 file=\"far.png\"\n"
        "page id=-3 file=\"before.png\"\n"
        "char id=65 x=0 y=0 width=4 height=4 xadvance=2147483647 page=0\n"
        "char id=99999999999 x=0 y=0 width=4 height=4 page=0\n"
        "kerning first=65 second=65 amount=2147483647\n");
    ASSERT_TRUE(d.ok);
    // Page ids index this list, so the far and the negative id are left out and its length stays
    // 1.
    EXPECT_EQ(d.pageFiles, std::vector<std::string>{"font.png"});
    // Metrics are cut to this limit, which leaves room to add many of them up; with an advance of
    // 2147483647, adding just 1 more would overflow an int.
    const int limit = 4 * Texture2D::kMaxSide;
    EXPECT_EQ(d.lineHeight, limit);
    EXPECT_EQ(d.glyphs[65].xAdvance, limit);
    // The extra parentheses are needed: without them the preprocessor would take the comma inside
    // the braces as the end of a macro argument.
    EXPECT_EQ((d.kernings[{65, 65}]), limit);
    // 0x110000 is one past the last Unicode code point, 0x10FFFF, so the id that is too large ends
    // up where no decoded character can ask for it.
    EXPECT_EQ(d.glyphs.count(0x110000), 1u);  // out of Unicode: never looked up

    ASSERT_TRUE(scene_test::writePng(dir.path() + "font.png", 16, 16, {255, 255, 255, 255}, {255, 255, 255, 255}));
    // On the 16 × 16 page, A ends at 0 + 8 = 8 and fits, while B would end at 12 + 8 = 20. These
    // checks need the picture's size, so they are tested on a loaded font and not on the result of
    // parse().
    ASSERT_TRUE(FileUtils::getInstance().writeStringToFile(
        "common lineHeight=8 base=6\npage id=0 file=\"font.png\"\n"
        "char id=65 x=0 y=0 width=8 height=8 xadvance=8 page=0\n"
        "char id=66 x=12 y=0 width=8 height=8 xadvance=8 page=0\n"
        "char id=67 x=0 y=0 width=8 height=8 xadvance=8 page=1\n"
        "char id=32 x=900 y=900 width=0 height=0 xadvance=4 page=0\n",
        dir.path() + "t.fnt"));
    BitmapFont* font = BitmapFont::getOrLoad(dir.path() + "t.fnt");
    ASSERT_NE(font, nullptr);
    EXPECT_NE(font->glyph('A'), nullptr);
    EXPECT_EQ(font->glyph('B'), nullptr);  // past the page's right edge
    EXPECT_EQ(font->glyph('C'), nullptr);  // on a page that does not exist
    EXPECT_NE(font->glyph(' '), nullptr);  // draws nothing, so its rectangle does not matter
}

TEST_F(AssetParsingTest, SheetGeometryStringsParseOrGiveZero) {
    EXPECT_EQ(SpriteFrameCache::parseRect("{{1,2},{3,4}}"), Rect(1, 2, 3, 4));
    EXPECT_EQ(SpriteFrameCache::parseRect(" { { 1.5 , 2 } , { 3 , 4 } } "), Rect(1.5f, 2, 3, 4));
    // A string with too few numbers gives the zero rectangle, not one that is partly filled in.
    EXPECT_EQ(SpriteFrameCache::parseRect("{1,2}"), Rect::ZERO);
    EXPECT_EQ(SpriteFrameCache::parseSize("{30,40}"), Size(30, 40));
    EXPECT_EQ(SpriteFrameCache::parseVec2("{-1,2}"), Vec2(-1, 2));
    EXPECT_EQ(SpriteFrameCache::parseSize(""), Size::ZERO);
}

TEST_F(AssetParsingTest, MissingPicturesGiveNullFactories) {
    EXPECT_EQ(Sprite::create(dir.path() + "nope.png"), nullptr);
    EXPECT_EQ(NineSliceSprite::create(dir.path() + "nope.png"), nullptr);
    EXPECT_EQ(Label::createWithBMFont(dir.path() + "nope.fnt", "x"), nullptr);
    EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(dir.path() + "nope.plist"));
    // This file exists but cannot be decoded, and the result is the same null as for a missing
    // one, so callers have a single check to make.
    ASSERT_TRUE(FileUtils::getInstance().writeStringToFile("not a picture", dir.path() + "bad.png"));
    EXPECT_EQ(Sprite::create(dir.path() + "bad.png"), nullptr);
}

// A picture header claiming 100000 × 100000 pixels would allocate 40 GB before failing.
TEST_F(AssetParsingTest, PicturesLargerThanTheCapAreRefusedBeforeDecoding) {
    std::vector<std::uint8_t> png = FileUtils::getInstance().getDataFromFile(writeSquare(8));
    // A PNG file starts with an 8-byte signature, then the header chunk's 4-byte length and 4-byte
    // name; the width is at byte 16 and the height at byte 20, so both end at byte 24.
    ASSERT_GE(png.size(), 24u);
    // The untouched picture loads, which shows that the bytes themselves are usable before they
    // are changed.
    EXPECT_NE(Texture2D::createWithImageData(png), nullptr);
    for (std::size_t at : {16u, 20u}) {  // IHDR width, then height: 100000
        std::vector<std::uint8_t> forged = png;
        // The number is stored with its highest byte first: 0x000186A0 is 65536 + 34464 = 100000.
        forged[at] = 0, forged[at + 1] = 0x01, forged[at + 2] = 0x86, forged[at + 3] = 0xA0;
        EXPECT_EQ(Texture2D::createWithImageData(forged), nullptr);
    }
    // One row of pixels at 4 bytes each, one pixel wider than the cap. Both calls below read from
    // it, and the second shows that a side of exactly kMaxSide is still allowed.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(Texture2D::kMaxSide + 1) * 4);
    EXPECT_EQ(Texture2D::createWithRGBA(pixels.data(), Texture2D::kMaxSide + 1, 1), nullptr);
    EXPECT_NE(Texture2D::createWithRGBA(pixels.data(), Texture2D::kMaxSide, 1), nullptr);
}

// The first line ends in \r\n and the others in \n, so the parser has to accept both. The layout
// tests build on these advances: 12 for A, 6 for the space and 10 for é (233), with 2 pixels taken
// off between A and é.
const char* kFnt =
    "info face=\"Test\" size=20 bold=0 italic=0 charset=\"\" unicode=1\r\n"
    "common lineHeight=24 base=18 scaleW=64 scaleH=64 pages=1 packed=0\n"
    "page id=0 file=\"font.png\"\n"
    "chars count=3\n"
    "char id=65 x=0 y=0 width=10 height=12 xoffset=1 yoffset=6 xadvance=12 page=0 chnl=15\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=6 page=0 chnl=15\n"
    "char id=233 x=10 y=0 width=8 height=16 xoffset=0 yoffset=2 xadvance=10 page=0 chnl=15\n"
    "kernings count=1\n"
    "kerning first=65 second=233 amount=-2\n";

TEST_F(AssetParsingTest, FntTextParsesGlyphsPagesAndKerning) {
    BitmapFont::Data d = BitmapFont::parse(kFnt);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.lineHeight, 24);
    EXPECT_EQ(d.base, 18);
    EXPECT_EQ(d.pageFiles, std::vector<std::string>{"font.png"});
    // Checked before the lookups below, because operator[] on a map would quietly insert an empty
    // glyph for a missing id.
    ASSERT_EQ(d.glyphs.count(233), 1u);
    EXPECT_EQ(d.glyphs[233].x, 10);
    EXPECT_EQ(d.glyphs[233].height, 16);
    EXPECT_EQ(d.glyphs[65].xAdvance, 12);
    EXPECT_EQ((d.kernings[{65, 233}]), -2);
    // A char line without a common line is not a font: ok stays false, as it does for empty text.
    EXPECT_FALSE(BitmapFont::parse("char id=65 x=0\n").ok);
    EXPECT_FALSE(BitmapFont::parse("").ok);
}

TEST_F(AssetParsingTest, BitmapFontLabelLaysOutGlyphsInDesignUnits) {
    ASSERT_TRUE(scene_test::writePng(dir.path() + "font.png", 64, 64, {255, 255, 255, 255}, {255, 255, 255, 255}));
    ASSERT_TRUE(FileUtils::getInstance().writeStringToFile(kFnt, dir.path() + "t.fnt"));
    director()->setContentScaleFactor(2);
    Label* l = Label::createWithBMFont(dir.path() + "t.fnt", "Aé");
    ASSERT_NE(l, nullptr);
    // 12 + (-2 kerning) + 10 pixels wide, 24 high, halved by the content scale.
    EXPECT_EQ(l->getContentSize(), Size(10, 12));
    // The longer line is 12 + 6 + 12 = 30 pixels wide and two lines are 2 × 24 = 48 high, which
    // halves to 15 × 24. The size is right straight after setString(), with no frame in between.
    l->setString("A A\nA");
    EXPECT_EQ(l->getLineCount(), 2u);
    EXPECT_EQ(l->getContentSize(), Size(15, 24));
    // Wrapping at a width of 7 units (14 px) breaks at the space.
    Label* wrapped = Label::createWithBMFont(dir.path() + "t.fnt", "A A", TextHAlignment::CENTER, 7);
    EXPECT_EQ(wrapped->getLineCount(), 2u);
    // The width is the 7 units asked for, although the longest line, a single A, needs only 12 / 2
    // = 6.
    EXPECT_EQ(wrapped->getContentSize(), Size(7, 24));
}

TEST_F(AssetParsingTest, WrapLinesBreaksAtSpacesThenInsideLongWords) {
    auto width = [](const std::string& s) { return static_cast<float>(s.size()); };  // 1 unit per byte
    // A maximum of 0 turns wrapping off. The limit is inclusive: "one two" is 7 long and fits in
    // 7. The space at a break belongs to neither line. A word too long for a line still starts on
    // a new one: "ab abcdefg" at 4 gives "ab" first, although "ab a" would fit. Empty text gives
    // one empty line.
    struct Case {
        const char* text;
        float max;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three", 0, {"one two three"}},
        {"one two three", 7, {"one two", "three"}},
        {"one\ntwo", 100, {"one", "two"}},
        {"abcdefgh", 3, {"abc", "def", "gh"}},
        {"ab abcdefg", 4, {"ab", "abcd", "efg"}},
        {"", 5, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Label::wrapLines(c.text, c.max, width), c.lines);
    }
    // Never splits inside a UTF-8 sequence: "é" is two bytes, wider than the line.
    EXPECT_EQ(Label::wrapLines("éé", 1, width), (std::vector<std::string>{"é", "é"}));
}

TEST_F(AssetParsingTest, NineSliceKeepsCornersAndShrinksThemBelowTheCaps) {
    Size picture(30, 30);
    Rect insets(10, 10, 10, 10);
    // The nine slices run row by row from the bottom left, so 0 is that corner, 4 the centre and 8
    // the top right. Quads are in design units with y up, sources in pixels with y down: the
    // picture is 60 pixels high, so the bottom row of 20 starts at 60 − 20 = 40. The centre gets
    // what the caps leave, 100 − 20 = 80 by 50 − 20 = 30.
    auto slices = NineSliceSprite::computeSlices(picture, insets, Size(100, 50), 2);
    // Bottom-left corner: full cap, from the texture's bottom-left (pixel rows count down).
    EXPECT_EQ(slices[0].quad, Rect(0, 0, 10, 10));
    EXPECT_EQ(slices[0].source, Rect(0, 40, 20, 20));
    // Centre stretches; top-right keeps its cap.
    EXPECT_EQ(slices[4].quad, Rect(10, 10, 80, 30));
    EXPECT_EQ(slices[4].source, Rect(20, 20, 20, 20));
    EXPECT_EQ(slices[8].quad, Rect(90, 40, 10, 10));
    EXPECT_EQ(slices[8].source, Rect(40, 0, 20, 20));

    // A 1-unit-high line: caps shrink in proportion, centre row vanishes.
    auto line = NineSliceSprite::computeSlices(picture, insets, Size(100, 1), 2);
    // The two caps want 10 + 10 = 20 units and have 1, so each is scaled to 10 × 1 / 20 = 0.5.
    // Nothing is left for the middle row, and the top row starts at 0.5, right on the bottom one.
    EXPECT_FLOAT_EQ(line[0].quad.size.height, 0.5f);
    EXPECT_FLOAT_EQ(line[3].quad.size.height, 0);
    EXPECT_FLOAT_EQ(line[6].quad.origin.y, 0.5f);
    float covered = 0;
    // Width is worked out apart from height, so the bottom row is still 10 + 80 + 10 and covers
    // the whole 100 with no gap or overlap.
    for (int col = 0; col < 3; ++col) covered += line[static_cast<std::size_t>(col)].quad.size.width;
    EXPECT_FLOAT_EQ(covered, 100);

    // Insets larger than the picture are clamped rather than producing negative bands.
    auto odd = NineSliceSprite::computeSlices(picture, Rect(25, 0, 20, 30), Size(40, 30), 1);
    for (const auto& s : odd) {
        EXPECT_GE(s.quad.size.width, 0);
        EXPECT_GE(s.source.size.width, 0);
    }
}

TEST_F(AssetParsingTest, NineSliceDefaultsToThirdsAndKeepsItsSizeAcrossFrames) {
    ASSERT_TRUE(scene_test::writePng(dir.path() + "box.png", 30, 60, {255, 0, 0, 255}, {0, 255, 0, 255}));
    NineSliceSprite* s = NineSliceSprite::create(dir.path() + "box.png");
    ASSERT_NE(s, nullptr);
    // With no insets given, the picture is cut into thirds: 30 / 3 = 10 across and 60 / 3 = 20 up.
    EXPECT_EQ(s->getCapInsets(), Rect(10, 20, 10, 20));
    s->setContentSize(Size(200, 3));
    // The size was set by the caller and must survive a new picture, or a stretched box would jump
    // back to 30 × 60 when its frame changes.
    s->setSpriteFrame(SpriteFrame::createWithTexture(TextureCache::getInstance()->addImage(dir.path() + "box.png")));
    EXPECT_EQ(s->getContentSize(), Size(200, 3));
}

}  // namespace

namespace {

TEST_F(AssetParsingTest, SystemFontLabelWrapsToItsWidthAndRelaysOutOnChange) {
    Label* l = Label::createWithSystemFont("one two three four five six", "", 20);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // Glyph sizes depend on the font, so this test uses loose lower bounds and compares later
    // layouts with this single line instead of fixed numbers.
    Size oneLine = l->getContentSize();
    EXPECT_EQ(l->getLineCount(), 1u);
    EXPECT_GT(oneLine.width, 100);
    EXPECT_GT(oneLine.height, 15);

    l->setWidth(80);
    Size wrapped = l->getContentSize();
    EXPECT_GT(l->getLineCount(), 2u);
    EXPECT_EQ(wrapped.width, 80);
    // Height has to grow by one line's height for each line; the tolerance is one unit.
    EXPECT_NEAR(wrapped.height, oneLine.height * static_cast<float>(l->getLineCount()), 1);

    l->setString("Ŋ…ʃ\nə");  // IPA and the ellipsis are in the engine's font
    EXPECT_EQ(l->getLineCount(), 2u);
    l->setSystemFontSize(40);
    EXPECT_GT(l->getContentSize().height, wrapped.height / static_cast<float>(3));

    // An unknown font name still gives a label, not null.
    Label* empty = Label::createWithSystemFont("", "no-such-font", 20);
    ASSERT_NE(empty, nullptr);
    // An empty label counts no lines, whereas wrapLines() turns empty text into one empty line.
    EXPECT_EQ(empty->getLineCount(), 0u);
    EXPECT_EQ(empty->getContentSize(), Size::ZERO);
}

}  // namespace

namespace {

TEST_F(AssetParsingTest, PurgingCachesKeepsTexturesStillShown) {
    ASSERT_TRUE(scene_test::writePng(dir.path() + "sheet.png", 32, 32, {255, 0, 0, 255}, {0, 0, 255, 255}));
    ASSERT_TRUE(scene_test::writePng(dir.path() + "kept.png", 4, 4, {255, 0, 0, 255}, {0, 0, 255, 255}));
    ASSERT_TRUE(FileUtils::getInstance().writeStringToFile(kSheet, dir.path() + "sheet.plist"));
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(dir.path() + "sheet.plist"));
    // The RefPtr holds the sprite, and through it the texture, beyond the drain below. The texture
    // of sheet.png is held by nothing but the cached frames and the cache itself.
    RefPtr<Sprite> shown(Sprite::create(dir.path() + "kept.png"));
    TextureCache* textures = TextureCache::getInstance();
    EXPECT_EQ(textures->getTextureCount(), 2u);
    EXPECT_EQ(textures->addImage(dir.path() + "kept.png"), shown->getTexture());  // shared, not reloaded

    // Objects from the factories stay referenced by the pool until it is drained. Purging before
    // that would find textures still in use and keep them.
    AutoreleasePool::main().drain();  // as at the end of the frame that loaded them
    director()->purgeCachedData();
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameCount(), 0u);
    // Dropping the frames releases their hold on sheet.png, so its texture can go in the same
    // purge.
    EXPECT_EQ(textures->getTextureCount(), 1u);
    EXPECT_EQ(textures->getTextureForKey(dir.path() + "kept.png"), shown->getTexture());
    EXPECT_EQ(textures->getTextureForKey(dir.path() + "sheet.png"), nullptr);
}

TEST_F(AssetParsingTest, PicturesNoLongerShownAreKeptWithinABudgetAndDroppedWhenASceneLands) {
    // Four 320 × 320 pictures hold 400 KiB each: the budget keeps two of those nothing shows.
    TextureCache* textures = TextureCache::getInstance();
    const std::string names[] = {"a.png", "b.png", "c.png", "d.png", "e.png"};
    for (const std::string& name : names)
        ASSERT_TRUE(scene_test::writePng(dir.path() + name, 320, 320, {255, 0, 0, 255}, {0, 0, 255, 255}));
    RefPtr<Sprite> shown(Sprite::create(dir.path() + "a.png"));
    for (const char* name : {"b.png", "c.png", "d.png"}) textures->addImage(dir.path() + name);
    // Until the pool lets go of them, b, c and d still count as used; only after this can the
    // budget apply to them.
    AutoreleasePool::main().drain();
    textures->addImage(dir.path() + "b.png");  // asked for again: now the most recent
    // From oldest to most recent, the unused ones are now c, d and b, 1200 KiB together. c is
    // dropped to get back within the budget, and only then is e added.
    textures->addImage(dir.path() + "e.png");  // loading trims the unused ones first
    AutoreleasePool::main().drain();
    EXPECT_NE(textures->getTextureForKey(dir.path() + "a.png"), nullptr);  // shown
    EXPECT_EQ(textures->getTextureForKey(dir.path() + "c.png"), nullptr);  // the oldest unused
    EXPECT_NE(textures->getTextureForKey(dir.path() + "b.png"), nullptr);
    EXPECT_NE(textures->getTextureForKey(dir.path() + "d.png"), nullptr);
    // The picture just loaded comes on top of what the trim left: b, d and e make three times 320
    // × 320 × 4 = 409600 bytes, so the total may exceed the budget by one picture.
    EXPECT_LE(textures->getUnusedBytes(), TextureCache::kUnusedBudget + 320 * 320 * 4);

    // A scene has to be running before it can be replaced, and the replacement takes effect in the
    // frame that follows. That drops the unused textures whatever the budget; a.png stays because
    // shown still refers to it, though it is in no scene.
    runScene();
    director()->replaceScene(Scene::create());
    frames(1);
    EXPECT_EQ(textures->getUnusedBytes(), 0u);
    EXPECT_EQ(textures->getTextureCount(), 1u);
    EXPECT_EQ(textures->getTextureForKey(dir.path() + "a.png"), shown->getTexture());
}

}  // namespace

namespace {

// The generated asset tree, when it was built: every sheet and font must load.
TEST_F(AssetParsingTest, ShippedSheetsAndBitmapFontsLoad) {
    // Without the variable or the folder the test is skipped, not failed, so the suite also runs
    // where no assets were built.
    const char* root = std::getenv("TAMSEL_ASSETS");
    FileUtils& files = FileUtils::getInstance();
    if (!root || !files.isDirectoryExist(std::string(root) + "/letters/ipad"))
        GTEST_SKIP() << "asset tree not generated";
    std::string base = std::string(root) + "/";
    int sheets = 0, fonts = 0;
    for (const char* dir : {"letters/ipad/", "ui/ipad/"})
        for (const std::string& name : files.listFiles(base + dir)) {
            // The length is checked first because size() is unsigned: for a shorter name, size() −
            // 6 would wrap to a huge start and substr would throw.
            if (name.size() < 6 || name.substr(name.size() - 6) != ".plist") continue;
            ValueMap sheet = files.getValueMapFromFile(base + dir + name);
            if (!sheet.count("frames")) continue;  // not a sprite sheet
            SCOPED_TRACE(name);
            std::size_t before = SpriteFrameCache::getInstance()->getSpriteFrameCount();
            EXPECT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(base + dir + name));
            // The count has to rise as well, since a sheet can load successfully and still have
            // all its frames dropped.
            EXPECT_GT(SpriteFrameCache::getInstance()->getSpriteFrameCount(), before);
            ++sheets;
        }
    for (const std::string& name : files.listFiles(base + "qores/ipad/fnt/")) {
        if (name.size() < 4 || name.substr(name.size() - 4) != ".fnt") continue;
        SCOPED_TRACE(name);
        Label* l = Label::createWithBMFont(base + "qores/ipad/fnt/" + name, "Ab");
        ASSERT_NE(l, nullptr);
        // A width above 0 shows that at least one of the two letters was found in the font and
        // laid out.
        EXPECT_GT(l->getContentSize().width, 0);
        ++fonts;
    }
    // Without these two checks, empty folders would let the test pass with nothing loaded.
    EXPECT_GT(sheets, 0);
    EXPECT_GT(fonts, 0);
}

}  // namespace
