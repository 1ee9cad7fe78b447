// QoFileHelper: reading assets, reading and writing the user folder, merging a
// user's property list with its defaults, and the letter names used in asset
// file names. Stateless, on the engine's FileUtils; failures are logged and
// give neutral results (empty text or map, false).
#pragma once

#include <string>

#include "engine/Value.h"

class QoFileHelper {
public:
    /// The engine's writable path (the user folder), ending with "/".
    static std::string getWritablePath();
    /// inUserDir: the writable path followed directly by name; else the asset path of name ("" when absent).
    static std::string pathForFileAndInUserDir(const std::string& name, bool inUserDir);
    /// pathForFileAndInUserDir(name, true).
    static std::string userPathForFile(const std::string& name);
    /// The engine's existence test.
    static bool fileExistAtPath(const std::string& path);
    /// The whole file as text; "" when it cannot be read.
    static std::string readStringFile(const std::string& path);
    /// Replaces the file at path with text; false on failure.
    static bool saveStringFile(const std::string& path, const std::string& text);
    /// Copies the bytes of source to destination; false (destination untouched) when source gives no data.
    static bool copyFileAsDataFromFullPath(const std::string& source, const std::string& destination);
    /// Keeps a copy of an unreadable file as copy, with the file's own mode, once: nothing is copied when
    /// a file beside it named "<its name>." followed by anything already holds the same bytes. False
    /// (logged) when source is a link or cannot be read.
    static bool backUpOnce(const std::string& source, const std::string& copy);
    /// Copies, then deletes source once the write succeeded; false (source kept) otherwise.
    static bool moveFile(const std::string& source, const std::string& destination);
    /// The property list at path; an empty map (logged) when it does not exist.
    static eng::ValueMap defaultFromFlatFilePath(const std::string& path);
    /// Brings the property list at userPath in line with the one at defaultPath; writes only on change.
    static void valueMapSynchronize(const std::string& defaultPath, const std::string& userPath, bool overwrite);
    /// word with every named letter (accented Latin, hiragana, phonetic signs) replaced by its ASCII name.
    static std::string replaceAccents(const std::string& word);
};
