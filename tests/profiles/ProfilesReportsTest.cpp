// The profiles store: users, ids, the current user, deletion and the word
// counter, against files in a temporary user folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "ProfilesFixture.h"
#include "engine/Log.h"
#include "profiles/ProfilesReports.h"

using profiles_test::ProfilesFixture;
using ::testing::ElementsAre;

namespace {

// Drives the store through its public calls and checks three things: its state in memory, the
// files it leaves in the user folder, and the calls its delegate receives. A second boot() stands
// for a restart, as the new store knows only what the first one put on disk. Report files are
// written in the background, so waitForWrites marks the point where a test can tell whether a
// write succeeded. Tests that need unusual ids or damaged content plant the files before booting.
// The mock must have its expectations set before the call that should trigger them.
class MockDelegate : public QoProfilesReportsDelegate {
public:
    MOCK_METHOD(void, userSelectedAndUserID, (const std::string& name, int userId), (override));
    MOCK_METHOD(void, newUserCreated, (const std::string& name, int newId, int previousId), (override));
    MOCK_METHOD(void, userDeleted, (int userId, bool idShared), (override));
};

// Takes finished User elements, so a test can plant ids that adding users through the store would
// not give, such as "00" or "x", or leave out the current user mark.
std::string usersFile(const std::string& users) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ProfilesAndReports>\n" + users + "</ProfilesAndReports>\n";
}

class ProfilesReportsTest : public ProfilesFixture {
protected:
    // Adds straight to the current user's list and asks for a save. Unlike recordCompletedWord, it
    // does not go through the step that also raises the all-time counter.
    static void recordWord(ProfilesReports& store, const std::string& word, int date) {
        ActivityResult* result = ActivityResult::create();
        result->setName(word);
        result->setDate(date);
        store.getActivities("SpellingWords")->addActivityResult(result);
        store.saveToDisk();
    }
    // Reads the list in memory, not the file, and keeps its order. Tests with several words expect
    // the newest first.
    static std::vector<std::string> words(ProfilesReports& store) {
        std::vector<std::string> names;
        for (const auto& r : store.getActivities("SpellingWords")->getResults()) names.push_back(r->getName());
        return names;
    }
};

TEST_F(ProfilesReportsTest, FirstLaunchCopiesDefaultsAndMakesIdZeroCurrentWhenNoneIsMarked) {
    // Replaces the asset written by SetUp. This has to come before loadUsers, which copies it into
    // the user folder.
    ASSERT_TRUE(writeAsset("data/users.xml", usersFile("\t<User name=\"Bea\" id=\"3\"/>\n\t<User name=\"Root\" id=\"0\"/>\n")));
    eng::RefPtr<ProfilesReports> store(ProfilesReports::create(nullptr));
    EXPECT_TRUE(store->loadUsers());
    EXPECT_TRUE(userFileExists("users.xml"));
    EXPECT_EQ(store->getCurrentUser(), "Root");
    EXPECT_THAT(store->getUsers(), ElementsAre("Bea", "Root"));
    EXPECT_EQ(store->getRootUserName(), "Root");

    store->loadActivitiesForCurrentUser();
    EXPECT_EQ(readUserFile("reports0.xml"), profiles_test::kDefaultReport);

    eng::RefPtr<ProfilesReports> again(ProfilesReports::create(nullptr));
    // The first store left users.xml behind, so nothing is copied this time. The result tells a
    // first launch from a later one.
    EXPECT_FALSE(again->loadUsers());
}

TEST_F(ProfilesReportsTest, LookupsOfUnknownNamesAndIdsGiveNeutralAnswers) {
    auto store = boot();
    // An unknown name gets the same answer as the root user's id, so this result alone cannot show
    // whether a user exists.
    EXPECT_EQ(store->getUserId("Nobody"), "0");
    EXPECT_EQ(store->getUserName("42"), "undefined");
    store->setCurrentUser("Nobody");
    EXPECT_EQ(store->getCurrentUserId(), 0);
    EXPECT_EQ(store->getCurrentUserStringId(), "0");

    // The only user has neither id 0 nor a current mark. Loading does not promote Bea, so the
    // current name stays "undefined".
    writeUserFile("users.xml", usersFile("\t<User name=\"Bea\" id=\"3\"/>\n"));
    auto rootless = boot();
    EXPECT_EQ(rootless->getRootUserName(), "Root User not found");
    EXPECT_EQ(rootless->getCurrentUser(), "undefined");
}

