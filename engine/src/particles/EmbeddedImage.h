// Decoding of a picture embedded in a particle file: base64 text of a gzip (or
// zlib) stream of an encoded image. Internal to the particle system.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

/// The bytes of base64 text (whitespace skipped); empty when the text is not base64.
std::vector<std::uint8_t> decodeBase64(const std::string& text);
/// The inflated bytes of a gzip or zlib stream; empty when it is corrupt.
std::vector<std::uint8_t> inflateGzip(const std::vector<std::uint8_t>& compressed);

}  // namespace eng
