// ProfileExportAll: the periods, the files of an export and the toast that
// says where the reports went and how they were offered.
#include "profiles/ProfileExportAll.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "app/AppMapper.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "model/VoModel.h"
#include "platform/QoAppHelper.h"
#include "platform/QoDevice.h"
#include "platform/QoHelp.h"
#include "platform/QoSharedFiles.h"
#include "platform/QoSystemContext.h"
#include "toolkit/QoMessageToast.h"

namespace {

// Turns a tap on a period row into one archive: the row gives a start date, the store gives the
// texts, the texts become files in the CSV folder, and the host zips and offers them. Both folders
// are checked before any report is written, and a failure on the way ends the run with a toast.
// Success comes in two stages: the export returns Offered, and the toast follows when the host
// reports back on the main thread. g_offersPending counts the exports between those stages.
const char* const kRowTexts[ProfileExportAll::kRows] = {
    "", "Today Reports", "Last Week Reports", "Last Month Reports", "All Time Reports", "",
};

// "/a/b.zip" gives "/a"; a path without a slash comes back whole.
std::string folderOf(const std::string& path) { return path.substr(0, path.find_last_of('/')); }

// The markers are filled in order, each once.
std::string fillIn(const std::string& format, const std::vector<std::string>& values) {
    std::string out = format;
    std::size_t from = 0;
    for (const std::string& value : values) {
        // The search resumes behind the inserted value, so a "%s" inside a file name is not taken
        // for the next marker: "%s is in %s" with "a%s" and "d" gives "a%s is in d".
        const std::size_t at = out.find("%s", from);
        if (at == std::string::npos) break;
        out.replace(at, 2, value);
        from = at + value.size();
    }
    return out;
}

// Exports whose offer the host has not told yet; main thread only.
int g_offersPending = 0;

}  // namespace

ProfileExportAll* ProfileExportAll::createView(const eng::Size& size, bool asSubView, QO_Scroll_View_Type type,
                                               const std::string& title, bool lock, bool currentUserOnly) {
    auto* view = new ProfileExportAll();
    view->_currentUserOnly = currentUserOnly;
    return eng::finishCreate(view, view->initAsSubViewAndType(size, asSubView, type, title, lock));
}

void ProfileExportAll::rebuildScrollView() {
    QoScrollNode::rebuildScrollView();
    buildRows([this](QoCellLayout* cell, unsigned row) {
        const QO_CellLayout_Type kind = row == kTopRow ? QO_Cell_Header : row == kFooterRow ? QO_Cell_Footer : QO_Cell_Action;
        // Only the period rows report clicks; tagDidClick checks the range again by row number.
        if (kind == QO_Cell_Action) cell->setDelegate(this);
        cell->updateCell(row, kRowTexts[row][0] ? AppMapper::localized(kRowTexts[row]) : "", kind);
    });
}

std::int64_t ProfileExportAll::sinceForRow(unsigned row, std::int64_t now) {
    switch (row) {
        case kTodayRow: return ProfilesReports::sinceDateForPeriod(ProfilesReports::Period::Today, now);
        case kWeekRow: return ProfilesReports::sinceDateForPeriod(ProfilesReports::Period::LastWeek, now);
        case kMonthRow: return ProfilesReports::sinceDateForPeriod(ProfilesReports::Period::LastMonth, now);
        // The all-time row, like a row outside the periods, gets 0, which sets no start date.
        default: return 0;
    }
}

void ProfileExportAll::tagDidClick(QoCellLayout*, unsigned row) {
    // Relies on the four period rows being numbered without a gap, from kTodayRow to kAllTimeRow.
    if (row < kTodayRow || row > kAllTimeRow) return;
    exportPeriod(sinceForRow(row, QoHelp::timeSinceZero()));
}

ProfileExportAll::Outcome ProfileExportAll::exportPeriod(std::int64_t since) {
    // Kept in the view because exportReportsViaActivity reads it for the title, the CSV and the
    // extra files. It has to be the same date the HTML is made with.
    _sinceDate = since;
    ProfilesReports* store = VoModel::shared()->getProfiles();
    const std::string html = store ? store->getHTMLReportAndSinceDate(_currentUserOnly, since) : std::string();
    return exportReportsViaActivity(html);
}

std::string ProfileExportAll::getCSVDirectory() { return QoHelp::addSlashToPath(QoDevice::shared()->getSharableRoot()) + "csv"; }

