// The byte layout of "users.xml" and "reports%i.xml", defaults for missing
// attributes, and hostile names and words surviving a save and a load.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "ProfilesFixture.h"
#include "engine/Log.h"
#include "profiles/ProfilesReports.h"
#include "platform/QoStr.h"
#include "profiles/QoProfilesXMLHelper.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

using profiles_test::ProfilesFixture;
using eng::setLogToStderr;
using ::testing::ElementsAre;

namespace {

// The files are compared as whole strings, so the blanks around the first line break count too.
// The footer starts with a line break of its own, which makes the empty line after the last entry.
const char* const kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?> \n <ProfilesAndReports> \n";
const char* const kFooter = "\n</ProfilesAndReports>\n";

// Markup characters, text that looks escaped already, a four-byte character, accents in both
// Unicode forms, outer blanks and the end mark of a CDATA section. The order matters: the last
// name is the one added last, hence the current user after the restart.
const std::vector<std::string> kHostile = {
    "Quote \"Q\"",     "Ben & Jerry",        "<b>bold</b>",      "it's",
    "&amp; already",   "fox \xF0\x9F\xA6\x8A", "Zoe\xCC\x81 (decomposed)", "Ren\xC3\xA9 (composed)",
    "  spaced  ",      "]]> end",
};

using ProfilesFilesTest = ProfilesFixture;

// A first start already has "Player 1" with id 0, so "Bo" gets 1. Users are written by name and
// not by id, and the currentUser attribute appears for the current one only.
TEST_F(ProfilesFilesTest, UsersFileIsWrittenByteForByte) {
    auto store = boot();
    store->addUserAndIsCurrentUser("Bo", false);
    EXPECT_EQ(readUserFile("users.xml"), std::string(kHeader) +
                                             "\t<User name=\"Bo\" id=\"1\"/>\n"
                                             "\t<User name=\"Player 1\" id=\"0\" currentUser=\"true\"/>\n" +
                                             kFooter);
}

// Covers a date below zero and an empty details text, which is written out as an empty attribute
// rather than left out.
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
    // The write may still be going on when saveToDisk() returns, so the file can be read only
    // after this wait.
    ASSERT_TRUE(store->waitForWrites());

    EXPECT_EQ(readUserFile("reports0.xml"),
              std::string(kHeader) +
                  "\t<ProfileActivities name=\"SpellingWords\" userId=\"0\" userName=\"Player 1\">\n"
                  "\t\t<ActivityResult name=\"cat\" date=\"-5\" details=\"crossword solution\">\n"
                  "\t\t\t<aResult name=\"c\" result=\"ok\" details=\"\" />\n"
                  "\t\t</ActivityResult>\n\n\n"
                  "\t</ProfileActivities>\n\n\n" +
                  kFooter);
    // Adding sets the links back to the owner: the result knows its list, the sub-result its
    // result.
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
    // The list holds names in their stored form, which can differ from what was typed, so the
    // expectation goes through the same function. It is sorted because getUsers() answers in
    // sorted order.
    for (const std::string& name : kHostile) expected.push_back(QoProfilesReports::storedName(name));
    std::sort(expected.begin(), expected.end());

    auto restarted = boot();
    EXPECT_EQ(restarted->getUsers(), expected);
    EXPECT_EQ(restarted->getCurrentUser(), QoProfilesReports::storedName(kHostile.back()));
    restarted->loadActivitiesForAllUsers();
    // Each list carries the user's name next to the id. Both files have to bring back the same
    // name, or the two would disagree here.
    for (const auto& entry : restarted->getActivitiesMap()) {
        for (const auto& list : entry.second) EXPECT_EQ(list->getUserName(), restarted->getUserName(entry.first));
    }
}

