// ProfilesReports: the game's profiles store, adding the save entry point, the
// all-time word counter and the report builders (CSV, HTML, titles, periods) to
// QoProfilesReports. Same dependencies and invariants as its base; the game
// makes exactly one, owned by the model. Reports never carry the counter.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "profiles/QoProfilesReports.h"

class ProfilesReports : public QoProfilesReports {
public:
    /// The activity that holds the all-time word counter.
    static constexpr const char* kWordCounterActivity = "AllTimeWordCompleted";

    /// An autoreleased, empty store telling delegate (not owned) of user changes.
    static ProfilesReports* create(QoProfilesReportsDelegate* delegate);
    /// Has the current user's results written (see saveCurrentUserActivitiesToDisk).
    void saveToDisk();
    /// The current user's count of completed words; 0 when never set.
    int getAllTimeWordCompletedForCurrentUser();
    /// Stores the count and saves the current user's report file.
    void setAllTimeWordCompletedForCurrentUser(int count);
    /// Records one completed word: result (unless null) joins "SpellingWords" and the counter
    /// grows by one, both in a single write of the report file, so a stop between them cannot
    /// leave the counter ahead of the results.
    void recordCompletedWord(ActivityResult* result);

    // ---- reports (ProfilesReportsExport.cpp) ------------------------------------
    enum class Period { Today, LastWeek, LastMonth, AllTime };
    /// The start of period counted back from now in calendar days from local midnight; 0 for all time.
    static std::int64_t sinceDateForPeriod(Period period, std::int64_t now);
    /// "who-MM-DD-Y" (just who when since is 0), who the current user or "All Students";
    /// "/", the folder separator, "?" and "*" replaced by "_".
    std::string getReportTitleAndSinceDate(bool currentUserOnly, std::int64_t since) const;
    /// title as a file name: blanks and every character outside A-Z a-z 0-9 . _ - as "_",
    /// no leading dot, at most 80 characters, "report" when nothing is left.
    static std::string exportFileName(const std::string& title);
    /// The CSV file (byte-order mark, header line, one line a result not older than since) of the user
    /// with id text userId, or of every user when userId is empty (then only the current user's results
    /// stay loaded afterwards).
    std::string toCSV(const std::string& userId, std::int64_t since);
    /// The inside of the HTML report (head and body) for the current user or for everyone.
    std::string getHTMLReportAndSinceDate(bool currentUserOnly, std::int64_t since);
    /// The whole HTML file around what getHTMLReportAndSinceDate made.
    static std::string htmlDocument(const std::string& report);

    // ---- word-by-word reports (ProfilesReportsFacts.cpp) ------------------------
    /// One file an export adds beside the CSV and the HTML: what its name adds to the title, and its text.
    struct ExportFile {
        std::string nameEnd;
        std::string extension;
        std::string text;
    };
    /// Each finished word not older than since of userId (everyone when empty), one fact a column:
    /// user, ISO date, time, word, level, wrong tries, input, seconds, solution viewed, crossword.
    /// Every line has the header's ten fields; a word finished before facts were kept leaves its
    /// four fact fields empty. Quoted as toCSV quotes.
    std::string wordFactsCSV(const std::string& userId, long since);
    /// A whole HTML page: the totals of each day and user, then the words as in wordFactsCSV.
    std::string wordFactsHTML(const std::string& userId, long since);
    /// The files the export adds: "-words.csv" and "-words.html".
    std::vector<ExportFile> exportExtraFiles(const std::string& userId, long since);

private:
    ProfilesReports() = default;
    /// Sets the counter in memory, creating its result when missing.
    void storeWordCount(int count);
    /// The results selected for a report, in id, list and newest-first order, counters left out.
    std::vector<const ActivityResult*> reportResults(const std::string& userId, std::int64_t since) const;
    /// Loads every user's results for an all-users report, runs build, then reloads the current user's.
    std::string withAllUsersLoaded(bool allUsers, const std::function<std::string()>& build);
};
