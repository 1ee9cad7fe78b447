// QoHelpAudio: the file-naming rules of spoken items. Static and stateless.
#pragma once

#include <string>

class QoHelpAudio {
public:
    /// ("element/" when inElementFolder) + the accent-free name + ".3gp".
    static std::string soundFileForName(const std::string& name, bool inElementFolder);
    /// Full path of the shipped "element/<name>.3gp", or "" when there is none.
    static std::string bundlePathForFile(const std::string& name);
    /// Path of "<name>.3gp" in the user's writable folder (it may not exist).
    static std::string userPathForFile(const std::string& name);
};
