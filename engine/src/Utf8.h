// Minimal UTF-8 decoding for text layout (engine internals). Malformed bytes
// decode as U+FFFD, one byte at a time, so layout never stalls on bad text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng::utf8 {

/// Decodes the code point starting at i and advances i past it.
inline std::uint32_t next(const std::string& s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
    std::uint8_t c = byte(i);
    if (c < 0x80) {
        ++i;
        return c;
    }
    std::size_t extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 0;
    if (extra == 0 || i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    std::uint32_t cp = c & (0x3Fu >> extra);
    for (std::size_t k = 1; k <= extra; ++k) {
        std::uint8_t b = byte(i + k);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3Fu);
    }
    i += extra + 1;
    return cp;
}

/// All code points of a string.
inline std::vector<std::uint32_t> decode(const std::string& s) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < s.size();) out.push_back(next(s, i));
    return out;
}

}  // namespace eng::utf8
