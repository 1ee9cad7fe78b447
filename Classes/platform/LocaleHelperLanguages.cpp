// The language table: "lang/languages.json", an array of one object per language.
// English is built in as well, so a lost or broken file never leaves the game mute.
#include <memory>
#include <mutex>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "platform/LocaleHelper.h"
#include "platform/QoFileHelper.h"

namespace {

// Turns the JSON language file into an immutable table and answers lookups from it. The first
// lookup triggers the load; text is parsed and checked entry by entry, English is added if absent,
// and the finished table is then installed in one step. Both load paths end in an install, even on
// failure, so a lookup always finds a table and a bad file is not read again each time.
const char* const kLanguagesFile = "lang/languages.json";

using Table = std::vector<LanguageInfo>;

LanguageInfo english() { return {"en", "English", "-eng", "cat", {}}; }

// The mutex guards the pointer, not the contents: a table is const once installed, so a reader
// holding its own shared_ptr keeps a whole table while another replaces it.
struct Shared {
    std::mutex mutex;
    std::shared_ptr<const Table> table;
};

Shared& shared() {
    static Shared s;
    return s;
}

void install(Table table) {
    auto ready = std::make_shared<const Table>(std::move(table));
    std::lock_guard<std::mutex> lock(shared().mutex);
    shared().table = std::move(ready);
}

// The first lock must end before loadLanguages runs, because install takes the same non-recursive
// mutex. Two threads may both find no table and both load; the later install stays.
std::shared_ptr<const Table> current() {
    {
        std::lock_guard<std::mutex> lock(shared().mutex);
        if (shared().table) return shared().table;
    }
    LocaleHelper::loadLanguages();
    std::lock_guard<std::mutex> lock(shared().mutex);
    return shared().table;
}

// The code names folders ("fr/data/"): only plain lower-case letters may pass.
bool isPlainCode(const std::string& code) {
    // "e" is too short, and "pt-br" fails at the hyphen.
    if (code.size() < 2 || code.size() > 8) return false;
    for (char c : code)
        if (c < 'a' || c > 'z') return false;
    return true;
}

// A missing or non-string member gives an empty string, which readEntry rejects for its required
// fields. FindMember needs an object, so the caller checks that first.
std::string member(const rapidjson::Value& object, const char* name) {
    const auto it = object.FindMember(name);
    return it != object.MemberEnd() && it->value.IsString() ? std::string(it->value.GetString(), it->value.GetStringLength())
                                                            : std::string();
}

// On false, lang may be partly filled and must be dropped. The index in the log counts from 0 and
// includes skipped entries.
bool readEntry(const rapidjson::Value& object, LanguageInfo& lang, const std::string& origin, unsigned index) {
    if (!object.IsObject()) {
        eng::log("QOERROR::LocaleHelper %s: entry %u is not an object; skipped", origin.c_str(), index);
        return false;
    }
    lang.code = member(object, "code");
    lang.name = member(object, "name");
    lang.soundSuffix = member(object, "soundSuffix");
    lang.firstWord = member(object, "firstWord");
    if (!isPlainCode(lang.code) || lang.name.empty() || lang.soundSuffix.empty()) {
        eng::log("QOERROR::LocaleHelper %s: entry %u (\"%s\") needs a code of 2 to 8 lower-case letters, a name "
                 "and a soundSuffix; skipped",
                 origin.c_str(), index, lang.code.c_str());
        return false;
    }
    // Optional: without this object each tile says its own letter. emplace keeps the first of two
    // equal keys.
    const auto sounds = object.FindMember("tileSounds");
    if (sounds != object.MemberEnd() && sounds->value.IsObject()) {
        for (const auto& m : sounds->value.GetObject())
            if (m.value.IsString())
                lang.tileSounds.emplace(m.name.GetString(), m.value.GetString());
            else
                eng::log("QOERROR::LocaleHelper %s: %s's tile sound of \"%s\" is not a text; the tile says its letter",
                         origin.c_str(), lang.code.c_str(), m.name.GetString());
    }
    return true;
}

}  // namespace

// False still replaces the table, leaving English alone. "[]" returns true with the same table,
// since it is a valid array.
bool LocaleHelper::loadLanguagesText(const std::string& text, const std::string& origin) {
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    Table table;
    const bool parsed = !doc.HasParseError() && doc.IsArray();
    if (!parsed) {
        eng::log("QOERROR::LocaleHelper %s: not a JSON array of languages (%s); English only", origin.c_str(),
                 doc.HasParseError() ? rapidjson::GetParseError_En(doc.GetParseError()) : "root is no array");
    } else {
        unsigned index = 0;
        for (const auto& object : doc.GetArray()) {
            LanguageInfo lang;
            if (!readEntry(object, lang, origin, index++)) continue;
            bool repeated = false;
            for (const auto& known : table) repeated = repeated || known.code == lang.code;
            if (repeated)
                eng::log("QOERROR::LocaleHelper %s: language \"%s\" given twice; the first stays", origin.c_str(),
                         lang.code.c_str());
            else
                table.push_back(std::move(lang));
        }
    }
    bool hasEnglish = false;
    for (const auto& lang : table) hasEnglish = hasEnglish || lang.code == "en";
    // The built-in entry goes to the front; an English entry from the file keeps its place there.
    if (!hasEnglish) {
        if (parsed) eng::log("QOERROR::LocaleHelper %s: no English entry; the built-in one is used", origin.c_str());
        table.insert(table.begin(), english());
    }
    install(std::move(table));
    return parsed;
}

void LocaleHelper::loadLanguages() {
    const std::string path = QoFileHelper::pathForFileAndInUserDir(kLanguagesFile, false);
    std::string text;
    if (path.empty() || !eng::FileUtils::getInstance().readStringFromFile(path, text)) {
        eng::log("QOERROR::LocaleHelper: %s not found; English only", kLanguagesFile);
        install({english()});
        return;
    }
    loadLanguagesText(text, path);
}

// The temporary shared_ptr lives until the copy is made.
std::vector<LanguageInfo> LocaleHelper::languages() { return *current(); }

// The local pointer keeps the table alive during both loops, even if another thread installs a new
// one.
LanguageInfo LocaleHelper::language(const std::string& code) {
    const auto table = current();
    for (const auto& lang : *table)
        if (lang.code == code) return lang;
    for (const auto& lang : *table)
        if (lang.code == "en") return lang;
    return english();
}

bool LocaleHelper::isLanguageSupported(const std::string& code) {
    const auto table = current();
    for (const auto& lang : *table)
        if (lang.code == code) return true;
    return false;
}
