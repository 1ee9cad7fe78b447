// ProfileExportAll: the periods, the files of an export and the toast that
// says where the reports went.
#include "profiles/ProfileExportAll.h"

#include <cerrno>
#include <cstring>

#include "app/AppMapper.h"
#include "engine/Create.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "model/VoModel.h"
#include "platform/QoAppHelper.h"
#include "platform/QoDevice.h"
#include "platform/QoHelp.h"
#include "platform/QoSharedFiles.h"
#include "platform/QoStr.h"
#include "platform/QoSystemContext.h"
#include "toolkit/QoMessageToast.h"

namespace {

// Lets the user pick a period and exports its reports as one archive. A click becomes a start
// date, which is stored and used for the HTML, the title and the CSV alike. Both files are written
// to a shared folder, handed to the host for zipping and mailing, and then removed again. Each way
// through the export ends in a toast that names the outcome and the place.
std::string fill(const char* format, const std::string& value) {
    return QoStr::replace(AppMapper::localized(format), "%s", value);
}

// Indexed by row number, so the order must match the row constants. The empty texts belong to the
// header and the footer.
const char* const kRowTexts[ProfileExportAll::kRows] = {
    "", "Today Reports", "Last Week Reports", "Last Month Reports", "All Time Reports", "",
};

// A path without a slash comes back whole, because substr then runs to the end.
std::string folderOf(const std::string& path) { return path.substr(0, path.find_last_of('/')); }

}  // namespace

ProfileExportAll* ProfileExportAll::createView(const eng::Size& size, bool asSubView, QO_Scroll_View_Type type,
                                               const std::string& title, bool lock, bool currentUserOnly) {
    auto* view = new ProfileExportAll();
    // Set before the initialisation, so that anything built during it already sees the right
    // scope.
    view->_currentUserOnly = currentUserOnly;
    return eng::finishCreate(view, view->initAsSubViewAndType(size, asSubView, type, title, lock));
}

void ProfileExportAll::rebuildScrollView() {
    QoScrollNode::rebuildScrollView();
    buildRows([this](QoCellLayout* cell, unsigned row) {
        const QO_CellLayout_Type kind = row == kTopRow ? QO_Cell_Header : row == kFooterRow ? QO_Cell_Footer : QO_Cell_Action;
        // Only the period rows report clicks to this view; header and footer get no delegate here.
        if (kind == QO_Cell_Action) cell->setDelegate(this);
        // Empty texts skip the lookup, so no empty key is sent to the localisation.
        cell->updateCell(row, kRowTexts[row][0] ? AppMapper::localized(kRowTexts[row]) : "", kind);
    });
}

long ProfileExportAll::sinceForRow(unsigned row, long now) {
    switch (row) {
        case kTodayRow: return ProfilesReports::sinceDateForPeriod(ProfilesReports::Period::Today, now);
        case kWeekRow: return ProfilesReports::sinceDateForPeriod(ProfilesReports::Period::LastWeek, now);
        case kMonthRow: return ProfilesReports::sinceDateForPeriod(ProfilesReports::Period::LastMonth, now);
        // Date 0 is the start of the epoch and so sets no lower limit, as the all-time row needs.
        default: return 0;
    }
}

void ProfileExportAll::tagDidClick(QoCellLayout*, unsigned row) {
    // Relies on the period rows being numbered without gaps from kTodayRow to kAllTimeRow.
    if (row < kTodayRow || row > kAllTimeRow) return;
    exportPeriod(sinceForRow(row, QoHelp::timeSinceZero()));
}

ProfileExportAll::Outcome ProfileExportAll::exportPeriod(long since) {
    // Must be stored before exportReportsViaActivity runs, which takes the period for the title
    // and the CSV from this field and not from an argument.
    _sinceDate = since;
    ProfilesReports* store = VoModel::shared()->getProfiles();
    const std::string html = store ? store->getHTMLReportAndSinceDate(_currentUserOnly, since) : std::string();
    return exportReportsViaActivity(html);
}

std::string ProfileExportAll::getCSVDirectory() { return QoHelp::addSlashToPath(QoDevice::shared()->getSharableRoot()) + "csv"; }

std::string ProfileExportAll::getCSVPath(const std::string& title) { return getCSVDirectory() + "/" + title + ".csv"; }

void ProfileExportAll::cleanCSVReportsDirectory() {
    // The folder is created first, so that the clean-up and the later writes find it.
    QoSystemContext::shared()->createSubFolders(QoDevice::shared()->getSharableRoot(), "csv", false);
    QoSharedFiles::removeAllWrittenIn(getCSVDirectory());
}

