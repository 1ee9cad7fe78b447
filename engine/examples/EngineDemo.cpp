// A look at the engine alone: solid layers, sprites (turned, mirrored,
// tinted), a nine-slice panel, system-font text, a clipped strip and taps
// that drop discs. Pictures are made in memory, so no asset tree is needed.
//
//   engine_demo                      opens a window (Escape quits, F11 fullscreen)
//   engine_demo --headless out.png   draws 30 frames offscreen and writes the last
//   engine_demo --frames N [out.png] closes the window after N frames (and writes the last)
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/LayerColor.h"
#include "engine/Label.h"
#include "engine/NineSliceSprite.h"
#include "engine/ScissorNode.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

using namespace eng;

namespace {

/// A square picture: a filled disc, or a rounded panel with a darker rim.
Texture2D* makePicture(int size, Color4B fill, bool panel) {
    // Four bytes a pixel, red, green, blue and alpha, row after row without padding.
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size * size * 4));
    float r = static_cast<float>(size) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distances are taken from the pixel's centre, hence the 0.5: at size 64 columns 0 and
            // 63 both lie 31.5 from the middle, which keeps the picture symmetrical.
            float dx = std::fabs(static_cast<float>(x) + 0.5f - r), dy = std::fabs(static_cast<float>(y) + 0.5f - r);
            float corner = r * 0.4f;
            // How far the pixel reaches past the straight part into the corner zone, 0 inside it.
            // At size 48, r is 24 and corner 9.6, so the zone starts 14.4 from the middle. The
            // outermost corner pixel has ox = oy = 9.1, which makes dist about 1.34 and the pixel
            // transparent; halfway along an edge dist is about 0.95 and the pixel stays.
            float ox = std::fmax(0.f, dx - (r - corner)), oy = std::fmax(0.f, dy - (r - corner));
            float dist = panel ? std::sqrt(ox * ox + oy * oy) / corner : std::sqrt(dx * dx + dy * dy) / r;
            // The first two tests darken three pixels along each straight side; the dist test
            // carries the rim round the corners, where dx and dy can both be below r - 3.
            bool rim = panel && (dx > r - 3 || dy > r - 3 || dist > 0.8f);
            std::uint8_t* p = &px[static_cast<std::size_t>((y * size + x) * 4)];
            float shade = rim ? 0.6f : 1.f;
            p[0] = static_cast<std::uint8_t>(fill.r * shade);
            p[1] = static_cast<std::uint8_t>(fill.g * shade);
            p[2] = static_cast<std::uint8_t>(fill.b * shade);
            p[3] = dist <= 1 ? fill.a : 0;
        }
    return Texture2D::createWithRGBA(px.data(), size, size);
}

