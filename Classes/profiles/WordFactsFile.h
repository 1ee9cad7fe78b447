// WordFactsFile: the file "wordfacts%i.xml" that sits beside "reports%i.xml"
// and keeps each finished word's WordFacts, so that the report file keeps its
// layout byte for byte. Stateless; tinyxml2 and the engine core only.
// Invariant: facts find their result again by user id, word and date.
#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "profiles/QoProfilesActivities.h"

class WordFactsFile {
public:
    using Lists = std::vector<eng::RefPtr<QoProfilesActivities>>;

    /// "wordfacts" + id + ".xml".
    static std::string fileName(int id);
    /// The file's text: one element a result of lists that has facts, in list order.
    static std::string toXML(const Lists& lists);
    /// Gives each result of lists the facts the text holds for it (user id, name and date equal;
    /// of equal ones, in order). False (nothing attached) when the text cannot be parsed; an element
    /// without a valid number or input is skipped, logged.
    static bool attach(const std::string& text, const Lists& lists);
};
