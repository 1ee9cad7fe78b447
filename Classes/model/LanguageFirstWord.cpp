// Reads the languages file whole each time: it is a few lines, asked once per first game.
#include "model/LanguageFirstWord.h"

#include <rapidjson/document.h>

#include "engine/Log.h"
#include "platform/QoFileHelper.h"

std::string languageFirstWord(const std::string& code) {
    const char* const name = "lang/languages.json";
    const std::string path = QoFileHelper::pathForFileAndInUserDir(name, false);
    rapidjson::Document languages;
    // An empty path is parsed as empty text, which is a parse error, so a file that was not found
    // takes the same exit as a malformed one.
    languages.Parse(path.empty() ? "" : QoFileHelper::readStringFile(path).c_str());
    if (languages.HasParseError() || !languages.IsArray()) {
        eng::log("QOERROR::languageFirstWord %s is missing or not a list of languages", name);
        return "";
    }
    for (const auto& language : languages.GetArray()) {
        // The order of these tests matters: each makes the next access valid, since rapidjson
        // expects the right type before a member or string is read.
        if (!language.IsObject() || !language.HasMember("code") || !language["code"].IsString() ||
            code != language["code"].GetString())
            continue;
        if (language.HasMember("firstWord") && language["firstWord"].IsString()) return language["firstWord"].GetString();
        // The first entry with this code decides; if it has no text for firstWord, the search ends
        // and the log below reports it.
        break;
    }
    eng::log("QOERROR::languageFirstWord %s gives no first word for \"%s\"", name, code.c_str());
    return "";
}
