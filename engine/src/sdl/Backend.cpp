// SDL event mapping: the mouse is touch 0; fingers get small ids from 1 in
// order of arrival (SDL's finger ids are large and reused); Escape and the
// Android back key are "back". The wheel and a touchpad's two-finger swipe
// (which SDL reports as fractional wheel steps) become scroll events.
#include "Backend.h"

#include <SDL_image.h>

#include <cmath>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "TextureNative.h"

namespace eng {

namespace {
// Backend chooses where frames are drawn and carries input and pixels between SDL and the engine.
// _surface tells the modes apart: it is set when a software renderer draws into memory, headless
// or for a composed window, and null when SDL's renderer draws to the window directly. open()
// settles the mode, a resize rebuilds a composed target, and measuring, presenting and saving all
// branch on that pointer. poll() dispatches input itself but returns at each window event, so the
// caller can react before the next one is read. An expose noted there makes the next present()
// send the whole surface.
constexpr float kWheelStep = 48;  // design units per wheel notch: about a line and a half of text
}

Backend::~Backend() {
    // The scheduler can outlive this object, and its callback pushes SDL events, so it is removed
    // before SDL shuts down. The rest goes in order of dependence: our renderer, SDL's renderer
    // and surface, the window, then the subsystems.
    Director::getInstance()->getScheduler()->setWakeUp(nullptr);
    _renderer.reset();
    dropRenderer();
    if (_window) SDL_DestroyWindow(_window);
    if (_initialised) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Backend::dropRenderer() {
    if (_sdlRenderer) {
        TextureNative::forgetRenderer(_sdlRenderer);  // SDL frees their textures with it
        SDL_DestroyRenderer(_sdlRenderer);
        _sdlRenderer = nullptr;
    }
    // A framebuffer from SDL_GetWindowSurface belongs to the window and must not be freed here.
    // Our own surface is freed only after the renderer that draws into it is gone.
    if (_surface && _ownSurface) SDL_FreeSurface(_surface);
    _surface = nullptr;
    _ownSurface = false;
}

bool Backend::composeIntoWindow() {
    // The old renderer goes first because it may draw into the old framebuffer, which SDL
    // invalidates when the window changes size.
    dropRenderer();
    SDL_Surface* framebuffer = SDL_GetWindowSurface(_window);
    if (!framebuffer) {
        log("Backend: no window framebuffer: %s", SDL_GetError());
        return false;
    }
    // Our blitter wants an opaque XRGB8888 target; any other framebuffer gets a copy.
    _ownSurface = framebuffer->format->format != SDL_PIXELFORMAT_RGB888;
    // If either creation fails, the null travels on to adoptRenderer(), which logs it and returns
    // false.
    _surface = _ownSurface ? SDL_CreateRGBSurfaceWithFormat(0, framebuffer->w, framebuffer->h, 32, SDL_PIXELFORMAT_RGB888)
                           : framebuffer;
    _sdlRenderer = _surface ? SDL_CreateSoftwareRenderer(_surface) : nullptr;
    return adoptRenderer();
}

bool Backend::adoptRenderer() {
    if (!_sdlRenderer) {
        log("Backend: no renderer: %s", SDL_GetError());
        return false;
    }
    // A resize retargets the existing SdlRenderer instead of replacing it, so the pointer that
    // setUp() gave the director stays valid.
    if (_renderer) _renderer->setTarget(_sdlRenderer, _surface);
    else _renderer = std::make_unique<SdlRenderer>(_sdlRenderer, _surface);
    return true;
}

bool Backend::open(const Application::Config& config) {
    // A hint, not setenv: other threads (SDL's audio) may read the environment meanwhile.
    // The environment variable, when set, still wins over a hint of normal priority.
    if (config.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (!config.headless) {
            log("Backend: SDL video unavailable: %s", SDL_GetError());
            return false;
        }
        // Headless drawing needs no video driver; events then simply never come.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) log("Backend: no SDL events: %s", SDL_GetError());
    }
    _initialised = true;
    _wakeEvent = SDL_RegisterEvents(1);
    if (_wakeEvent != static_cast<Uint32>(-1)) {
        const Uint32 type = _wakeEvent;
        Director::getInstance()->getScheduler()->setWakeUp([type] {
            SDL_Event wake{};
            wake.type = type;
            SDL_PushEvent(&wake);
        });
    }
    if (config.headless) {
        // No alpha in the target: SDL then blends sprites with its fast RGB path.
        _surface = SDL_CreateRGBSurfaceWithFormat(0, config.width, config.height, 32, SDL_PIXELFORMAT_RGB888);
        _ownSurface = true;
        _sdlRenderer = _surface ? SDL_CreateSoftwareRenderer(_surface) : nullptr;
        return adoptRenderer();
    }
    Uint32 flags = (config.pixelSized ? 0 : SDL_WINDOW_ALLOW_HIGHDPI) | (config.resizable ? SDL_WINDOW_RESIZABLE : 0);
    _window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                               config.height, flags);
    if (!_window) {
        log("Backend: cannot open a window: %s", SDL_GetError());
        return false;
    }
    if (config.fullscreen) toggleFullscreen();
    float ddpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &ddpi, nullptr, nullptr) == 0)
        Director::getInstance()->setDpi(static_cast<int>(ddpi));
    // The window's own framebuffer (X11 shared memory), not a GL texture behind it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!config.gpu && composeIntoWindow()) return true;
    dropRenderer();
    // Asked for, or the video driver has no framebuffer of its own (some Wayland compositors).
    _sdlRenderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!_sdlRenderer) _sdlRenderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    return adoptRenderer();
}

