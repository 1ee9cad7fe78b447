// Recording one completed word for a user whose report already holds 1000
// results: what the main thread pays, the insertion into the capped list and
// the snapshot of the file; the background write is waited for untimed.
#include <benchmark/benchmark.h>

#include "TempDir.h"
#include "engine/FileUtils.h"
#include "engine/Ref.h"
#include "profiles/ProfilesReports.h"

namespace {

// Fills the list to its cap before timing starts, so each timed insertion meets a full list and
// not a growing one.
void BM_AddResultToFullReportAndSave(benchmark::State& state) {
    testing_support::TempDir assets;
    testing_support::TempDir user;
    auto& files = eng::FileUtils::getInstance();
    files.setAssetRoot(assets.path());
    files.setWritablePath(user.path());
    // Both files must be in place before loadUsers(): the store finds its current user, id 0, in
    // the first and that user's empty report in the second.
    files.writeStringToFile("<ProfilesAndReports><User name=\"Player 1\" id=\"0\" currentUser=\"true\"/>"
                            "</ProfilesAndReports>",
                            user.file("users.xml"));
    files.writeStringToFile("<ProfilesAndReports></ProfilesAndReports>", user.file("reports0.xml"));

    eng::RefPtr<ProfilesReports> store(ProfilesReports::create(nullptr));
    store->loadUsers();
    store->loadActivitiesForCurrentUser();
    QoProfilesActivities* list = store->getActivities("SpellingWords");
    // Counts on through the fill and the timed loop, so no two results share a date: with 1000
    // filled, the first timed one gets 1700001000.
    int32_t date = 1700000000;
    for (size_t i = 0; i < QoProfilesActivities::kMaxResults; ++i) {
        ActivityResult* result = ActivityResult::create();
        result->setName("word" + std::to_string(i));
        result->setDate(date++);
        result->setDetails("crossword ");
        list->addActivityResult(result);
    }
    // Empties the pool first, or the first iteration's drain would also carry what the fill left
    // there.
    eng::AutoreleasePool::main().drain();

    for (auto _ : state) {
        ActivityResult* result = ActivityResult::create();
        result->setName("butterfly");
        result->setDate(date++);
        result->setDetails("crossword solution");
        list->addActivityResult(result);
        store->saveToDisk();
        // Waiting here keeps one iteration's write from overlapping the next save.
        state.PauseTiming();
        store->waitForWrites();
        eng::AutoreleasePool::main().drain();
        state.ResumeTiming();
    }
    state.counters["results"] = static_cast<double>(list->getResults().size());
}
BENCHMARK(BM_AddResultToFullReportAndSave)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
