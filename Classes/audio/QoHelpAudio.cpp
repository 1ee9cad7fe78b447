// Spoken-item file names.
#include "audio/QoHelpAudio.h"

#include "platform/QoFileHelper.h"

// Builds the file names of spoken items from one rule, soundFileForName, which both path methods
// use: "cat" becomes "element/cat.3gp" for a shipped file and "cat.3gp" for the user's own.
std::string QoHelpAudio::soundFileForName(const std::string& name, bool inElementFolder) {
    return (inElementFolder ? "element/" : "") + QoFileHelper::replaceAccents(name) + ".3gp";
}

std::string QoHelpAudio::bundlePathForFile(const std::string& name) {
    return QoFileHelper::pathForFileAndInUserDir(soundFileForName(name, true), false);
}

std::string QoHelpAudio::userPathForFile(const std::string& name) {
    return QoFileHelper::pathForFileAndInUserDir(soundFileForName(name, false), true);
}
