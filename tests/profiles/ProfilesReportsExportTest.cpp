// The report builders: CSV and HTML texts, titles, export file names and the
// periods' start dates, over a store in a temporary user folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "ProfilesFixture.h"
#include "platform/QoStr.h"
#include "profiles/ProfilesReports.h"

using profiles_test::ProfilesFixture;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Checks the report builders by comparing the strings they return with literal text. A test that
// needs a store boots one in its sandbox, adds words through recordWord and then asks for the CSV,
// page or title. Where a result depends on local time, ScopedTimeZone must be in place before
// localTime is called, because both the expected timestamps and the code under test read the zone
// in force at that moment. The constant here is the UTF-8 byte order mark that must precede the
// CSV header.
const char* const kBom = "\xEF\xBB\xBF";

class ProfilesReportsExportTest : public ProfilesFixture {
protected:
    // Goes to whichever user is current. Saving after every word matters to tests that switch
    // users afterwards, since an export of all users must still find the earlier user's words.
    static void recordWord(ProfilesReports& store, const std::string& word, int date,
                           const std::string& details = "") {
        ActivityResult* result = ActivityResult::create();
        result->setName(word);
        result->setDate(date);
        result->setDetails(details);
        store.getActivities("SpellingWords")->addActivityResult(result);
        store.saveToDisk();
    }
    static std::vector<std::string> lines(const std::string& text) { return QoStr::split(text, "\n"); }
};

// Runs a body with the local time zone set to a rule with daylight saving.
class ScopedTimeZone {
public:
    // The old value is copied into a string first, because the pointer from getenv may not survive
    // the setenv that follows. The tzset call makes the C library take up the new rule.
    explicit ScopedTimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) _old = old, _had = true;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        _had ? setenv("TZ", _old.c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::string _old;
    // Tells a variable that was not set from one set to an empty string. Both leave _old empty,
    // but they mean different zones, so the destructor must unset the first and restore the
    // second.
    bool _had = false;
};

// Converts calendar values to the offsets std::tm uses: 7 March 2026 becomes tm_year 126 and
// tm_mon 2. With tm_isdst at -1, mktime works out from the zone whether daylight saving applies on
// that date.
long localTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900, t.tm_mon = month - 1, t.tm_mday = day;
    t.tm_hour = hour, t.tm_min = minute, t.tm_sec = second, t.tm_isdst = -1;
    return static_cast<long>(std::mktime(&t));
}

TEST_F(ProfilesReportsExportTest, CsvQuotesEveryFieldDefusesFormulasAndLeavesTheCounterOut) {
    auto store = boot();
    store->updateUserName("Player 1", "=Ann \"A\"");
    recordWord(*store, "cat", 1000, "crossword");
    recordWord(*store, "+dog", 2000, "solution");
    store->setAllTimeWordCompletedForCurrentUser(2);

    const std::string csv = store->toCSV(store->getCurrentUserStringId(), 0);
    EXPECT_EQ(csv.back(), '\n');
    const auto rows = lines(csv);
    // The header and two words, with no row for the counter set above. The newer word comes first:
    // "+dog" at 2000, then "cat" at 1000.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], std::string(kBom) + "User,Date,Word,Details");
    // The leading apostrophe keeps a spreadsheet from evaluating the name as a formula, and each
    // inner quote is doubled as CSV requires.
    EXPECT_THAT(rows[1], HasSubstr("\"'=Ann \"\"A\"\"\",\""));
    EXPECT_THAT(rows[1], HasSubstr(",\"'+dog\","));
    EXPECT_THAT(rows[2], HasSubstr(",\"cat\","));
    // The word was recorded with the details "crossword", yet its last column is expected to be
    // empty, so the row ends at the comma.
    EXPECT_EQ(rows[2].back(), ',');
    EXPECT_THAT(store->toCSV("", 0), Not(HasSubstr("AllTimeWordCompleted")));
}

TEST_F(ProfilesReportsExportTest, CsvKeepsResultsFromTheStartDateOnAndOfTheChosenUser) {
    auto store = boot();
    recordWord(*store, "old", 100);
    recordWord(*store, "new", 5000);
    store->addUserAndIsCurrentUser("Bea", true);
    recordWord(*store, "bee", 6000);

    // Bea is current by now. "new" at 5000 passes the limit of 1000 but belongs to Player 1, so
    // only the user filter can keep it out.
    const std::string mine = store->toCSV(store->getCurrentUserStringId(), 1000);
    EXPECT_THAT(mine, HasSubstr("\"bee\""));
    EXPECT_THAT(mine, Not(HasSubstr("\"new\"")));

    const std::string everyone = store->toCSV("", 1000);
    EXPECT_THAT(everyone, HasSubstr("\"Player 1\""));
    EXPECT_THAT(everyone, HasSubstr("\"new\""));
    EXPECT_THAT(everyone, Not(HasSubstr("\"old\"")));
    // Between exports the store holds the current user's results only, so a save writes no one else's.
    ASSERT_EQ(store->getActivitiesMap().size(), 1u);
    EXPECT_EQ(store->getActivitiesMap().begin()->first, store->getCurrentUserStringId());
}

