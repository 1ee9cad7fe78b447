// The word-by-word reports of ProfilesReports: each finished word with its
// facts, as a CSV of one fact a column and as an HTML page of tables with the
// totals of each day. Made beside the older CSV and HTML, which keep their form.
#include <ctime>
#include <map>
#include <tuple>

#include "platform/LocaleHelper.h"
#include "platform/QoHelp.h"
#include "platform/QoStr.h"
#include "profiles/ProfilesReports.h"
#include "profiles/ReportText.h"

using ReportText::html;
using ReportText::tr;

namespace {

// Builds the word-by-word reports from the results that reportResults selects, inside
// withAllUsersLoaded so that an empty userId covers everyone. rowOf turns a result into ten text
// fields, and both formats use it, so the CSV and the HTML table show the same values under
// kColumns. The HTML builder also adds up totals by day and user in the same pass. localTime
// supplies the dates, whose year-month-day form sorts as text in time order, which the order of
// the totals relies on.
std::string localTime(long t, const char* format) {
    const time_t at = static_cast<time_t>(t);
    std::tm local{};
    localtime_r(&at, &local);
    char text[32];
    return std::strftime(text, sizeof text, format, &local) ? text : "";
}

std::string yesNo(bool yes) { return tr(yes ? "yes" : "no"); }

// Hours are not split off: 3700 seconds are shown as 61 minutes and 40 seconds.
std::string duration(int seconds) { return std::to_string(seconds / 60) + ":" + QoHelp::addZeroIfOneDigit(seconds % 60); }

// One word's row: the same fields, in the same order, for the CSV and the HTML table.
std::vector<std::string> rowOf(const std::string& user, const ActivityResult& result) {
    const auto& facts = result.getWordFacts();
    // Tells a missing fact from a real zero: without facts the field is empty, while zero wrong
    // tries give "0". The callers still test facts themselves, since the argument is evaluated
    // before this runs and must not read an empty optional.
    const auto known = [&](int value) { return facts ? std::to_string(value) : std::string(); };
    return {user,
            localTime(result.getDate(), "%Y-%m-%d"),
            localTime(result.getDate(), "%H:%M"),
            result.getName(),
            known(facts ? facts->level : 0),
            known(facts ? facts->wrongTries : 0),
            facts ? tr(WordFacts::inputName(facts->input)) : std::string(),
            known(facts ? facts->seconds : 0),
            yesNo(QoHelp::stringContains(result.getDetails(), "solution")),
            yesNo(QoHelp::stringContains(result.getDetails(), "crossword"))};
}

// Must keep the order and number of rowOf's fields. The CSV prints these names as they stand and
// the HTML page translates them, so CSV column names are the same in all languages.
const char* const kColumns[] = {"User", "Date", "Time", "Word", "Level", "Wrong tries", "Input", "Seconds",
                                "Solution viewed", "Crossword"};

std::string tableRow(const std::vector<std::string>& cells, const char* tag) {
    std::string row = "<tr>";
    for (const std::string& cell : cells) row += std::string("<") + tag + ">" + html(cell) + "</" + tag + ">";
    return row + "</tr>\n";
}

// described counts the words that carry facts. It is what separates a day with no known time from
// one whose known time is zero.
struct DayTotal {
    int words = 0, described = 0, wrongTries = 0, seconds = 0;
};

}  // namespace

std::string ProfilesReports::wordFactsCSV(const std::string& userId, long since) {
    return withAllUsersLoaded(userId.empty(), [&] {
        std::string csv = "\xEF\xBB\xBF";  // spreadsheets then read UTF-8
        std::string header;
        for (const char* column : kColumns) header += (header.empty() ? "" : ",") + std::string(column);
        csv += header + "\n";
        for (const ActivityResult* result : reportResults(userId, since)) {
            std::string line;
            // The comma depends on line being non-empty, so the first field must come back from
            // csvField as at least its quotes.
            for (const std::string& field : rowOf(getUserName(result->getParent()->getUserId()), *result))
                line += (line.empty() ? "" : ",") + ReportText::csvField(field);
            csv += line + "\n";
        }
        return csv;
    });
}

std::string ProfilesReports::wordFactsHTML(const std::string& userId, long since) {
    return withAllUsersLoaded(userId.empty(), [&] {
        const std::string title = ReportText::fill(tr("%s Report"), {LocaleHelper::getAppTitle()});
        std::string page = "<!DOCTYPE html>\n<html lang=\"" + html(LocaleHelper::getDeviceLocaleForVersion()) +
                           "\">\n<head><meta charset=\"UTF-8\"><title>" + html(title) +
                           "</title>\n<style>body{font-family:Helvetica,sans-serif;margin:1.5em}"
                           "table{border-collapse:collapse;margin-bottom:2em}"
                           "th,td{border:1px solid #8aa;padding:.3em .6em;text-align:left}td{white-space:nowrap}td:first-child{white-space:normal}"
                           "th{background:#e3eef4}</style></head>\n<body>\n";
        page += "<h1>" + html(title) + "</h1>\n<p>" +
                html(since == 0 ? tr("All Time Reports")
                                : ReportText::fill(tr("Words finished since %s"), {localTime(since, "%Y-%m-%d")})) +
                "</p>\n";
        const auto results = reportResults(userId, since);
        // Returns a complete page, closing tags included, so the tables below can count on at
        // least one result.
        if (results.empty()) return page + "<p><b>" + html(tr("No report available.")) + "</b></p>\n</body></html>\n";

        // Newest day first, then by user.
        std::map<std::tuple<std::string, std::string>, DayTotal, std::greater<>> days;
        // Collected during the pass that sums the totals, but placed after them on the page.
        std::string words;
        for (const ActivityResult* result : results) {
            const std::string user = getUserName(result->getParent()->getUserId());
            words += tableRow(rowOf(user, *result), "td");
            // The first word of a day and user creates an entry with all counts at zero.
            // std::greater orders both parts of the key downwards, so users within a day come in
            // descending order too.
            DayTotal& day = days[{localTime(result->getDate(), "%Y-%m-%d"), user}];
            ++day.words;
            if (const auto& facts = result->getWordFacts()) {
                ++day.described;
                day.wrongTries += facts->wrongTries;
                day.seconds += facts->seconds;
            }
        }
        page += "<h2>" + html(tr("Totals per day")) + "</h2>\n<table>\n" +
                tableRow({tr("Date"), tr("User"), tr("Words"), tr("Wrong tries"), tr("Time taken")}, "th");
        for (const auto& [key, day] : days) {
            // Words finished before their facts were kept count as words, not as time or tries.
            const bool any = day.described > 0;
            // With three words, two of them described at 10 and 25 seconds, the row shows 3 words
            // and the time for 35 seconds. With none described, tries and time stay blank instead
            // of showing 0.
            page += tableRow({std::get<0>(key), std::get<1>(key), std::to_string(day.words),
                              any ? std::to_string(day.wrongTries) : "", any ? duration(day.seconds) : ""},
                             "td");
        }
        page += "</table>\n<h2>" + html(tr("Words")) + "</h2>\n<table>\n";
        std::vector<std::string> header;
        for (const char* column : kColumns) header.push_back(tr(column));
        return page + tableRow(header, "th") + words + "</table>\n</body></html>\n";
    });
}

std::vector<ProfilesReports::ExportFile> ProfilesReports::exportExtraFiles(const std::string& userId, long since) {
    // Each builder does its own loading, so an empty userId has all users' files read twice.
    return {{"-words", ".csv", wordFactsCSV(userId, since)}, {"-words", ".html", wordFactsHTML(userId, since)}};
}