TEST_F(ProfilesReportsTest, UniqueNamesCountUpAndEmptyNamesAreNeverAdded) {
    auto store = boot();
    store->addUserAndIsCurrentUser("Anna", false);
    store->addUserAndIsCurrentUser("Anna 2", false);
    EXPECT_EQ(store->createUniqueName("Anna"), "Anna 3");
    EXPECT_EQ(store->createUniqueName("Zed"), "Zed");
    // Control characters are removed before names are compared: "An\nna\x7f" becomes "Anna", and
    // as "Anna" and "Anna 2" are taken, the answer is "Anna 3".
    EXPECT_EQ(store->createUniqueName("An\nna\x7f"), "Anna 3");
    EXPECT_EQ(store->createUniqueName(""), "");

    EXPECT_EQ(store->addUserAndIsCurrentUser("\t\n", true), -1);
    // Adding does not number a duplicate by itself. A caller that wants "Anna 3" has to ask
    // createUniqueName first.
    EXPECT_EQ(store->addUserAndIsCurrentUser("Anna", false), -1);
    EXPECT_THAT(store->getUsers(), ElementsAre("Anna", "Anna 2", "Player 1"));
    // The refused "\t\n" was to become current, so a failed add must leave the current user as it
    // was.
    EXPECT_EQ(store->getCurrentUser(), "Player 1");
}

TEST_F(ProfilesReportsTest, NewIdsFollowTheLargestIdAndComeBackAfterItsUserIsDeleted) {
    writeUserFile("users.xml", usersFile("\t<User name=\"Root\" id=\"0\" currentUser=\"true\"/>\n"
                                         "\t<User name=\"Gap\" id=\"7\"/>\n"));
    {
        auto store = boot();
        // Ids go one past the largest in use and do not fill gaps: 7 gives 8, then 9. Once Di is
        // deleted the largest is 8 again, so after the restart Ed gets 9.
        EXPECT_EQ(store->addUserAndIsCurrentUser("Cy", false), 8);
        EXPECT_EQ(store->addUserAndIsCurrentUser("Di", false), 9);
        store->deleteUser("Di");
    }
    auto restarted = boot();
    EXPECT_EQ(restarted->addUserAndIsCurrentUser("Ed", false), 9);
}

TEST_F(ProfilesReportsTest, IdsNearTheIntegerLimitRunOutInsteadOfWrapping) {
    // The last id handed out is 2147483646. Starting from 2147483645, the first add gets it and
    // the second gets -1; starting from 2147483647, the first add already fails.
    const std::pair<const char*, int> cases[] = {{"2147483645", 2147483646}, {"2147483647", -1}};
    for (const auto& [largest, firstId] : cases) {
        SCOPED_TRACE(largest);
        writeUserFile("users.xml", usersFile("\t<User name=\"Root\" id=\"0\" currentUser=\"true\"/>\n"
                                             "\t<User name=\"Max\" id=\"" + std::string(largest) + "\"/>\n"));
        auto store = boot();
        EXPECT_EQ(store->addUserAndIsCurrentUser("Cy", false), firstId);
        EXPECT_EQ(store->addUserAndIsCurrentUser("Di", false), -1);
    }
}

