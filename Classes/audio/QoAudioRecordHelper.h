// QoAudioRecordHelper: the speech service. The play screens name what is to
// be said; it resolves the user's own file (preferred) and the shipped file,
// and plays one of them. Main thread only.
#pragma once

#include <string>

#include "platform/QoSingleton.h"

class QoAudioRecordHelper : public QoSingleton<QoAudioRecordHelper> {
public:
    /// Sets the item to be said (name plus a key suffix such as "-eng") and resolves its files.
    void updateContext(const std::string& name, const std::string& extra);
    /// Says the user's file if there is one, else the shipped one, else nothing.
    void playContextFile();
    void playContextUserFile();
    void playContextBundleFile();
    /// Plays a file; speaking always stops the background track first.
    void play(const std::string& path, bool isBundleFile);
    /// Volume of shipped spoken files from now on (0.6 until changed).
    void setBaseBundleVolume(float volume) { _baseBundleVolume = volume; }
    float getBaseBundleVolume() const { return _baseBundleVolume; }
    static void stopAllPlay();

    bool hasUserFile() const { return _hasUserFile; }
    bool hasBundleFile() const { return _hasBundleFile; }
    const std::string& getBundleFile() const { return _bundleFile; }
    const std::string& getUserFile() const { return _userFile; }

private:
    bool _hasContext = false;
    bool _hasUserFile = false;
    bool _hasBundleFile = false;
    std::string _contextName;
    std::string _contextExtra;
    std::string _bundleFile;
    std::string _userFile;
    float _baseBundleVolume = 0.6f;
};
