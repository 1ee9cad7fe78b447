// The words' facts: kept in "wordfacts%i.xml" beside the report file (which keeps
// its bytes), found again on load, gone with their reports, and reported word by
// word as a CSV of one fact a column and an HTML page with the totals of each day.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>

#include "ProfilesFixture.h"
#include "platform/QoStr.h"
#include "profiles/ProfilesReports.h"
#include "profiles/WordFactsFile.h"

using profiles_test::ProfilesFixture;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// These tests record finished words through the store, let the background writes end, and then
// look at the user folder or boot a second store to see what came back from disk. The helpers
// build the results and facts, and the tests check the report file, the facts file, the CSV text
// and the HTML page made from them. Files may be read only after waitForWrites, since recording a
// word doesn't wait for its file. Tests that boot more than once share one user folder, so what an
// earlier store wrote is the later one's starting point.
class WordFactsTest : public ProfilesFixture {
protected:
    // Takes the facts by pointer so that null can stand for a word finished without any; the
    // result then has no facts at all, which differs from facts that are all zero.
    static void finish(ProfilesReports& store, const std::string& word, int date, const WordFacts* facts,
                       const std::string& details = "") {
        ActivityResult* result = ActivityResult::create();
        result->setName(word);
        result->setDate(date);
        result->setDetails(details);
        if (facts) result->setWordFacts(*facts);
        store.recordCompletedWord(result);
    }
    static WordFacts facts(int wrong, WordFacts::Input input, int level, int seconds) {
        WordFacts f;
        f.wrongTries = wrong, f.input = input, f.level = level, f.seconds = seconds;
        return f;
    }
    // std::tm counts years from 1900 and months from 0, so noon(2026, 3, 7) fills in 126, 2 and 7.
    // A tm_isdst of -1 lets mktime work out summer time itself. The result is local noon, so the
    // reports must print 12:00 in whatever time zone the test runs.
    static long noon(int year, int month, int day) {
        std::tm t{};
        t.tm_year = year - 1900, t.tm_mon = month - 1, t.tm_mday = day, t.tm_hour = 12, t.tm_isdst = -1;
        return static_cast<long>(std::mktime(&t));
    }
    // Returns the first result of that name, or null. The pointer belongs to the store's list, so
    // it may be used only while that store lives and keeps the result.
    static const ActivityResult* find(ProfilesReports& store, const std::string& word) {
        for (const auto& r : store.getActivities("SpellingWords")->getResults())
            if (r->getName() == word) return r.get();
        return nullptr;
    }
};

TEST_F(WordFactsTest, FactsLiveBesideTheReportWhichKeepsItsBytes) {
    // The lambda runs at once and limits the first store to its own scope, so only the bytes of
    // its report file are left for the comparison below.
    const std::string before = [&] {
        auto store = boot();
        finish(*store, "cat", 1000, nullptr, "crossword ");
        QoProfilesReports::waitForWrites();
        return readUserFile("reports0.xml");
    }();
    EXPECT_THAT(userFolder(), Not(::testing::Contains("wordfacts0.xml")));  // no facts, no second file

    auto store = boot();
    // The folder still has the first run's "cat". Unless it is cleared, the report would list the
    // word twice and could not match the earlier bytes.
    store->deleteReportsFor("Player 1");
    const WordFacts typed = facts(3, WordFacts::Input::Typed, 2, 41);
    finish(*store, "cat", 1000, &typed, "crossword ");
    ASSERT_TRUE(QoProfilesReports::waitForWrites());
    // The same word, date and details give the same report whether or not there are facts, so none
    // of them leaks into the report file.
    EXPECT_EQ(readUserFile("reports0.xml"), before);
    EXPECT_THAT(readUserFile("wordfacts0.xml"), HasSubstr("name=\"cat\" date=\"1000\" level=\"2\" wrongTries=\"3\" "
                                                          "input=\"typed\" seconds=\"41\""));

    // A new store has nothing in memory from the last one, so facts found here were read from the
    // file and matched to their word.
    auto again = boot();
    const ActivityResult* cat = find(*again, "cat");
    ASSERT_TRUE(cat && cat->getWordFacts());
    EXPECT_EQ(cat->getWordFacts()->wrongTries, 3);
    EXPECT_EQ(cat->getWordFacts()->input, WordFacts::Input::Typed);
    EXPECT_EQ(cat->getWordFacts()->level, 2);
    EXPECT_EQ(cat->getWordFacts()->seconds, 41);
}

