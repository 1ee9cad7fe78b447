// Bitmap fonts: any .fnt text over a 64 × 64 page either loads or is refused, and a
// label of every glyph it holds draws in the headless window.
#include "FuzzSupport.h"
#include "engine/BitmapFont.h"
#include "engine/Label.h"
#include "engine/TextureCache.h"

// Writes the input as a font file beside a page picture, then draws a label made from the glyphs
// it lists. The parsed data only supplies the characters; the label loads the font from the file
// itself. Emptying the scene, the caches and the pool at the end keeps one input from affecting
// the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Window& window = fuzz::Window::shared();
    const std::string& dir = fuzz::scratch();
    static const bool page = fuzz::writePicture(dir + "page.png", 64, 64);
    fuzz::require(page, "the page picture is written");
    const std::string fnt = fuzz::text(data, size);
    const eng::BitmapFont::Data parsed = eng::BitmapFont::parse(fnt);
    eng::FileUtils::getInstance().writeStringToFile(fnt, dir + "font.fnt");
    eng::Scene* scene = window.freshScene();
    std::string all;
    for (const auto& [codepoint, glyph] : parsed.glyphs) {
        // Zero would end the C string built below, and surrogates and values above 0x10FFFF have
        // no valid UTF-8 form.
        if (codepoint == 0 || codepoint > 0x10FFFF || (codepoint >= 0xD800 && codepoint <= 0xDFFF)) continue;
        // Four bytes at most plus a terminator that stays zero.
        char buf[5] = {};
        // Encodes by range: 0xE9 becomes C3 A9 and 0x20AC becomes E2 82 AC.
        if (codepoint < 0x80) buf[0] = static_cast<char>(codepoint);
        else if (codepoint < 0x800) buf[0] = static_cast<char>(0xC0 | (codepoint >> 6)), buf[1] = static_cast<char>(0x80 | (codepoint & 0x3F));
        else if (codepoint < 0x10000)
            buf[0] = static_cast<char>(0xE0 | (codepoint >> 12)), buf[1] = static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F)),
            buf[2] = static_cast<char>(0x80 | (codepoint & 0x3F));
        else
            buf[0] = static_cast<char>(0xF0 | (codepoint >> 18)), buf[1] = static_cast<char>(0x80 | ((codepoint >> 12) & 0x3F)),
            buf[2] = static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F)), buf[3] = static_cast<char>(0x80 | (codepoint & 0x3F));
        all += buf;
        // Checked after appending, so the text ends at 516 bytes at most.
        if (all.size() > 512) break;
    }
    // The doubled text and the width of 300 exercise line breaks, wrapping and centring together;
    // a refused font skips to the clean-up.
    if (eng::Label* label = eng::Label::createWithBMFont(dir + "font.fnt", all + "\n" + all, eng::TextHAlignment::CENTER, 300)) {
        label->setPosition(512, 384);
        scene->addChild(label);
    }
    window.step(1);
    // Replaces the scene first, so the label is off stage before its font and textures are purged.
    window.freshScene();
    eng::BitmapFont::purgeCache();
    eng::TextureCache::getInstance()->removeAllTextures();
    eng::AutoreleasePool::main().drain();
    return 0;
}