bool Backend::frameResized() {
    if (!_window || !_surface) return true;  // headless, or the GPU renderer follows by itself
    return composeIntoWindow();
}

void Backend::present() {
    if (!_window) return;
    if (!_surface) {
        SDL_RenderPresent(_sdlRenderer);
        return;
    }
    // Only what the frame changed travels to the screen, unless the window lost its picture.
    std::vector<SDL_Rect> whole;
    if (_exposed) whole.push_back(SDL_Rect{0, 0, _surface->w, _surface->h});
    // A reference avoids copying the renderer's list, and the full-frame vector is declared
    // outside the choice so that it outlives the reference. _exposed starts true, so the first
    // present sends everything.
    const std::vector<SDL_Rect>& areas = _exposed ? whole : _renderer->drawnAreas();
    _exposed = false;
    if (areas.empty()) return;
    // Only a separate surface needs copying; otherwise the frame was drawn in the framebuffer
    // itself. SDL_BlitSurface writes the clipped rectangle back, so the loop works on copies and
    // the list handed to the update below stays intact.
    SDL_Surface* framebuffer = _ownSurface ? SDL_GetWindowSurface(_window) : nullptr;
    if (framebuffer)
        for (SDL_Rect area : areas) SDL_BlitSurface(_surface, &area, framebuffer, &area);
    SDL_UpdateWindowSurfaceRects(_window, areas.data(), static_cast<int>(areas.size()));
}