bool ProfileExportAll::cleanCSVReportsDirectory() {
    // The host must accept the folder before anything is removed; the early return leaves a
    // refused folder's contents alone.
    if (!QoSystemContext::shared()->createSubFolders(QoDevice::shared()->getSharableRoot(), "csv", false)) return false;
    QoSharedFiles::removeAllWrittenIn(getCSVDirectory());
    return true;
}

std::string ProfileExportAll::freePath(const std::string& folder, const std::string& stem, const std::string& extension) {
    std::string path = folder + "/" + stem + extension;
    std::error_code ec;
    // symlink_status looks at the link itself, so even a link pointing nowhere counts as taken and
    // is not written through. With "r.csv" and "r (2).csv" present, the result is "r (3).csv".
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(path, ec)); ++n)
        path = folder + "/" + stem + " (" + std::to_string(n) + ")" + extension;
    return path;
}

bool ProfileExportAll::writeShared(const std::string& path, const std::string& text) {
    // Cleared first so that an older error is not logged as the reason for this failure. If the
    // write sets none, the general text is used.
    errno = 0;
    if (eng::FileUtils::getInstance().writeStringToFile(text, path)) return true;
    eng::log("QOERROR::ProfileExportAll::exportReportsViaActivity %s not written: %s", path.c_str(),
             errno ? std::strerror(errno) : "the write failed");
    return false;
}

ProfileExportAll::Outcome ProfileExportAll::tell(Outcome outcome, const std::string& archive) {
    // "/x/r.zip" gives "r.zip". Without a slash, find_last_of returns npos, which plus one wraps
    // to 0 and keeps the whole string.
    const std::string name = archive.substr(archive.find_last_of('/') + 1);
    const std::string where = fillIn(AppMapper::localized("The archive %s is in %s, a folder that keeps only the latest export."),
                                     {name, folderOf(archive)});
    std::string message;
    switch (outcome) {
        case Outcome::Offered: return outcome;  // told once the host has offered the archive
        case Outcome::Emailed: message = AppMapper::localized("An e-mail draft holds the reports.") + " " + where; break;
        case Outcome::NoEmailProgram:
            message = AppMapper::localized("No e-mail program was found, so the folder was opened instead.") + " " + where;
            break;
        case Outcome::EmailFailed:
            message = AppMapper::localized("The e-mail program did not open a draft, so the folder was opened instead.") +
                      " " + where;
            break;
        case Outcome::Downloaded:
            // A page has no folder to show: the browser's downloads hold the archive.
            message = fillIn(AppMapper::localized("The reports were downloaded as %s."), {name});
            break;
        case Outcome::NotOffered:
            message = AppMapper::localized("Neither an e-mail draft nor the folder could be opened.") + " " + where;
            break;
        case Outcome::FolderRefused:
            message = fillIn(AppMapper::localized("The folder %s is not one this game made (it is a link or a file), so "
                                                  "nothing was written there."),
                             {archive});
            break;
        case Outcome::NotWritten: message = fillIn(AppMapper::localized("The report files could not be written in %s"), {archive}); break;
        case Outcome::NotZipped: message = fillIn(AppMapper::localized("The archive could not be made in %s"), {archive}); break;
    }
    // Decides only the toast's title. EmailFailed and NotOffered count as exported because the
    // archive exists by then, even though handing it over did not go as planned.
    const bool exported = outcome == Outcome::Emailed || outcome == Outcome::NoEmailProgram ||
                          outcome == Outcome::EmailFailed || outcome == Outcome::Downloaded ||
                          outcome == Outcome::NotOffered;
    QoMessageToast::showInRunningScene(AppMapper::localized(exported ? "Reports exported" : "Reports not exported"), message);
    return outcome;
}

bool ProfileExportAll::isOfferPending() { return g_offersPending > 0; }

