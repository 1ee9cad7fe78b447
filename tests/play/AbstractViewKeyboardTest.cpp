// The keyboard of a play screen in English, in French (its draft word list and
// keyboard put first on the search paths, as the game does for the language in
// use) and in the test-only language: every tile placed once, in rows that keep
// inside the window, and English's orders as they always were.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "ScreenFixture.h"
#include "TempDir.h"
#include "audio/RecordingHost.h"
#include "engine/SpriteFrameCache.h"
#include "model/LetterSet.h"
#include "model/VoModel.h"
#include "platform/QoFileHelper.h"
#include "platform/QoHelp.h"
#include "play/AlphabetView.h"

namespace {

namespace fs = std::filesystem;
using play_test::ScreenFixture;
using Strings = std::vector<std::string>;

class PlayKeyboardTest : public ScreenFixture {
protected:
    void TearDown() override {
        VoModel::shared()->setFrenchUseQwertyNotAzerty(false);
        VoModel::shared()->setLayoutType(LAYOUT_TAMS);
        VoModel::shared()->setLetterType(LETTER_LOWER_CASE);
        ScreenFixture::TearDown();
    }
    /// Copies a language's folder (its data/ and element/) into a scratch tree that goes first on the search paths.
    void speak(const fs::path& wordList, const fs::path& keyboards) {
        fs::create_directories(fs::path(language.path()) / "data");
        fs::copy_file(wordList, language.file("data/wordlist-phonetic-v3.xml"));
        fs::copy_file(keyboards, language.file("data/keyboards.json"));
        spoken = true;
        windowOf(1024, 768);
        VoModel::shared()->bootstrapInit();
    }
    void windowOf(float w, float h) {
        window(w, h);
        if (spoken) eng::FileUtils::getInstance().addSearchPath(language.path(), true);
    }
    AlphabetView* start() {
        VoModel::shared()->setDidShowAutoHelpforAlphabet();
        if (!(view = show(AlphabetView::create()))) return nullptr;
        return advanceUntil([this] { return !view->isRedrawing() && atRest(); }) ? view : nullptr;
    }
    bool atRest() const {
        for (LetterSprite* tile : view->getLettersSprite())
            if (tile->getNumberOfRunningActions() > 0) return false;
        return !view->getLettersSprite().empty();
    }
    Strings order() const {
        Strings letters;
        for (LetterSprite* tile : view->getOrderedLetters()) letters.push_back(tile->getLetter());
        return letters;
    }
    /// The tiles row by row from the top, each row left to right.
    std::vector<std::vector<LetterSprite*>> rows() const {
        std::map<float, std::map<float, LetterSprite*>, std::greater<float>> byRow;
        for (LetterSprite* tile : view->getOrderedLetters())
            byRow[tile->getLayoutPosition().y][tile->getLayoutPosition().x] = tile;
        std::vector<std::vector<LetterSprite*>> out;
        for (const auto& row : byRow) {
            out.emplace_back();
            for (const auto& t : row.second) out.back().push_back(t.second);
        }
        return out;
    }
    /// The height of a-z's frames on screen (an accented capital's frame is taller but no lower in ink).
    float tileHeight() const {
        const LetterSprite* a = view->getLettersSprite().front();
        return a->getContentSize().height * a->getScale();
    }
    /// How far below the window's edge the lowest row's frames reach (negative below).
    float lowestBottom() const {
        float lowest = 1e9f;
        for (LetterSprite* tile : view->getOrderedLetters())
            lowest = std::min(lowest, tile->getLayoutPosition().y - tileHeight() / 2);
        return lowest;
    }
    /// Every tile of the set once, no two tiles of a row overlapping, all inside the window's width, and no
    /// row lower than lowest.
    void expectEveryTilePlacedInside(const std::string& what, float lowest = -0.5f) const {
        Strings placed = order(), set = VoModel::shared()->getLetterDict();
        std::sort(placed.begin(), placed.end());
        std::sort(set.begin(), set.end());
        EXPECT_EQ(placed, set) << what;
        const float width = QoDevice::shared()->getWinSize().width;
        for (const auto& row : rows()) {
            float right = -1;
            for (LetterSprite* tile : row) {
                const float half = tile->getContentSize().width * tile->getScale() / 2;
                const float x = tile->getLayoutPosition().x;
                EXPECT_GE(x - half, right - 0.5f) << what << ": " << tile->getLetter() << " overlaps its left";
                EXPECT_LE(x + half, width + 1.f) << what << ": " << tile->getLetter();
                right = x + half;
            }
            EXPECT_GE(row.front()->getLayoutPosition().x - row.front()->getContentSize().width * row.front()->getScale() / 2,
                      -1.f) << what;
        }
        EXPECT_GE(lowestBottom(), lowest) << what;
    }
    std::vector<int> rowLengths() const {
        std::vector<int> lengths;
        for (const auto& row : rows()) lengths.push_back(static_cast<int>(row.size()));
        return lengths;
    }
    static std::string joined(const Strings& letters) {
        std::string text;
        for (const std::string& l : letters) text += l;
        return text;
    }