bool Backend::hasVsync() const {
    SDL_RendererInfo info;
    // Asks the renderer that was really created, not the flags requested: after the software
    // fallback this can be false, and step() then paces by the clock.
    return _window && !_surface && SDL_GetRendererInfo(_sdlRenderer, &info) == 0 &&
           (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

void Backend::waitForEvent(double seconds) {
    if (seconds < 0) {
        SDL_WaitEvent(nullptr);
        return;
    }
    // Rounded up: waking early would find the timer not yet due and wait again.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
}

SDL_Point Backend::frameSizeInPixels() const {
    SDL_Point p{0, 0};
    if (_surface) return SDL_Point{_surface->w, _surface->h};
    if (_sdlRenderer) SDL_GetRendererOutputSize(_sdlRenderer, &p.x, &p.y);
    return p;
}

Vec2 Backend::windowToDesign(float x, float y) const {
    // Mouse coordinates are in window points; HiDPI frames have more pixels.
    float sx = 1, sy = 1;
    if (_window) {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(_window, &ww, &wh);
        SDL_Point px = frameSizeInPixels();
        // A window 800 points wide with a 1600-pixel frame gives a factor of 2, so mouse x 100
        // becomes frame x 200. Without a window both factors stay 1.
        sx = static_cast<float>(px.x) / static_cast<float>(ww);
        sy = static_cast<float>(px.y) / static_cast<float>(wh);
    }
    return Director::getInstance()->frameToDesign(Vec2(x * sx, y * sy));
}

// SDL reports finger positions as fractions of the window, so they scale by the pixel size
// directly: 0.5 across a 1600-pixel frame is 800.
Vec2 Backend::fingerToDesign(float nx, float ny) const {
    SDL_Point px = frameSizeInPixels();
    return Director::getInstance()->frameToDesign(Vec2(nx * static_cast<float>(px.x), ny * static_cast<float>(px.y)));
}

int Backend::fingerId(SDL_FingerID id, bool create) {
    auto it = _fingers.find(id);
    if (it != _fingers.end()) return it->second;
    // Only a finger going down creates an id. Moves and lifts of an unknown finger get -1, and
    // poll() drops them, so no touch moves or ends without having begun.
    if (!create) return -1;
    int mine = _nextFinger++;
    _fingers[id] = mine;
    return mine;
}

static KeyCode keyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::BACK;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::ENTER;
        case SDLK_BACKSPACE: return KeyCode::BACKSPACE;
        case SDLK_TAB: return KeyCode::TAB;
        case SDLK_SPACE: return KeyCode::SPACE;
        case SDLK_LEFT: return KeyCode::LEFT;
        case SDLK_RIGHT: return KeyCode::RIGHT;
        case SDLK_UP: return KeyCode::UP;
        case SDLK_DOWN: return KeyCode::DOWN;
        case SDLK_DELETE: return KeyCode::DELETE;
        case SDLK_HOME: return KeyCode::HOME;
        case SDLK_END: return KeyCode::END;
        case SDLK_F11: return KeyCode::F11;
        case SDLK_MENU: return KeyCode::MENU;
        // Unmapped keys still reach the dispatcher, but they cannot be told apart there.
        default: return KeyCode::OTHER;
    }
}

