// The language file is a flat JSON object; the first text of a repeated key wins.
#include "platform/QoLocalization.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include "engine/Log.h"
#include "platform/QoFileHelper.h"

namespace {
// Reads the top object's string members as they come, without a document tree, and
// stops at kMaxDepth: a file nested a hundred thousand deep costs neither stack nor memory.
class TableReader : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TableReader> {
public:
    // The root object counts as level 1, so 64 open levels are accepted and the 65th stops the
    // parse.
    static constexpr int kMaxDepth = 64;

    // Both arguments are kept as references, so the table and the path must outlive the reader.
    TableReader(std::unordered_map<std::string, std::string>& table, const std::string& path)
        : _table(table), _path(path) {}

    bool StartObject() { return open(true); }
    bool StartArray() { return open(false); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool EndArray(rapidjson::SizeType) { return close(); }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        // Keys inside nested values are ignored, so _key keeps naming the current top-level member
        // for String and for the log.
        if (_depth == 1) _key.assign(text, length);
        return true;
    }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        if (_depth != 1) return true;
        std::string value(text, length);
        // An empty text is stored as its key: "ok": "" yields "ok", and a caller's default text is
        // then not used.
        _table.emplace(_key, value.empty() ? _key : std::move(value));
        return true;
    }
    // Numbers, booleans and null.
    bool Default() {
        // A wrong-typed member is logged and skipped; returning true lets the rest of the file
        // load.
        if (_depth == 1) notAString();
        return true;
    }
    bool tooDeep() const { return _depth > kMaxDepth; }
    bool rootIsObject() const { return _rootIsObject; }

private:
    bool open(bool object) {
        if (_depth == 0) _rootIsObject = object;
        if (_depth == 1) notAString();
        // The depth is raised before the test, so tooDeep still holds after the stop. Returning
        // false ends the parse, which also happens at once for an array root.
        return ++_depth <= kMaxDepth && _rootIsObject;
    }
    bool close() {
        --_depth;
        return true;
    }
    void notAString() const {
        eng::log("QOERROR::QoLocalization::loadLanguage %s: text of \"%s\" is not a string", _path.c_str(), _key.c_str());
    }

    std::unordered_map<std::string, std::string>& _table;
    const std::string& _path;
    std::string _key;
    int _depth = 0;
    bool _rootIsObject = false;
};
}  // namespace

void QoLocalization::loadLanguage(const std::string& code) {
    // Clearing first keeps the previous language's texts from surviving when the new file is
    // missing.
    _table.clear();
    const std::string path = QoFileHelper::pathForFileAndInUserDir("lang/" + code + ".json", false);
    if (path.empty() || !QoFileHelper::fileExistAtPath(path)) {
        eng::log("QOERROR::QoLocalization::loadLanguage no file for language \"%s\"", code.c_str());
        return;
    }
    loadLanguageText(QoFileHelper::readStringFile(path), path);
}

void QoLocalization::loadLanguageText(std::string text, const std::string& origin) {
    _table.clear();
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);  // editors may save a byte-order mark
    TableReader handler(_table, origin);
    rapidjson::Reader reader;
    // The stream reads from text without copying it, so text must stay unchanged until the parse
    // ends.
    rapidjson::MemoryStream bytes(text.data(), text.size());
    // The iterative mode keeps nesting on the parser's own stack instead of recursing, so deep
    // input cannot exhaust the call stack.
    const rapidjson::ParseResult ok = reader.Parse<rapidjson::kParseIterativeFlag>(bytes, handler);
    if (!ok || !handler.rootIsObject()) {
        // The handler's own reasons come first, because RapidJSON reports a stop by the handler
        // only as a general termination. Empty text also ends up as "root is not an object".
        const char* why = handler.tooDeep()          ? "nested too deeply"
                          : !handler.rootIsObject() ? "root is not an object"
                                                    : rapidjson::GetParseError_En(ok.Code());
        eng::log("QOERROR::QoLocalization::loadLanguage %s: %s at %zu", origin.c_str(), why, ok.Offset());
        // Members read before the error are already in the table; clearing avoids a half-loaded
        // language.
        _table.clear();
    }
}

std::string QoLocalization::getStringForKey(const std::string& key, const std::string& defaultText) const {
    const auto it = _table.find(key);
    if (it != _table.end()) return it->second;
    return defaultText.empty() ? key : defaultText;
}

std::string QoLocalization::getString(const std::string& key, const std::string& defaultText) {
    return shared()->getStringForKey(key, defaultText);
}
