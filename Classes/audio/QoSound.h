// QoSound: the process-wide player. Builds sound paths, keeps the background
// track's state and forwards every request to the host through the system
// context. Main thread only.
#pragma once

#include <string>

#include "platform/QoSingleton.h"

class QoSound : public QoSingleton<QoSound> {
public:
    /// Starts "base/background/<name>.3gp" looping; the same name playing restarts it.
    void preloadAndPlayBackgroundMusic(const std::string& name, float volume);
    void stopBackground();
    void pauseBackgroundMusic();
    /// Resumes the track unless the device sleeps, music is off, it plays, or none ever started.
    void resumeBackgroundMusic();
    /// Stops the background track.
    void stopAllSounds() { stopBackground(); }
    /// Asks the host to stop every short sound.
    void stopAllEffects();
    /// Plays "base/pool/<name>.3gp" under the key name, only while the application has focus.
    void playEffect(const std::string& name, float volume);
    static std::string effectFile(const std::string& name);
    /// Plays "base/<name>" (a path inside the user folder stays as it is), with ".3gp"
    /// appended when addExtension; only while the application has focus. flag has no effect.
    void playLong(const std::string& name, float volume, bool addExtension, bool flag);
    /// Plays an asset path as it is (no "base/"); only while the application has focus.
    void playAsset(const std::string& path, float volume);
    /// Plays a file by its full path, focus or not.
    void playUser3gp(const std::string& path, float volume);
    void unloadElement(const std::string&) {}
    void unload3gp(const std::string&) {}

    const std::string& getBackgroundName() const { return _backgroundName; }
    const std::string& getBackgroundPath() const { return _backgroundPath; }
    bool isBackgroundPlaying() const { return _backgroundPlaying; }

private:
    std::string _backgroundName;
    std::string _backgroundPath;
    bool _backgroundPlaying = false;
};
