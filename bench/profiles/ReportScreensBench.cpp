// The report screens for a user with 1000 results: building the report view
// (1000 rows of time, date, word and summary) and one export (the CSV and the
// HTML page written, then zipped by the desktop host with libzip; the e-mail
// hand-over goes to a launcher that starts nothing). Headless director at
// 1024 × 768. Usage: [TAMSEL_ASSETS=asset-dir] bench_report_screens (from a Release build;
// the asset tree defaults to the build's own).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "DesktopActivity.h"
#include "DesktopSystem.h"
#include "TempDir.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/ui/ScrollView.h"
#include "model/VoModel.h"
#include "platform/QoDevice.h"
#include "platform/QoDeviceDirector.h"
#include "platform/QoSystem.h"
#include "platform/QoSystemContext.h"
#include "profiles/ProfileActivitiesViewNode.h"
#include "profiles/ProfileExportAll.h"

namespace {

// Measures two report operations, building the results view and exporting the results, against a
// fixture that each benchmark function constructs before its timed loop. The fixture points the
// process-wide singletons at its own screen, host and activity, fills the current user's list with
// results and saves them, and its destructor detaches those singletons again. This launcher stands
// in for starting real programs, so an export runs through to its hand-over without opening
// anything.
class SilentLauncher : public DesktopLauncher {
public:
    bool launch(const std::vector<std::string>&, ExitHandler onExit) override {
        // Reports exit code 0 before launch returns, so a caller's handler runs inside the call;
        // an empty handler is skipped.
        if (onExit) onExit(0);
        return true;
    }
    // Every program counts as installed, so the result does not depend on what the machine has.
    bool isAvailable(const std::string&) const override { return true; }
};

/// A user folder whose current user has 1000 results, the headless screen and the desktop host.
struct FullReport {
    testing_support::TempDir user;
    QoDeviceDirector screen;
    DesktopSystem system;
    SilentLauncher launcher;

    FullReport() {
        auto& files = eng::FileUtils::getInstance();
        // The asset folder comes from the environment because BENCHMARK_MAIN supplies main and
        // parses the command line itself.
        const char* assets = std::getenv("TAMSEL_ASSETS");
        files.setAssetRoot(assets ? assets : TAMSEL_BENCH_ASSETS);
        files.setWritablePath(user.path());
        files.writeStringToFile("<ProfilesAndReports><User name=\"Player 1\" id=\"0\" currentUser=\"true\"/>"
                                "</ProfilesAndReports>",
                                user.file("users.xml"));
        files.writeStringToFile("<ProfilesAndReports></ProfilesAndReports>", user.file("reports0.xml"));
        eng::Director* director = eng::Director::getInstance();
        director->setFixedClock(true);
        director->setFrameSize(1024, 768);
        QoDevice::shared()->setScreen(&screen);
        QoDevice::shared()->updateScreenView({1024, 768}, true);
        QoSystem::setHost(&system);
        auto* activity = new DesktopActivity(user.file("share"), launcher);
        QoSystemContext::shared()->setActivity(activity);
        // Gives up the reference from new, leaving the context to hold the activity.
        activity->release();
        QoDevice::shared()->prepareVersion();

        VoModel::shared()->initProfiles();
        QoProfilesActivities* list = VoModel::shared()->getProfiles()->getActivities("SpellingWords");
        const char* details[] = {"crossword ", "", "solution", "crossword solution"};
        for (int i = 0; i < static_cast<int>(QoProfilesActivities::kMaxResults); ++i) {
            ActivityResult* result = ActivityResult::create();
            result->setName("word" + std::to_string(i));
            // Results lie 600 seconds apart and cycle through the four details: i = 5 gives
            // 1700003000 and an empty text.
            result->setDate(1700000000 + 600 * i);
            result->setDetails(details[i % 4]);
            list->addActivityResult(result);
        }
        VoModel::shared()->getProfiles()->saveToDisk();
        // Empties the pool of set-up objects before any timing starts.
        eng::AutoreleasePool::main().drain();
    }
    // The singletons hold pointers to members of this object, so they are cleared here, while
    // those members still exist.
    ~FullReport() {
        QoSystemContext::shared()->setActivity(nullptr);
        QoSystem::setHost(nullptr);
        QoDevice::shared()->setScreen(nullptr);
    }
};

void BM_BuildReportView(benchmark::State& state) {
    FullReport report;
    QoProfilesActivities* list = VoModel::shared()->getProfiles()->getActivities("SpellingWords");
    for (auto _ : state) {
        ProfileActivitiesViewNode* view =
            ProfileActivitiesViewNode::createWithProfileActivities(QoDevice::shared()->getModalTableSize(), true, list);
        // Rows are tagged from 0, so with 1000 results finding tag 999 shows that the last row was
        // built.
        if (!view || !view->getScrollView(false)->getChildByTag(static_cast<int>(list->getResults().size()) - 1)) {
            state.SkipWithError("the report view was not built");
            break;
        }
        // Freeing the finished view is kept out of the timing, yet done each round so that views
        // do not pile up.
        state.PauseTiming();
        eng::AutoreleasePool::main().drain();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(list->getResults().size() + 1);
}
BENCHMARK(BM_BuildReportView)->Unit(benchmark::kMillisecond);

void BM_ExportCurrentUserAllTime(benchmark::State& state) {
    FullReport report;
    ProfileExportAll* view = ProfileExportAll::createView(QoDevice::shared()->getModalTableSize(), true, QO_Scroll_Main,
                                                          "Export", false, true);
    // Keeps the view alive across all iterations even if the pool is drained; the release after
    // the loop balances it, also when the loop breaks early.
    view->retain();
    for (auto _ : state) {
        const ProfileExportAll::Outcome outcome = view->exportPeriod(0);
        // Stops at the first export that falls short, so a quick failure is not timed as a fast
        // export.
        if (outcome != ProfileExportAll::Outcome::Offered) {
            state.SkipWithError("the export did not reach the host");
            break;
        }
    }
    view->release();
}
BENCHMARK(BM_ExportCurrentUserAllTime)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
