// base64 and gzip decoding for embedded particle textures (zlib does the inflating).
#include "EmbeddedImage.h"

#include <zlib.h>

namespace eng {

// Turns embedded text into plain bytes in two steps, base64 to a compressed stream and then zlib
// to its contents. Both functions report failure as an empty vector, and inflateGzip answers empty
// input with empty output, so a caller can chain them and check once at the end.
std::vector<std::uint8_t> decodeBase64(const std::string& text) {
    std::vector<std::uint8_t> out;
    unsigned buffer = 0;
    int bits = 0;
    bool ended = false;
    for (char ch : text) {
        int v;
        if (ch >= 'A' && ch <= 'Z') v = ch - 'A';
        else if (ch >= 'a' && ch <= 'z') v = ch - 'a' + 26;
        else if (ch >= '0' && ch <= '9') v = ch - '0' + 52;
        else if (ch == '+') v = 62;
        else if (ch == '/') v = 63;
        else if (ch == '=') { ended = true; continue; }
        else if (ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t') continue;
        else return {};
        if (ended) return {};  // data after padding
        // Six bits enter per character and a byte leaves once eight are there: values 19 and 22
        // make 1238 with 12 bits held, and 1238 >> 4 is 77. Bits pushed off the top were already
        // written out.
        buffer = (buffer << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((buffer >> bits) & 0xff));
        }
    }
    return out;
}

std::vector<std::uint8_t> inflateGzip(const std::vector<std::uint8_t>& compressed) {
    if (compressed.empty()) return {};
    z_stream stream{};
    // 32 + MAX_WBITS: accept both gzip and zlib headers.
    if (inflateInit2(&stream, 32 + MAX_WBITS) != Z_OK) return {};
    stream.next_in = const_cast<Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    std::vector<std::uint8_t> out;
    std::uint8_t chunk[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        // Input that stops short ends the loop here with an error status, and the return below
        // then drops the partial output.
        if (status != Z_OK && status != Z_STREAM_END) break;
        out.insert(out.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END ? out : std::vector<std::uint8_t>{};
}

}  // namespace eng
