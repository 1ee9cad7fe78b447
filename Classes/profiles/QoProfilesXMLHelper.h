// QoProfilesXMLHelper: the byte layout and parsing of "users.xml" and
// "reports%i.xml", and the attribute escaping both use. Stateless; tinyxml2 and
// the engine core only. Invariant: the reader cleans every attribute as the writer
// does, so a file loaded, saved and loaded again holds the same texts.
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

    /// text as the files hold it: cleanAttribute, then eng::escapeXml.
    static std::string escapeAttribute(const std::string& text);
    /// What an attribute keeps: valid UTF-8 (each invalid byte U+FFFD) without control characters
    /// (C0, DEL, C1) or U+FFFE/U+FFFF; tab, newline and CR stay. Not normalised: a word keeps
    /// the spelling of the word list.
    static std::string cleanAttribute(const std::string& text);
    /// validUtf8 without control characters, U+FFFE or U+FFFF; tab, newline and CR too unless keepBreaks.
    static std::string withoutControls(const std::string& validUtf8, bool keepBreaks);
    /// The users file text for users (name -> id) with currentUser marked.
    static std::string usersToXML(const std::map<std::string, std::string>& users, const std::string& currentUser);
    /// Reads the users file into users and the marked current user ("" when none), names cleaned
    /// as stored names are: the first of a repeated name wins, and a name that only became equal
    /// to an earlier one by cleaning gets a number (" 2", " 3"…) so no two children merge.
    /// False when the text cannot be parsed or has no root element.
    static bool parseUsers(const std::string& text, std::map<std::string, std::string>& users,
                           std::string& currentUser);
    /// Reads the lists of a reports file, attributes cleaned, results of equal date in file order;
    /// false when the text cannot be parsed or has no root element.
    static bool parseActivities(const std::string& text, std::vector<eng::RefPtr<QoProfilesActivities>>& lists);
    /// Copies the file at path to path + "." + now in seconds; false when there was nothing to copy.
    static bool backUp(const std::string& path);
};
