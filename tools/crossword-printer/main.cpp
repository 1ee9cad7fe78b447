// crossword-printer: boots the game model on an asset tree in a temporary user
// folder and prints crosswords of a level as text grids, or checks many of them
// against the level's rules. Never touches a real user's folder.
//
//   crossword-printer [--assets DIR] [--seed N] LEVEL COUNT [one-word]
//   crossword-printer [--assets DIR] [--seed N] --check COUNT
//
// --check plays COUNT games of every level (and every one-word variant) and
// exits non-zero at the first invalid game, missing game, or a first word equal
// to the previous game's.
#include <atomic>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "CrosswordCheck.h"
#include "engine/ArgReader.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "model/CrosswordRandom.h"
#include "model/CrosswordsGenerator.h"
#include "model/VoModel.h"
#include "platform/QoEventNames.h"

namespace {

class Counter : public eng::Ref, public ModelListener {
public:
    void modelChanged(const std::string& name) override {
        if (name == QoEvents::kNewCrossword) ++crosswords;
    }
    std::atomic<int> crosswords{0};
};

struct Options {
    std::string assets = TAMSEL_ASSET_DIR;
    unsigned long seed = 0;
    bool seeded = false;
    bool check = false;
    bool oneWord = false;
    int level = 0;
    int count = 1;
};

int usage() {
    std::fprintf(stderr,
                 "usage: crossword-printer [--assets DIR] [--seed N] LEVEL COUNT [one-word]\n"
                 "       crossword-printer [--assets DIR] [--seed N] --check COUNT\n");
    return 2;
}

bool parse(int argc, char** argv, Options& o) {
    if (const char* env = std::getenv("TAMSEL_ASSETS")) o.assets = env;
    eng::ArgReader args(argc, argv);
    args.text("--assets", "a folder", o.assets);
    long seed = 0;
    o.seeded = args.number("--seed", 0, LONG_MAX, "a whole number", seed);
    o.seed = static_cast<unsigned long>(seed);
    o.check = args.flag("--check");
    const std::vector<std::string>& rest = args.rest();
    long count = 0, level = 0;
    if (!args.error().empty()) return false;
    if (o.check) {
        if (rest.size() != 1 || !eng::ArgReader::wholeNumber(rest[0], 1, LONG_MAX, count)) return false;
        o.count = static_cast<int>(count);
        return true;
    }
    if (rest.size() < 2 || rest.size() > 3) return false;
    o.oneWord = rest.size() == 3 && rest[2] == "one-word";
    if (!eng::ArgReader::wholeNumber(rest[0], 0, 3, level) || !eng::ArgReader::wholeNumber(rest[1], 1, INT_MAX, count))
        return false;
    o.level = static_cast<int>(level);
    o.count = static_cast<int>(count);
    return rest.size() == 2 || o.oneWord;
}

// Plays one game; false (with a message) when none was made or it breaks a rule.
bool play(VoModel* model, Counter& counter, int level, bool oneWord, bool check, std::string& previousFirst) {
    model->setLevel(static_cast<VoLevel>(level));
    model->setForceOneWord(oneWord);
    const int before = counter.crosswords;
    CrosswordsGenerator::create(0);
    eng::AutoreleasePool::main().drain();
    const CrossWordList game = model->getCrosswords();
    if (counter.crosswords == before || game.empty()) {
        std::printf("level %i%s: no crossword made\n", level, oneWord ? " one-word" : "");
        return false;
    }
    if (!check) {
        std::printf("%s\n", CrosswordCheck::draw(game).c_str());
        return true;
    }
    std::string fault = CrosswordCheck::problem(game, level, oneWord);
    const std::string first = game.front()->getWordBO()->getWord();
    if (fault.empty() && first == previousFirst) fault = "first word repeats the previous game's";
    previousFirst = first;
    if (fault.empty()) return true;
    std::printf("level %i%s: %s\n%s", level, oneWord ? " one-word" : "", fault.c_str(), CrosswordCheck::draw(game).c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) return usage();
    if (options.seeded) CrosswordRandom::seed(options.seed);

    std::error_code ec;
    char pattern[] = "/tmp/crossword-printer-XXXXXX";
    const char* userDir = mkdtemp(pattern);
    if (!userDir) {
        std::fprintf(stderr, "crossword-printer: cannot make a temporary user folder\n");
        return 1;
    }
    eng::setLogToStderr(false);
    auto& files = eng::FileUtils::getInstance();
    files.setAssetRoot(std::filesystem::absolute(options.assets).string());
    files.setWritablePath(userDir);

    VoModel* model = VoModel::shared();
    model->bootstrapInit();
    eng::RefPtr<Counter> counter(new Counter());
    counter->release();
    model->addModelListener(counter.get());

    bool ok = !model->getWordList().empty();
    if (!ok) std::printf("no word list under %s\n", options.assets.c_str());
    std::string previousFirst;
    if (ok && options.check) {
        const std::pair<int, bool> games[] = {{0, false}, {1, false}, {1, true}, {2, false}, {3, false}, {3, true}};
        for (const auto& [level, oneWord] : games) {
            previousFirst.clear();
            for (int i = 0; ok && i < options.count; ++i) ok = play(model, *counter, level, oneWord, true, previousFirst);
            if (ok) std::printf("level %i%s: %i valid crosswords\n", level, oneWord ? " one-word" : "", options.count);
        }
    } else {
        for (int i = 0; ok && i < options.count; ++i)
            ok = play(model, *counter, options.level, options.oneWord, false, previousFirst);
    }
    model->addModelListener(nullptr);
    std::filesystem::remove_all(userDir, ec);
    return ok ? 0 : 1;
}
