// Readers of what the program leaves in a user folder, for end-to-end checks:
// whole files, report results by activity, game-settings entries, and the
// words of a shipped list.
#pragma once

#include <tinyxml2.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace e2e {

using Words = std::vector<std::string>;

inline std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline Words split(const std::string& text, char sep = ' ') {
    Words out;
    std::istringstream in(text);
    for (std::string w; std::getline(in, w, sep);)
        if (!w.empty()) out.push_back(w);
    return out;
}

struct Result {
    std::string name, details;
};

/// The results of one activity list in a report file, newest first as stored.
inline std::vector<Result> results(const std::string& reportFile, const std::string& activity) {
    tinyxml2::XMLDocument doc;
    std::vector<Result> out;
    if (doc.LoadFile(reportFile.c_str()) != tinyxml2::XML_SUCCESS) return out;
    const tinyxml2::XMLElement* root = doc.FirstChildElement("ProfilesAndReports");
    for (auto* list = root ? root->FirstChildElement("ProfileActivities") : nullptr; list;
         list = list->NextSiblingElement("ProfileActivities")) {
        if (!list->Attribute("name", activity.c_str())) continue;
        for (auto* r = list->FirstChildElement("ActivityResult"); r; r = r->NextSiblingElement("ActivityResult"))
            out.push_back({r->Attribute("name") ? r->Attribute("name") : "",
                           r->Attribute("details") ? r->Attribute("details") : ""});
    }
    return out;
}

/// The words of the game-settings history, newest first.
inline Words history(const std::string& settingsFile) {
    const std::string settings = readFile(settingsFile);
    const std::regex previous("<key>previousWords</key>\\s*<string>([^<]*)</string>");
    std::smatch m;
    return std::regex_search(settings, m, previous) ? split(m[1].str(), ';') : Words();
}

/// An integer of the game settings, or -1 when the file does not hold it.
inline int setting(const std::string& settingsFile, const std::string& key) {
    const std::string settings = readFile(settingsFile);
    const std::regex entry("<key>" + key + "</key>\\s*<integer>(-?[0-9]+)</integer>");
    std::smatch m;
    return std::regex_search(settings, m, entry) ? std::stoi(m[1].str()) : -1;
}

/// The words of a language's shipped list in the generated asset tree ("" is English's).
inline Words shippedWords(const std::string& code) {
    const char* assets = std::getenv("TAMSEL_ASSETS");
    const std::string list =
        std::string(assets ? assets : "") + "/" + (code.empty() ? "" : code + "/") + "data/wordlist-phonetic-v3.xml";
    tinyxml2::XMLDocument doc;
    Words words;
    if (doc.LoadFile(list.c_str()) != tinyxml2::XML_SUCCESS) return words;
    const tinyxml2::XMLElement* entries = doc.RootElement() ? doc.RootElement()->FirstChildElement("wordlist") : nullptr;
    for (const auto* e = entries ? entries->FirstChildElement("wordEntry") : nullptr; e; e = e->NextSiblingElement("wordEntry"))
        if (const char* w = e->Attribute("word")) words.push_back(w);
    return words;
}

/// A text setting of a flat settings file, or "none" when the file does not hold it.
inline std::string textSetting(const std::string& settingsFile, const std::string& key) {
    const std::string settings = readFile(settingsFile);
    const std::regex entry("<key>" + key + "</key>\\s*<string>([^<]*)</string>");
    std::smatch m;
    return std::regex_search(settings, m, entry) ? m[1].str() : "none";
}

}  // namespace e2e
