// The text helpers on the word list's kind of text: short words, some accented,
// some decomposed. The word-list reader and the play screens call these per word.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/QoFileHelper.h"
#include "platform/QoStr.h"

namespace {

const std::vector<std::string>& words() {
    static const std::vector<std::string> list = {
        "cat", "elephant", "caf\xC3\xA9", "cafe\xCC\x81", "gro\xC3\x9F", "\xC3\xA9t\xC3\xA9", "butterfly",
        "\xE3\x81\x82\xE3\x82\x93", "na\xC3\xAFve", "sh\xC9\x99", "umbrella", "u\xCC\x80n",
    };
    return list;
}

// Runs one text operation over the whole word sample per iteration.
template <class F>
void overWords(benchmark::State& state, F operation) {
    for (auto _ : state)
        for (const auto& w : words()) benchmark::DoNotOptimize(operation(w));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(words().size()));
}

BENCHMARK_CAPTURE(overWords, Nfc, [](const std::string& w) { return QoStr::nfc(w); });
BENCHMARK_CAPTURE(overWords, StringEquals, [](const std::string& w) { return QoStr::stringEquals(w, "cafe\xCC\x81"); });
BENCHMARK_CAPTURE(overWords, ToLower, [](const std::string& w) { return QoStr::toLower(w); });
BENCHMARK_CAPTURE(overWords, LettersOfWord, [](const std::string& w) { return QoStr::lettersOfWord(w); });
BENCHMARK_CAPTURE(overWords, ReplaceAccents, [](const std::string& w) { return QoFileHelper::replaceAccents(w); });

}  // namespace