// Report files are named by id and not by user name, so a rename must leave the id alone or the
// results would no longer be found. The restart shows that the new name and the current mark both
// reached users.xml.
TEST_F(ProfilesReportsTest, RenamingKeepsIdResultsAndCurrentUser) {
    auto store = boot();
    const int id = store->addUserAndIsCurrentUser("Bo", true);
    recordWord(*store, "cat", 100);
    store->updateUserName("Bo", "Bob");
    EXPECT_EQ(store->getCurrentUser(), "Bob");
    EXPECT_EQ(store->getUserId("Bob"), std::to_string(id));

    auto restarted = boot();
    EXPECT_EQ(restarted->getCurrentUser(), "Bob");
    EXPECT_THAT(words(*restarted), ElementsAre("cat"));
}

TEST_F(ProfilesReportsTest, RenamingOntoAnotherUserOrToNothingIsRefused) {
    auto store = boot();
    store->addUserAndIsCurrentUser("Bo", false);
    store->updateUserName("Bo", "Player 1");
    // A lone line break is cleaned away to an empty name, which is refused just like a name
    // already taken.
    store->updateUserName("Bo", "\n");
    EXPECT_THAT(store->getUsers(), ElementsAre("Bo", "Player 1"));
    EXPECT_NE(store->getUserId("Bo"), store->getUserId("Player 1"));
}

TEST_F(ProfilesReportsTest, DeletingTheCurrentUserMakesTheRootCurrentWithItsResults) {
    auto store = boot();
    recordWord(*store, "cat", 100);
    const int bo = store->addUserAndIsCurrentUser("Bo", true);
    recordWord(*store, "dog", 200);
    const std::string boFile = "reports" + std::to_string(bo) + ".xml";
    ASSERT_TRUE(userFileExists(boFile));

    store->deleteUser("Bo");
    EXPECT_EQ(store->getCurrentUser(), "Player 1");
    // Deleting the current user also has to load the successor's results. If "dog" stayed in
    // memory, the next save could write Bo's words into the root's file.
    EXPECT_THAT(words(*store), ElementsAre("cat"));
    EXPECT_FALSE(userFileExists(boFile));
    EXPECT_THAT(boot()->getUsers(), ElementsAre("Player 1"));

    // Player 1 is now both the root and the only user, so the call must leave the user in place.
    // The unknown name after it must change nothing either.
    store->deleteUser("Player 1");
    store->deleteUser("Nobody");
    EXPECT_THAT(store->getUsers(), ElementsAre("Player 1"));
    EXPECT_TRUE(userFileExists("reports0.xml"));
}

// The id "00" has the numeric value 0, so Twin and Root share reports0.xml. Removing the file
// along with Twin would take Root's "cat" with it.
TEST_F(ProfilesReportsTest, DeletingAUserWhoseIdNamesAnotherUsersFileKeepsThatFile) {
    writeUserFile("users.xml", usersFile("\t<User name=\"Root\" id=\"0\" currentUser=\"true\"/>\n"
                                         "\t<User name=\"Twin\" id=\"00\"/>\n"));
    auto store = boot();
    recordWord(*store, "cat", 100);
    store->deleteUser("Twin");
    EXPECT_THAT(store->getUsers(), ElementsAre("Root"));
    EXPECT_EQ(boot()->getActivities("SpellingWords")->getResults().size(), 1u);
}

TEST_F(ProfilesReportsTest, DeletingReportsEmptiesTheListsAndTheFile) {
    auto store = boot();
    recordWord(*store, "cat", 100);
    store->deleteReportsFor("Player 1");
    EXPECT_TRUE(words(*store).empty());
    // Clearing the reports removes the file itself instead of writing an empty one. The next load
    // then has to create it again from the default.
    EXPECT_FALSE(userFileExists("reports0.xml"));

    // The file comes back from the default, not from a stale lookup of the deleted one.
    store->loadActivitiesForCurrentUser();
    EXPECT_TRUE(words(*store).empty());
    EXPECT_EQ(readUserFile("reports0.xml"), profiles_test::kDefaultReport);
}

