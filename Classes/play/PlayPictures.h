// PlayPictures: the pictures a play screen shows as it is built: its
// background and the sprite sheets every play screen draws from (the two
// letter styles, the wait animation, the success sparkle). preload() gets them
// ready from the first touch on the home screen, decoding on a worker what is not cached,
// so that building a screen decodes nothing. The sheets' pictures then stay
// while the resolution stays; the background goes with the screen that shows
// it, like any picture. Main thread only; no scene graph.
#pragma once

class PlayPictures {
public:
    /// The play screens' background picture.
    static const char* const kBackground;

    /// Holds the pictures that are cached and starts decoding the others on a worker.
    static void preload();
    /// Hands what preload made ready to the texture cache (waiting for its worker if it is still
    /// running) and adds the sheets' frames to the frame cache, decoding what no preload provided.
    /// Call it before the screen takes its background.
    static void addFrames();
};
