// PlaySheets: a worker that decodes the sheets' pictures ahead of the first
// play screen, and the pictures kept for the next one.
#include "play/PlaySheets.h"

#include <mutex>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Ref.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/WorkerThread.h"

namespace {

const char* const kSheets[] = {"letters-cursive.plist", "letters-script.plist", "wait-spritesheet.plist",
                               "letterSuccess_sheet.plist"};

struct Sheets {
    eng::WorkerThread worker{"play sheets"};
    std::mutex mutex;
    // Decoded by the worker, not yet in the texture cache; taken only once the worker is idle,
    // so that no reference count is touched by two threads. Guarded by mutex.
    std::vector<eng::RefPtr<eng::Texture2D>> decoded;
    // The pictures of the frames added last; main thread.
    std::vector<eng::RefPtr<eng::Texture2D>> kept;
};

// Never destroyed: the application's tear-down waits for the worker like any other.
Sheets& sheets() {
    static Sheets* instance = new Sheets();
    return *instance;
}

// Moves what the worker decoded into the texture cache and keeps it; the worker must be idle.
void adoptDecoded(Sheets& s) {
    std::vector<eng::RefPtr<eng::Texture2D>> decoded;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        decoded.swap(s.decoded);
    }
    for (const auto& texture : decoded)
        if (eng::Texture2D* cached = eng::TextureCache::getInstance()->addTexture(texture.get())) s.kept.emplace_back(cached);
}

}  // namespace

void PlaySheets::preload() {
    Sheets& s = sheets();
    if (!s.worker.isIdle()) return;
    adoptDecoded(s);
    std::vector<std::string> missing;
    for (const char* sheet : kSheets) {
        const std::string picture = eng::SpriteFrameCache::picturePathOf(sheet);
        if (!picture.empty() && !eng::TextureCache::getInstance()->getTextureForKey(picture)) missing.push_back(picture);
    }
    if (missing.empty()) return;
    s.worker.post([missing] {
        for (const std::string& picture : missing) {
            eng::RefPtr<eng::Texture2D> texture(eng::Texture2D::createWithFile(picture));
            if (!texture) continue;
            std::lock_guard<std::mutex> lock(sheets().mutex);
            sheets().decoded.push_back(texture);
        }
    });
}

void PlaySheets::addFrames() {
    Sheets& s = sheets();
    s.worker.waitUntilIdle();  // a tap right after the home screen came: its decode is nearly done
    adoptDecoded(s);
    std::vector<eng::RefPtr<eng::Texture2D>> kept;
    for (const char* sheet : kSheets)
        if (eng::Texture2D* texture = eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet))
            kept.emplace_back(texture);
    s.kept.swap(kept);  // a former resolution's pictures go; a purge drops them once nothing shows them
}