    testing_support::TempDir language;
    bool spoken = false;
    AlphabetView* view = nullptr;
};

const fs::path kSource = TAMSEL_SOURCE_ASSETS;
const fs::path kTestLanguage = TAMSEL_TEST_LANGUAGE;

TEST_F(PlayKeyboardTest, EnglishOrdersAreTheirOwn) {
    const struct {
        VoLayoutType layout;
        const char* order;
    } cases[] = {
        {LAYOUT_ALPHABETICAL, "abcdefghijklmnopqrstuvwxyz"},
        {LAYOUT_TAMS, "aeiouybcdfghjklmnpqrstvwxz"},
        {LAYOUT_KEYBOARD, "qwertyuiopasdfghjklzxcvbnm"},
    };
    for (const auto& c : cases) {
        VoModel::shared()->setLayoutType(c.layout);
        ASSERT_NE(start(), nullptr);
        EXPECT_EQ(joined(order()), c.order);
        expectEveryTilePlacedInside(c.order);
        VoModel::shared()->addModelListener(nullptr);
    }
}

struct FrenchCase {
    float w, h;
    VoLayoutType layout;
    bool qwerty;
    std::vector<int> rows;
};

TEST_F(PlayKeyboardTest, FrenchPlacesEveryTileInEveryArrangementTypeAndOrientation) {
    const FrenchCase cases[] = {
        {1024, 768, LAYOUT_KEYBOARD, false, {10, 10, 6, 13 - 2}},  // à and ù are not in the draft list yet
        {1024, 768, LAYOUT_KEYBOARD, true, {10, 9, 7, 11}},
        {768, 1024, LAYOUT_KEYBOARD, false, {10, 10, 6, 11}},
        {1024, 768, LAYOUT_ALPHABETICAL, false, {13, 12, 12}},
        {768, 1024, LAYOUT_TAMS, false, {7, 6, 6, 6, 6, 6}},
        {1920, 1080, LAYOUT_TAMS, false, {13, 12, 12}},
    };
    // English capitals reach below the window by their frames' margin; smaller tiles may reach as far
    // for their size, no further.
    std::vector<float> englishReach;
    VoModel::shared()->setLetterType(LETTER_CAPITALS);
    for (const auto& c : cases) {
        windowOf(c.w, c.h);
        VoModel::shared()->setLayoutType(c.layout);
        ASSERT_NE(start(), nullptr);
        englishReach.push_back(lowestBottom() / tileHeight());
        VoModel::shared()->addModelListener(nullptr);
    }
    speak(kSource / "data-fr/wordlist-phonetic-v3.xml", kSource / "keyboards/fr.json");
    const Strings set = VoModel::shared()->getLetterDict();
    ASSERT_EQ(set.size(), 26u + 11u) << "â ç è é ê ë î ï ô û œ";
    for (size_t i = 0; i < std::size(cases); ++i) {
        const FrenchCase& c = cases[i];
        for (const LetterType type : {LETTER_LOWER_CASE, LETTER_CAPITALS, LETTER_CURSIVE}) {
            const std::string what = std::to_string(static_cast<int>(c.w)) + "x" + std::to_string(static_cast<int>(c.h)) +
                                     " layout " + std::to_string(c.layout) + " qwerty " + std::to_string(c.qwerty) +
                                     " type " + std::to_string(type);
            windowOf(c.w, c.h);
            VoModel::shared()->setLayoutType(c.layout);
            VoModel::shared()->setFrenchUseQwertyNotAzerty(c.qwerty);
            VoModel::shared()->setLetterType(type);
            ASSERT_NE(start(), nullptr) << what;
            EXPECT_EQ(rowLengths(), c.rows) << what;
            expectEveryTilePlacedInside(what, type == LETTER_CAPITALS ? englishReach[i] * tileHeight() - 0.5f : -0.5f);
            const Strings ordered = order();
            if (c.layout == LAYOUT_KEYBOARD) {
                EXPECT_EQ(ordered.front(), c.qwerty ? "q" : "a") << what;
            }
            if (c.layout == LAYOUT_TAMS) {
                // Vowels first, each accented vowel right after its vowel's family.
                EXPECT_EQ(joined(Strings(ordered.begin(), ordered.begin() + 16)), "aâeéèêëiîïoôœuûy") << what;
                EXPECT_EQ(ordered.at(16), "b") << what;
            }
            VoModel::shared()->addModelListener(nullptr);
        }
    }
}

TEST_F(PlayKeyboardTest, TheQwertyChoiceRearrangesAShownKeyboardAtOnce) {
    speak(kSource / "data-fr/wordlist-phonetic-v3.xml", kSource / "keyboards/fr.json");
    VoModel::shared()->setLayoutType(LAYOUT_KEYBOARD);
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(joined(order()).substr(0, 6), "azerty");
    VoModel::shared()->setFrenchUseQwertyNotAzerty(true);
    EXPECT_EQ(joined(order()).substr(0, 6), "qwerty");
}

// Spanish and German need data only: their list gives the tiles, their file places them, the
// atlases already draw them in the three types, and a tile says the sound found under its name.
TEST_F(PlayKeyboardTest, TheTestLanguageGoesThroughTilesKeyboardCapitalsAndSounds) {
    speak(kTestLanguage / "data/wordlist-phonetic-v3.xml", kTestLanguage / "data/keyboards.json");
    const Strings set = VoModel::shared()->getLetterDict();
    for (const char* letter : {"ä", "ñ", "ß", "ü"})
        EXPECT_NE(std::find(set.begin(), set.end(), letter), set.end()) << letter;
    EXPECT_EQ(set.size(), 30u);
    VoModel::shared()->setLayoutType(LAYOUT_KEYBOARD);
    VoModel::shared()->setLetterType(LETTER_CAPITALS);
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(rowLengths(), (std::vector<int>{11, 11, 8}));
    EXPECT_EQ(order().back(), "ß");
    expectEveryTilePlacedInside("test language", -17.f);
    LetterSprite* eszett = nullptr;
    for (LetterSprite* tile : view->getLettersSprite())
        if (tile->getLetter() == "ß") eszett = tile;
    ASSERT_NE(eszett, nullptr);
    ASSERT_NE(eszett->getChildByTag(17900001), nullptr);
    EXPECT_TRUE(eszett->getChildByTag(17900001)->isVisible()) << "its capital, one letter: ẞ";
    for (const char* frame : {"__eszett__.png", "__eszett__-m.png", "__eszett__-c.png", "__ntilde__-c.png"})
        EXPECT_NE(eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame), nullptr) << frame;

    const std::string sound = QoHelp::toLower(QoFileHelper::replaceAccents(view->phonicSoundName("ß"))) + ".3gp";
    fs::create_directories(fs::path(language.path()) / "element");
    fs::copy_file(fs::path(std::getenv("TAMSEL_ASSETS")) / "base/element/s-eng.3gp", language.file("element/" + sound));
    eng::FileUtils::getInstance().purgeCachedEntries();
    RecordingHost host;
    drag(eszett->getParent()->convertToWorldSpace(eszett->getPosition()), eng::Vec2(500, 600));
    EXPECT_EQ(view->getLettersSpriteAdded().size(), 1u);
    bool said = false;
    for (const std::string& call : host.audio.calls) said = said || call.find("/element/" + sound) != std::string::npos;
    EXPECT_TRUE(said) << "the tile says the sound named for its letter";
}

}  // namespace
