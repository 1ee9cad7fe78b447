// Readers of what the program leaves in a user folder, for end-to-end checks:
// whole files, report results by activity, and game-settings entries.
#pragma once

#include <tinyxml2.h>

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

}  // namespace e2e
