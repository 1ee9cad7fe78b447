// VoModel's language: the first start takes the device's language and keeps
// it as the parents' choice; a change of that choice switches the list, the
// texts and the search paths at once; a language without its own list, or not
// offered, is refused and English's content never stands in for it.
#include <gtest/gtest.h>

#include <cstdio>

#include "ModelFixture.h"
#include "engine/FileUtils.h"
#include "model/VoModel.h"
#include "platform/FakeHost.h"
#include "platform/LocaleHelper.h"
#include "platform/QoAppHooks.h"
#include "platform/QoHelp.h"
#include "platform/QoLocalization.h"

namespace {

using model_testing::entry;
using model_testing::plainPhonetic;
using model_testing::wordList;

const char* const kLanguages = R"([
  {"code": "en", "name": "English", "soundSuffix": "-eng", "firstWord": "cat"},
  {"code": "fr", "name": "Français", "soundSuffix": "-fra", "firstWord": "chat"},
  {"code": "de", "name": "Deutsch", "soundSuffix": "-deu", "firstWord": "hund"}
])";

// Gives each word the same colour, theme and a phonetic made from the word itself, so lists built
// here differ in nothing but their words.
std::string listOf(std::initializer_list<const char*> words) {
    std::string xml;
    for (const char* w : words) xml += entry(w, "pink", plainPhonetic(w), "autres");
    return wordList(xml);
}

// The fixture writes an English list through f and a French one under fr/, then lets the tests
// start the model with f.boot(). The model, the hooks, the locale helper and the file utilities
// are shared by the whole test program, so what a test changes in them has to be undone in the
// destructor.
class VoModelLanguageTest : public ::testing::Test {
protected:
    VoModelLanguageTest() : f(listOf({"cat", "dog", "sun"})) {
        f.writeAsset("fr/data/wordlist-phonetic-v3.xml", listOf({"chat", "lune"}));
        f.writeAsset("lang/languages.json", kLanguages);  // German is offered but has no list
        f.writeAsset("lang/fr.json", R"({"Play": "Jouer"})");
        f.writeAsset("settings/QoSettings-defaultValues.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>language</key><string></string><key>audioWords</key><true/></dict></plist>)");
        // The lambda holds this, so it must not outlive the fixture; the destructor swaps it for
        // an empty one.
        QoAppHooks::shared()->languageChanged = [this] { ++switches; };
    }
    // The body runs before the members go, so the switch back to English may still call the hook
    // and count in switches. The hook is replaced after that, and the search paths are emptied
    // last because a change of language moves them.
    ~VoModelLanguageTest() override {
        VoModel::shared()->switchLanguage("en");
        QoAppHooks::shared()->languageChanged = [] {};
        LocaleHelper::setRequestedLanguage("");
        eng::FileUtils::getInstance().setSearchPaths({});
    }
    // Reads the file anew on each call, so a test sees what was saved and not what the model holds
    // in memory. A file without the key gives "none", which matches no language code.
    std::string stored(const char* file) const {
        return QoHelp::stringFromValueMap(eng::FileUtils::getInstance().getValueMapFromFile(f.userFile(file)),
                                          "language", "none");
    }
    void chooseInSettings(const std::string& code) { setInSettings("language", eng::Value(code)); }
    // Reads the current values, changes one key and writes them all back, so the other settings
    // survive. The model is told after the write: the call carries no value, so the file has to
    // hold the new one by then.
    void setInSettings(const char* key, const eng::Value& value) {
        auto& files = eng::FileUtils::getInstance();
        eng::ValueMap values = files.getValueMapFromFile(f.userFile("QoSettingsCurrent.plist"));
        values[key] = value;
        files.writeValueMapToFile(values, f.userFile("QoSettingsCurrent.plist"));
        VoModel::shared()->qoSettingsHasBeenUpdated();
    }
    // Keeps the list's order, so comparing with a vector checks the order of the words as well.
    static std::vector<std::string> words() {
        std::vector<std::string> out;
        for (const auto& w : VoModel::shared()->getWordList()) out.push_back(w->getWord());
        return out;
    }

    // Declared before f, so the fake host exists when the model fixture is built and is still
    // there when that is destroyed.
    testing_support::FakeHostSystem host;
    model_testing::ModelFixture f;
    int switches = 0;
};

