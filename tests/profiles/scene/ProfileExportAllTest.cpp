// The export view over the real desktop activity (libzip, the argument
// vectors handed to a fake launcher): the archive holds both files, the draft
// carries it, a parent's own files stay, and an unwritten file never reaches
// the host; every outcome is told in a toast.
#include <zip.h>

#include <filesystem>
#include <fstream>

#include "DesktopActivity.h"
#include "DesktopSystem.h"
#include "platform/QoSystem.h"
#include "ProfilesPanelFixture.h"
#include "platform/QoDevice.h"
#include "platform/QoHelp.h"
#include "platform/QoSystemContext.h"
#include "profiles/ProfileExportAll.h"
#include "profiles/ProfileScrollMenu.h"

namespace profiles_scene_test {
namespace {

namespace fs = std::filesystem;
using Argv = std::vector<std::string>;

// Drives the export view by taps over a real desktop activity whose launcher only records the
// argument vectors it is given. SetUp builds the share folder path, host and activity and stores
// one result for the current user, so an export has something to write. Each test then goes
// through the menu and a period row and judges the outcome from three places: the files under the
// share folder, the recorded launches and the toast. TearDown unhooks the activity and the host
// again, because both are set on objects that outlive a single test.
class FakeLauncher : public DesktopLauncher {
public:
    bool launch(const Argv& argv, ExitHandler onExit) override {
        launched.push_back(argv);
        // The exit handler runs with status 0 before launch returns, so no process or later frame
        // is needed for a launch to count as finished.
        if (onExit) onExit(0);
        return true;
    }
    // Every program counts as installed except xdg-email when hasEmail is false, which isolates
    // the fallback to xdg-open.
    bool isAvailable(const std::string& program) const override { return program != "xdg-email" || hasEmail; }
    std::vector<Argv> launched;
    bool hasEmail = true;
};

class ProfileExportAllTest : public ProfilesPanelFixture {
protected:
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
        // Dated with the current time so that the word falls into the shortest period, today, as
        // well as into the longer ones.
        word->setDate(static_cast<int>(QoHelp::timeSinceZero()));
        VoModel::shared()->getProfiles()->getActivities("SpellingWords")->addActivityResult(word);
        VoModel::shared()->getProfiles()->saveToDisk();
    }
    void TearDown() override {
        QoSystemContext::shared()->setActivity(nullptr);
        // The host points at a member of this fixture, so it must be cleared before the fixture is
        // destroyed.
        QoSystem::setHost(nullptr);
        ProfilesPanelFixture::TearDown();
    }
    /// Opens the export of the current user (or everyone) and taps the period row.
    void exportBy(unsigned menuRow, unsigned periodRow) {
        openPanel();
        tapRow(menuRow);
        // A failed ASSERT returns from this helper only. The calling test carries on, so its own
        // checks on launches and toast still have to hold.
        ASSERT_NE(onShow<ProfileExportAll>(), nullptr);
        tap(row(onShow<ProfileExportAll>(), periodRow));
        advance(0.5f);
    }
    // Returns the entry names in archive order, so a comparison with a list also fixes the order
    // of the entries. An archive that cannot be opened gives an empty list, which shows up as a
    // mismatch instead of a crash.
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
    DesktopActivity* _activity = nullptr;
};

TEST_F(ProfileExportAllTest, TheArchiveHoldsBothFilesAndTheDraftCarriesItWhileAParentsFilesStay) {
    // Both folders exist with foreign files in them before the export starts, so the checks below
    // show that its clean-up goes by file and does not empty a folder.
    fs::create_directories(_share + "/export");
    fs::create_directories(_share + "/csv");
    std::ofstream(_share + "/export/holiday.zip") << "mine";
    std::ofstream(_share + "/csv/budget.csv") << "mine";
    exportBy(ProfileScrollMenu::kExportAllRow, ProfileExportAll::kAllTimeRow);

    // The path is compared as text with the launcher's argument, so it is brought to canonical
    // form first. The weak variant also accepts a path whose last part does not exist.
    const std::string archive = fs::weakly_canonical(_share + "/export/All_Students.zip").string();
    EXPECT_EQ(entries(archive), (std::vector<std::string>{"All_Students.csv", "All_Students.html"}));
    EXPECT_FALSE(fs::exists(_share + "/csv/All_Students.csv"));  // zipped, then gone
    EXPECT_FALSE(fs::exists(_share + "/csv/All_Students.html"));
    EXPECT_TRUE(fs::exists(_share + "/export/holiday.zip"));
    EXPECT_TRUE(fs::exists(_share + "/csv/budget.csv"));
    ASSERT_EQ(_launcher.launched.size(), 1u);
    const Argv& draft = _launcher.launched[0];
    ASSERT_EQ(draft.size(), 7u);
    EXPECT_EQ(draft[0], "xdg-email");
    EXPECT_EQ(draft[2], "Tamsel Crosswords Reports - All_Students");
    EXPECT_EQ(draft[5], "--attach");
    EXPECT_EQ(draft[6], archive);
    ASSERT_NE(toast(), nullptr);
    EXPECT_EQ(toast()->getMessage(), "An e-mail draft holds the reports: All_Students.zip");

    // The next export replaces this program's archive only.
    tap(toast());
    advance(0.5f);
    tap(row(onShow<ProfileExportAll>(), ProfileExportAll::kTodayRow));
    // All_Students.zip came from the all-time export. After the export for today no file of that
    // name may remain, while the parent's holiday.zip in the same folder does.
    EXPECT_FALSE(fs::exists(archive));
    EXPECT_TRUE(fs::exists(_share + "/export/holiday.zip"));
}

TEST_F(ProfileExportAllTest, WithoutAnEmailProgramTheToastNamesTheArchivesFolder) {
    _launcher.hasEmail = false;
    exportBy(ProfileScrollMenu::kExportCurrentRow, ProfileExportAll::kTodayRow);
    // One launch in all: the missing mail program is never tried, and the single command opens the
    // folder instead.
    ASSERT_EQ(_launcher.launched.size(), 1u);
    EXPECT_EQ(_launcher.launched[0][0], "xdg-open");
    ASSERT_NE(toast(), nullptr);
    EXPECT_EQ(toast()->getMessage(),
              "No e-mail program was found. The reports are in " + fs::weakly_canonical(_share + "/export").string());
}

TEST_F(ProfileExportAllTest, FilesThatCannotBeWrittenNeverReachTheHost) {
    // A plain file where the CSV folder goes (tests run as root: no chmod).
    fs::create_directories(_share);
    // With a file of that name in the way, the csv folder cannot be created, and this holds for
    // root too.
    std::ofstream(_share + "/csv") << "not a folder";
    exportBy(ProfileScrollMenu::kExportCurrentRow, ProfileExportAll::kAllTimeRow);
    EXPECT_TRUE(_launcher.launched.empty());
    // The call is_empty throws on a missing path, so this also requires the export folder to exist
    // after the failure.
    EXPECT_TRUE(fs::is_empty(_share + "/export"));  // no archive
    ASSERT_NE(toast(), nullptr);
    EXPECT_EQ(toast()->getCurrentTitle(), "Reports not exported");
    // The message carries the share path as it was given, not the canonical form that the fallback
    // toast uses.
    EXPECT_EQ(toast()->getMessage(), "The report files could not be written in " + _share + "/csv");
}

TEST_F(ProfileExportAllTest, EachPeriodRowStartsAtItsLocalMidnightAndTheOthersDoNothing) {
    // One time value feeds both sides of each comparison, so midnight passing during the test
    // cannot make them differ.
    const long now = QoHelp::timeSinceZero();
    using P = ProfilesReports::Period;
    EXPECT_EQ(ProfileExportAll::sinceForRow(ProfileExportAll::kTodayRow, now), ProfilesReports::sinceDateForPeriod(P::Today, now));
    EXPECT_EQ(ProfileExportAll::sinceForRow(ProfileExportAll::kWeekRow, now), ProfilesReports::sinceDateForPeriod(P::LastWeek, now));
    EXPECT_EQ(ProfileExportAll::sinceForRow(ProfileExportAll::kMonthRow, now), ProfilesReports::sinceDateForPeriod(P::LastMonth, now));
    // All time has no lower bound, so its start is 0 and not a midnight.
    EXPECT_EQ(ProfileExportAll::sinceForRow(ProfileExportAll::kAllTimeRow, now), 0);
    // The top row is tapped just as a period row would be, yet neither a launch nor a toast may
    // follow.
    exportBy(ProfileScrollMenu::kExportCurrentRow, ProfileExportAll::kTopRow);
    EXPECT_TRUE(_launcher.launched.empty());
    EXPECT_EQ(toast(), nullptr);
}

}  // namespace
}  // namespace profiles_scene_test
