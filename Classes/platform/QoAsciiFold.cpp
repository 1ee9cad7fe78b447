// Marks come off through utf8proc's compatibility decomposition; the letters
// that carry no mark to strip (œ, ø, ß, ł ...) are spelled from a short table.
#include "platform/QoAsciiFold.h"

#include <utf8proc.h>

#include <cstdlib>

#include "platform/QoStr.h"

namespace {

// Folds text in two passes: utf8proc first strips the marks, then each remaining letter is looked
// up in a small table of letters that do not decompose. The order matters: ǿ first loses its
// accent to become ø, which the table then spells "o". Letters absent from the table pass through
// as the first pass left them.
struct Spelling {
    utf8proc_int32_t codePoint;
    const char* ascii;
};

const Spelling kUnmarkedLetters[] = {
    {0x00C6, "AE"}, {0x00E6, "ae"}, {0x0152, "OE"}, {0x0153, "oe"}, {0x00DF, "ss"}, {0x1E9E, "SS"},
    {0x00D8, "O"},  {0x00F8, "o"},  {0x0110, "D"},  {0x0111, "d"},  {0x00D0, "D"},  {0x00F0, "d"},
    {0x0141, "L"},  {0x0142, "l"},  {0x00DE, "Th"}, {0x00FE, "th"}, {0x0166, "T"},  {0x0167, "t"},
    {0x014A, "N"},  {0x014B, "n"},  {0x0131, "i"},  {0x0138, "k"},
};

std::string withoutMarks(const std::string& text) {
    utf8proc_uint8_t* mapped = nullptr;
    // STRIPMARK works only together with COMPOSE or DECOMPOSE. COMPAT also splits ligatures, so ﬁ
    // becomes "fi".
    const utf8proc_ssize_t n = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                            static_cast<utf8proc_ssize_t>(text.size()), &mapped,
                                            static_cast<utf8proc_option_t>(UTF8PROC_COMPOSE | UTF8PROC_COMPAT |
                                                                           UTF8PROC_STRIPMARK));
    // A negative count is an error code, and the text is then kept as it was.
    std::string out = n < 0 ? text : std::string(reinterpret_cast<char*>(mapped), static_cast<size_t>(n));
    // utf8proc allocates the result with malloc; after an error the pointer is null, which free
    // accepts.
    std::free(mapped);
    return out;
}

}  // namespace

std::string QoAsciiFold::fold(const std::string& text) {
    std::string out;
    // Repaired first, because utf8proc_map refuses invalid UTF-8.
    for (const std::string& letter : QoStr::lettersOfWord(withoutMarks(QoStr::validUtf8(text)))) {
        utf8proc_int32_t cp = 0;
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(letter.data()),
                         static_cast<utf8proc_ssize_t>(letter.size()), &cp);
        const char* spelled = nullptr;
        for (const Spelling& s : kUnmarkedLetters)
            if (s.codePoint == cp) spelled = s.ascii;
        out += spelled ? std::string(spelled) : letter;
    }
    return out;
}
