// VoModel: boot and the game settings file, themes, history, events and user changes.
// Each test boots the shared model on its own fixture tree.
#include <gtest/gtest.h>

#include <climits>

#include <filesystem>

#include "LogCapture.h"
#include "ModelFixture.h"
#include "engine/FileUtils.h"
#include "model/VoModel.h"
#include "platform/QoHelp.h"

namespace {

using model_testing::entry;
using model_testing::plainPhonetic;
using model_testing::wordList;
using Strings = std::vector<std::string>;

using Recorder = model_testing::Events;

// Runs the shared model through boots, crosswords, parents' settings and user changes, and
// compares its getters with the events it sends and the files it saves. Each test builds a fixture
// first and boots it, since the model is a singleton that keeps its state from one test to the
// next. Files that a boot should find or miss are written or removed before that boot. Booting
// twice on one fixture shows what survives through the user's files.
std::string themed(const std::string& word, const std::string& colour, const std::string& theme) {
    return entry(word, colour, plainPhonetic(word), theme);
}

// A theme "animaux" of 6, "jeux" of 5, "mer" of 4 (absorbed) and "autres" of 1.
std::string themedList() {
    std::string xml;
    // Six, five, four and one words make the 16 that the boot test counts. The sizes lie around
    // the limit for a theme of its own: five is kept, four is not.
    for (const char* w : {"lion", "cat", "dog", "eel", "ant", "bee"}) xml += themed(w, "blue", "animaux");
    for (const char* w : {"ball", "kite", "top", "doll", "game"}) xml += themed(w, "pink", "jeux");
    for (const char* w : {"wave", "sand", "sea", "crab"}) xml += themed(w, "green", "mer");
    xml += themed("box", "pink", "autres");
    return wordList(xml);
}

// Reads the saved file rather than the model's getters, so a test can tell a stored value from one
// held only in memory.
eng::ValueMap userData(const model_testing::ModelFixture& f, int id) {
    return eng::FileUtils::getInstance().getValueMapFromFile(f.userFile(VoModel::getModelSettingsFileNameForUser(id)));
}

// Makes words with text alone, which need not be in the word list. The order is kept, and the
// history test depends on it.
CrossWordList crossword(const Strings& words) {
    CrossWordList list;
    for (const std::string& text : words) {
        WordBO* w = WordBO::create();
        w->setWord(text);
        list.emplace_back(CrossWordBO::createWithWord(w));
    }
    return list;
}

TEST(VoModelTest, FirstBootCreatesTheGameSettingsAndEachBootCountsASession) {
    model_testing::ModelFixture f(themedList());
    VoModel* model = VoModel::shared();
    f.boot();
    ASSERT_TRUE(std::filesystem::exists(f.userFile("userData0.plist")));
    // The shipped default is 1 and the boot adds its own session. The second boot starts from the
    // saved 2, not from the default, and reaches 3.
    EXPECT_EQ(model->getSessionNumber(), 2);
    EXPECT_EQ(QoHelp::intFromValueMap(userData(f, 0), "sessionNumber", 0), 2);
    EXPECT_TRUE(model->getUsersLoaded());
    f.boot();
    EXPECT_EQ(model->getSessionNumber(), 3);
    EXPECT_EQ(model->getLetterType(), LETTER_LOWER_CASE);
    EXPECT_EQ(model->getLetterDict().size(), 26u);
    EXPECT_EQ(model->getWordList().size(), 16u);
    EXPECT_EQ(model->getAnimationTime(), 2);
}

// A <real>1e300</real> or an integer past the range once reached an undefined
// conversion and then an overflow; the count now stays at the largest int.
TEST(VoModelTest, ASessionNumberOutOfRangeStaysAtTheLargestInt) {
    model_testing::ModelFixture f(themedList());
    VoModel* model = VoModel::shared();
    for (const char* stored : {"<real>1e300</real>", "<integer>99999999999</integer>", "<real>nan</real>"}) {
        SCOPED_TRACE(stored);
        // Writing the user's file before the boot makes the model load this value instead of the
        // shipped default; the file is replaced on each round.
        eng::FileUtils::getInstance().writeStringToFile(
            std::string("<plist><dict><key>sessionNumber</key>") + stored + "</dict></plist>", f.userFile("userData0.plist"));
        f.boot();
        // The two large numbers are held at INT_MAX, and adding the boot's session does not move
        // them. A nan counts as zero, so the result is 1.
        EXPECT_EQ(model->getSessionNumber(), std::string(stored).find("nan") == std::string::npos ? INT_MAX : 1);
    }
}

TEST(VoModelTest, SmallThemesGoToAutresAndThemesAreListedBySize) {
    model_testing::ModelFixture f(themedList());
    VoModel* model = VoModel::shared();
    f.boot();
    // "mer" has four words and joins "autres", which grows from 1 to 5. The others go from small
    // to large, with "autres" last even though it ties with "jeux".
    EXPECT_EQ(model->getThemeKeys(), Strings({"jeux", "animaux", "autres"}));
    EXPECT_EQ(model->getLocalizedThemes(), Strings({"jeux (5)", "animaux (6)", "autres (5)"}));
    // The first two images do not come from the words of their themes: no word is "de", and "crab"
    // belongs to "mer".
    EXPECT_EQ(model->getThemesImages(), Strings({"de.png", "crab.png", "box.png"}));
    // Pink before green; one colour from short to long.
    Strings autres;
    for (const auto& w : model->getThemeDictionaryFromLocalizedName("autres (5)")) autres.push_back(w->getWord());
    // "box" is the only pink word. Among the green ones "sea" has three letters, and the three
    // words of four letters stay in list order.
    EXPECT_EQ(autres, Strings({"box", "sea", "wave", "sand", "crab"}));
    // An absorbed theme can no longer be found by name, and an unknown name gives an empty list
    // rather than an error.
    EXPECT_TRUE(model->getThemeDictionaryFromLocalizedName("mer (4)").empty());
}

TEST(VoModelTest, MissingAutresIsCreatedForSmallThemes) {
    // Two "sky" words are too few for a theme and the list has no "autres", so the model has to
    // add that key itself.
    model_testing::ModelFixture f(wordList(themed("sun", "pink", "sky") + themed("moon", "pink", "sky")));
    VoModel* model = VoModel::shared();
    f.boot();
    EXPECT_EQ(model->getThemeKeys(), Strings({"autres"}));
    EXPECT_EQ(model->getThemes().at("autres")->size(), 2u);
}

TEST(VoModelTest, HistoryPutsTheLastWordFirstAndKeeps200) {
    model_testing::ModelFixture f(themedList());
    VoModel* model = VoModel::shared();
    f.boot();
    model->setCrosswords(crossword({"w1", "w2", "w3"}));
    EXPECT_EQ(QoHelp::stringFromValueMap(userData(f, 0), "previousWords", ""), "w3;w2;w1");
    // Adds 210 words to the 3 already there, so 13 of the oldest must go. Repeated words are kept:
    // "b" and "c" come back in every round.
    for (int i = 0; i < 70; ++i) model->setCrosswords(crossword({"a" + std::to_string(i), "b", "c"}));
    const Strings history = model->getPreviousCrosswords();
    ASSERT_EQ(history.size(), 200u);
    EXPECT_EQ(history.front(), "c");
    // The last crossword was a69, b, c; reversed, it puts "c" at 0, "b" at 1 and "a69" at 2.
    EXPECT_EQ(history[2], "a69");
    EXPECT_EQ(QoHelp::split(QoHelp::stringFromValueMap(userData(f, 0), "previousWords", ""), ";"), history);
    // The second boot must rebuild the history from the saved string, in the same order.
    f.boot();
    EXPECT_EQ(model->getPreviousCrosswords(), history);
}

TEST(VoModelTest, SameCrosswordTwiceAnnouncesTwiceAndOnlyTheNewestListenerHears) {
    model_testing::ModelFixture f(themedList());
    VoModel* model = VoModel::shared();
    f.boot();
    auto first = Recorder::make();
    auto second = Recorder::make();
    model->addModelListener(first.get());
    model->addModelListener(second.get());
    const CrossWordList list = crossword({"sun", "sea"});
    model->setCrosswords(list);
    // Setting an equal list is not skipped: the event goes out again, so a listener must cope with
    // repeats.
    model->setCrosswords(list);
    EXPECT_EQ(second->names(), Strings({"NEW_CROSSWORD", "NEW_CROSSWORD"}));
    EXPECT_TRUE(first->names().empty());
    EXPECT_EQ(model->getCrosswords().size(), 2u);
    EXPECT_TRUE(model->isACrossword());
    EXPECT_FALSE(model->isDigraphsEnabledForCurrentCrossword());

    // Removing a listener that was already replaced must leave the current one in place.
    model->removeModelListener(first.get());
    EXPECT_EQ(model->getFirstListener(), second.get());
    model->removeModelListener(second.get());
    EXPECT_EQ(model->getFirstListener(), nullptr);
    model->setLetterType(LETTER_CURSIVE);
    // With no listener left the change is still saved, and the count stays at the two crossword
    // events.
    EXPECT_EQ(second->names().size(), 2u);
    EXPECT_EQ(QoHelp::intFromValueMap(userData(f, 0), "letterType", 0), 2);
}

TEST(VoModelTest, ParentsSettingsPostAudioEventsAndRefreshOnlyWhenTheStripChanges) {
    model_testing::ModelFixture f(themedList());
    VoModel* model = VoModel::shared();
    f.boot();
    auto recorder = Recorder::make();
    model->addModelListener(recorder.get());
    auto& files = eng::FileUtils::getInstance();
    const std::string current = f.userFile("QoSettingsCurrent.plist");
    // Starts from the file the boot wrote and changes one key, so the other settings keep their
    // values and cause no events of their own.
    eng::ValueMap values = files.getValueMapFromFile(current);
    values["audioWords"] = eng::Value(false);
    files.writeValueMapToFile(values, current);
    model->qoSettingsHasBeenUpdated();
    EXPECT_EQ(recorder->names(), Strings({"AUDIO_PHONICS_CHANGED", "AUDIO_WORDS_CHANGED"}));
    EXPECT_FALSE(model->getAudioForWords());
    // The update is also copied to the settings file of user 0, the current user.
    EXPECT_FALSE(QoHelp::boolFromValueMap(files.getValueMapFromFile(f.userFile("QoSettings0.plist")), "audioWords", true));

    recorder->clear();
    // The map still holds audioWords as false, so audio does not change this time. Both audio
    // events come all the same, which shows they follow each update, while NEED_REFRESH depends on
    // showSolutionKey.
    values["showSolutionKey"] = eng::Value(false);
    files.writeValueMapToFile(values, current);
    model->qoSettingsHasBeenUpdated();
    EXPECT_EQ(recorder->names(), Strings({"AUDIO_PHONICS_CHANGED", "AUDIO_WORDS_CHANGED", "NEED_REFRESH"}));
    EXPECT_FALSE(model->getShowSolution());
}

TEST(VoModelTest, NewUserGetsACopyOfTheSourceFilesAndIsSelectedUnlessCopiedFromTheCurrentUser) {
    model_testing::ModelFixture f(themedList());
    VoModel* model = VoModel::shared();
    f.boot();
    // Moves user 0 away from the default layout 1, so that the 2 found in the new user's file can
    // only come from the copy.
    model->setLayoutType(LAYOUT_KEYBOARD);
    ProfilesReports* profiles = model->getProfiles();

    const int kept = profiles->addUserAndIsCurrentUser("Kim", false);
    EXPECT_EQ(profiles->getCurrentUserId(), 0);
    EXPECT_EQ(QoHelp::intFromValueMap(userData(f, kept), "layoutType", 0), 2);
    EXPECT_TRUE(std::filesystem::exists(f.userFile("QoSettings" + std::to_string(kept) + ".plist")));

    auto recorder = Recorder::make();
    // Added after the user was created, so the list holds only the events of the direct call
    // below.
    model->addModelListener(recorder.get());
    model->newUserCreated("Kim", kept, 0);
    EXPECT_EQ(recorder->names(), Strings({"AUDIO_PHONICS_CHANGED", "AUDIO_WORDS_CHANGED", "USERS_SELECTED_CHANGED"}));
}

TEST(VoModelTest, AFailedCopyForANewUserLeavesItsExistingFilesAlone) {
    LogCapture log;
    model_testing::ModelFixture f(themedList());
    f.boot();
    const std::string existing = f.userFile("userData5.plist");
    eng::FileUtils::getInstance().writeStringToFile("kept", existing);
    // The arguments are the new id 5 and the source id 9. User 9 has no files, so both copies
    // fail, and the second is tried although the first failed.
    VoModel::shared()->newUserCreated("Lee", 5, 9);
    EXPECT_EQ(eng::FileUtils::getInstance().getStringFromFile(existing), "kept");
    EXPECT_TRUE(log.has("Error::TracingModel::newUserCreated when duplicating tracing settings 9 to 5"));
    EXPECT_TRUE(log.has("Error::TracingModel::newUserCreated when duplicating QO tracing settings 9 to 5"));
}

TEST(VoModelTest, MissingDefaultsAreLoggedAndTheUsersFileKeepsItsKeys) {
    LogCapture log;
    model_testing::ModelFixture f(themedList());
    VoModel* model = VoModel::shared();
    f.boot();
    // Saves a layout other than the default, so the second boot can show that the user's own file
    // was used.
    model->setLayoutType(LAYOUT_KEYBOARD);
    std::filesystem::remove(f.assetFile("data/userData.plist"));
    // Without this, FileUtils could still answer from its cache for the file just removed.
    eng::FileUtils::getInstance().purgeCachedEntries();
    f.boot();
    EXPECT_TRUE(log.has("QOERROR::TracingModel::initTracingSettings: file not found !!!!"));
    EXPECT_EQ(model->getSessionNumber(), 3);
    EXPECT_EQ(model->getLayoutType(), LAYOUT_KEYBOARD);
    EXPECT_EQ(QoHelp::intFromValueMap(userData(f, 0), "layoutType", 0), 2);
}

TEST(VoModelTest, WithoutDefaultsAFirstBootStillWorks) {
    LogCapture log;
    model_testing::ModelFixture f(themedList());
    // Removed before the first boot, so neither a default nor a user file exists. The count then
    // starts from zero and reaches 1, and the layout falls back to LAYOUT_TAMS.
    std::filesystem::remove(f.assetFile("data/userData.plist"));
    eng::FileUtils::getInstance().purgeCachedEntries();
    VoModel* model = VoModel::shared();
    f.boot();
    EXPECT_TRUE(log.has("warning: model settings not found: letterType"));
    EXPECT_EQ(model->getSessionNumber(), 1);
    EXPECT_EQ(model->getLayoutType(), LAYOUT_TAMS);
}

}  // namespace

TEST(VoModelTest, ADeletedUsersSettingsFilesGoUnlessAnotherIdNamesThem) {
    model_testing::ModelFixture f(themedList());
    f.boot();
    auto& files = eng::FileUtils::getInstance();
    // Ids 5 and 6 are not in the fixture's users file, which holds only user 0; the deletion works
    // from the id in the file names.
    for (const char* name : {"userData5.plist", "QoSettings5.plist", "userData6.plist", "QoSettings6.plist"})
        files.writeStringToFile("x", f.userFile(name));
    VoModel::shared()->userDeleted(5, false);
    // The flag says that another user still has this id, so its files must stay.
    VoModel::shared()->userDeleted(6, true);
    EXPECT_FALSE(files.isFileExist(f.userFile("userData5.plist")));
    EXPECT_FALSE(files.isFileExist(f.userFile("QoSettings5.plist")));
    EXPECT_TRUE(files.isFileExist(f.userFile("userData6.plist")));
    EXPECT_TRUE(files.isFileExist(f.userFile("QoSettings6.plist")));
}
