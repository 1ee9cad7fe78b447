// The sound decoder module: FFmpeg demuxes, decodes and resamples one file.
// Built as a shared module that the program loads on its first sound, so a
// launch maps none of FFmpeg's libraries; its one export is DecoderEntry.h's.
// Only the shipped container (3GP, read as the ISO media demuxer) from a plain
// file is opened: no probing of other formats, no playlists, no network.
#include <sys/stat.h>

#include "DecoderEntry.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace desktop_audio {

namespace {

// The demuxer that reads 3GP, and the codecs 3GP sound carries (AAC as
// shipped, AMR as phones record it).
constexpr const char* kFormats = "mov,mp4,m4a,3gp,3g2,mj2";
constexpr const char* kCodecs = "aac,amrnb,amrwb";
// Twenty times the longest shipped sound, in bytes and in decoded length.
constexpr long long kMaxFileBytes = 8 << 20;
constexpr int kMaxSeconds = 900;

std::string avError(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return buf;
}

// Owns the FFmpeg objects of one decode, freed in reverse order.
struct DecodeState {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwrContext* swr = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    ~DecodeState() {
        av_frame_free(&frame);
        av_packet_free(&packet);
        swr_free(&swr);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }
};

// Appends the resampled form of one decoded frame (or the resampler's tail when frame is null).
bool convert(DecodeState& s, const AVFrame* frame, PcmBuffer& out) {
    const int inSamples = frame ? frame->nb_samples : 0;
    const int capacity = swr_get_out_samples(s.swr, inSamples);
    if (capacity <= 0) return true;
    const size_t start = out.samples.size();
    out.samples.resize(start + static_cast<size_t>(capacity) * out.channels);
    uint8_t* dst = reinterpret_cast<uint8_t*>(out.samples.data() + start);
    int got = swr_convert(s.swr, &dst, capacity, frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr,
                          inSamples);
    if (got < 0) return false;
    out.samples.resize(start + static_cast<size_t>(got) * out.channels);
    return true;
}

bool drainDecoder(DecodeState& s, PcmBuffer& out) {
    for (;;) {
        int rc = avcodec_receive_frame(s.codec, s.frame);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
        if (rc < 0) return false;
        bool ok = convert(s, s.frame, out);
        av_frame_unref(s.frame);
        if (!ok) return false;
    }
}

// Opens path as 3GP from the local file system only.
int openShippedFormat(DecodeState& s, const std::string& path) {
    s.format = avformat_alloc_context();
    if (!s.format) return AVERROR(ENOMEM);
    s.format->format_whitelist = av_strdup(kFormats);
    s.format->protocol_whitelist = av_strdup("file");
    s.format->codec_whitelist = av_strdup(kCodecs);
    if (!s.format->format_whitelist || !s.format->protocol_whitelist || !s.format->codec_whitelist)
        return AVERROR(ENOMEM);
    return avformat_open_input(&s.format, path.c_str(), av_find_input_format("mov"), nullptr);
}

}  // namespace

}  // namespace desktop_audio

extern "C" TAMSEL_DECODER_EXPORT bool tamsel_decode_audio_v1(const char* file, int rate, int channels,
                                                             desktop_audio::PcmBuffer* out, std::string* error) {
    using namespace desktop_audio;
    const std::string path = file;
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    struct stat st;
    if (::stat(file, &st) != 0 || !S_ISREG(st.st_mode)) return fail("cannot open " + path + ": no such file");
    if (st.st_size > kMaxFileBytes)
        return fail("refused " + path + ": " + std::to_string(st.st_size) + " bytes is over the " +
                    std::to_string(kMaxFileBytes) + " a sound may have");
    DecodeState s;
    int rc = openShippedFormat(s, path);
    if (rc < 0) return fail("cannot open " + path + " as a 3GP sound: " + avError(rc));
    if ((rc = avformat_find_stream_info(s.format, nullptr)) < 0) return fail("no stream info: " + avError(rc));
    const AVCodec* decoder = nullptr;
    const int stream = av_find_best_stream(s.format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (stream < 0 || !decoder) return fail("no audio stream in " + path);

    s.codec = avcodec_alloc_context3(decoder);
    if (!s.packet || !s.frame || !s.codec) return fail("out of memory decoding " + path);
    if ((rc = avcodec_parameters_to_context(s.codec, s.format->streams[stream]->codecpar)) < 0)
        return fail("bad codec parameters in " + path + ": " + avError(rc));
    s.codec->codec_whitelist = av_strdup(kCodecs);
    if ((rc = avcodec_open2(s.codec, decoder, nullptr)) < 0)
        return fail("cannot open the " + std::string(decoder->name) + " decoder for " + path + ": " + avError(rc));

    // Zeroed first: av_channel_layout_copy frees what its target held.
    AVChannelLayout outLayout = {};
    av_channel_layout_default(&outLayout, channels);
    AVChannelLayout inLayout = {};
    // A stream without a known speaker order gets the usual one for its channel count.
    if (s.codec->ch_layout.order == AV_CHANNEL_ORDER_NATIVE)
        av_channel_layout_copy(&inLayout, &s.codec->ch_layout);
    else
        av_channel_layout_default(&inLayout, s.codec->ch_layout.nb_channels);
    rc = swr_alloc_set_opts2(&s.swr, &outLayout, AV_SAMPLE_FMT_FLT, rate, &inLayout, s.codec->sample_fmt,
                             s.codec->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&inLayout);
    av_channel_layout_uninit(&outLayout);
    if (rc < 0 || swr_init(s.swr) < 0) return fail("cannot set up resampling for " + path);

    out->rate = rate;
    out->channels = channels;
    out->samples.clear();
    const size_t maxSamples = static_cast<size_t>(kMaxSeconds) * static_cast<size_t>(rate * channels);
    while (av_read_frame(s.format, s.packet) >= 0) {
        bool ok = true;
        if (s.packet->stream_index == stream) {
            avcodec_send_packet(s.codec, s.packet);  // a damaged packet is skipped; the rest still plays
            ok = drainDecoder(s, *out);
        }
        av_packet_unref(s.packet);
        if (!ok) return fail("decoding failed in " + path);
        if (out->samples.size() > maxSamples)
            return fail("refused " + path + ": it plays longer than " + std::to_string(kMaxSeconds) + " s");
    }
    avcodec_send_packet(s.codec, nullptr);
    if (!drainDecoder(s, *out) || !convert(s, nullptr, *out)) return fail("decoding failed at the end of " + path);
    return true;
}
