// Model benchmarks: bootstrapInit on the shipped content and on a synthetic
// list ten times larger, and CrosswordsGenerator::create at every level with a
// 200-word history (mean and p99 per game reported as counters).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "model/CrosswordsGenerator.h"
#include "model/VoModel.h"
#include "platform/QoEventNames.h"

namespace {

namespace fs = std::filesystem;

// A fresh user folder and, optionally, a word list that shadows the shipped one.
class Setting {
public:
    explicit Setting(int copies) {
        char pattern[] = "/tmp/model-bench-XXXXXX";
        _dir = mkdtemp(pattern);
        fs::create_directories(_dir + "/user");
        std::vector<std::string> search;
        if (copies > 1) {
            fs::create_directories(_dir + "/list/data");
            eng::FileUtils::getInstance().writeStringToFile(repeatedList(copies), _dir + "/list/data/wordlist-phonetic-v3.xml");
            search.push_back(_dir + "/list/");
        }
        eng::setLogToStderr(false);
        auto& files = eng::FileUtils::getInstance();
        files.setAssetRoot(TAMSEL_SOURCE_ASSETS);
        files.setSearchPaths(search);
        files.setWritablePath(_dir + "/user");
        files.purgeCachedEntries();
    }
    ~Setting() {
        std::error_code ec;
        fs::remove_all(_dir, ec);
    }

private:
    // The shipped entries repeated copies times inside one list element.
    static std::string repeatedList(int copies) {
        const std::string text = eng::FileUtils::getInstance().getStringFromFile(
            std::string(TAMSEL_SOURCE_ASSETS) + "/data/wordlist-phonetic-v3.xml");
        const size_t begin = text.find("<wordEntry");
        const size_t end = text.rfind("</wordlist>");
        const std::string entries = text.substr(begin, end - begin);
        std::string out = "<root><wordlist>";
        for (int i = 0; i < copies; ++i) out += entries;
        return out + "</wordlist></root>";
    }
    std::string _dir;
};

void boot(benchmark::State& state, int copies) {
    Setting setting(copies);
    VoModel* model = VoModel::shared();
    for (auto _ : state) {
        model->bootstrapInit();
        eng::AutoreleasePool::main().drain();
    }
    state.counters["words"] = static_cast<double>(model->getWordList().size());
}

void BM_BootShippedList(benchmark::State& state) { boot(state, 1); }
void BM_BootTenTimesList(benchmark::State& state) { boot(state, 10); }

// Notes when "NEW_CROSSWORD" is announced: the moment the screen can draw the game.
class Announcement : public eng::Ref, public ModelListener {
public:
    void modelChanged(const std::string& name) override {
        if (name == QoEvents::kNewCrossword) at = std::chrono::steady_clock::now();
    }
    std::chrono::steady_clock::time_point at;
};

void BM_GenerateWithFullHistory(benchmark::State& state) {
    Setting setting(1);
    VoModel* model = VoModel::shared();
    model->bootstrapInit();
    std::vector<std::string> history;
    for (const auto& w : model->getWordList()) history.push_back(w->getWord());
    std::reverse(history.begin(), history.end());
    history.resize(std::min<size_t>(200, history.size()));
    model->setLevel(static_cast<VoLevel>(state.range(0)));
    model->setForceOneWord(false);
    eng::RefPtr<Announcement> announcement(new Announcement());
    announcement->release();
    model->addModelListener(announcement.get());

    std::vector<double> micros;
    for (auto _ : state) {
        state.PauseTiming();
        model->setPreviousCrosswords(history);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        CrosswordsGenerator::create(0);
        micros.push_back(std::chrono::duration<double, std::micro>(announcement->at - start).count());
        state.PauseTiming();
        eng::AutoreleasePool::main().drain();
        state.ResumeTiming();
    }
    std::sort(micros.begin(), micros.end());
    double sum = 0;
    for (double m : micros) sum += m;
    // Until the announcement; the benchmark's own time also covers the history write that follows.
    state.counters["announce_mean_us"] = micros.empty() ? 0 : sum / micros.size();
    state.counters["announce_p99_us"] = micros.empty() ? 0 : micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    model->addModelListener(nullptr);
}

}  // namespace

BENCHMARK(BM_BootShippedList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BootTenTimesList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenerateWithFullHistory)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond)->Iterations(2000);

BENCHMARK_MAIN();
