// WordFactsFile: written by hand like the report files, read with tinyxml2.
#include "profiles/WordFactsFile.h"

#include <tinyxml2.h>

#include <map>
#include <tuple>

#include "engine/Log.h"
#include "profiles/QoProfilesXMLHelper.h"

namespace {
const char* const kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<WordFacts>\n";
const char* const kFooter = "</WordFacts>\n";

// The leading space lets calls be chained straight after the element's name or one another.
std::string attribute(const char* name, const std::string& value) {
    return std::string(" ") + name + "=\"" + QoProfilesXMLHelper::escapeAttribute(value) + "\"";
}

// Fills facts as it goes, so after false they may be half set and the caller must drop them. The
// null test on input has to precede inputFromName, which makes a std::string of it. Negative tries
// or seconds are refused.
bool readFacts(const tinyxml2::XMLElement* e, WordFacts& facts) {
    const char* input = e->Attribute("input");
    return e->QueryIntAttribute("level", &facts.level) == tinyxml2::XML_SUCCESS &&
           e->QueryIntAttribute("wrongTries", &facts.wrongTries) == tinyxml2::XML_SUCCESS &&
           e->QueryIntAttribute("seconds", &facts.seconds) == tinyxml2::XML_SUCCESS && input &&
           WordFacts::inputFromName(input, facts.input) && facts.wrongTries >= 0 && facts.seconds >= 0;
}
}  // namespace

std::string WordFactsFile::fileName(int id) { return "wordfacts" + std::to_string(id) + ".xml"; }

// Results without facts leave no element. When none has any, the text is still a document with an
// empty root, which attach accepts.
std::string WordFactsFile::toXML(const Lists& lists) {
    std::string xml = kHeader;
    for (const auto& list : lists) {
        for (const auto& result : list->getResults()) {
            const auto& facts = result->getWordFacts();
            if (!facts) continue;
            xml += "\t<Word" + attribute("userId", list->getUserId()) + attribute("activity", list->getName()) +
                   attribute("name", result->getName()) + attribute("date", std::to_string(result->getDate())) +
                   attribute("level", std::to_string(facts->level)) +
                   attribute("wrongTries", std::to_string(facts->wrongTries)) +
                   attribute("input", WordFacts::inputName(facts->input)) +
                   attribute("seconds", std::to_string(facts->seconds)) + "/>\n";
        }
    }
    return xml + kFooter;
}

// Indexes the results by user, activity, name and date, then lets each element claim one. A text
// that fails to parse or has no root returns before any result is touched.
bool WordFactsFile::attach(const std::string& text, const Lists& lists) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS || !doc.RootElement()) return false;
    using Key = std::tuple<std::string, std::string, std::string, int32_t>;
    // A multimap, because the same word can stand twice with an equal date and each result needs
    // its own entry. The pointers are borrowed from lists, which keeps the results alive during
    // the call.
    std::multimap<Key, ActivityResult*> waiting;
    for (const auto& list : lists)
        for (const auto& result : list->getResults())
            waiting.emplace(Key{list->getUserId(), list->getName(), result->getName(), result->getDate()}, result.get());
    for (auto* e = doc.RootElement()->FirstChildElement("Word"); e; e = e->NextSiblingElement("Word")) {
        // Fresh for each element, so values from a skipped one can't leak into the next.
        WordFacts facts;
        int64_t date = 0;
        const char* userId = e->Attribute("userId");
        const char* activity = e->Attribute("activity");
        const char* name = e->Attribute("name");
        if (!userId || !activity || !name || e->QueryInt64Attribute("date", &date) != tinyxml2::XML_SUCCESS ||
            !readFacts(e, facts)) {
            eng::log("QOERROR::WordFactsFile::attach: an unreadable word is skipped");
            continue;
        }
        // The date is narrowed to the key's 32-bit type, since the parts must compare equal to
        // those built from the results.
        const Key key{QoProfilesXMLHelper::cleanAttribute(userId), QoProfilesXMLHelper::cleanAttribute(activity),
                      QoProfilesXMLHelper::cleanAttribute(name), static_cast<int32_t>(date)};
        const auto found = waiting.find(key);
        if (found == waiting.end()) continue;  // its result was dropped from the report since
        found->second->setWordFacts(facts);
        // A served result leaves the index, so a second element with the same key goes to another
        // equal result, or to none, rather than overwriting these facts.
        waiting.erase(found);
    }
    return true;
}
