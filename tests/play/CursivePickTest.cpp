// The cursive picking rule both touch controllers use: a touch between
// overlapping glyphs goes to the stroke that reaches it, else to the nearest.
#include <gtest/gtest.h>

#include <map>

#include "PlayFixture.h"
#include "play/CursivePick.h"
#include "play/LetterSprite.h"

namespace {

using play_test::PlayFixture;

class CursivePickTest : public PlayFixture {
protected:
    // Makes a tile with its centre at the given point. It is attached to no parent, so its
    // position and the touch are compared in the same coordinates.
    LetterSprite* tile(const std::string& letter, const eng::Vec2& at) {
        LetterSprite* t = LetterSprite::createWithLetter(LetterBO::create(letter, letter + ".png"), 1.f);
        if (t) t->setPosition(at);
        return t;
    }
};

TEST_F(CursivePickTest, AscenderBelowThenDescenderAboveThenTheNearest) {
    const eng::Vec2 touch(100, 100);
    // y grows upwards, so "b" at 80 lies 20 below the touch at 100 and wins, although "a" is
    // exactly on it. At 130 "b" is above and cannot reach down, so "a", 2 away, is taken. "l"
    // beats "g" although "g" is hit first. Among "m", "n" and "o", at distances 30, 5 and 30, "n"
    // wins.
    const struct {
        const char* name;
        std::vector<std::pair<std::string, eng::Vec2>> hits;  // in hit order
        std::string expected;
    } cases[] = {
        {"an ascender whose centre is below the touch", {{"a", {100, 100}}, {"b", {100, 80}}}, "b"},
        {"an ascender above the touch is not reaching it", {{"a", {102, 100}}, {"b", {100, 130}}}, "a"},
        {"a descender whose centre is above the touch", {{"a", {100, 100}}, {"g", {100, 120}}}, "g"},
        {"the ascender rule comes first", {{"g", {100, 120}}, {"l", {100, 90}}}, "l"},
        {"\"f\" reaches both ways", {{"a", {100, 99}}, {"f", {100, 110}}}, "f"},
        {"else the nearest", {{"m", {130, 100}}, {"n", {95, 100}}, {"o", {70, 100}}}, "n"},
        {"one hit is the answer", {{"b", {100, 130}}}, "b"},
    };
    for (const auto& c : cases) {
        std::vector<LetterSprite*> hits;
        for (const auto& [letter, at] : c.hits) hits.push_back(tile(letter, at));
        LetterSprite* picked = pickCursiveLetter(hits, touch);
        ASSERT_NE(picked, nullptr) << c.name;
        EXPECT_EQ(picked->getLetter(), c.expected) << c.name;
    }
    // With no hits the answer is null, so a caller must check it before use.
    EXPECT_EQ(pickCursiveLetter({}, touch), nullptr);
}

}  // namespace
