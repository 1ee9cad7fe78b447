// Language files: loading, first text wins, empty texts, and the fallbacks.
#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/FileUtils.h"
#include "platform/LocaleHelper.h"
#include "platform/QoAppHooks.h"
#include "platform/QoLocalization.h"

namespace {

// Each test searches only its own scratch folder, so loading "en" reads the lang/en.json it wrote
// and not a shipped file. Names are appended to the folder path directly, so that path has to end
// in a slash.
class QoLocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The file utilities are one instance shared by the whole test program; if TearDown did
        // not put these paths back, later tests would go on searching this scratch folder.
        _saved = eng::FileUtils::getInstance().getSearchPaths();
        eng::FileUtils::getInstance().setSearchPaths({_dir.path()});
        eng::FileUtils::getInstance().createDirectory(_dir.path() + "lang");
    }
    void TearDown() override { eng::FileUtils::getInstance().setSearchPaths(_saved); }
    void writeLanguage(const std::string& code, const std::string& json) {
        eng::FileUtils::getInstance().writeStringToFile(json, _dir.path() + "lang/" + code + ".json");
        // A test may write the same name twice, so remembered lookups are dropped after each
        // write.
        eng::FileUtils::getInstance().purgeCachedEntries();
    }

    testing_support::TempDir _dir;
    std::vector<std::string> _saved;
    QoLocalization _table;
};

TEST_F(QoLocalizationTest, LoadsTextsFirstOneWinsEmptyMeansKey) {
    // Of the four members only two count: the second "Play" loses to the first, and the number
    // under "N" is no text.
    writeLanguage("en", R"({"Play": "Jouer", "Play": "Second", "Users": "", "N": 3})");
    _table.loadLanguage("en");
    EXPECT_EQ(_table.size(), 2u);
    EXPECT_EQ(_table.getStringForKey("Play", "x"), "Jouer");
    EXPECT_EQ(_table.getStringForKey("Users", "x"), "Users");
    EXPECT_EQ(_table.getStringForKey("Absent", ""), "Absent");
    EXPECT_EQ(_table.getStringForKey("Absent", "Default"), "Default");
}

// A language file nested a hundred thousand deep overflowed the stack of the parse.
TEST_F(QoLocalizationTest, DeepNestingIsRefusedAndNestedTextsAreSkipped) {
    // The brackets balance, so this is well-formed JSON and only its depth can have it refused.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const struct {
        std::string json;
        std::size_t size;
    } kCases[] = {
        {deep, 0},
        {R"({"Play": )" + deep + "}", 0},
        {R"({"Play": "Jouer", "Deep": {"a": {"b": "c"}}, "List": ["x"], "Users": "Joueurs"})", 2},
        {R"("just text")", 0},
    };
    // One table serves every case, so each load must also drop the previous texts: the third case
    // leaves 2, the bare string after it 0.
    for (const auto& c : kCases) {
        _table.loadLanguageText(c.json, "test.json");
        EXPECT_EQ(_table.size(), c.size) << c.json.substr(0, 40);
    }
    EXPECT_EQ(_table.getStringForKey("Users", "none"), "none");
    _table.loadLanguageText(kCases[2].json, "test.json");
    EXPECT_EQ(_table.getStringForKey("Users", ""), "Joueurs");
    // "b" is a key of the skipped inner object; had it been read, the answer would be "c".
    EXPECT_EQ(_table.getStringForKey("b", ""), "b");
}

TEST_F(QoLocalizationTest, MissingOrMalformedFileLeavesTableEmpty) {
    writeLanguage("en", R"({"Play": "Jouer"})");
    _table.loadLanguage("en");
    // The table must hold a text first, or the zeros below would not show that a failed load
    // empties it.
    ASSERT_EQ(_table.size(), 1u);

    _table.loadLanguage("zz");
    EXPECT_EQ(_table.size(), 0u);

    // "Play" is complete before the syntax error, yet it is not kept: a file loads whole or not at
    // all.
    writeLanguage("en", R"({"Play": "Jouer",)");
    _table.loadLanguage("en");
    EXPECT_EQ(_table.size(), 0u);
    EXPECT_EQ(_table.getStringForKey("Play", ""), "Play");

    writeLanguage("en", R"(["Play"])");
    _table.loadLanguage("en");
    EXPECT_EQ(_table.size(), 0u);
}

TEST_F(QoLocalizationTest, ByteOrderMarkIsAccepted) {
    writeLanguage("en", "\xEF\xBB\xBF{\"Play\": \"Go\"}");
    _table.loadLanguage("en");
    EXPECT_EQ(_table.getStringForKey("Play", ""), "Go");
}

TEST_F(QoLocalizationTest, SharedTableIsWhatLocaleHelperLoads) {
    writeLanguage("en", R"({"Hello": "Hi"})");
    LocaleHelper::setLanguage("en");
    EXPECT_EQ(QoLocalization::getString("Hello", ""), "Hi");
    // The shared table outlives this test, so loading a language that has no file here empties it
    // again.
    QoLocalization::shared()->loadLanguage("none");
}

TEST(LocaleHelper, PicturesByTagComeFromTheInstalledTableAndDefaultOtherwise) {
    LocaleHelper::setPicturesByTag({{7, "seven.png"}});
    EXPECT_EQ(LocaleHelper::pngByTag(7), "seven.png");
    EXPECT_EQ(LocaleHelper::pngByTag(8), "default.png");
    // Installing a table replaces the old one whole; the empty one also leaves no picture behind
    // for later tests.
    LocaleHelper::setPicturesByTag({});
    EXPECT_EQ(LocaleHelper::pngByTag(7), "default.png");
}

}  // namespace

namespace {

// The language file shipped with the game loads.
TEST(QoLocalizationShipped, EnglishFileLoads) {
    auto& files = eng::FileUtils::getInstance();
    const auto saved = files.getSearchPaths();
    files.setSearchPaths({std::string(TAMSEL_SOURCE_ASSETS) + "/"});
    QoLocalization table;
    table.loadLanguage("en");
    // The paths go back before the checks, which need only the texts already in the table.
    files.setSearchPaths(saved);
    EXPECT_GT(table.size(), 0u);
    EXPECT_EQ(table.getStringForKey("autres", ""), "Other Words");
}

}  // namespace
