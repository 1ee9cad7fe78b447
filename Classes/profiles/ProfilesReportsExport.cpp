// The report builders of ProfilesReports. What leaves the device is made safe
// for its reader: CSV fields are quoted with their quotes doubled and formula
// starts defused, HTML texts are escaped, file names keep a portable alphabet
// (accented letters spelled without their marks, so a French name stays readable).
#include <ctime>

#include "platform/LocaleHelper.h"
#include "platform/QoAsciiFold.h"
#include "platform/QoHelp.h"
#include "platform/QoStr.h"
#include "platform/QoSystem.h"
#include "profiles/ProfilesReports.h"
#include "profiles/ReportText.h"

namespace {

// Turns the results in memory into a CSV text and an HTML report, and works out the start date,
// title and file name that go with them. Both builders run inside withAllUsersLoaded, which widens
// the store's shared activities map to all users when needed, and both pick their rows through
// reportResults. A since of 0 stands for all time: it leaves the date out of the title and selects
// the all-time heading. htmlDocument comes last and wraps what getHTMLReportAndSinceDate returned.
const size_t kMaxFileNameBytes = 80;

using ReportText::fill;
using ReportText::html;
using ReportText::tr;

std::string csvField(const std::string& text) { return ReportText::csvField(text) + ","; }

// Local midnight daysBack calendar days before now's date: mktime settles
// daylight-saving changes, so a day is not taken to be 86400 s.
std::int64_t localMidnight(std::int64_t now, int daysBack) {
    const time_t t = static_cast<time_t>(now);
    std::tm local{};
    localtime_r(&t, &local);
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    // The day may drop to zero or below, and mktime carries it into the month before: 3 March less
    // 7 days is day -4, which becomes 24 February in a common year.
    local.tm_mday -= daysBack;
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

}  // namespace

std::int64_t ProfilesReports::sinceDateForPeriod(Period period, std::int64_t now) {
    switch (period) {
        case Period::Today: return localMidnight(now, 0);
        // Today's date less 7, so the period covers seven whole days plus the part of today that
        // has passed.
        case Period::LastWeek: return localMidnight(now, 7);
        case Period::LastMonth: return localMidnight(now, 31);
        case Period::AllTime: break;
    }
    return 0;
}

std::string ProfilesReports::getReportTitleAndSinceDate(bool currentUserOnly, std::int64_t since) const {
    const std::string who = currentUserOnly ? getCurrentUser() : tr("All Students");
    std::string title = since == 0 ? who : who + "-" + QoHelp::shortDateWithTimeStamp(since);
    // The platform's separator may repeat "/" or be empty. An empty one is skipped, as there is
    // nothing to search for.
    for (const std::string& unsafe : {std::string("/"), QoSystem::folderSeparator(), std::string("?"), std::string("*")})
        if (!unsafe.empty()) title = QoStr::replace(title, unsafe, "_");
    return title;
}

std::string ProfilesReports::exportFileName(const std::string& title) {
    std::string name;
    // Goes letter by letter, not byte by byte, so a letter of several bytes that folding left over
    // becomes a single "_".
    for (const std::string& letter : QoStr::lettersOfWord(QoAsciiFold::fold(title))) {
        const char c = letter.size() == 1 ? letter.front() : '_';
        const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '.' || c == '_' || c == '-';
        name += kept ? c : '_';
    }
    // A name made of dots alone gives npos here, which erases it all and leads to "report" below.
    name.erase(0, name.find_first_not_of('.'));
    // By now the name is plain ASCII, so cutting at a byte cannot split a letter.
    if (name.size() > kMaxFileNameBytes) name.resize(kMaxFileNameBytes);
    return name.empty() ? "report" : name;
}

std::vector<const ActivityResult*> ProfilesReports::reportResults(const std::string& userId, std::int64_t since) const {
    std::vector<const ActivityResult*> selected;
    for (const auto& [id, lists] : getActivitiesMap()) {
        if (!userId.empty() && !QoHelp::stringEquals(id, userId)) continue;
        for (const auto& list : lists) {
            if (list->getName() == kWordCounterActivity) continue;
            // The pointers belong to the store's lists and hold only until the activities map is
            // next replaced.
            for (const auto& result : list->getResults())
                if (result->getDate() >= since) selected.push_back(result.get());
        }
    }
    return selected;
}

std::string ProfilesReports::withAllUsersLoaded(bool allUsers, const std::function<std::string()>& build) {
    if (!allUsers) return build();
    // The order matters: build must finish its text while all users are loaded, because the reload
    // frees results it points to. The reload is also needed because saving writes the whole map
    // into the current user's file.
    loadActivitiesForAllUsers();
    const std::string report = build();
    loadActivitiesForCurrentUser();
    return report;
}

std::string ProfilesReports::toCSV(const std::string& userId, std::int64_t since) {
    // A given userId is looked up in what is already loaded; no other user's file is read for it.
    return withAllUsersLoaded(userId.empty(), [&] {
        // The byte-order mark makes spreadsheets read the file as UTF-8.
        std::string csv = "\xEF\xBB\xBFUser,Date,Word,Details\n";
        for (const ActivityResult* result : reportResults(userId, since)) {
            csv += csvField(getUserName(result->getParent()->getUserId()));
            csv += csvField(QoHelp::dateFromTimeStamp(result->getDate()));
            csv += csvField(result->getName());
            csv += csvField(result->getOverview(false)) + "\n";
        }
        return csv;
    });
}

std::string ProfilesReports::getHTMLReportAndSinceDate(bool currentUserOnly, std::int64_t since) {
    return withAllUsersLoaded(!currentUserOnly, [&] {
        const std::string title = fill(tr("%s Report"), {LocaleHelper::getAppTitle()});
        std::string text = "\n<head><meta http-equiv=\"content-type\" content=\"text/html;charset=UTF-8\"><title>" +
                           html(title) + "</title><style> body { font-family:Helvetica,serif} </style></head>\n<body>";
        text += "\n<b>" + html(title) + "<br/></b>";
        text += QoHelp::dateFromTimeStamp(QoHelp::timeSinceZero()) + "\n<br/><br/>";
        std::string heading;
        if (since == 0)
            heading = tr("All Time Reports");
        else if (currentUserOnly)
            heading = fill(tr("Report for %s since %s"), {getCurrentUser(), QoHelp::dateFromTimeStamp(since)});
        else
            heading = fill(tr("Reports for all users since %s"), {QoHelp::dateFromTimeStamp(since)});
        text += "\n<b>" + html(heading) + "</b><br/><br/>";
        // An empty id selects everyone, matching the all-users load requested above.
        const auto results = reportResults(currentUserOnly ? getCurrentUserStringId() : std::string(), since);
        for (const ActivityResult* result : results) {
            text += "\n" + html(tr("User")) + ", <b>" + html(getUserName(result->getParent()->getUserId())) + "</b><br />";
            text += "\n" + html(tr("Word")) + ", <b>" + html(result->getName()) + "</b><br />";
            text += "\n" + html(result->getOverview(true)) + "<br />";
            text += "\n" + html(tr("Date")) + ", <b>" + QoHelp::dateFromTimeStamp(result->getDate()) + "</b><br />";
            text += "<br />\n\n";
        }
        if (results.empty()) text += "\n<br /><b>" + html(tr("No report available.")) + "</b><br />";
        return text + "\n</body>";
    });
}

std::string ProfilesReports::htmlDocument(const std::string& report) {
    return "<!DOCTYPE html>\n<html lang=\"" + html(LocaleHelper::getDeviceLocaleForVersion()) + "\">" + report + "</html>";
}