TEST_F(ProfilesReportsTest, WordCounterStartsAtZeroAndPersistsInOneResult) {
    auto store = boot();
    EXPECT_EQ(store->getAllTimeWordCompletedForCurrentUser(), 0);
    store->setAllTimeWordCompletedForCurrentUser(5);
    // The second call must replace the first value. If it added a result, the list would hold two
    // and the size check below would fail.
    store->setAllTimeWordCompletedForCurrentUser(6);
    const auto& counter = store->getActivities("AllTimeWordCompleted")->getResults();
    ASSERT_EQ(counter.size(), 1u);
    EXPECT_EQ(counter.front()->getName(), "AllTimeWordCompleted");
    EXPECT_EQ(counter.front()->getDate(), 0);
    // No save was asked for, so finding 6 after a restart shows that setting the counter also
    // stores it.
    EXPECT_EQ(boot()->getAllTimeWordCompletedForCurrentUser(), 6);
}

// The counter and the word were two saves: a stop between them left the counter ahead.
TEST_F(ProfilesReportsTest, ACompletedWordAndTheCounterGoToDiskTogether) {
    {
        auto store = boot();
        // Starting at 4, the two calls below raise the counter to 6, while only "cat" joins the
        // word list because the second call passes no result.
        store->setAllTimeWordCompletedForCurrentUser(4);
        ActivityResult* result = ActivityResult::create();
        result->setName("cat");
        result->setDate(100);
        store->recordCompletedWord(result);
        store->recordCompletedWord(nullptr);  // a word without a record still counts
        EXPECT_TRUE(store->waitForWrites());
    }
    auto restarted = boot();
    EXPECT_EQ(restarted->getAllTimeWordCompletedForCurrentUser(), 6);
    EXPECT_THAT(words(*restarted), ElementsAre("cat"));
}

// A full disk, made by a file-size limit: the write fails and says so, the file on
// disk stays whole, and nothing recorded meanwhile is lost once writing works again.
TEST_F(ProfilesReportsTest, AFailedWriteKeepsTheOldFileWholeAndTheResultsInMemory) {
    auto store = boot();
    // Waits after every word, so the returned value tells whether the write for that word
    // succeeded and no earlier write is still pending.
    auto record = [&](const char* word, int date) {
        ActivityResult* result = ActivityResult::create();
        result->setName(word);
        result->setDate(date);
        store->recordCompletedWord(result);
        return store->waitForWrites();
    };
    ASSERT_TRUE(record("cat", 100));
    const std::string saved = readUserFile("reports0.xml");
    {
        struct FullDisk {
            rlimit old{};
            // Only the soft limit is lowered, so the destructor may raise it again without special
            // rights. Even a report file without any results takes 82 bytes, so 64 is too small
            // for every report.
            FullDisk() {
                signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
                getrlimit(RLIMIT_FSIZE, &old);
                rlimit small = old;
                small.rlim_cur = 64;
                setrlimit(RLIMIT_FSIZE, &small);
            }
            // Runs at the end of the enclosing block, before "pig" is recorded. That later write
            // needs the old limit back to succeed.
            ~FullDisk() { setrlimit(RLIMIT_FSIZE, &old); }
        } full;
        eng::setLogToStderr(false);
        EXPECT_FALSE(record("dog", 200));
        eng::setLogToStderr(true);
    }
    EXPECT_EQ(readUserFile("reports0.xml"), saved);
    EXPECT_THAT(userFolder(), ElementsAre("reports0.xml", "users.xml"));  // no temporary file left behind
    EXPECT_THAT(words(*store), ElementsAre("dog", "cat"));
    // A write carries the whole list and not just the new word, so this one also brings "dog" to
    // disk. The counter ends at 3 because the word whose write failed was counted too.
    ASSERT_TRUE(record("pig", 300));
    auto restarted = boot();
    EXPECT_THAT(words(*restarted), ElementsAre("pig", "dog", "cat"));
    EXPECT_EQ(restarted->getAllTimeWordCompletedForCurrentUser(), 3);
}