TEST_F(VoModelLanguageTest, TheDevicesLanguagePicksAtFirstStartAndStaysTheParentsChoice) {
    const struct {
        const char* device;
        const char* language;
        std::vector<std::string> words;
    } kCases[] = {
        {"fr", "fr", {"chat", "lune"}},
        {"it", "en", {"cat", "dog", "sun"}},  // not offered
        {"de", "en", {"cat", "dog", "sun"}},  // offered, but without a list of its own
        {"", "en", {"cat", "dog", "sun"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.device);
        // Both settings files go, which makes each case a first start. Otherwise the "it" case
        // would find the "fr" kept by the case before it.
        std::remove(f.userFile("QoSettingsCurrent.plist").c_str());
        std::remove(f.userFile("QoSettings0.plist").c_str());
        VoModel::shared()->switchLanguage("en");
        // Zeroed after the switch to English, which may count itself; what is left to count is the
        // boot alone, even in the first case, where it ends in French.
        switches = 0;
        host.language = c.device;
        f.boot();
        EXPECT_EQ(VoModel::shared()->getLanguage(), c.language);
        EXPECT_EQ(words(), c.words);
        EXPECT_EQ(stored("QoSettingsCurrent.plist"), c.language);
        EXPECT_EQ(stored("QoSettings0.plist"), c.language);
        EXPECT_EQ(switches, 0);  // booting is no switch: no screen to redraw yet
    }

    // Later starts keep the choice whatever the device says.
    host.language = "fr";
    // The files are not removed this time: the last case left "en" in them, and that outweighs the
    // device's "fr".
    f.boot();
    EXPECT_EQ(VoModel::shared()->getLanguage(), "en");
    // The command line's language wins, and becomes the choice.
    LocaleHelper::setRequestedLanguage("fr");
    f.boot();
    EXPECT_EQ(VoModel::shared()->getLanguage(), "fr");
    EXPECT_EQ(stored("QoSettings0.plist"), "fr");
}

TEST_F(VoModelLanguageTest, ChangingTheChoiceSwitchesAtOnceAndDropsTheOldLanguagesGame) {
    host.language = "en";
    f.boot();
    VoModel* model = VoModel::shared();
    // Fills the model with state tied to the English words: a theme holding the whole list and a
    // crossword made from its first word, "cat".
    model->setUseTheme(true);
    model->setCurrentTheme(model->getWordList());
    model->setCrosswords({CrossWordBO::createWithWord(model->getWordList().front().get())});
    // Without a crossword here, the check for an empty list after the switch would prove nothing.
    ASSERT_EQ(model->getCrosswords().size(), 1u);

    chooseInSettings("fr");
    EXPECT_EQ(model->getLanguage(), "fr");
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(words(), (std::vector<std::string>{"chat", "lune"}));
    EXPECT_EQ(QoLocalization::getString("Play", ""), "Jouer");
    EXPECT_EQ(eng::FileUtils::getInstance().getSearchPaths().front(), "fr");
    EXPECT_TRUE(model->getCrosswords().empty());
    EXPECT_TRUE(model->getCurrentTheme().empty());
    EXPECT_FALSE(model->getUseTheme());
    EXPECT_EQ(stored("QoSettings0.plist"), "fr");

    chooseInSettings("fr");  // the same choice again: nothing to redraw
    EXPECT_EQ(switches, 1);

    chooseInSettings("en");
    EXPECT_EQ(model->getLanguage(), "en");
    // One switch to French, none for the repeated choice and one back to English make two.
    EXPECT_EQ(switches, 2);
    EXPECT_EQ(words(), (std::vector<std::string>{"cat", "dog", "sun"}));
    EXPECT_EQ(QoLocalization::getString("Play", ""), "Play");
    EXPECT_EQ(eng::FileUtils::getInstance().getSearchPaths().front(), "base");
}

TEST_F(VoModelLanguageTest, AChoiceThatCannotBePlayedIsRefusedAndPutBack) {
    host.language = "fr";
    f.boot();
    VoModel* model = VoModel::shared();
    // "de" is in the table but has no word list, "xx" is not in the table at all; both must end
    // the same way.
    for (const char* code : {"de", "xx"}) {
        SCOPED_TRACE(code);
        chooseInSettings(code);
        EXPECT_EQ(model->getLanguage(), "fr");
        EXPECT_EQ(words(), (std::vector<std::string>{"chat", "lune"}));
        // The test has just written the refused code to this file, so finding "fr" shows that the
        // model wrote its own language back.
        EXPECT_EQ(stored("QoSettingsCurrent.plist"), "fr");
    }
    EXPECT_EQ(switches, 0);
}

}  // namespace

TEST_F(VoModelLanguageTest, TheFrenchKeyboardChoiceInTheSettingsRearrangesTheKeyboard) {
    host.language = "fr";
    f.boot();
    VoModel* model = VoModel::shared();
    EXPECT_FALSE(model->getFrenchUseQwertyNotAzerty()) << "AZERTY unless the parents choose";
    // Set and then cleared, so a model that could turn the option on but not off again would fail.
    setInSettings("frenchUseQwertyNotAzerty", eng::Value(true));
    EXPECT_TRUE(model->getFrenchUseQwertyNotAzerty());
    setInSettings("frenchUseQwertyNotAzerty", eng::Value(false));
    EXPECT_FALSE(model->getFrenchUseQwertyNotAzerty());
}
