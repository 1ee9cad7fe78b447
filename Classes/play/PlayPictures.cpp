// PlayPictures: a worker that decodes the play screens' first pictures while
// the home screen shows, what it made ready, and the sheets kept for the next
// screen.
#include "play/PlayPictures.h"

#include <mutex>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Ref.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/WorkerThread.h"

const char* const PlayPictures::kBackground = "background-game.png";

namespace {

using TextureList = std::vector<eng::RefPtr<eng::Texture2D>>;

const char* const kSheets[] = {"letters-cursive.plist", "letters-script.plist", "wait-spritesheet.plist",
                               "letterSuccess_sheet.plist"};

struct Pictures {
    eng::WorkerThread worker{"play pictures"};
    std::mutex mutex;
    // Decoded by the worker, not yet in the texture cache; taken only once the worker is idle,
    // so that no reference count is touched by two threads. Guarded by mutex.
    TextureList decoded;
    // Main thread: held from preload until the next screen is built, so that no purge drops them.
    TextureList ready;
    // Main thread: the pictures of the sheets' frames added last.
    TextureList sheets;
};

// Never destroyed: the application's tear-down waits for the worker like any other.
Pictures& pictures() {
    static Pictures* instance = new Pictures();
    return *instance;
}

std::vector<std::string> picturePaths() {
    std::vector<std::string> paths;
    for (const char* sheet : kSheets) paths.push_back(eng::SpriteFrameCache::picturePathOf(sheet));
    paths.push_back(eng::FileUtils::getInstance().fullPathForFilename(PlayPictures::kBackground));
    return paths;
}

// Moves what the worker decoded into the texture cache, held as ready; the worker must be idle.
void adoptDecoded(Pictures& p) {
    TextureList decoded;
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        decoded.swap(p.decoded);
    }
    for (const auto& texture : decoded)
        if (eng::Texture2D* cached = eng::TextureCache::getInstance()->addTexture(texture.get()))
            p.ready.emplace_back(cached);
}

}  // namespace

void PlayPictures::preload() {
    Pictures& p = pictures();
    if (!p.worker.isIdle()) return;
    adoptDecoded(p);
    std::vector<std::string> missing;
    for (const std::string& path : picturePaths()) {
        if (path.empty()) continue;  // logged by the lookup; the screen shows what it can
        if (eng::Texture2D* cached = eng::TextureCache::getInstance()->getTextureForKey(path)) p.ready.emplace_back(cached);
        else missing.push_back(path);
    }
    if (missing.empty()) return;
    // One picture a job: where jobs share the main thread (a browser page), each fits between frames.
    for (const std::string& path : missing) {
        p.worker.post([path] {
            eng::RefPtr<eng::Texture2D> texture(eng::Texture2D::createWithFile(path));
            if (!texture) return;
            std::lock_guard<std::mutex> lock(pictures().mutex);
            pictures().decoded.push_back(texture);
        });
    }
}

void PlayPictures::addFrames() {
    Pictures& p = pictures();
    p.worker.waitUntilIdle();  // a tap right after the home screen came: its decode is nearly done
    adoptDecoded(p);
    TextureList sheets;
    for (const char* sheet : kSheets)
        if (eng::Texture2D* texture = eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet))
            sheets.emplace_back(texture);
    p.sheets.swap(sheets);  // a former resolution's pictures go; a purge drops them once nothing shows them
    // Only a missing picture makes the cache drop unused ones, and the background is cached now:
    // the screen's sprite takes it before anything could.
    p.ready.clear();
}