TEST_F(ProfilesReportsTest, AfterLoadingEveryUsersResultsTheCurrentReloadSavesOnlyItsOwn) {
    auto store = boot();
    recordWord(*store, "cat", 100);
    const int bo = store->addUserAndIsCurrentUser("Bo", true);
    recordWord(*store, "dog", 200);

    // Fills the map with one entry per user, keyed by id. That suits reports over all users, but a
    // save should cover the current user alone.
    store->loadActivitiesForAllUsers();
    EXPECT_EQ(store->getActivitiesMap().size(), 2u);
    EXPECT_EQ(store->getActivitiesMap().at("0").front()->getUserName(), "Player 1");

    // Brings the map back to Bo's entry before the save. The saved file must then hold "dog" and
    // no trace of Player 1's "cat".
    store->loadActivitiesForCurrentUser();
    store->saveToDisk();
    ASSERT_EQ(store->getActivitiesMap().size(), 1u);
    const std::string saved = readUserFile("reports" + std::to_string(bo) + ".xml");
    EXPECT_NE(saved.find("\"dog\""), std::string::npos);
    EXPECT_EQ(saved.find("\"cat\""), std::string::npos);
}

TEST_F(ProfilesReportsTest, DelegateHearsOfCreationsAndSelections) {
    // Declared before the store, so it is destroyed after it; the store is given a plain pointer.
    MockDelegate delegate;
    auto store = boot(&delegate);
    ::testing::InSequence order;
    // The third argument is -1 when the new user does not become current. For Bo, who does, it is
    // 0, the id of Player 1, who was current until then.
    EXPECT_CALL(delegate, newUserCreated("Al", 1, -1));
    EXPECT_CALL(delegate, newUserCreated("Bo", 2, 0));
    EXPECT_CALL(delegate, userSelectedAndUserID("Bo", 2));
    store->addUserAndIsCurrentUser("Al", false);
    store->addUserAndIsCurrentUser("Bo", true);
    store->userSelectionUpdated();
}

TEST_F(ProfilesReportsTest, UnreadableFilesAreBackedUpBeforeAnythingOverwritesThem) {
    // Both files break off in the middle of a tag and cannot be parsed. The store must still
    // start, with the default user, and the saves below then replace the damaged files.
    writeUserFile("users.xml", "<ProfilesAndReports><User name=");
    writeUserFile("reports0.xml", "<ProfilesAndReports><ProfileActivities");
    auto store = boot();
    EXPECT_EQ(store->getCurrentUser(), "Player 1");
    store->saveUsersToDisk();
    store->saveToDisk();
    store->waitForWrites();  // a write under way has its temporary file beside the target

    int backups = 0;
    for (const std::string& name : userFolder()) {
        // The dot after the file name matters: it matches users.xml.<suffix> but not users.xml
        // itself, which has been rewritten by now.
        if (name.rfind("users.xml.", 0) == 0) {
            ++backups;
            EXPECT_EQ(readUserFile(name), "<ProfilesAndReports><User name=");
        }
        if (name.rfind("reports0.xml.", 0) == 0) {
            ++backups;
            EXPECT_EQ(readUserFile(name), "<ProfilesAndReports><ProfileActivities");
        }
    }
    EXPECT_EQ(backups, 2);
}