TEST_F(ProfilesReportsExportTest, HtmlIsAWholeDocumentWithEveryTextEscaped) {
    auto store = boot();
    store->updateUserName("Player 1", "<script>alert('x')</script> & \"co\"");
    recordWord(*store, "<b>cat</b>", 1000);

    const std::string page = ProfilesReports::htmlDocument(store->getHTMLReportAndSinceDate(true, 0));
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The 14 further down is the length of the two closing tags.
    EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang=\"en\">", 0), 0u);
    EXPECT_THAT(page, HasSubstr("<title>Tamsel Crosswords Report</title>"));
    EXPECT_THAT(page, HasSubstr("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; &quot;co&quot;"));
    EXPECT_THAT(page, HasSubstr("&lt;b&gt;cat&lt;/b&gt;"));
    EXPECT_THAT(page, Not(HasSubstr("<script")));
    EXPECT_THAT(page, HasSubstr("All Time Reports"));
    EXPECT_EQ(page.substr(page.size() - 14), "</body></html>");

    // The only word is dated 1000, so a start of 9999 leaves nothing to list and the placeholder
    // text must appear.
    EXPECT_THAT(store->getHTMLReportAndSinceDate(true, 9999), HasSubstr("<b>No report available.</b>"));
}

TEST_F(ProfilesReportsExportTest, HtmlHeadingFillsTheNameAndTheDateOnceEach) {
    auto store = boot();
    // The user name contains a format placeholder. It must come out as plain text and must not
    // take up the date meant for the heading.
    store->updateUserName("Player 1", "Ann %s");
    ScopedTimeZone zone("UTC0");
    const long since = localTime(2026, 3, 7, 0, 0, 0);
    EXPECT_THAT(store->getHTMLReportAndSinceDate(true, since), HasSubstr("<b>Report for Ann %s since 03/07/2026</b>"));
    EXPECT_THAT(store->getHTMLReportAndSinceDate(false, since), HasSubstr("<b>Reports for all users since 03/07/2026</b>"));
}

TEST_F(ProfilesReportsExportTest, TitlesAndFileNamesKeepAPortableAlphabet) {
    auto store = boot();
    EXPECT_EQ(ProfilesReports::exportFileName(store->getReportTitleAndSinceDate(false, 0)), "All_Students");
    store->updateUserName("Player 1", "A/b?c*d");
    ScopedTimeZone zone("UTC0");
    EXPECT_EQ(store->getReportTitleAndSinceDate(true, localTime(2026, 3, 7, 12, 0, 0)), "A_b_c_d-03-07-26");

    // Accented letters lose their marks and "œ" becomes two letters; other characters outside the
    // alphabet give one underscore each, not one per byte, so two kana, a space and an emoji make
    // four. Leading dots go, an empty remainder becomes "report", and 200 characters are cut to
    // 80.
    const std::pair<std::string, std::string> names[] = {
        {"Zoë & Léa", "Zoe___Lea"},
        {"Élodie-03-07-26", "Elodie-03-07-26"},
        {"Tous les élèves", "Tous_les_eleves"},
        {"Chloé Bœuf", "Chloe_Boeuf"},
        {"Noe\xCC\x88l", "Noel"},  // the mark written apart
        {"あや 😀", "____"},
        {"..hidden", "hidden"},
        {"...", "report"},
        {"", "report"},
        {"%s %n", "_s__n"},
        {std::string(200, 'x'), std::string(80, 'x')},
        {"Tab\tNew\nline", "Tab_New_line"},
    };
    for (const auto& [title, file] : names) EXPECT_EQ(ProfilesReports::exportFileName(title), file) << title;
}

TEST_F(ProfilesReportsExportTest, PeriodsStartAtLocalMidnightAcrossDaylightSavingChanges) {
    // Daylight saving starts on the second Sunday of March, which is 8 March in 2026, so the week
    // and month periods below cross the change.
    ScopedTimeZone zone("EST5EDT,M3.2.0,M11.1.0");
    using P = ProfilesReports::Period;
    const long afternoon = localTime(2026, 3, 10, 14, 30, 45);  // two days after clocks went forward
    EXPECT_EQ(ProfilesReports::sinceDateForPeriod(P::Today, afternoon), afternoon - (14 * 3600 + 30 * 60 + 45));
    EXPECT_EQ(ProfilesReports::sinceDateForPeriod(P::LastWeek, afternoon), localTime(2026, 3, 3, 0, 0, 0));
    // The month is 31 calendar days: 10 March back to 7 February. Subtracting a fixed number of
    // seconds would miss midnight by the hour lost on 8 March.
    EXPECT_EQ(ProfilesReports::sinceDateForPeriod(P::LastMonth, afternoon), localTime(2026, 2, 7, 0, 0, 0));
    EXPECT_EQ(ProfilesReports::sinceDateForPeriod(P::AllTime, afternoon), 0);
    // On the day the clocks go forward, midnight is 13 hours before 14:00, not 14.
    const long springDay = localTime(2026, 3, 8, 14, 0, 0);
    EXPECT_EQ(ProfilesReports::sinceDateForPeriod(P::Today, springDay), springDay - 13 * 3600);
}

}  // namespace
