// PlaySheets: the sprite sheets every play screen draws from (the two letter
// styles, the wait animation, the success sparkle). Their pictures are decoded
// once, on a worker when preload() ran first, and kept while the resolution
// stays, so that building a play screen only adds frames: a purge of unused
// textures at a screen change leaves them, a new resolution's set replaces
// them. Main thread only; no scene graph.
#pragma once

class PlaySheets {
public:
    /// Starts decoding, on a worker, the sheets' pictures that are not cached yet.
    static void preload();
    /// Adds the sheets' frames to the frame cache and keeps their pictures; waits for a preload still
    /// running, and decodes here what neither it nor an earlier call provided.
    static void addFrames();
};