TEST_F(ProfilesReportsTest, BackupsAreMadeOnceWithTheFilesModeAndNeverOfALinksTarget) {
    // A private key planted behind the users file: no copy of it may appear.
    testing_support::TempDir elsewhere;
    std::ofstream(elsewhere.file("id_key")) << "PRIVATE KEY";
    ::chmod(elsewhere.file("id_key").c_str(), 0600);
    // The users file is now a link to text that is not XML, so loading fails as it does for a
    // damaged file. Here, though, a backup would copy a file from outside the user folder.
    std::filesystem::create_symlink(elsewhere.file("id_key"), user.file("users.xml"));
    writeUserFile("reports0.xml", "<ProfilesAndReports><ProfileActivities");
    ::chmod(user.file("reports0.xml").c_str(), 0640);
    // Each round loads the same damaged report file twice, once in boot and once directly, and
    // asks for no save. A single backup must come out of all six loads.
    for (int launch = 0; launch < 3; ++launch) {
        auto store = boot();
        store->loadActivitiesForCurrentUser();
        store->waitForWrites();
        // Later launches come later: the backup of this one carries an older time.
        const std::string older = "reports0.xml." + std::to_string(1000 + launch);
        // Gives a fresh backup an older suffix, so a second one made within the same second could
        // not hide behind an equal name. Names starting with reports0.xml.10 were already moved in
        // an earlier round.
        for (const std::string& name : userFolder())
            if (name.rfind("reports0.xml.", 0) == 0 && name.rfind("reports0.xml.10", 0) != 0)
                std::filesystem::rename(user.file(name), user.file(older));
    }
    std::vector<std::string> backups;
    for (const std::string& name : userFolder()) {
        // Reading through the link would find the key text in its target and fail the check,
        // although no copy was made.
        if (std::filesystem::is_symlink(user.file(name))) continue;  // the planted link itself
        std::ifstream in(user.file(name));
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(text.find("PRIVATE KEY"), std::string::npos) << name;
        if (name.rfind("reports0.xml.", 0) == 0) backups.push_back(name);
    }
    ASSERT_EQ(backups.size(), 1u) << "one backup, not one a launch";
    struct stat st;
    ASSERT_EQ(::stat(user.file(backups[0]).c_str(), &st), 0);
    // The mask keeps only the permission bits, which must equal the 0640 set on the damaged file
    // before the launches.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(ProfilesReportsTest, NamesAreStoredInNfcWithoutControlCharacters) {
    auto store = boot();
    // The letter e followed by U+0301 becomes the single character U+00E9, and the line break and
    // U+0085 are dropped. The lookup below uses the two-part spelling and still finds the user, so
    // names are also normalised when searched for.
    store->addUserAndIsCurrentUser("Zoe\xCC\x81\n\xC2\x85", true);
    EXPECT_THAT(store->getUsers(), ElementsAre("Player 1", "Zo\xC3\xA9"));
    EXPECT_EQ(store->getUserId("Zoe\xCC\x81"), "1");
    EXPECT_EQ(store->getCurrentUserId(), 1);
}

TEST_F(ProfilesReportsTest, ANameFromAnOlderFileInAnotherFormCountsAsTaken) {
    writeUserFile("users.xml", usersFile("\t<User name=\"Root\" id=\"0\" currentUser=\"true\"/>\n"
                                         "\t<User name=\"Zoe\xCC\x81\" id=\"1\"/>\n"));
    auto store = boot();
    // The file holds the two-part spelling and the question uses the composed one. Comparing raw
    // bytes would find no match and allow two users whose names look the same.
    EXPECT_EQ(store->createUniqueName("Zo\xC3\xA9"), "Zo\xC3\xA9 2");
    EXPECT_EQ(store->addUserAndIsCurrentUser("Zo\xC3\xA9", false), -1);
    // Renaming it to its own NFC form is allowed and keeps its id.
    store->updateUserName("Zoe\xCC\x81", "Zo\xC3\xA9");
    EXPECT_THAT(store->getUsers(), ElementsAre("Root", "Zo\xC3\xA9"));
    EXPECT_EQ(store->getUserId("Zo\xC3\xA9"), "1");
}

}  // namespace

