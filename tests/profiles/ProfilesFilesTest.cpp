// The byte layout of "users.xml" and "reports%i.xml", defaults for missing
// attributes, and hostile names and words surviving a save and a load.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ProfilesFixture.h"
#include "engine/Log.h"
#include "profiles/ProfilesReports.h"
#include "profiles/QoProfilesXMLHelper.h"

using profiles_test::ProfilesFixture;
using ::testing::ElementsAre;

namespace {

const char* const kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?> \n <ProfilesAndReports> \n";
const char* const kFooter = "\n</ProfilesAndReports>\n";

const std::vector<std::string> kHostile = {
    "Quote \"Q\"",     "Ben & Jerry",        "<b>bold</b>",      "it's",
    "&amp; already",   "fox \xF0\x9F\xA6\x8A", "Zoe\xCC\x81 (decomposed)", "Ren\xC3\xA9 (composed)",
    "  spaced  ",      "]]> end",
};

eng::RefPtr<ProfilesReports> boot() {
    eng::RefPtr<ProfilesReports> store(ProfilesReports::create(nullptr));
    store->loadUsers();
    store->loadActivitiesForCurrentUser();
    return store;
}

using ProfilesFilesTest = ProfilesFixture;

TEST_F(ProfilesFilesTest, UsersFileIsWrittenByteForByte) {
    auto store = boot();
    store->addUserAndIsCurrentUser("Bo", false);
    EXPECT_EQ(readUserFile("users.xml"), std::string(kHeader) +
                                             "\t<User name=\"Bo\" id=\"1\"/>\n"
                                             "\t<User name=\"Player 1\" id=\"0\" currentUser=\"true\"/>\n" +
                                             kFooter);
}

TEST_F(ProfilesFilesTest, ReportFileIsWrittenByteForByte) {
    auto store = boot();
    ActivityResult* result = ActivityResult::create();
    result->setName("cat");
    result->setDate(-5);
    result->setDetails("crossword solution");
    aResult* sub = aResult::create();
    sub->setName("c");
    sub->setResult("ok");
    result->addResult(sub);
    store->getActivities("SpellingWords")->addActivityResult(result);
    store->saveToDisk();

    EXPECT_EQ(readUserFile("reports0.xml"),
              std::string(kHeader) +
                  "\t<ProfileActivities name=\"SpellingWords\" userId=\"0\" userName=\"Player 1\">\n"
                  "\t\t<ActivityResult name=\"cat\" date=\"-5\" details=\"crossword solution\">\n"
                  "\t\t\t<aResult name=\"c\" result=\"ok\" details=\"\" />\n"
                  "\t\t</ActivityResult>\n\n\n"
                  "\t</ProfileActivities>\n\n\n" +
                  kFooter);
    EXPECT_EQ(result->getParent()->getName(), "SpellingWords");
    EXPECT_EQ(sub->getParent(), result);
}

TEST_F(ProfilesFilesTest, HostileUserNamesRoundTripThroughUsersAndReportFiles) {
    {
        auto store = boot();
        for (const std::string& name : kHostile) store->addUserAndIsCurrentUser(name, true);
        store->saveToDisk();
    }
    std::vector<std::string> expected = {"Player 1"};
    for (const std::string& name : kHostile) expected.push_back(QoProfilesReports::storedName(name));
    std::sort(expected.begin(), expected.end());

    auto restarted = boot();
    EXPECT_EQ(restarted->getUsers(), expected);
    EXPECT_EQ(restarted->getCurrentUser(), QoProfilesReports::storedName(kHostile.back()));
    restarted->loadActivitiesForAllUsers();
    for (const auto& entry : restarted->getActivitiesMap()) {
        for (const auto& list : entry.second) EXPECT_EQ(list->getUserName(), restarted->getUserName(entry.first));
    }
}

TEST_F(ProfilesFilesTest, HostileWordsAndDetailsRoundTripUnchanged) {
    std::vector<std::string> words = kHostile;
    words.push_back("two\nlines\tand\rreturn");
    {
        auto store = boot();
        auto* list = store->getActivities("SpellingWords");
        for (size_t i = 0; i < words.size(); ++i) {
            ActivityResult* result = ActivityResult::create();
            result->setName(words[i]);
            result->setDetails(words[i]);
            result->setDate(static_cast<int32_t>(words.size() - i));
            aResult* sub = aResult::create();
            sub->setName(words[i]);
            sub->setResult(words[i]);
            sub->setDetails(words[i]);
            result->addResult(sub);
            list->addActivityResult(result);
        }
        store->saveToDisk();
    }
    auto restarted = boot();
    const auto& results = restarted->getActivities("SpellingWords")->getResults();
    ASSERT_EQ(results.size(), words.size());
    for (size_t i = 0; i < words.size(); ++i) {
        SCOPED_TRACE(words[i]);
        EXPECT_EQ(results[i]->getName(), words[i]);
        EXPECT_EQ(results[i]->getDetails(), words[i]);
        ASSERT_EQ(results[i]->getSubResults().size(), 1u);
        const auto& sub = results[i]->getSubResults().front();
        EXPECT_EQ(sub->getName(), words[i]);
        EXPECT_EQ(sub->getResult(), words[i]);
        EXPECT_EQ(sub->getDetails(), words[i]);
    }
}

TEST_F(ProfilesFilesTest, MissingAttributesGetTheirDefaults) {
    writeUserFile("reports0.xml",
                  "<ProfilesAndReports>\n<ProfileActivities>\n"
                  "<ActivityResult date=\"12\"><aResult/></ActivityResult>\n"
                  "</ProfileActivities>\n"
                  "<ProfileActivities name=\"SpellingWords\" userId=\"0\">\n"
                  "<ActivityResult name=\"cat\"/>\n"
                  "</ProfileActivities>\n</ProfilesAndReports>\n");
    eng::setLogToStderr(false);
    auto store = boot();
    EXPECT_EQ(eng::lastLogLine(), "  > ProfilesXMLHelper: date not found");
    eng::setLogToStderr(true);

    const auto& orphan = store->getActivitiesMap().at("-1");
    ASSERT_EQ(orphan.size(), 1u);
    EXPECT_EQ(orphan.front()->getName(), "not found");
    const auto& odd = orphan.front()->getResults().front();
    EXPECT_EQ(odd->getName(), "User Name not found");
    EXPECT_EQ(odd->getDetails(), "");
    EXPECT_EQ(odd->getDate(), 12);
    EXPECT_EQ(odd->getSubResults().front()->getName(), "User Name not found");
    EXPECT_EQ(odd->getSubResults().front()->getResult(), "N/A");

    const auto& cat = store->getActivities("SpellingWords")->getResults().front();
    EXPECT_EQ(cat->getName(), "cat");
    EXPECT_GT(cat->getDate(), 1700000000);
}

TEST_F(ProfilesFilesTest, UsersFileKeepsTheFirstOfTwoEqualNames) {
    writeUserFile("users.xml",
                  "<ProfilesAndReports><User name=\"A\" id=\"0\"/><User name=\"A\" id=\"5\" currentUser=\"true\"/>"
                  "<User id=\"2\"/></ProfilesAndReports>");
    auto store = boot();
    EXPECT_EQ(store->getUserId("A"), "0");
    EXPECT_EQ(store->getCurrentUser(), "A");
    EXPECT_THAT(store->getUsers(), ElementsAre("", "A"));
    EXPECT_EQ(store->addUserAndIsCurrentUser("B", false), 3);
}

}  // namespace