bool ProfileExportAll::writeShared(const std::string& path, const std::string& text) {
    // Cleared so that the log can't blame an error left over from an earlier call. If it is still
    // 0 after a failure, a general text is logged instead.
    errno = 0;
    if (eng::FileUtils::getInstance().writeStringToFile(text, path)) return true;
    eng::log("QOERROR::ProfileExportAll::exportReportsViaActivity %s not written: %s", path.c_str(),
             errno ? std::strerror(errno) : "the write failed");
    return false;
}

ProfileExportAll::Outcome ProfileExportAll::tell(Outcome outcome, const std::string& where) {
    // Picks the toast's heading; the switch below picks the message for the same outcome.
    const bool ok = outcome == Outcome::Emailed || outcome == Outcome::InFolder;
    std::string message;
    switch (outcome) {
        case Outcome::Emailed: message = fill("An e-mail draft holds the reports: %s", where); break;
        case Outcome::InFolder: message = fill("No e-mail program was found. The reports are in %s", where); break;
        case Outcome::NotWritten: message = fill("The report files could not be written in %s", where); break;
        case Outcome::NotZipped: message = fill("The archive could not be made in %s", where); break;
    }
    QoMessageToast::showInRunningScene(AppMapper::localized(ok ? "Reports exported" : "Reports not exported"), message);
    return outcome;
}

ProfileExportAll::Outcome ProfileExportAll::exportReportsViaActivity(const std::string& html) {
    ProfilesReports* store = VoModel::shared()->getProfiles();
    // One title names the CSV, the HTML and the archive. It is built from _sinceDate, so it fits
    // the period of the exported data.
    const std::string title =
        ProfilesReports::exportFileName(store ? store->getReportTitleAndSinceDate(_currentUserOnly, _sinceDate) : "");
    // Leftovers of earlier exports go before the new paths are built and written, since a repeated
    // export of the same period may use the same names.
    cleanCSVReportsDirectory();
    QoAppHelper::prepareExportPath();
    const std::string csvPath = getCSVPath(title);
    // Title "T" gives "csv/T.csv" and "csv/T.html" in the sharable root, while "T.zip" goes to the
    // separate export path.
    const std::string htmlPath = QoStr::replace(csvPath, ".csv", ".html");
    const std::string zipPath = QoAppHelper::getExportPath() + "/" + title + ".zip";
    const std::string userId = _currentUserOnly && store ? store->getCurrentUserStringId() : "";
    const std::string csv = store ? store->toCSV(userId, _sinceDate) : std::string();
    const bool csvWritten = writeShared(csvPath, csv);
    // If the CSV fails, the HTML isn't tried. If only the HTML fails, the finished CSV is removed,
    // so that no half export stays behind.
    if (!csvWritten || !writeShared(htmlPath, ProfilesReports::htmlDocument(html))) {
        if (csvWritten) eng::FileUtils::getInstance().removeFile(csvPath);
        return tell(Outcome::NotWritten, getCSVDirectory());
    }
    // Noted before the host writes the archive, so that whatever this export leaves behind can go next time.
    QoSharedFiles::recordWritten({csvPath, htmlPath, zipPath});

    const std::string subject = AppMapper::localized("Tamsel Crosswords Reports") + " - " + title;
    const std::string body = AppMapper::localized(
        "Please find below Tamsel Crosswords Reports. You can also find attached a CSV file that can be opened in any "
        "spreadsheet application.");
    QoSystemContext* host = QoSystemContext::shared();
    // Asked before the hand-over; the answer doesn't change the call below, it only decides which
    // success message is shown at the end.
    const bool emailed = host->canSendEmail();
    // Both paths travel in a single string, joined by "<||>", so the host has to split it at that
    // mark.
    host->zipFilePathsAndExport(csvPath + "<||>" + htmlPath, zipPath, AppMapper::getZipExportMime(), "", subject, body);
    // The archive holds them now; loose copies would only pile up.
    QoSharedFiles::removeWritten({csvPath, htmlPath});
    // The call's result isn't used here; whether the archive exists on disk decides between
    // success and failure.
    if (!eng::FileUtils::getInstance().isFileExist(zipPath)) {
        QoSharedFiles::removeWritten({zipPath});
        eng::log("QOERROR::ProfileExportAll::exportReportsViaActivity the host made no archive at %s", zipPath.c_str());
        return tell(Outcome::NotZipped, folderOf(zipPath));
    }
    eng::log("ProfileExportAll: reports exported to %s", zipPath.c_str());
    // The place in the message depends on the outcome: the archive's file name for a mail draft,
    // its folder when the user has to fetch it.
    return tell(emailed ? Outcome::Emailed : Outcome::InFolder, emailed ? title + ".zip" : folderOf(zipPath));
}
