// FrameTiming: the cost of drawing the scene on show, the same code in every
// host, so that the browser and the desktop can be compared frame for frame
// (--time-frames). Draws into the host's own target; nothing is presented.
#pragma once

#include "engine/Renderer.h"

struct FrameTiming {
    /// Draws the running scene whole n times and logs the mean and the best time a frame;
    /// the renderer then draws frames as `after` says (the program's --redraw).
    static void logWholeFrames(long n, eng::Renderer::FrameDrawing after);
};