ProfileExportAll::Outcome ProfileExportAll::exportReportsViaActivity(const std::string& html) {
    ProfilesReports* store = VoModel::shared()->getProfiles();
    const std::string title =
        ProfilesReports::exportFileName(store ? store->getReportTitleAndSinceDate(_currentUserOnly, _sinceDate) : "");
    // A shared folder that is a link (or a file) is no place of ours: nothing is written or removed there.
    if (!cleanCSVReportsDirectory()) return tell(Outcome::FolderRefused, getCSVDirectory());
    // Checked before the first report file is written, so a refused export folder leaves no loose
    // reports behind.
    if (!QoAppHelper::prepareExportPath()) return tell(Outcome::FolderRefused, QoAppHelper::getExportPath());
    const std::string userId = _currentUserOnly && store ? store->getCurrentUserStringId() : "";
    // The files of the archive, in its order. A file of the same name that this program did not write
    // stays: the new one takes the next free name.
    std::vector<std::pair<std::string, std::string>> reports = {
        {freePath(getCSVDirectory(), title, ".csv"), store ? store->toCSV(userId, _sinceDate) : std::string()},
        {freePath(getCSVDirectory(), title, ".html"), ProfilesReports::htmlDocument(html)},
    };
    // Names are picked before any file of this run exists, so freePath cannot see the others in
    // the list. The name ending and extension must keep the extra files apart from each other and
    // from the first two.
    if (store)
        for (auto& extra : store->exportExtraFiles(userId, _sinceDate))
            reports.emplace_back(freePath(getCSVDirectory(), title + extra.nameEnd, extra.extension), std::move(extra.text));
    std::vector<std::string> written;
    for (const auto& [path, text] : reports) {
        // One failed file gives up the whole export. Those already written are removed, so no
        // archive is made from part of the reports.
        if (!writeShared(path, text)) {
            QoSharedFiles::removeWritten(written);
            return tell(Outcome::NotWritten, getCSVDirectory());
        }
        written.push_back(path);
        QoSharedFiles::recordWritten({path});  // noted at once, so that whatever this export leaves can go next time
    }
    const std::string zipPath = freePath(QoAppHelper::getExportPath(), title, ".zip");

    const std::string subject = AppMapper::localized("Tamsel Crosswords Reports") + " - " + title;
    const std::string body = AppMapper::localized(
        "Please find below Tamsel Crosswords Reports. You can also find attached a CSV file that can be opened in any "
        "spreadsheet application.");
    QoSystemContext* host = QoSystemContext::shared();
    // Asked before the export and carried into the callback, where it separates EmailFailed from
    // NoEmailProgram.
    const bool mailer = host->canSendEmail();
    std::string files;
    // The host receives one string with "<||>" between paths and none at the ends, such as
    // "a.csv<||>a.html".
    for (const std::string& path : written) files += (files.empty() ? "" : "<||>") + path;
    // Raised before the host is called, since the answer may come from another thread at any time
    // after that. Each raise is matched by one decrease, in the callback or in the failure branch
    // below.
    ++g_offersPending;
    // The host tells how the offer went once its helper has ended, maybe on another thread: the toast waits for it.
    const auto offered = [zipPath, mailer](QoHostActivity::ExportOffer offer) {
        // The path and the flags are captured by value and the view is not captured at all, since
        // this method has usually returned, and the view may be closed, when the function runs.
        eng::Director::getInstance()->getScheduler()->performFunctionInMainThread([zipPath, mailer, offer] {
            --g_offersPending;
            using Offer = QoHostActivity::ExportOffer;
            // The offers not named here are those where the folder was opened instead; mailer then
            // tells whether an e-mail program had been there to try.
            tell(offer == Offer::EmailDraft     ? Outcome::Emailed
                 : offer == Offer::Downloaded   ? Outcome::Downloaded
                 : offer == Offer::Nothing      ? Outcome::NotOffered
                 : mailer                       ? Outcome::EmailFailed
                                                : Outcome::NoEmailProgram,
                 zipPath);
        });
    };
    const bool zipped = host->zipFilePathsAndExport(files, zipPath, AppMapper::getZipExportMime(), "", subject, body, offered);
    // The archive holds them now; loose copies would only pile up.
    QoSharedFiles::removeWritten(written);
    // The host's word is not enough: the archive must also be found on disk before the export
    // counts as made.
    if (!zipped || !eng::FileUtils::getInstance().isFileExist(zipPath)) {
        // A false result means the callback is not awaited, so the count is taken back here. After
        // a true result the callback lowers it, and lowering it here too would count the export
        // twice.
        if (!zipped) --g_offersPending;
        eng::log("QOERROR::ProfileExportAll::exportReportsViaActivity the host made no archive at %s", zipPath.c_str());
        return tell(Outcome::NotZipped, QoAppHelper::getExportPath());
    }
    // Recorded only once the archive is known to exist, which marks it as this program's own file.
    QoSharedFiles::recordWritten({zipPath});
    eng::log("ProfileExportAll: reports exported to %s", zipPath.c_str());
    return Outcome::Offered;
}