TEST_F(WordFactsTest, FactsFindTheirOwnWordAndGoWithTheReports) {
    auto store = boot();
    // Two plays of "sun" differ only by date, and "map" shares the date 3000 with the second.
    // Neither the name nor the date alone is enough to give the facts to the right result.
    const WordFacts a = facts(1, WordFacts::Input::Dragged, 1, 5), b = facts(4, WordFacts::Input::Both, 3, 70);
    finish(*store, "sun", 2000, &a);
    finish(*store, "sun", 3000, &b);
    finish(*store, "map", 3000, nullptr);
    QoProfilesReports::waitForWrites();

    auto again = boot();
    const auto& results = again->getActivities("SpellingWords")->getResults();
    ASSERT_EQ(results.size(), 3u);
    for (const auto& r : results) {
        if (r->getName() == "map") {
            EXPECT_FALSE(r->getWordFacts());
            continue;
        }
        ASSERT_TRUE(r->getWordFacts());
        // The play dated 2000 must have its 1 wrong try and the one dated 3000 its 4; swapped or
        // shared facts would fail here.
        EXPECT_EQ(r->getWordFacts()->wrongTries, r->getDate() == 2000 ? 1 : 4);
    }

    again->deleteReportsFor("Player 1");
    EXPECT_THAT(userFolder(), Not(::testing::Contains("wordfacts0.xml")));
}

TEST_F(WordFactsTest, AnUnreadableFactsFileIsKeptAsideAndTheReportStillLoads) {
    {
        auto store = boot();
        const WordFacts f = facts(0, WordFacts::Input::Dragged, 1, 9);
        finish(*store, "hat", 4000, &f);
        QoProfilesReports::waitForWrites();
    }
    // The text breaks off inside a tag, so it cannot be parsed as XML. The first store is out of
    // scope by now and the next boot meets the damaged file.
    writeUserFile("wordfacts0.xml", "<WordFacts><Word name=");
    auto store = boot();
    const ActivityResult* hat = find(*store, "hat");
    ASSERT_TRUE(hat);
    EXPECT_FALSE(hat->getWordFacts());
    int backups = 0;
    // The dot that ends the prefix keeps a plain "wordfacts0.xml" out of the count, so only copies
    // with something added to the name are counted.
    for (const std::string& name : userFolder()) backups += QoStr::hasPrefix(name, "wordfacts0.xml.") ? 1 : 0;
    EXPECT_EQ(backups, 1);

    // Bad numbers or an unknown input skip only their own word.
    const std::string text = "<WordFacts>"
                             "<Word userId=\"0\" activity=\"SpellingWords\" name=\"hat\" date=\"4000\" level=\"x\" "
                             "wrongTries=\"1\" input=\"typed\" seconds=\"2\"/>"
                             "<Word userId=\"0\" activity=\"SpellingWords\" name=\"hat\" date=\"4000\" level=\"1\" "
                             "wrongTries=\"1\" input=\"sung\" seconds=\"2\"/></WordFacts>";
    // Both entries name the stored word and its date exactly, so only the level "x" and the input
    // "sung" can be why they are skipped. The return value is still true: it doesn't say that some
    // word received facts.
    EXPECT_TRUE(WordFactsFile::attach(text, store->getActivitiesMap().at("0")));
    EXPECT_FALSE(hat->getWordFacts());
}