class DemoLayer : public Layer {
public:
    static DemoLayer* create() {
        auto* l = new DemoLayer();
        return finishCreate(l, l->init());
    }
    bool init() override {
        if (!Layer::init()) return false;
        Director* d = Director::getInstance();
        Vec2 o = d->getVisibleOrigin();
        Size v = d->getVisibleSize();
        addChild(LayerColor::create(Color4B(28, 36, 84, 255)), -1);

        Texture2D* disc = makePicture(64, Color4B(240, 90, 70, 255), false);
        Texture2D* panel = makePicture(48, Color4B(250, 240, 200, 255), true);
        _disc = disc;
        // The tap handler makes sprites from this texture long after init() has returned, so the
        // layer keeps its own reference until its destructor.
        _disc->retain();

        NineSliceSprite* card = NineSliceSprite::createWithSpriteFrame(SpriteFrame::createWithTexture(panel));
        card->setContentSize(Size(v.width * 0.8f, 180));
        card->setPosition(o.x + v.width / 2, o.y + v.height * 0.72f);
        addChild(card);

        Label* title = Label::createWithSystemFont("Tamsel engine — ça marche… ʃ ə ŋ", "", 44);
        title->setTextColor(Color4B(40, 40, 90, 255));
        title->setPosition(card->getPosition() + Vec2(0, 40));
        addChild(title, 1);
        // Height 0 leaves the box open downwards, so only the width wraps the text. At 0.7 of the
        // visible width it stays within the card, which takes 0.8.
        Label* body = Label::createWithSystemFont(
            "Sprites, nine-slice panels, text that wraps inside a box of fixed width, clipping and touch. "
            "Tap anywhere to drop a disc.", "", 22, Size(v.width * 0.7f, 0), TextHAlignment::CENTER);
        body->setTextColor(Color4B(60, 60, 60, 255));
        body->setPosition(card->getPosition() + Vec2(0, -35));
        addChild(body, 1);

        const char* names[] = {"plain", "turned 30°", "mirrored", "tinted", "faded"};
        for (int i = 0; i < 5; ++i) {
            // Odd places get the panel, even ones the disc, so the turned picture is a panel, on
            // which a rotation can be seen.
            Sprite* s = Sprite::createWithTexture(i % 2 ? panel : disc);
            s->setScale(1.5f);
            // Centres run from 0.15 to 0.85 of the visible width in steps of 0.175, which puts the
            // third sprite exactly in the middle.
            s->setPosition(o.x + v.width * (0.15f + 0.175f * static_cast<float>(i)), o.y + v.height * 0.38f);
            if (i == 1) s->setRotation(30);
            if (i == 2) s->setFlippedX(true);
            if (i == 3) s->setColor(Color3B(90, 200, 255));
            if (i == 4) s->setOpacity(110);
            addChild(s);
            Label* caption = Label::createWithSystemFont(names[i], "", 20);
            caption->setPosition(s->getPosition() + Vec2(0, -70));
            addChild(caption);
            // Must be set before the "spin" callback first runs, as that uses the pointer without
            // a null test.
            if (i == 1) _spinner = s;
        }

        ScissorNode* strip = ScissorNode::create(Size(v.width * 0.6f, 60));
        strip->setPosition(o.x + v.width * 0.2f, o.y + v.height * 0.12f);
        for (int i = 0; i < 12; ++i) {
            // The red part grows by 15 a block and ends at 60 + 15 × 11 = 225, still within a
            // byte.
            LayerColor* block = LayerColor::create(Color4B(static_cast<std::uint8_t>(60 + 15 * i), 200, 120, 255), 90, 120);
            // Blocks 90 wide every 100 leave gaps of 10. The first starts 40 left of the strip,
            // and each stands out 30 above and below its height of 60, so the clipping shows on
            // those sides.
            block->setPosition(static_cast<float>(i) * 100 - 40, -30);  // overflows the strip on purpose
            strip->addChild(block);
        }
        addChild(strip);

        // Scaling by dt makes the speed 45 degrees a second at any frame rate, a full turn in
        // eight seconds, starting from the 30 set above.
        schedule([this](float dt) { _spinner->setRotation(_spinner->getRotation() + 45 * dt); }, 0, "spin");

        auto* touch = EventListenerTouchOneByOne::create();
        touch->onTouchBegan = [this](Touch* t, Event*) {
            Sprite* drop = Sprite::createWithTexture(_disc);
            drop->setScale(0.5f);
            // The touch is converted to this layer's space because the disc becomes the layer's
            // child; order 5 puts it above the card and its text.
            drop->setPosition(convertTouchToNodeSpace(t));
            addChild(drop, 5);
            return true;
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, this);
        return true;
    }
    void onKeyReleased(KeyCode key, Event*) override {
        if (key == KeyCode::BACK) Director::getInstance()->end();
    }
    ~DemoLayer() override {
        // The pointer is still null when the base init() fails, as init() then returns before
        // making the texture.
        if (_disc) _disc->release();
    }

private:
    Texture2D* _disc = nullptr;
    Sprite* _spinner = nullptr;
};

class Demo : public ApplicationDelegate {
public:
    bool applicationDidFinishLaunching() override {
        Scene* scene = Scene::create();
        scene->addChild(DemoLayer::create());
        Director::getInstance()->runWithScene(scene);
        return true;
    }
    // Stops drawing in the background; the foreground call below is its counterpart, without which
    // the picture would stay frozen.
    void applicationDidEnterBackground() override { Director::getInstance()->stopAnimation(); }
    void applicationWillEnterForeground() override { Director::getInstance()->startAnimation(); }
};

}  // namespace

int main(int argc, char** argv) {
    Application app;
    Demo demo;
    Application::Config config;
    config.title = "Tamsel engine demo";
    std::string png;
    // argc is tested before argv is read. "--frames" without a number matches neither branch and
    // opens the plain window.
    if (argc >= 2 && std::strcmp(argv[1], "--headless") == 0) {
        config.headless = true;
        config.maxFrames = 30;
        png = argc >= 3 ? argv[2] : "engine-demo.png";
    } else if (argc >= 3 && std::strcmp(argv[1], "--frames") == 0) {
        config.maxFrames = std::atol(argv[2]);
        // Without a name png stays empty, and the run ends without writing a picture.
        if (argc >= 4) png = argv[3];
    }
    if (!app.setUp(&demo, config)) return 1;
    // The body is empty because step() does the frame's work itself and returns false when the run
    // is over.
    while (app.step()) {
    }
    int status = 0;
    if (!png.empty()) {
        // The picture has to be taken before tearDown(). A failed write only sets the exit status
        // to 1, so the tear-down still happens.
        status = app.renderToPNG(png) ? 0 : 1;
        if (status == 0) std::printf("wrote %s\n", png.c_str());
    }
    app.tearDown();
    return status;
}
