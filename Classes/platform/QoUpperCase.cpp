// The unconditional multi-letter upper cases of the Unicode special-casing
// table for the scripts the game may show; every other letter takes utf8proc's
// simple mapping.
#include "platform/QoUpperCase.h"

#include <utf8proc.h>

#include <unordered_map>
#include <vector>

#include "platform/QoStr.h"

namespace {

using CodePoints = std::vector<utf8proc_int32_t>;

const std::unordered_map<utf8proc_int32_t, CodePoints>& specialCases() {
    static const std::unordered_map<utf8proc_int32_t, CodePoints> table = {
        {0x00DF, {0x0053, 0x0053}},          // ß  SS
        {0x0149, {0x02BC, 0x004E}},          // ŉ  ʼN
        {0x01F0, {0x004A, 0x030C}},          // ǰ  J̌
        {0x0390, {0x0399, 0x0308, 0x0301}},  // ΐ
        {0x03B0, {0x03A5, 0x0308, 0x0301}},  // ΰ
        {0x0587, {0x0535, 0x0552}},          // և  ԵՒ
        {0x1E96, {0x0048, 0x0331}},          // ẖ
        {0x1E97, {0x0054, 0x0308}},          // ẗ
        {0x1E98, {0x0057, 0x030A}},          // ẘ
        {0x1E99, {0x0059, 0x030A}},          // ẙ
        {0x1E9A, {0x0041, 0x02BE}},          // ẚ
        {0xFB00, {0x0046, 0x0046}},          // ﬀ
        {0xFB01, {0x0046, 0x0049}},          // ﬁ
        {0xFB02, {0x0046, 0x004C}},          // ﬂ
        {0xFB03, {0x0046, 0x0046, 0x0049}},  // ﬃ
        {0xFB04, {0x0046, 0x0046, 0x004C}},  // ﬄ
        {0xFB05, {0x0053, 0x0054}},          // ﬅ
        {0xFB06, {0x0053, 0x0054}},          // ﬆ
        {0xFB13, {0x0544, 0x0546}},          // ﬓ
        {0xFB14, {0x0544, 0x0535}},          // ﬔ
        {0xFB15, {0x0544, 0x053B}},          // ﬕ
        {0xFB16, {0x054E, 0x0546}},          // ﬖ
        {0xFB17, {0x0544, 0x053D}},          // ﬗ
    };
    return table;
}

void append(std::string& out, utf8proc_int32_t cp) {
    utf8proc_uint8_t buf[4];
    out.append(reinterpret_cast<char*>(buf), static_cast<size_t>(utf8proc_encode_char(cp, buf)));
}

}  // namespace

std::string QoUpperCase::full(const std::string& text) {
    const std::string valid = QoStr::nfc(text);
    std::string out;
    out.reserve(valid.size());
    const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(valid.data());
    utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(valid.size());
    while (left > 0) {
        utf8proc_int32_t cp = 0;
        const utf8proc_ssize_t n = utf8proc_iterate(p, left, &cp);
        if (n <= 0) break;
        const auto special = specialCases().find(cp);
        if (special != specialCases().end()) {
            for (utf8proc_int32_t c : special->second) append(out, c);
        } else {
            append(out, utf8proc_toupper(cp));
        }
        p += n;
        left -= n;
    }
    return QoStr::nfc(out);
}
