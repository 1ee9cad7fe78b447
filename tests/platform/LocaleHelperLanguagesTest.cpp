// The table of languages: what a language brings (tile sounds, sound suffix,
// first word, search paths), and how a broken table still leaves English.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "platform/LocaleHelper.h"
#include "platform/QoAppHooks.h"
#include "platform/QoSearchPaths.h"

namespace {

// English has no tile sounds, so its letters stand for themselves. French maps three letters to
// text and gives "n" a number, to try a value of the wrong type.
const char* const kTwoLanguages = R"([
  {"code": "en", "name": "English", "soundSuffix": "-eng", "firstWord": "cat"},
  {"code": "fr", "name": "Français", "soundSuffix": "-fra", "firstWord": "chat",
   "tileSounds": {"c": "k", "h": "hmuet", "é": "e", "n": 3}}
])";

// Lists the codes in table order, so the comparisons below also check where English is placed.
std::vector<std::string> codes() {
    std::vector<std::string> out;
    for (const auto& lang : LocaleHelper::languages()) out.push_back(lang.code);
    return out;
}

// The table of languages and the modelLanguage hook are shared by all tests. SetUp keeps a copy of
// the hook, and TearDown puts it back and loads the two-language table, so a table broken on
// purpose does not reach the next test.
class LocaleHelperLanguagesTest : public ::testing::Test {
protected:
    void SetUp() override { _saved = QoAppHooks::shared()->modelLanguage; }
    void TearDown() override {
        QoAppHooks::shared()->modelLanguage = _saved;
        LocaleHelper::loadLanguagesText(kTwoLanguages, "test");
    }
    // The code is captured by value because the hook is called long after this function has
    // returned.
    void speak(const std::string& code) {
        QoAppHooks::shared()->modelLanguage = [code] { return code; };
    }
    std::function<std::string()> _saved;
};

TEST_F(LocaleHelperLanguagesTest, TheModelsLanguageBringsItsTileSoundsSuffixAndFirstWord) {
    ASSERT_TRUE(LocaleHelper::loadLanguagesText(kTwoLanguages, "test"));
    EXPECT_EQ(codes(), (std::vector<std::string>{"en", "fr"}));
    EXPECT_EQ(LocaleHelper::language("fr").name, "Français");

    // Each row goes from the model's language to all that follows from it. "fr" turns "é" into the
    // label "e"; "de" is not in this table, so the locale is "en" and "é" stays "é".
    const struct {
        const char* model;
        const char* locale;
        const char* c;
        const char* b;
        const char* accented;
        const char* suffix;
        const char* first;
        const char* parents;
    } kCases[] = {
        {"fr", "fr", "k", "b", "e", "-fra", "chat", "FR"},
        {"en", "en", "c", "b", "é", "-eng", "cat", "EN"},
        {"de", "en", "c", "b", "é", "-eng", "cat", "EN"},  // not offered: English
        {"", "en", "c", "b", "é", "-eng", "cat", "EN"},    // no model yet
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.model);
        speak(c.model);
        EXPECT_EQ(LocaleHelper::getLocaleForVersion(), c.locale);
        EXPECT_EQ(LocaleHelper::tileSound("c"), c.c);
        EXPECT_EQ(LocaleHelper::tileSound("b"), c.b);  // absent: the letter is its own label
        EXPECT_EQ(LocaleHelper::tileSound("é"), c.accented);
        EXPECT_EQ(LocaleHelper::getLangSuffixForDefaultLetterSound(), c.suffix);
        EXPECT_EQ(LocaleHelper::firstWord(), c.first);
        EXPECT_EQ(LocaleHelper::getLanguageForForParents(), c.parents);
    }
    speak("fr");
    EXPECT_EQ(LocaleHelper::tileSound("n"), "n");  // a tile sound that is no text is dropped
    EXPECT_EQ(LocaleHelper::localizeHTML("html/page-en.html"), "html/page-fr.html");
    speak("en");
    EXPECT_EQ(LocaleHelper::localizeHTML("html/page-en.html"), "html/page-en.html");
}

