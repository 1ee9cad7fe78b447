// The audio half of the host operations: one long-sound player and a pool of
// short sounds. Every operation here is the answer of a host without sound;
// a real host overrides what it can. Owned by the host, never by the game.
#pragma once

#include <string>

class QoHostAudio {
public:
    virtual ~QoHostAudio() = default;
    /// Plays one file on the long-sound player (volume 0..1), looping when asked; true when started.
    virtual bool playSound(const std::string& path, float volume, bool loop);
    /// Pause / resume / stop the long-sound player; the result is ignored by the game.
    virtual bool pauseMusic();
    virtual bool resumeMusic();
    virtual bool stopMusic();
    /// Preloads a short sound under key; the result is ignored by the game.
    virtual bool loadPoolSound(const std::string& path, const std::string& key);
    /// Plays the short sound of key (loading path if needed); number is 1.0 in every call.
    virtual bool playPool(const std::string& path, const std::string& key, float volume, float number);
    /// Stops every short sound.
    virtual bool stopPlayer();
};