Backend::WindowEvent Backend::poll() {
    EventDispatcher* input = Director::getInstance()->getEventDispatcher();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: return WindowEvent::Quit;
            case SDL_MOUSEBUTTONDOWN:
                // SDL also makes mouse events out of touches. Without this test a finger would
                // count twice, as touch 0 and under its own id.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                _mouseDown = true;
                input->handleTouchesBegan({0}, {windowToDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
                break;
            case SDL_MOUSEMOTION:
                // Motion counts only during a press: touches have no hover.
                if (e.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown) break;
                input->handleTouchesMoved({0}, {windowToDesign(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
                break;
            case SDL_MOUSEBUTTONUP:
                // Losing focus cancels the touches and clears _mouseDown, so a release that
                // arrives later must not end a touch that is already gone.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !_mouseDown) break;
                _mouseDown = false;
                input->handleTouchesEnded({0}, {windowToDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
                break;
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                // A flipped wheel reports reversed values, and this turns them back. One notch up
                // gives a delta y of -48 either way: from preciseY 1 normally, or from -1 when
                // flipped.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                // Wheel up shows what is above: the content moves down, as under a finger pulling down.
                const Vec2 delta(-e.wheel.preciseX * flip * kWheelStep, -e.wheel.preciseY * flip * kWheelStep);
                input->handleScroll(windowToDesign(static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY)), delta);
                break;
            }
            case SDL_FINGERDOWN:
                input->handleTouchesBegan({fingerId(e.tfinger.fingerId, true)}, {fingerToDesign(e.tfinger.x, e.tfinger.y)});
                break;
            case SDL_FINGERMOTION: {
                int id = fingerId(e.tfinger.fingerId, false);
                if (id >= 0) input->handleTouchesMoved({id}, {fingerToDesign(e.tfinger.x, e.tfinger.y)});
                break;
            }
            case SDL_FINGERUP: {
                int id = fingerId(e.tfinger.fingerId, false);
                if (id < 0) break;
                // Forgotten before the handlers run, since SDL may reuse its id for a new finger.
                // Numbers restart at 1 only when no finger is left: with 1 and 2 down and 1
                // lifted, the next finger gets 3, so it cannot clash with 2.
                _fingers.erase(e.tfinger.fingerId);
                if (_fingers.empty()) _nextFinger = 1;
                input->handleTouchesEnded({id}, {fingerToDesign(e.tfinger.x, e.tfinger.y)});
                break;
            }
            case SDL_KEYDOWN:
                // Only the first press toggles. A held key's repeats go on to the dispatcher as
                // ordinary F11 presses, or the window would flip back and forth.
                if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) return WindowEvent::ToggleFullscreen;
                input->handleKeyPressed(keyOf(e.key.keysym.sym));
                break;
            case SDL_KEYUP: input->handleKeyReleased(keyOf(e.key.keysym.sym)); break;
            case SDL_TEXTINPUT: input->handleTextInput(e.text.text); break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    // The releases may never arrive once the window has lost focus, so touches in
                    // progress are cancelled rather than left hanging.
                    case SDL_WINDOWEVENT_MINIMIZED: input->cancelAllTouches(); _mouseDown = false; return WindowEvent::Background;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED: return WindowEvent::Foreground;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowEvent::Resized;
                    // Both halves are needed: the returned event makes the director redraw, so
                    // that a present takes place, and the flag makes that present cover the whole
                    // window.
                    case SDL_WINDOWEVENT_EXPOSED: _exposed = true; return WindowEvent::Exposed;
                    default: break;
                }
                break;
            default: break;
        }
    }
    return WindowEvent::None;
}

// step() calls this once its events are drained, so a focus change made by that input takes effect
// in the same step. Comparing with SDL's own state limits the start and stop calls to real
// changes.
void Backend::syncTextInput() {
    bool wanted = Director::getInstance()->getEventDispatcher()->wantsTextInput();
    if (wanted && !SDL_IsTextInputActive()) SDL_StartTextInput();
    else if (!wanted && SDL_IsTextInputActive()) SDL_StopTextInput();
}

bool Backend::savePNG(const std::string& path) {
    if (_surface) return IMG_SavePNG(_surface, path.c_str()) == 0;
    SDL_Point size = frameSizeInPixels();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return false;
    // RGBA32 means the bytes R, G, B, A in that order on any platform, and the read and the
    // surface must agree on it. A failed read skips the save, and the surface is freed either way.
    bool ok = SDL_RenderReadPixels(_sdlRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
              IMG_SavePNG(shot, path.c_str()) == 0;
    SDL_FreeSurface(shot);
    return ok;
}

void Backend::resize(int width, int height) {
    if (_window) SDL_SetWindowSize(_window, width, height);
}

void Backend::toggleFullscreen() {
    if (!_window) return;
    // A borderless window the size of its display, not the window manager's full-screen state:
    // without a window manager that state changes nothing but the size SDL reports, and the game
    // drew a screen-sized frame into the old window. A move and a resize work with or without one.
    if (!_fullscreen) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(_window), &bounds) != 0) {
            log("Backend: no display bounds, the window stays as it is: %s", SDL_GetError());
            return;
        }
        SDL_GetWindowPosition(_window, &_windowed.x, &_windowed.y);
        SDL_GetWindowSize(_window, &_windowed.w, &_windowed.h);
        SDL_SetWindowBordered(_window, SDL_FALSE);
        SDL_SetWindowPosition(_window, bounds.x, bounds.y);
        SDL_SetWindowSize(_window, bounds.w, bounds.h);
    } else {
        SDL_SetWindowBordered(_window, SDL_TRUE);
        SDL_SetWindowSize(_window, _windowed.w, _windowed.h);
        SDL_SetWindowPosition(_window, _windowed.x, _windowed.y);
    }
    _fullscreen = !_fullscreen;
    SDL_RaiseWindow(_window);
}

void Backend::setTitle(const std::string& title) {
    if (_window) SDL_SetWindowTitle(_window, title.c_str());
}

}  // namespace eng