TEST_F(LocaleHelperLanguagesTest, BadEntriesAreSkippedAndEnglishIsAlwaysThere) {
    // accepted tells whether the text could be read as a list, not whether its entries were good:
    // the fourth text loses five of its six entries and still counts as accepted. There "f" is too
    // short, 7 is no object and "es" lacks a sound suffix, so "de" is left and English is put in
    // front. In the last text English is listed second and keeps that place.
    const struct {
        const char* json;
        bool accepted;
        std::vector<std::string> codes;
    } kCases[] = {
        {"[{\"code\": \"en\"", false, {"en"}},
        {"{\"code\": \"fr\"}", false, {"en"}},
        {R"([{"code": "fr", "name": "Français", "soundSuffix": "-fra"}])", true, {"en", "fr"}},
        // A code names a folder: nothing but lower-case letters passes.
        {R"([{"code": "../x", "name": "X", "soundSuffix": "-x"}, {"code": "FR", "name": "F", "soundSuffix": "-f"},
             {"code": "f", "name": "F", "soundSuffix": "-f"}, 7,
             {"code": "es", "name": "Español"}, {"code": "de", "name": "Deutsch", "soundSuffix": "-deu"}])",
         true, {"en", "de"}},
        {R"([{"code": "fr", "name": "Français", "soundSuffix": "-fra"},
             {"code": "fr", "name": "Other", "soundSuffix": "-oth"}, {"code": "en", "name": "E", "soundSuffix": "-e"}])",
         true, {"fr", "en"}},
    };
    // The cases share one table, and each load replaces it: "fr" from the third text is gone after
    // the fourth.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(LocaleHelper::loadLanguagesText(c.json, "test"), c.accepted);
        EXPECT_EQ(codes(), c.codes);
        EXPECT_TRUE(LocaleHelper::isLanguageSupported("en"));
    }
    // Relies on the table left by the last case, so a case added after that one could break this
    // check.
    EXPECT_EQ(LocaleHelper::language("fr").name, "Français");  // the first of a repeated code stays
    EXPECT_FALSE(LocaleHelper::isLanguageSupported(""));
    // An unknown code gives the English entry instead of failing, so callers must compare the code
    // if they need to know whether a language was found.
    EXPECT_EQ(LocaleHelper::language("zz").code, "en");
}

TEST_F(LocaleHelperLanguagesTest, AnotherLanguagesFoldersComeBeforeEnglishsWhichStayAsTheyWere) {
    // The order matters, since the search takes the first folder that has the file. French puts
    // two folders in front of these, so a file it lacks is still found among the English ones.
    const std::vector<std::string> english = {"base",       "qobase",    "qores/ipad", "qores/ipad/fnt",
                                              "letters/ipad", "picture/ipad", "ui/ipad",  "packer",
                                              "particle",   "en",        "en-res/ipad"};
    EXPECT_EQ(QoSearchPaths::forLanguageAndResolution("en", "ipad"), english);
    std::vector<std::string> french = {"fr", "fr-res/ipad"};
    french.insert(french.end(), english.begin(), english.end());
    EXPECT_EQ(QoSearchPaths::forLanguageAndResolution("fr", "ipad"), french);

    // forResolution takes no language and asks for the model's, so the table must offer French
    // here. "it" is not in it and gets the English folders.
    ASSERT_TRUE(LocaleHelper::loadLanguagesText(kTwoLanguages, "test"));
    speak("fr");
    EXPECT_EQ(QoSearchPaths::forResolution("ipad"), french);
    speak("it");
    EXPECT_EQ(QoSearchPaths::forResolution("ipad"), english);
}

}  // namespace

namespace {

TEST(LocaleHelperShipped, TheTableOffersEnglishAndFrenchWhoseTilesSayTheirSounds) {
    auto& files = eng::FileUtils::getInstance();
    const auto saved = files.getSearchPaths();
    // loadLanguages takes no path and finds its file through the search paths, so these point at
    // the source assets for the load. They are put back before the first check, so a failing
    // assertion cannot leave them changed.
    files.setSearchPaths({std::string(TAMSEL_SOURCE_ASSETS) + "/"});
    LocaleHelper::loadLanguages();
    files.setSearchPaths(saved);
    const LanguageInfo en = LocaleHelper::language("en"), fr = LocaleHelper::language("fr");
    // Stops the test if French is absent, because language("fr") would then return English and the
    // checks below would look at the wrong entry.
    ASSERT_EQ(fr.code, "fr");
    EXPECT_EQ(LocaleHelper::languages().front().code, "en");
    EXPECT_EQ(en.soundSuffix, "-eng");
    EXPECT_EQ(en.firstWord, "cat");
    EXPECT_TRUE(en.tileSounds.empty());
    EXPECT_EQ(fr.soundSuffix, "-fra");
    EXPECT_FALSE(fr.firstWord.empty());
    const std::string letters[] = {"a", "à", "â", "b", "c", "ç", "d", "e", "é", "è", "ê", "ë", "f",
                                   "g", "h", "i", "î", "ï", "j", "k", "l", "m", "n", "o", "ô", "œ",
                                   "p", "q", "r", "s", "t", "u", "û", "ù", "v", "w", "x", "y", "z"};
    for (const auto& letter : letters) EXPECT_EQ(fr.tileSounds.count(letter), 1u) << letter;
    // Each letter was found above, so an equal size means that the table has no letters beyond
    // these.
    EXPECT_EQ(fr.tileSounds.size(), std::size(letters));
    EXPECT_EQ(fr.tileSounds.at("c"), "k");
    EXPECT_EQ(fr.tileSounds.at("h"), "hmuet");
    EXPECT_EQ(fr.tileSounds.at("r"), "ʁ");
    EXPECT_EQ(fr.tileSounds.at("ê"), "ɛ");
}

}  // namespace
