// Backend: the SDL window (or headless surface), its renderer and the event
// pump that turns SDL events into director input and delegate calls.
// Unless asked for the GPU, a window composes its frames with our own blitter
// into the window's framebuffer surface, like the headless path, and no GL
// driver is ever loaded. Engine internals only.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "SdlRenderer.h"
#include "engine/Application.h"

namespace eng {

class Backend {
public:
    /// What the event pump reports besides input it routes itself.
    enum class WindowEvent { None, Background, Foreground, Resized, Exposed, Quit, ToggleFullscreen };

    ~Backend();
    /// Opens the window or the headless surface; false (logged) on failure.
    bool open(const Application::Config& config);
    /// Routes pending input to the director; returns window events one at a time (None when done).
    WindowEvent poll();
    /// Current drawing surface in pixels.
    SDL_Point frameSizeInPixels() const;
    /// Follows a new window size (a composed window gets a new framebuffer); false on failure.
    bool frameResized();
    /// Shows what the frame just drawn changed (nothing headless).
    void present();
    /// Sleeps until an event arrives or `seconds` pass (negative: until an event).
    void waitForEvent(double seconds);
    bool savePNG(const std::string& path);
    /// Full screen as a borderless window the size of its display, or back to where the window was.
    void toggleFullscreen();
    /// The window's new size; its resize event follows.
    void resize(int width, int height);
    void setTitle(const std::string& title);
    /// Keeps SDL text input on while a text field has focus.
    void syncTextInput();
    SdlRenderer* renderer() const { return _renderer.get(); }
    bool isHeadless() const { return _window == nullptr; }
    /// True when presenting waits for the display's refresh (a GPU renderer with vsync).
    bool hasVsync() const;

private:
    /// Points the software renderer at the window's framebuffer (or a surface copied to it).
    bool composeIntoWindow();
    /// Draws with _sdlRenderer into _surface (null: the renderer's own target); false without one.
    bool adoptRenderer();
    void dropRenderer();

    Vec2 windowToDesign(float x, float y) const;
    Vec2 fingerToDesign(float nx, float ny) const;
    int fingerId(SDL_FingerID id, bool create);

    SDL_Window* _window = nullptr;
    SDL_Surface* _surface = nullptr;  // what the software renderer draws into
    bool _ownSurface = false;         // _surface is ours, not the window's framebuffer
    Uint32 _wakeEvent = 0;            // pushed when the main-thread queue gets work
    SDL_Renderer* _sdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> _renderer;
    bool _mouseDown = false;
    std::map<SDL_FingerID, int> _fingers;
    int _nextFinger = 1;  // 0 is the mouse
    bool _fullscreen = false;
    SDL_Rect _windowed{0, 0, 0, 0};  // where the window was before it went full screen
    bool _exposed = true;  // the window shows none of the surface yet: present all of it
    bool _initialised = false;
};

}  // namespace eng
