// Input scripts: any text is read or refused with a one-line reason, and what is
// read is delivered frame by frame to the running scene.
#include "FuzzSupport.h"
#include "InputScript.h"
#include "engine/EventDispatcher.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Window& window = fuzz::Window::shared();
    InputScript script;
    std::string error;
    if (!script.parse(fuzz::text(data, size), error)) {
        fuzz::require(error.find('\n') == std::string::npos, "the reason is one line");
        return 0;
    }
    window.freshScene();
    std::int64_t last = -1;
    for (const auto& event : script.events()) {
        if (event.frame == last) continue;
        last = event.frame;
        script.deliver(event.frame, *eng::Director::getInstance()->getEventDispatcher());
        window.step(1);
    }
    return 0;
}