TEST_F(ProfilesFilesTest, HostileWordsAndDetailsRoundTripUnchanged) {
    std::vector<std::string> words = kHostile;
    // An XML reader turns a raw line break or tab in an attribute into a blank, so these survive
    // only if they are written as character references.
    words.push_back("two\nlines\tand\rreturn");
    {
        auto store = boot();
        auto* list = store->getActivities("SpellingWords");
        for (size_t i = 0; i < words.size(); ++i) {
            ActivityResult* result = ActivityResult::create();
            result->setName(words[i]);
            result->setDetails(words[i]);
            // Dates fall from 11 to 1 as i rises. Results are kept with the newest first, so they
            // come back in the order of words and can be compared index by index.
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

// The first list lacks its name and user id, its result a name and its sub-result everything; the
// second lacks only the date of "cat".
TEST_F(ProfilesFilesTest, MissingAttributesGetTheirDefaults) {
    writeUserFile("reports0.xml",
                  "<ProfilesAndReports>\n<ProfileActivities>\n"
                  "<ActivityResult date=\"12\"><aResult/></ActivityResult>\n"
                  "</ProfileActivities>\n"
                  "<ProfileActivities name=\"SpellingWords\" userId=\"0\">\n"
                  "<ActivityResult name=\"cat\"/>\n"
                  "</ProfileActivities>\n</ProfilesAndReports>\n");
    // The damage is meant to be logged, so the output is kept quiet for this start. The line read
    // next is the last one, from the result without a date.
    eng::setLogToStderr(false);
    auto store = boot();
    EXPECT_EQ(eng::lastLogLine(), "  > ProfilesXMLHelper: date not found");
    eng::setLogToStderr(true);

    // A list without a user id is not dropped but filed under "-1".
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
    // A missing date becomes the time of loading, in seconds since 1970, and not zero: the bound
    // lies in late 2023.
    EXPECT_GT(cat->getDate(), 1700000000);
}

// The second "A" is dropped along with its id 5, yet its current mark still makes "A" the current
// user. The nameless entry stays as "". The next id is 3, one above the highest kept id 2, so the
// dropped 5 does not count.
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

// Loaded texts were never cleaned while the writer dropped control bytes: the current
// user changed on save, ids read back as other ids, two children merged, and invalid
// UTF-8 went out as is. Now a file loaded, saved and loaded again is the same.
TEST_F(ProfilesFilesTest, LoadSaveLoadIsTheIdentityForDamagedFiles) {
    writeUserFile("users.xml",
                  "<ProfilesAndReports>"
                  "<User name=\"Anna\" id=\"0\"/>"
                  "<User name=\"An&#1;na\" id=\"1\" currentUser=\"true\"/>"
                  "<User name=\"Bad \xC3\x28 byte\" id=\"2&#2;\"/>"
                  "<User name=\"Zoe\xCC\x81\" id=\"3\"/>"
                  "</ProfilesAndReports>");
    // Four results share the file with one twist each, and three have the same date to test that
    // their order holds. The literal is split before "b" because a hex escape would otherwise take
    // that letter in as another digit.
    writeUserFile("reports1.xml",
                  "<ProfilesAndReports><ProfileActivities name=\"Spelling&#27;Words\" userId=\"1\">"
                  "<ActivityResult name=\"first\" date=\"50\" details=\"a\xC2\x85" "b\"/>"
                  "<ActivityResult name=\"second\" date=\"50\" details=\"\xFF\"/>"
                  "<ActivityResult name=\"th&#127;ird\" date=\"50\"><aResult name=\"x&#8;\" result=\"\xEF\xBF\xBE\"/></ActivityResult>"
                  "<ActivityResult name=\"newer\" date=\"99999999999\"/>"
                  "</ProfileActivities></ProfilesAndReports>");
    setLogToStderr(false);
    std::string users[2], reports[2];
    // Round 0 reads the damaged files and saves them; round 1 reads what round 0 wrote. The
    // detailed checks run in round 0 only, as equal files afterwards say the rest.
    for (int round = 0; round < 2; ++round) {
        auto store = boot();
        store->saveUsersToDisk();
        store->saveToDisk();
        store->waitForWrites();
        users[round] = readUserFile("users.xml");
        reports[round] = readUserFile("reports1.xml");
        if (round > 0) continue;
        // Without its control byte the second name equals the first and so becomes "Anna 2", still
        // the current user. The stray byte C3 turns into the replacement character while the
        // bracket after it stays, and the accent is joined with its letter.
        EXPECT_THAT(store->getUsers(), ElementsAre("Anna", "Anna 2", "Bad \xEF\xBF\xBD( byte", "Zo\xC3\xA9"));
        EXPECT_EQ(store->getCurrentUser(), "Anna 2");
        EXPECT_EQ(store->getUserId("Bad \xEF\xBF\xBD( byte"), "2");
        const auto& lists = store->getActivitiesMap().at("1");
        ASSERT_EQ(lists.size(), 1u);
        EXPECT_EQ(lists.front()->getName(), "SpellingWords");
        std::vector<std::string> names;
        for (const auto& r : lists.front()->getResults()) names.push_back(r->getName() + "|" + r->getDetails());
        // The oversized date is cut to the largest 32-bit value, which puts "newer" in front. The
        // three results of date 50 keep their order from the file.
        EXPECT_THAT(names, ElementsAre("newer|", "first|ab", "second|\xEF\xBF\xBD", "third|"));
        EXPECT_EQ(lists.front()->getResults().front()->getDate(), INT32_MAX);
        const auto& sub = lists.front()->getResults().back()->getSubResults().front();
        EXPECT_EQ(sub->getName() + "|" + sub->getResult(), "x|");
    }
    setLogToStderr(true);
    EXPECT_EQ(users[1], users[0]);
    EXPECT_EQ(reports[1], reports[0]);
    // What was saved must already be in its final form, so cleaning it again changes nothing. The
    // files are laid out with tabs and line breaks, which the call with true has to leave in
    // place.
    for (const std::string& text : {users[0], reports[0]}) {
        EXPECT_EQ(QoStr::validUtf8(text), text);
        EXPECT_EQ(QoProfilesXMLHelper::withoutControls(text, true), text);
    }
}

// Names that clean alike each take the next free number, past one a child already has; a planted
// file of thousands of them is read in linear time and logs a few lines, then a count.
TEST_F(ProfilesFilesTest, NamesThatCleanAlikeTakeTheNextFreeNumbersAndAreLoggedInShort) {
    // The five added names differ only in a control character and all clean to "Ann", with ids 2
    // to 6. The first becomes "Ann 2"; the next finds "Ann 3" taken by id 1 and becomes "Ann 4",
    // which is why "Ann 4" has id 3.
    std::string file = "<ProfilesAndReports><User name=\"Ann\" id=\"0\"/><User name=\"Ann 3\" id=\"1\"/>";
    for (int i = 1; i <= 5; ++i) file += "<User name=\"A&#" + std::to_string(i) + ";nn\" id=\"" + std::to_string(i + 1) + "\"/>";
    writeUserFile("users.xml", file + "</ProfilesAndReports>");
    // Has to exist before boot(), since the renaming is logged while the users are loaded.
    LogCapture log;
    auto store = boot();
    EXPECT_THAT(store->getUsers(), ElementsAre("Ann", "Ann 2", "Ann 3", "Ann 4", "Ann 5", "Ann 6", "Ann 7"));
    EXPECT_EQ(store->getUserId("Ann 3"), "1");
    EXPECT_EQ(store->getUserId("Ann 4"), "3");
    const std::string logged = log.text();
    // Five users are renamed and the closing line stands for two of them, which leaves three
    // single lines: 3 + 1 = 4.
    EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 4) << logged;
    EXPECT_NE(logged.find("and 2 more users renamed"), std::string::npos) << logged;
}

// Every load reversed the order of results with the same date.
TEST_F(ProfilesFilesTest, ResultsOfTheSameDateKeepTheirOrderThroughLoadsAndSaves) {
    {
        auto store = boot();
        // All three have date 7, so the date cannot order them. Each addition goes before the
        // equals already there, giving c, b, a; loading must not apply that rule again, or every
        // round would turn the list over.
        for (const char* word : {"a", "b", "c"}) {
            ActivityResult* result = ActivityResult::create();
            result->setName(word);
            result->setDate(7);
            store->getActivities("SpellingWords")->addActivityResult(result);
        }
        store->saveToDisk();
    }
    for (int round = 0; round < 3; ++round) {
        auto store = boot();
        std::vector<std::string> names;
        for (const auto& r : store->getActivities("SpellingWords")->getResults()) names.push_back(r->getName());
        EXPECT_THAT(names, ElementsAre("c", "b", "a")) << "round " << round;  // the newest addition leads
        store->saveToDisk();
    }
}

// A kill during a write left "reports0.xml.tmp-PID-N" for ever.
TEST_F(ProfilesFilesTest, TemporaryFilesOfStoppedWritersGoAtStartUp) {
    // A child that ends at once supplies a process number that was real and is free again after
    // the wait. It leaves through _exit, so that it does not run the test program's own exit
    // handlers or flush its buffers a second time.
    const pid_t child = fork();
    if (child == 0) _exit(0);
    ASSERT_GT(child, 0);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);  // its pid now names no process
    const std::string dead = "reports0.xml.tmp-" + std::to_string(child) + "-4";
    const std::string live = "users.xml.tmp-" + std::to_string(getpid()) + "-1";
    // Only the first name may go. The second carries the number of this running process, and the
    // other two do not fit the pattern: one has no number for the process, the other lacks the
    // last part.
    for (const std::string& name : {dead, live, std::string("notes.tmp-x-1"), std::string("a.tmp-12")})
        writeUserFile(name, "<half");
    setLogToStderr(false);
    boot();
    setLogToStderr(true);
    const auto files = userFolder();
    EXPECT_EQ(std::count(files.begin(), files.end(), dead), 0);
    for (const std::string& kept : {live, std::string("notes.tmp-x-1"), std::string("a.tmp-12")})
        EXPECT_EQ(std::count(files.begin(), files.end(), kept), 1) << kept;
}

TEST(QoProfilesXMLHelperTest, AttributesAreCleanedThenEscaped) {
    // The apostrophe stays as it is, because attributes are written in double quotes.
    EXPECT_EQ(QoProfilesXMLHelper::escapeAttribute("a&b<c>d\"e'f"), "a&amp;b&lt;c&gt;d&quot;e'f");
    // Tab, line feed and return become references; the control characters and the noncharacter
    // U+FFFE vanish, and the invalid byte FF becomes the replacement character. The literal is
    // split after some escapes, as the digit that follows would otherwise be read as part of them.
    EXPECT_EQ(QoProfilesXMLHelper::escapeAttribute("1\t2\n3\r4\x01" "5\x7f" "6\xc2\x85" "7\xef\xbf\xbe" "8\xff"),
              "1&#9;2&#10;3&#13;45678\xEF\xBF\xBD");
    // Words keep the accent form they came in. Joining the accent with its letter is done for user
    // names only, as the users tests above show.
    EXPECT_EQ(QoProfilesXMLHelper::cleanAttribute("Zoe\xCC\x81"), "Zoe\xCC\x81");  // not normalised
}

}  // namespace
