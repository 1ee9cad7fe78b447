// KeyboardArrangement: a row in the file is one string of letters separated by spaces,
// so a language's keyboard reads as it looks.
#include "model/KeyboardArrangement.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <set>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "platform/QoStr.h"

namespace {

const char* const kKeyboardsFile = "data/keyboards.json";

// The qwerty rows are an optional extra: when they are missing or unusable, the plain "keyboard"
// rows of the same text are tried. The failure is therefore logged only after both have come back
// empty.
KeyboardArrangement::Rows readRows(const std::string& path, bool qwerty) {
    const std::string text = eng::FileUtils::getInstance().getStringFromFile(path);
    KeyboardArrangement::Rows rows;
    if (qwerty) rows = KeyboardArrangement::parseRows(text, "keyboardQwerty");
    if (rows.empty()) rows = KeyboardArrangement::parseRows(text, "keyboard");
    if (rows.empty()) eng::log("!!!!!***** KeyboardArrangement: %s has no usable \"keyboard\" rows", path.c_str());
    return rows;
}

}  // namespace

// All or nothing: a parse error, a root that is not an object, a key that is not an array or a
// single row that is not a string gives no rows at all, which is what lets readRows move on to its
// other key.
KeyboardArrangement::Rows KeyboardArrangement::parseRows(const std::string& json, const std::string& key) {
    rapidjson::Document doc;
    doc.Parse(json.c_str(), json.size());
    // The object test has to come before FindMember, which rapidjson allows only on an object.
    if (doc.HasParseError() || !doc.IsObject()) return {};
    const auto member = doc.FindMember(key.c_str());
    if (member == doc.MemberEnd() || !member->value.IsArray()) return {};
    Rows rows;
    for (const auto& row : member->value.GetArray()) {
        if (!row.IsString()) return {};
        // Normalised to NFC because fitRows compares letters byte by byte; an accent stored as a
        // separate mark would otherwise not match its composed letter.
        rows.push_back(QoStr::split(QoStr::nfc(std::string(row.GetString(), row.GetStringLength())), " "));
    }
    return rows;
}

// Works in two passes that share placed: the first keeps the file's order and drops strangers and
// repeats, the second collects what no row held, in the order of letters. With rows {a b x}, {b c}
// and letters a b c d, the result is {a b}, {c d}.
KeyboardArrangement::Rows KeyboardArrangement::fitRows(const Rows& rows, const Strings& letters) {
    Rows fitted;
    std::set<std::string> placed;
    for (const Strings& row : rows) {
        Strings kept;
        for (const std::string& letter : row)
            if (std::find(letters.begin(), letters.end(), letter) != letters.end() && placed.insert(letter).second)
                kept.push_back(letter);
        if (!kept.empty()) fitted.push_back(kept);
    }
    Strings missing;
    for (const std::string& letter : letters)
        if (placed.insert(letter).second) missing.push_back(letter);
    // Returning here keeps an empty row from being added when both rows and letters are empty.
    if (missing.empty()) return fitted;
    if (fitted.empty()) fitted.emplace_back();
    fitted.back().insert(fitted.back().end(), missing.begin(), missing.end());
    return fitted;
}

KeyboardArrangement::Rows KeyboardArrangement::keyboardRows(bool qwerty, const Strings& letters) {
    const std::string path = eng::FileUtils::getInstance().fullPathForFilename(kKeyboardsFile);
    const Rows rows = path.empty() ? Rows() : readRows(path, qwerty);
    if (path.empty()) eng::log("!!!!!***** KeyboardArrangement: no %s; the letters go ten a row", kKeyboardsFile);
    const Rows fitted = fitRows(rows, letters);
    if (!rows.empty()) {
        static std::set<std::string> reported;  // once per letter, not at every layout
        // Letters that fitRows appended are all in the last row, so only that row is checked
        // against the file's own rows. The path is part of the reported key, so the same letter is
        // logged again for another keyboards file.
        for (const std::string& letter : fitted.empty() ? Strings() : fitted.back())
            if (std::none_of(rows.begin(), rows.end(),
                             [&](const Strings& r) { return std::find(r.begin(), r.end(), letter) != r.end(); }) &&
                reported.insert(path + " " + letter).second)
                eng::log("!!!!!***** KeyboardArrangement: %s has no place for \"%s\"; it ends the last row",
                         path.c_str(), letter.c_str());
        return fitted;
    }
    Rows tens;
    // A new row opens at each multiple of ten: 23 letters give rows of 10, 10 and 3.
    for (size_t i = 0; i < letters.size(); ++i) {
        if (i % 10 == 0) tens.emplace_back();
        tens.back().push_back(letters[i]);
    }
    return tens;
}

// The row count is rounded up, then the remainder is spread one tile at a time over the first
// rows. For 11 tiles at most 4 a row: 3 rows of 4, 4 and 3, so the ends are 4, 8 and 11.
std::vector<int> KeyboardArrangement::evenRowEnds(int count, int perRow) {
    if (count <= 0 || perRow <= 0) return {};
    const int rows = (count + perRow - 1) / perRow;
    std::vector<int> ends;
    int end = 0;
    for (int r = 0; r < rows; ++r) {
        end += count / rows + (r < count % rows ? 1 : 0);
        ends.push_back(end);
    }
    return ends;
}
