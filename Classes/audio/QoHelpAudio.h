// QoHelpAudio: the file-naming rules of spoken items. Static and stateless.
#pragma once

#include <string>

class QoHelpAudio {
public:
    /// "" in English, else the language's folder ("fr/") that holds all its shipped sounds.
    static std::string languageFolder();
    /// ("element/" when inElementFolder, inside languageFolder()) + the accent-free name + ".3gp".
    static std::string soundFileForName(const std::string& name, bool inElementFolder);
    /// Full path of the shipped "element/<name>.3gp", or "" when there is none.
    static std::string bundlePathForFile(const std::string& name);
    /// Path of "<name>.3gp" in the user's writable folder (it may not exist).
    static std::string userPathForFile(const std::string& name);
    /// True when path is a regular file of at most kMaxSoundBytes that opens
    /// with an ISO media "ftyp" box: the container 3GP sound comes in. Anything
    /// else (a playlist, a script, another format) is no sound of ours.
    static bool isSoundFile(const std::string& path);
    /// Twenty times the longest shipped sound; a spoken word is seconds long.
    static constexpr long long kMaxSoundBytes = 8 << 20;
};
