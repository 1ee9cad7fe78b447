// QoFileHelper::replaceAccents: the fixed ASCII names of letters in asset file
// names. The shipped letter pictures and sounds use exactly these names.
// Capitals are derived from the lower-case group (name + "-maj"), ß excepted.
#include <utf8proc.h>

#include <unordered_map>

#include "platform/QoFileHelper.h"
#include "platform/QoStr.h"

namespace {

// Replaces letters by ASCII names through a table keyed by each letter's UTF-8 bytes. The first
// call of replaceAccents has buildTable encode the code point lists below into a map; later calls
// only read it. A word is cut up by QoStr::lettersOfWord and each piece is looked up whole, so it
// must equal a key byte for byte to be replaced, and other pieces pass through unchanged.
struct Named {
    utf8proc_int32_t codePoint;
    const char* name;
};

// An entry here also names the capital that utf8proc knows for it, so adding a lower-case letter
// usually adds two keys to the table.
const Named kLowerLatin[] = {
    {0x00E1, "__aacute__"},  {0x00E4, "__adiaeresis__"}, {0x00E0, "__agrave__"},     {0x00E2, "__acircumflex__"},
    {0x00E6, "__edansla__"}, {0x00E5, "__arond__"},      {0x00DF, "__eszett__"},     {0x00E7, "__ccedilla__"},
    {0x00E9, "__eacute__"},  {0x00E8, "__egrave__"},     {0x00EA, "__ecircumflex__"}, {0x00EB, "__ediaeresis__"},
    {0x00ED, "__iacute__"},  {0x00EF, "__idiaeresis__"}, {0x00EE, "__icircumflex__"}, {0x010D, "__ccaron__"},
    {0x0161, "__scaron__"},  {0x017E, "__zcaron__"},     {0x00F1, "__ntilde__"},     {0x00F3, "__oacute__"},
    {0x00F6, "__odiaeresis__"}, {0x00F4, "__ocircumflex__"}, {0x00F8, "__oempty__"}, {0x0153, "__edanslo__"},
    {0x00FA, "__uacute__"},  {0x00F9, "__ugrave__"},     {0x00FC, "__udiaeresis__"}, {0x00FB, "__ucircumflex__"},
    {0x0111, "__dstrok__"},  {0x0167, "__tstrok__"},     {0x014B, "__nvelarnasal__"},
};

// Kana have no case, so these entries yield no "-maj" names. Only the listed code points are
// named: U+304C, which lies between KA and KI, has no entry.
const Named kHiragana[] = {
    {0x3042, "Hir-A"},  {0x3044, "Hir-I"},  {0x3046, "Hir-U"},  {0x3048, "Hir-E"},  {0x304A, "Hir-O"},
    {0x304B, "Hir-KA"}, {0x304D, "Hir-KI"}, {0x304F, "Hir-KU"}, {0x3051, "Hir-KE"}, {0x3053, "Hir-KO"},
    {0x3055, "Hir-SA"}, {0x3057, "Hir-SI"}, {0x3059, "Hir-SU"}, {0x305B, "Hir-SE"}, {0x305D, "Hir-SO"},
    {0x305F, "Hir-TA"}, {0x3061, "Hir-TI"}, {0x3064, "Hir-TU"}, {0x3066, "Hir-TE"}, {0x3068, "Hir-TO"},
    {0x306A, "Hir-NA"}, {0x306B, "Hir-NI"}, {0x306C, "Hir-NU"}, {0x306D, "Hir-NE"}, {0x306E, "Hir-NO"},
    {0x306F, "Hir-HA"}, {0x3072, "Hir-HI"}, {0x3075, "Hir-HU"}, {0x3078, "Hir-HE"}, {0x307B, "Hir-HO"},
    {0x307E, "Hir-MA"}, {0x307F, "Hir-MI"}, {0x3080, "Hir-MU"}, {0x3081, "Hir-ME"}, {0x3082, "Hir-MO"},
    {0x3084, "Hir-YA"}, {0x3086, "Hir-YU"}, {0x3088, "Hir-YO"}, {0x3089, "Hir-RA"}, {0x308A, "Hir-RI"},
    {0x308B, "Hir-RU"}, {0x308C, "Hir-RE"}, {0x308D, "Hir-RO"}, {0x308F, "Hir-WA"}, {0x3092, "Hir-WO"},
    {0x3093, "Hir-N"},
};

// The group also holds the plain signs "?", "+" and "=", so a purely ASCII word can be changed
// too. U+0303 is a combining mark and matches only when it arrives as a piece of its own.
const Named kPhonetic[] = {
    {0x028A, "__uupsilon__"},      {0x0251, "__aalpha__"},     {0x0252, "__aalphapsd__"},
    {0x0259, "__eepsilonpsd__"},   {0x025C, "__eepsilonrflct__"}, {0x02B3, "__ccolouredvowel__"},
    {0x026A, "__vvowelprclsd__"},  {0x003F, "__qqmark__"},     {0x002B, "__plus__"},
    {0x003D, "__equal__"},         {0x03B8, "__tetha__"},      {0x0292, "__ezh__"},
    {0x0283, "__loweresh__"},      {0x028C, "__vturned__"},    {0x0254, "__cturned__"},
    {0x025B, "__eepsilon__"},      {0x0281, "__rinvsmallcap__"}, {0x0272, "__nlefthook__"},
    {0x0265, "__hturned__"},       {0x0303, "__tildecmb__"},
};

const utf8proc_int32_t kEszett = 0x00DF;

std::string utf8(utf8proc_int32_t cp) {
    // Four bytes is the longest UTF-8 sequence. The encoder returns the length and writes no
    // terminator, so the string is built from that count: U+00E9 gives the two bytes C3 A9.
    utf8proc_uint8_t buf[4];
    return std::string(reinterpret_cast<char*>(buf), static_cast<size_t>(utf8proc_encode_char(cp, buf)));
}

// emplace keeps the first name of a letter, which is the group order's rule.
std::unordered_map<std::string, std::string> buildTable() {
    std::unordered_map<std::string, std::string> table;
    for (const auto& n : kLowerLatin) table.emplace(utf8(n.codePoint), n.name);
    for (const auto& n : kLowerLatin) {
        if (n.codePoint == kEszett) continue;  // its capital U+1E9E has no asset name
        const utf8proc_int32_t capital = utf8proc_toupper(n.codePoint);
        // utf8proc_toupper returns its argument when there is no capital, and this test then adds
        // nothing. U+00E9 becomes U+00C9 and is stored as "__eacute__-maj".
        if (capital != n.codePoint) table.emplace(utf8(capital), std::string(n.name) + "-maj");
    }
    for (const auto& n : kHiragana) table.emplace(utf8(n.codePoint), n.name);
    for (const auto& n : kPhonetic) table.emplace(utf8(n.codePoint), n.name);
    return table;
}

}  // namespace

std::string QoFileHelper::replaceAccents(const std::string& word) {
    // Built once, on first use; initialisation of a local static is thread-safe, and the const map
    // is not changed afterwards.
    static const std::unordered_map<std::string, std::string> table = buildTable();
    std::string out;
    for (const auto& letter : QoStr::lettersOfWord(word)) {
        const auto it = table.find(letter);
        // With one piece per letter, "été" becomes "__eacute__t__eacute__"; the unlisted "t" is
        // copied as it is.
        out += it == table.end() ? letter : it->second;
    }
    return out;
}