TEST_F(WordFactsTest, TheCsvHasOneFactAColumnIsoDatesAndTheHeadersFieldsOnEveryLine) {
    auto store = boot();
    // The name has a comma and quotes, which need CSV quoting, and an equals sign that isn't the
    // first character and so needs no apostrophe.
    store->updateUserName("Player 1", "Ann, \"the\" =first");
    const WordFacts f = facts(2, WordFacts::Input::Dragged, 3, 65);
    finish(*store, "-cat", static_cast<int>(noon(2026, 3, 7)), &f, "crossword solution");
    finish(*store, "dog", static_cast<int>(noon(2026, 3, 8)), nullptr);

    const std::string csv = store->wordFactsCSV(store->getCurrentUserStringId(), 0);
    const auto rows = QoStr::split(csv, "\n");
    ASSERT_EQ(rows.size(), 3u);
    // The three leading bytes are the UTF-8 byte order mark, by which spreadsheet programs
    // recognise the encoding.
    EXPECT_EQ(rows[0], "\xEF\xBB\xBFUser,Date,Time,Word,Level,Wrong tries,Input,Seconds,Solution viewed,Crossword");
    // The newest word comes first, so "cat", recorded first but dated a day earlier, is the last
    // row. Inner quotes are doubled, and "-cat" gets an apostrophe in front so that a spreadsheet
    // takes it as text and not as a formula.
    EXPECT_EQ(rows[2], "\"Ann, \"\"the\"\" =first\",\"2026-03-07\",\"12:00\",\"'-cat\",\"3\",\"2\",\"dragged\",\"65\","
                       "\"yes\",\"yes\"");
    // Without facts the level, tries, input and seconds stay empty, yet the line keeps its ten
    // fields. The last two say "no" because they come from the details and not from the facts.
    EXPECT_EQ(rows[1], "\"Ann, \"\"the\"\" =first\",\"2026-03-08\",\"12:00\",\"dog\",\"\",\"\",\"\",\"\",\"no\",\"no\"");
}

TEST_F(WordFactsTest, TheHtmlPageTotalsEachDayAndEscapesTheChildsTexts) {
    auto store = boot();
    store->updateUserName("Player 1", "<b>Ann</b>");
    const WordFacts a = facts(2, WordFacts::Input::Dragged, 1, 30), b = facts(1, WordFacts::Input::Typed, 1, 45);
    finish(*store, "cat", static_cast<int>(noon(2026, 3, 7)), &a);
    finish(*store, "dog", static_cast<int>(noon(2026, 3, 7)) + 60, &b);
    finish(*store, "sun", static_cast<int>(noon(2026, 3, 9)), nullptr);

    const std::string page = store->wordFactsHTML(store->getCurrentUserStringId(), 0);
    // The day's row adds up both words: 2 and 1 wrong tries make 3, and 30 and 45 seconds make 75,
    // shown as 1:15.
    EXPECT_THAT(page, HasSubstr("<tr><td>2026-03-07</td><td>&lt;b&gt;Ann&lt;/b&gt;</td><td>2</td><td>3</td><td>1:15</td></tr>"));
    // A day whose words have no facts counts its word but leaves the tries and the time empty, so
    // it cannot be mistaken for a day with no wrong tries.
    EXPECT_THAT(page, HasSubstr("<tr><td>2026-03-09</td><td>&lt;b&gt;Ann&lt;/b&gt;</td><td>1</td><td></td><td></td></tr>"));
    EXPECT_LT(page.find("2026-03-09</td>"), page.find("2026-03-07</td>"));  // newest day first
    EXPECT_THAT(page, Not(HasSubstr("<b>Ann")));
    EXPECT_THAT(page, HasSubstr("</table>\n</body></html>\n"));

    // The reports are deleted under the raw name; the escaped form exists only in the page.
    store->deleteReportsFor("<b>Ann</b>");
    EXPECT_THAT(store->wordFactsHTML(store->getCurrentUserStringId(), 0), HasSubstr("No report available."));
}

}  // namespace
