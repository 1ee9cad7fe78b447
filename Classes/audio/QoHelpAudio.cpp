// Spoken-item file names.
#include "audio/QoHelpAudio.h"

#include <filesystem>
#include <fstream>

#include "platform/LocaleHelper.h"
#include "platform/QoFileHelper.h"

std::string QoHelpAudio::languageFolder() {
    const std::string code = LocaleHelper::getLocaleForVersion();
    return code == "en" ? std::string() : code + "/";
}

std::string QoHelpAudio::soundFileForName(const std::string& name, bool inElementFolder) {
    // Another language's sounds live in its own folder only: a label spelt like an English
    // one ("e", "y") must never play the English file.
    return (inElementFolder ? languageFolder() + "element/" : std::string()) + QoFileHelper::replaceAccents(name) +
           ".3gp";
}

std::string QoHelpAudio::bundlePathForFile(const std::string& name) {
    return QoFileHelper::pathForFileAndInUserDir(soundFileForName(name, true), false);
}

std::string QoHelpAudio::userPathForFile(const std::string& name) {
    return QoFileHelper::pathForFileAndInUserDir(soundFileForName(name, false), true);
}

bool QoHelpAudio::isSoundFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    const auto bytes = std::filesystem::file_size(path, error);
    if (error || bytes > static_cast<std::uintmax_t>(kMaxSoundBytes)) return false;
    // A box: 4 bytes of big-endian size (at least its 8-byte header), then its type.
    char head[8] = {};
    std::ifstream in(path, std::ios::binary);
    if (!in.read(head, sizeof head)) return false;
    const unsigned size = (unsigned(static_cast<unsigned char>(head[0])) << 24) |
                          (unsigned(static_cast<unsigned char>(head[1])) << 16) |
                          (unsigned(static_cast<unsigned char>(head[2])) << 8) | static_cast<unsigned char>(head[3]);
    return size >= 8 && std::string(head + 4, 4) == "ftyp";
}
