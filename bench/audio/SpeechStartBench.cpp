// Time from asking for a spoken word to its samples being in the mixer:
// FFmpeg decode of a short 3GP file (the module loaded before timing) plus the hand-over to the long-sound player.
// Run: build/bench/audio/bench_audio
#include <benchmark/benchmark.h>

#include "AudioDecoder.h"
#include "AudioMixer.h"

static void BM_DecodeAndStartSpeech(benchmark::State& state) {
    desktop_audio::setDecoderModule(AUDIO_DECODER_MODULE);
    if (!desktop_audio::decodeAudioFile(AUDIO_TEST_DATA "/tone.3gp", 48000, 2)) state.SkipWithError("no decoder");
    desktop_audio::AudioMixer mixer(48000, 2);
    for (auto _ : state) {
        auto pcm = desktop_audio::decodeAudioFile(AUDIO_TEST_DATA "/tone.3gp", 48000, 2);
        if (!pcm) state.SkipWithError("decode failed");
        mixer.playLong(pcm, 1.0f, false);
        benchmark::DoNotOptimize(pcm);
    }
}
BENCHMARK(BM_DecodeAndStartSpeech)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
