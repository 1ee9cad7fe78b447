// ProfileExportAll: the four report periods; choosing one writes the period's
// results (the current user's or everyone's) as a CSV and an HTML file and has
// the host zip them and offer the archive by e-mail, or open its folder. What
// happened is told in a toast. Invariant: a file that was not written never
// reaches the host, the shared folders lose only files this program wrote, an
// export never replaces a file it did not write, and a shared folder that is a
// link stops the export before anything is written or removed.
#pragma once

#include <cstdint>
#include <string>

#include "profiles/ProfilesReports.h"
#include "toolkit/QoCellLayout.h"
#include "toolkit/QoScrollNode.h"

class ProfileExportAll : public QoScrollNode, public QoCellProtocol {
public:
    enum Row : unsigned { kTopRow = 0, kTodayRow = 1, kWeekRow = 2, kMonthRow = 3, kAllTimeRow = 4, kFooterRow = 5 };
    static constexpr unsigned kRows = 6;
    /// What an export came to: Offered (the archive is written; the host's offer is told later, as one
    /// of the four after it), or a failure told at once.
    enum class Outcome {
        Offered, Emailed, NoEmailProgram, EmailFailed, Downloaded, NotOffered, FolderRefused, NotWritten, NotZipped
    };

    static ProfileExportAll* createView(const eng::Size& size, bool asSubView, QO_Scroll_View_Type type,
                                        const std::string& title, bool lock, bool currentUserOnly);
    void onQoEnter() override {}
    void rebuildIndex() override { _rowCount = kRows; }
    void rebuildScrollView() override;
    bool isFooterAtIndex(unsigned row) override { return row == kFooterRow; }
    bool isHeaderAtIndex(unsigned row) override { return row == kTopRow; }
    /// A period row: its reports are exported.
    void tagDidClick(QoCellLayout* cell, unsigned row) override;
    /// Exports the period starting at since (0: all time); the parent is told the outcome in a toast.
    Outcome exportPeriod(std::int64_t since);
    /// Writes the CSV and html (the inside of the HTML page), zips them through the host and tells the parent:
    /// at once when it failed, else once the host says how the archive was offered.
    Outcome exportReportsViaActivity(const std::string& html);

    /// The shared CSV folder (the sharable root's "csv").
    static std::string getCSVDirectory();
    /// Makes the CSV folder exist and removes the files this program wrote in it; false (nothing removed)
    /// when the host refused the folder.
    static bool cleanCSVReportsDirectory();
    /// folder/stem+extension, or the first of "stem (2)", "stem (3)"… not taken by anything there.
    static std::string freePath(const std::string& folder, const std::string& stem, const std::string& extension);
    /// An export waits for the host to say how its archive was offered.
    static bool isOfferPending();
    /// The row's period, counted back from now.
    static std::int64_t sinceForRow(unsigned row, std::int64_t now);

    bool isCurrentUserOnly() const { return _currentUserOnly; }
    std::int64_t getSinceDate() const { return _sinceDate; }

protected:
    ProfileExportAll() = default;

private:
    /// Writes text to path; false (logged with the reason) when not written.
    static bool writeShared(const std::string& path, const std::string& text);
    /// Shows the outcome's toast; archive is the archive's path, or the folder a failure concerns.
    static Outcome tell(Outcome outcome, const std::string& archive);

    std::int64_t _sinceDate = 0;
    bool _currentUserOnly = false;
};
