// The export view over the real desktop activity (libzip, the argument
// vectors handed to a fake launcher): the archive holds both files, the draft
// carries it, a parent's own files stay (a new archive takes a new name), a
// linked shared folder stops everything, and an unwritten file never reaches
// the host; every outcome is told in a toast once the helpers have ended.
#include <zip.h>

#include <filesystem>
#include <fstream>

#include "DesktopActivity.h"
#include "DesktopSystem.h"
#include "platform/QoSystem.h"
#include "ProfilesPanelFixture.h"
#include "platform/QoDevice.h"
#include "platform/QoHelp.h"
#include "platform/QoAppHelper.h"
#include "platform/QoSystemContext.h"
#include "profiles/ProfileExportAll.h"
#include "profiles/ProfileScrollMenu.h"

namespace profiles_scene_test {
namespace {

namespace fs = std::filesystem;
using Argv = std::vector<std::string>;

// A tap on a period row writes the report files, zips them and offers the archive through the real
// desktop activity, which starts its helper programs through this fake launcher. The fake records
// the argument vectors and reports an exit status at once, so the tests can steer the outcome and
// read back what would have been run. The fixture puts the activity and the desktop system into
// shared places for one test and takes them out again afterwards. Tests then compare three things:
// the files in the share folder, the recorded launches and the toast.
class FakeLauncher : public DesktopLauncher {
public:
    // The exit handler runs inside the call, before launch returns, so code under test sees the
    // helper end at once. Only xdg-email gets the chosen status; other programs end with 0. The
    // vector must not be empty, as its first entry is read.
    bool launch(const Argv& argv, ExitHandler onExit) override {
        launched.push_back(argv);
        if (onExit) onExit(argv[0] == "xdg-email" ? emailStatus : 0);
        return true;
    }
    bool isAvailable(const std::string& program) const override { return program != "xdg-email" || hasEmail; }
    std::vector<Argv> launched;
    // This and emailStatus stand for two different failures: false means there is no mail program
    // to start, while a status other than 0 means that one ran and failed.
    bool hasEmail = true;
    int emailStatus = 0;
};

class ProfileExportAllTest : public ProfilesPanelFixture {
protected:
    // The base class prepares the user folder first, since the share folder is placed inside it.
    // The activity has to be in the context before a test exports, because it does the zipping and
    // the offering.
    void SetUp() override {
        ProfilesPanelFixture::SetUp();
        QoSystem::setHost(&_system);  // the desktop's folder separator
        _share = userFile("share");
        _activity = new DesktopActivity(_share, _launcher);
        QoSystemContext::shared()->setActivity(_activity);
        _activity->release();  // the context holds the lasting reference
        QoDevice::shared()->prepareVersion();
        showHome();
        ActivityResult* word = ActivityResult::create();
        word->setName("cat");
        // Dated now, the word falls into each period that can be picked, Today included, so those
        // exports have something to report.
        word->setDate(static_cast<int>(QoHelp::timeSinceZero()));
        VoModel::shared()->getProfiles()->getActivities("SpellingWords")->addActivityResult(word);
        VoModel::shared()->getProfiles()->saveToDisk();
    }
    // The activity was built on this fixture's launcher, and the host is a member too. Both end
    // with the fixture, so the shared context and QoSystem must let go of them before that.
    void TearDown() override {
        QoSystemContext::shared()->setActivity(nullptr);
        QoSystem::setHost(nullptr);
        ProfilesPanelFixture::TearDown();
    }
    /// Opens the export of the current user (or everyone) and taps the period row.
    void exportBy(unsigned menuRow, unsigned periodRow) {
        openPanel();
        tapRow(menuRow);
        // A failed ASSERT leaves only this helper and not the test that called it, so the caller
        // still runs its own checks afterwards.
        ASSERT_NE(onShow<ProfileExportAll>(), nullptr);
        tap(row(onShow<ProfileExportAll>(), periodRow));
        // The outcome is told only when the helper programs have ended, so the offer must no
        // longer be pending before a test looks for the toast. The extra half second lets frames
        // run for it.
        ASSERT_TRUE(advanceUntil([] { return !ProfileExportAll::isOfferPending(); }));
        advance(0.5f);
    }
    /// What the toast says of an archive in the export folder.
    std::string archiveIn(const std::string& name) const {
        return "The archive " + name + " is in " + _share + "/export, a folder that keeps only the latest export.";
    }
    // A file that cannot be opened reads as an empty string, so a comparison with "mine" fails for
    // a removed file as well as for a changed one.
    static std::string slurp(const std::string& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Lists the names in the order they have in the archive, so the expected lists depend on order
    // too. An archive that cannot be opened gives an empty list, which fails the comparison.
    static std::vector<std::string> entries(const std::string& archive) {
        std::vector<std::string> names;
        int error = 0;
        zip_t* z = zip_open(archive.c_str(), ZIP_RDONLY, &error);
        if (!z) return names;
        for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) names.push_back(zip_get_name(z, i, 0));
        zip_close(z);
        return names;
    }
    std::string _share;
    DesktopSystem _system;
    FakeLauncher _launcher;
    // SetUp gives up its own reference, so this pointer owns nothing.
    DesktopActivity* _activity = nullptr;
};

TEST_F(ProfileExportAllTest, TheArchiveHoldsTheReportsAndTheDraftCarriesItWhileAParentsFilesStay) {
    fs::create_directories(_share + "/export");
    fs::create_directories(_share + "/csv");
    std::ofstream(_share + "/export/holiday.zip") << "mine";
    std::ofstream(_share + "/csv/budget.csv") << "mine";
    exportBy(ProfileScrollMenu::kExportAllRow, ProfileExportAll::kAllTimeRow);

    // The draft's path is compared letter for letter, so links and dots in the expected path are
    // resolved first.
    const std::string archive = fs::weakly_canonical(_share + "/export/All_Students.zip").string();
    EXPECT_EQ(entries(archive), (std::vector<std::string>{"All_Students.csv", "All_Students.html",
                                                          "All_Students-words.csv", "All_Students-words.html"}));
    for (const char* loose : {"All_Students.csv", "All_Students.html", "All_Students-words.csv", "All_Students-words.html"})
        EXPECT_FALSE(fs::exists(_share + "/csv/" + loose)) << loose;  // zipped, then gone
    EXPECT_TRUE(fs::exists(_share + "/export/holiday.zip"));
    EXPECT_TRUE(fs::exists(_share + "/csv/budget.csv"));
    // One launch means that the draft was enough and the folder wasn't opened as well.
    ASSERT_EQ(_launcher.launched.size(), 1u);
    const Argv& draft = _launcher.launched[0];
    ASSERT_EQ(draft.size(), 7u);
    EXPECT_EQ(draft[0], "xdg-email");
    EXPECT_EQ(draft[2], "Tamsel Crosswords Reports - All_Students");
    EXPECT_EQ(draft[5], "--attach");
    EXPECT_EQ(draft[6], archive);
    ASSERT_NE(toast(), nullptr);
    EXPECT_EQ(toast()->getMessage(), "An e-mail draft holds the reports. " + archiveIn("All_Students.zip"));

    // The next export replaces this program's archive only.
    tap(toast());
    advance(0.5f);
    // The export list is still on show after the first export, so its row can be tapped again. The
    // check below relies on today's export having another file name: under the same one the old
    // path would exist again.
    tap(row(onShow<ProfileExportAll>(), ProfileExportAll::kTodayRow));
    EXPECT_FALSE(fs::exists(archive));
    EXPECT_TRUE(fs::exists(_share + "/export/holiday.zip"));
}

TEST_F(ProfileExportAllTest, TheToastSaysHowTheArchiveWasOffered) {
    struct Case {
        const char* what;
        bool hasEmail;
        int emailStatus;
        // Each text ends with a blank because the sentence from archiveIn is put straight after
        // it.
        std::string said;
    };
    const Case cases[] = {
        {"no e-mail program", false, 0, "No e-mail program was found, so the folder was opened instead. "},
        {"the e-mail program failed", true, 1, "The e-mail program did not open a draft, so the folder was opened instead. "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The launcher lives as long as the test, so the first case's launches would otherwise
        // count for the second.
        _launcher.launched.clear();
        _launcher.hasEmail = c.hasEmail;
        _launcher.emailStatus = c.emailStatus;
        exportBy(ProfileScrollMenu::kExportCurrentRow, ProfileExportAll::kTodayRow);
        ASSERT_FALSE(_launcher.launched.empty());
        // The last launch is the one to check, because in the second case xdg-email was started
        // first and failed before the folder was opened.
        EXPECT_EQ(_launcher.launched.back()[0], "xdg-open");
        ASSERT_NE(toast(), nullptr);
        EXPECT_EQ(toast()->getCurrentTitle(), "Reports exported");
        // The expected name is built by the same steps as the title of the report: the start of
        // the period, then the title, then the file name made from it.
        const std::string stem = ProfilesReports::exportFileName(
            VoModel::shared()->getProfiles()->getReportTitleAndSinceDate(true, ProfileExportAll::sinceForRow(
                                                                                   ProfileExportAll::kTodayRow, QoHelp::timeSinceZero())));
        EXPECT_EQ(toast()->getMessage(), c.said + archiveIn(stem + ".zip"));
        tap(toast());
        advance(0.5f);
        // The next case opens the panel again from the home screen, so this one has to be gone
        // first.
        panel()->removeFromParent();
        settle();
    }
}

// A browser page offers the archive as a download: the toast names it and sends the parent to no folder.
TEST_F(ProfileExportAllTest, ADownloadedArchiveIsNamedInTheToast) {
    struct DownloadingActivity : DesktopActivity {
        using DesktopActivity::DesktopActivity;
        bool zipFilePathsAndExport(const std::string& files, const std::string& archive, const std::string& mime,
                                   const std::string& recipient, const std::string& subject, const std::string& body,
                                   const ExportOffered& offered) override {
            // The real zipping still runs, but with an empty callback, so the desktop's own
            // outcome isn't told and the toast hears only of the download. If the zipping fails,
            // nothing is offered.
            if (!DesktopActivity::zipFilePathsAndExport(files, archive, mime, recipient, subject, body, {})) return false;
            offered(ExportOffer::Downloaded);
            return true;
        }
    };
    auto* activity = new DownloadingActivity(_share, _launcher);
    // The context now holds this activity in place of the one from SetUp, and the release below
    // leaves the context's reference as the lasting one.
    QoSystemContext::shared()->setActivity(activity);
    activity->release();
    exportBy(ProfileScrollMenu::kExportAllRow, ProfileExportAll::kAllTimeRow);
    ASSERT_NE(toast(), nullptr);
    EXPECT_EQ(toast()->getCurrentTitle(), "Reports exported");
    EXPECT_EQ(toast()->getMessage(), "The reports were downloaded as All_Students.zip.");
}

TEST_F(ProfileExportAllTest, FilesThatCannotBeWrittenNeverReachTheHost) {
    // The disk fills up (tests run as root: no read-only folder stops them).
    openPanel();
    tapRow(ProfileScrollMenu::kExportCurrentRow);
    ASSERT_NE(onShow<ProfileExportAll>(), nullptr);
    // The fault is a static setting of the file layer. It is switched on only around the direct
    // call, so opening the panel isn't affected and later writes work again.
    eng::FileUtils::setWriteFault(ENOSPC);
    onShow<ProfileExportAll>()->exportPeriod(0);
    eng::FileUtils::setWriteFault(0);
    EXPECT_TRUE(_launcher.launched.empty());
    // is_empty throws when the path doesn't exist, so this line also needs the export to have made
    // its folders before the writing failed.
    EXPECT_TRUE(fs::is_empty(_share + "/export"));  // no archive
    EXPECT_TRUE(fs::is_empty(_share + "/csv"));
    ASSERT_NE(toast(), nullptr);
    EXPECT_EQ(toast()->getCurrentTitle(), "Reports not exported");
    EXPECT_EQ(toast()->getMessage(), "The report files could not be written in " + _share + "/csv");
}

// What someone else who can write in the shared folder (or the user folder's list of written files)
// plants there: the game neither writes through it nor removes what it does not own.
TEST_F(ProfileExportAllTest, PlantedLinksAndAParentsFilesAreLeftAlone) {
    const std::string outside = userFile("outside");
    struct Case {
        const char* what;
        std::function<void()> plant;
        std::function<void()> act;
        std::vector<std::string> intact;  // files that must keep "mine"
        std::string told;                 // the toast's message ("" when no toast is checked)
    };
    // Adds a line to the list of files the game believes it wrote, as if the planted file were its
    // own. Opening in append mode keeps earlier entries.
    const auto ledger = [this](const std::string& line) {
        std::ofstream(userFile("shared-files.txt"), std::ios::app) << line << "\n";
    };
    const auto exportAll = [this] { exportBy(ProfileScrollMenu::kExportAllRow, ProfileExportAll::kAllTimeRow); };
    const Case cases[] = {
        {"a linked import folder and a listed file behind it, at start-up",
         [&] {
             fs::create_directory_symlink(outside, _share + "/import");
             ledger(_share + "/import/taxes.pdf");
         },
         [] { QoAppHelper::prepareImportPath(); }, {outside + "/taxes.pdf"}, ""},
        {"a linked csv folder over a parent's own CSV",
         [&] {
             // Writing to csv/All_Students.csv would go through the link and overwrite the
             // parent's file outside the share, and the ledger line would even list it for
             // removal.
             fs::create_directory_symlink(outside, _share + "/csv");
             ledger(_share + "/csv/All_Students.csv");
         },
         exportAll, {outside + "/All_Students.csv", outside + "/taxes.pdf"},
         "The folder " + _share + "/csv is not one this game made (it is a link or a file), so nothing was written there."},
        {"a parent's own archive and CSV of the same names",
         [&] {
             fs::create_directories(_share + "/export");
             fs::create_directories(_share + "/csv");
             std::ofstream(_share + "/export/All_Students.zip") << "mine";
             std::ofstream(_share + "/csv/All_Students.csv") << "mine";
             // Being listed is not enough for removal. The parent's archive stays, and the new one
             // is called "All_Students (2).zip".
             ledger(_share + "/export/All_Students.zip");  // listed, but not the file the game wrote
         },
         exportAll, {_share + "/export/All_Students.zip", _share + "/csv/All_Students.csv"},
         "An e-mail draft holds the reports. " + archiveIn("All_Students (2).zip")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // remove_all deletes a link itself and not what it points to; the outside folder is
        // cleared separately. The ledger goes as well, so that no entry carries over to the next
        // case.
        fs::remove_all(_share);
        fs::remove_all(outside);
        fs::remove(userFile("shared-files.txt"));
        fs::create_directories(_share);
        fs::create_directories(outside);
        std::ofstream(outside + "/taxes.pdf") << "mine";
        std::ofstream(outside + "/All_Students.csv") << "mine";
        // Planting comes after the folders are made again, since the links and files are put into
        // them.
        c.plant();
        c.act();
        for (const std::string& file : c.intact) EXPECT_EQ(slurp(file), "mine") << file;
        // The start-up case opens no panel and expects no toast, so it also skips the clean-up
        // below.
        if (c.told.empty()) continue;
        ASSERT_NE(toast(), nullptr);
        EXPECT_EQ(toast()->getMessage(), c.told);
        tap(toast());
        advance(0.5f);
        panel()->removeFromParent();
        settle();
    }
}

TEST_F(ProfileExportAllTest, EachPeriodRowStartsAtItsLocalMidnightAndTheOthersDoNothing) {
    const long now = QoHelp::timeSinceZero();
    using P = ProfilesReports::Period;
    // Both sides get the same moment, so a clock that moves on during the test cannot make them
    // differ.
    EXPECT_EQ(ProfileExportAll::sinceForRow(ProfileExportAll::kTodayRow, now), ProfilesReports::sinceDateForPeriod(P::Today, now));
    EXPECT_EQ(ProfileExportAll::sinceForRow(ProfileExportAll::kWeekRow, now), ProfilesReports::sinceDateForPeriod(P::LastWeek, now));
    EXPECT_EQ(ProfileExportAll::sinceForRow(ProfileExportAll::kMonthRow, now), ProfilesReports::sinceDateForPeriod(P::LastMonth, now));
    EXPECT_EQ(ProfileExportAll::sinceForRow(ProfileExportAll::kAllTimeRow, now), 0);
    // The top row is no period. No offer starts, so the wait in exportBy ends at once and the test
    // can see that nothing was launched or told.
    exportBy(ProfileScrollMenu::kExportCurrentRow, ProfileExportAll::kTopRow);
    EXPECT_TRUE(_launcher.launched.empty());
    EXPECT_EQ(toast(), nullptr);
}

}  // namespace
}  // namespace profiles_scene_test
