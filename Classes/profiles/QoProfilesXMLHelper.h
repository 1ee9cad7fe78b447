// QoProfilesXMLHelper: the byte layout and parsing of "users.xml" and
// "reports%i.xml", and the attribute escaping both use. Stateless; tinyxml2 and
// the engine core only. Invariant: every text written comes back unchanged.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "profiles/QoProfilesActivities.h"

class QoProfilesXMLHelper {
public:
    /// The opening lines shared by both files.
    static const char* const kHeader;
    /// The closing lines shared by both files.
    static const char* const kFooter;

    /// The users file text for users (name -> id) with currentUser marked.
    static std::string usersToXML(const std::map<std::string, std::string>& users, const std::string& currentUser);
    /// Reads the users file into users (first of a name wins) and the marked current user ("" when none);
    /// false when the text cannot be parsed or has no root element.
    static bool parseUsers(const std::string& text, std::map<std::string, std::string>& users,
                           std::string& currentUser);
    /// Reads the lists of a reports file; false when the text cannot be parsed or has no root element.
    static bool parseActivities(const std::string& text, std::vector<eng::RefPtr<QoProfilesActivities>>& lists);
    /// Copies the file at path to path + "." + now in seconds; false when there was nothing to copy.
    static bool backUp(const std::string& path);
};
