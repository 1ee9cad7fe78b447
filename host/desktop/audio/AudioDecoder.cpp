// Loads the decoder module on the first decode and hands every decode to it.
// A module is loaded once and never unloaded (FFmpeg's libraries are not made
// to be); one that cannot be loaded is logged once and leaves every sound silent.
#include "AudioDecoder.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <mutex>

#include "DecoderEntry.h"
#include "engine/Log.h"

namespace desktop_audio {

namespace {

constexpr const char* kModuleName = "tamsel-audio-decoder.so";

// Which module to load, and what loading it gave; guarded by its mutex.
struct ModuleState {
    std::mutex mutex;
    std::string path;
    bool tried = false;
    DecoderEntry entry = nullptr;
};
ModuleState& moduleState() {
    static ModuleState* state = new ModuleState();  // outlives every decoding thread
    return *state;
}

bool isFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Loads the named module's entry point; null, logged, when it cannot be.
DecoderEntry load(const std::string& path) {
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* why = ::dlerror();
        eng::log("QOERROR::DesktopAudio the sound decoder cannot be loaded (%s): the game plays without sound",
                 why ? why : path.c_str());
        return nullptr;
    }
    auto entry = reinterpret_cast<DecoderEntry>(::dlsym(module, kDecoderEntryName));
    if (!entry) {
        eng::log("QOERROR::DesktopAudio %s has no %s: the game plays without sound", path.c_str(), kDecoderEntryName);
        return nullptr;
    }
    eng::log("DesktopAudio: sound decoder loaded from %s", path.c_str());
    return entry;
}

// The entry point, loaded on the first call after the module was named.
DecoderEntry entryPoint() {
    ModuleState& state = moduleState();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (!state.tried) {
        if (state.path.empty())
            eng::log("QOERROR::DesktopAudio no sound decoder was named: the game plays without sound");
        else
            state.entry = load(state.path);
        state.tried = true;
    }
    return state.entry;
}

}  // namespace

std::string decoderModuleFor(const std::string& programDir) {
    const std::string beside = programDir + "/" + kModuleName;
    if (isFile(beside)) return beside;
    return programDir + "/../" TAMSEL_MODULE_DIR "/" + kModuleName;
}

void setDecoderModule(const std::string& path) {
    ModuleState& state = moduleState();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (path == state.path) return;
    state.path = path;
    state.tried = false;  // a module loaded before stays mapped: decodes may still be running in it
    state.entry = nullptr;
}

PcmPtr decodeAudioFile(const std::string& path, int rate, int channels, std::string* error) {
    const DecoderEntry decode = entryPoint();
    if (!decode) {
        if (error) *error = "no sound decoder (see the first sound's log line)";
        return nullptr;
    }
    auto out = std::make_shared<PcmBuffer>();
    if (!decode(path.c_str(), rate, channels, out.get(), error)) return nullptr;
    return out;
}

}  // namespace desktop_audio
