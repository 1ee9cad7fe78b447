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

void BM_Nfc(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& w : words()) benchmark::DoNotOptimize(QoStr::nfc(w));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(words().size()));
}
BENCHMARK(BM_Nfc);

void BM_StringEquals(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& w : words()) benchmark::DoNotOptimize(QoStr::stringEquals(w, "cafe\xCC\x81"));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(words().size()));
}
BENCHMARK(BM_StringEquals);

void BM_ToLower(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& w : words()) benchmark::DoNotOptimize(QoStr::toLower(w));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(words().size()));
}
BENCHMARK(BM_ToLower);

void BM_LettersOfWord(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& w : words()) benchmark::DoNotOptimize(QoStr::lettersOfWord(w));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(words().size()));
}
BENCHMARK(BM_LettersOfWord);

void BM_ReplaceAccents(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& w : words()) benchmark::DoNotOptimize(QoFileHelper::replaceAccents(w));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(words().size()));
}
BENCHMARK(BM_ReplaceAccents);

}  // namespace