namespace {

TEST_F(ProfilesReportsTest, NamesAreTrimmedAndARenameOntoItselfWritesNothing) {
    auto store = boot();
    EXPECT_EQ(store->addUserAndIsCurrentUser("  Ann \t", false), 1);
    EXPECT_EQ(store->addUserAndIsCurrentUser(" \n ", false), -1);
    EXPECT_EQ(store->createUniqueName(" Ann "), "Ann 2");
    const std::string before = readUserFile("users.xml");
    // The trailing comment is a marker: a rewrite of users.xml from the store's data would drop
    // it. Both renames below trim to "Ann", the name already held, so the marker must survive.
    writeUserFile("users.xml", before + "<!-- untouched -->");
    store->updateUserName("Ann", "Ann ");
    store->updateUserName("Ann", "\tAnn");
    EXPECT_EQ(readUserFile("users.xml"), before + "<!-- untouched -->");
    EXPECT_THAT(store->getUsers(), ElementsAre("Ann", "Player 1"));
}

TEST_F(ProfilesReportsTest, DeletingTellsTheDelegateAndTheNextUserIsCurrentWithoutARoot) {
    // No user has id 0, so there is no root to fall back on when Cy is deleted, and Bea has to
    // take over.
    writeUserFile("users.xml", usersFile("\t<User name=\"Bea\" id=\"3\"/>\n"
                                         "\t<User name=\"Cy\" id=\"4\" currentUser=\"true\"/>\n"));
    MockDelegate delegate;
    auto store = boot(&delegate);
    recordWord(*store, "cat", 100);
    {
        ::testing::InSequence order;
        // The sequence applies to expectations created inside this block, even though the calls
        // come after it. The deletion must be reported before the new selection, and false says
        // that no other user shares Cy's id.
        EXPECT_CALL(delegate, userDeleted(4, false));
        EXPECT_CALL(delegate, userSelectedAndUserID("Bea", 3));
    }
    store->deleteUser("Cy");
    EXPECT_EQ(store->getCurrentUser(), "Bea");
    EXPECT_FALSE(userFileExists("reports4.xml"));
    ::testing::Mock::VerifyAndClearExpectations(&delegate);

    // The last user stays and only loses its reports; an unknown name touches no one's.
    recordWord(*store, "dog", 200);
    store->deleteUser("Nobody");
    store->deleteReportsFor("Nobody");
    EXPECT_TRUE(userFileExists("reports3.xml"));
    // Set before the call because a mock without an expectation only warns about an unexpected
    // call. Bea is the last user and is not deleted, so nothing may be reported.
    EXPECT_CALL(delegate, userDeleted(::testing::_, ::testing::_)).Times(0);
    store->deleteUser("Bea");
    EXPECT_THAT(store->getUsers(), ElementsAre("Bea"));
    EXPECT_TRUE(words(*store).empty());
}

TEST_F(ProfilesReportsTest, AFileTwoIdsNameLosesOnlyTheDeletedUsersLists) {
    writeUserFile("users.xml", usersFile("\t<User name=\"Root\" id=\"0\" currentUser=\"true\"/>\n"
                                         "\t<User name=\"Twin\" id=\"00\"/>\n\t<User name=\"Zed\" id=\"x\"/>\n"));
    // One file holds lists for two users, told apart only by the exact userId text, "0" against
    // "00".
    writeUserFile("reports0.xml",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ProfilesAndReports>\n"
                  "\t<ProfileActivities name=\"SpellingWords\" userId=\"0\" userName=\"Root\">\n"
                  "\t\t<ActivityResult name=\"cat\" date=\"100\" details=\"\">\n\t\t</ActivityResult>\n"
                  "\t</ProfileActivities>\n"
                  "\t<ProfileActivities name=\"SpellingWords\" userId=\"00\" userName=\"Twin\">\n"
                  "\t\t<ActivityResult name=\"dog\" date=\"200\" details=\"\">\n\t\t</ActivityResult>\n"
                  "\t</ProfileActivities>\n</ProfilesAndReports>\n");
    MockDelegate delegate;
    auto store = boot(&delegate);
    // Zed's id is not a number. Clearing its reports must leave Root's list alone, which the
    // search for "cat" below confirms.
    store->deleteReportsFor("Zed");
    // The delegate gets the id as a number, so "00" arrives as 0. The flag is true because Root
    // has that number too, so the id alone does not say that its data is gone.
    EXPECT_CALL(delegate, userDeleted(0, true));
    store->deleteUser("Twin");
    const std::string file = readUserFile("reports0.xml");
    EXPECT_NE(file.find("\"cat\""), std::string::npos);
    EXPECT_EQ(file.find("\"dog\""), std::string::npos);
    EXPECT_THAT(boot()->getUsers(), ElementsAre("Root", "Zed"));
}

// ---- report files written in the background ---------------------------------------

// The job writes what the store held when the write was asked for, not what came after.
TEST_F(ProfilesReportsTest, AQueuedWriteHoldsTheResultsOfItsRequestOnly) {
    auto store = boot();
    // Asks for a write and does not wait. "dog" is then added while that write may still be
    // queued, so a job that read the live list could pick it up.
    recordWord(*store, "cat", 100);
    ActivityResult* later = ActivityResult::create();
    later->setName("dog");
    later->setDate(200);
    store->getActivities("SpellingWords")->addActivityResult(later);  // not saved
    ASSERT_TRUE(store->waitForWrites());
    const std::string saved = readUserFile("reports0.xml");
    EXPECT_NE(saved.find("\"cat\""), std::string::npos);
    EXPECT_EQ(saved.find("\"dog\""), std::string::npos);
}

// Many words in a row: whichever writes were merged, the file ends with the last one.
TEST_F(ProfilesReportsTest, WordsRecordedInARowAllReachTheFile) {
    const int count = 60;
    {
        auto store = boot();
        // Nothing waits inside the loop, so requests can pile up behind a write in progress. The
        // last request carries all 60 words; with the newest first, "w59" heads the list after the
        // restart.
        for (int i = 0; i < count; ++i) {
            ActivityResult* result = ActivityResult::create();
            result->setName("w" + std::to_string(i));
            result->setDate(1000 + i);
            store->recordCompletedWord(result);
        }
        ASSERT_TRUE(store->waitForWrites());
    }
    auto restarted = boot();
    EXPECT_EQ(restarted->getAllTimeWordCompletedForCurrentUser(), count);
    ASSERT_EQ(words(*restarted).size(), static_cast<std::size_t>(count));
    EXPECT_EQ(words(*restarted).front(), "w" + std::to_string(count - 1));
}

// Whoever reads or removes a report file right after a write sees that write.
TEST_F(ProfilesReportsTest, ReadersRightAfterAWriteSeeIt) {
    struct Case {
        const char* name;
        // Receives Bo's id because the report file is named after it. A std::function is used
        // since one of the checks captures the fixture.
        std::function<void(ProfilesReports&, int bo)> check;
    };
    const Case cases[] = {
        {"switching back and forth", [](ProfilesReports& store, int) {
             // Changing the current user does not load its results, hence the load after each
             // switch. That load reads a file whose write may still be queued, and must see "cat"
             // all the same.
             store.setCurrentUser("Player 1");
             store.loadActivitiesForCurrentUser();
             EXPECT_THAT(words(store), ElementsAre("cat"));
             store.setCurrentUser("Bo");
             store.loadActivitiesForCurrentUser();
             EXPECT_THAT(words(store), ElementsAre("dog"));
         }},
        {"exporting every user", [](ProfilesReports& store, int) {
             const std::string csv = store.toCSV("", 0);
             EXPECT_NE(csv.find("cat"), std::string::npos);
             EXPECT_NE(csv.find("dog"), std::string::npos);
         }},
        {"deleting the user who wrote", [this](ProfilesReports& store, int bo) {
             store.deleteUser("Bo");
             // Waiting before the check gives a leftover write the chance to recreate the file.
             // Without it the test could pass merely by looking too early.
             ASSERT_TRUE(store.waitForWrites());
             EXPECT_FALSE(userFileExists("reports" + std::to_string(bo) + ".xml"));  // no write brings it back
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the user folder so that each case boots from the defaults and no user or report
        // carries over from the previous one.
        for (const std::string& file : userFolder()) eng::FileUtils::getInstance().removeFile(user.file(file));
        auto store = boot();
        recordWord(*store, "cat", 100);
        const int bo = store->addUserAndIsCurrentUser("Bo", true);
        recordWord(*store, "dog", 200);
        // No wait comes between the last recorded word and the check, so the store itself has to
        // bring reads and removals into order with its pending writes.
        c.check(*store, bo);
    }
}

}  // namespace
