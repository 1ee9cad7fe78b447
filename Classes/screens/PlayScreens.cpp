// The play screens as the home screen sees them. Built without them, the home
// screen hosts an empty game layer instead.
#include "screens/PlayScreens.h"

#include "engine/Log.h"

#ifdef TAMSEL_WITH_PLAY
#include "play/AbstractView.h"
#include "play/VoView.h"
#include "screens/HomeLayer.h"
#if __has_include("play/AlphabetView.h")
#include "play/AlphabetView.h"
#define TAMSEL_WITH_ALPHABET_VIEW
#endif

namespace {
AbstractView* asView(eng::Node* node) { return dynamic_cast<AbstractView*>(node); }
}

bool PlayScreens::available() { return true; }
eng::Node* PlayScreens::createCrosswordView() {
    // The play screens may not name the screens, so the way home is handed to them.
    AbstractView::setHomeSceneFactory(&HomeLayer::createScene);
    return VoView::create();
}
#ifdef TAMSEL_WITH_ALPHABET_VIEW
eng::Node* PlayScreens::createAlphabetView() {
    AbstractView::setHomeSceneFactory(&HomeLayer::createScene);
    return AlphabetView::create();
}
#else
eng::Node* PlayScreens::createAlphabetView() {
    eng::log("PlayScreens: the alphabet screen is not part of this build");
    return nullptr;
}
#endif

void PlayScreens::activated(eng::Node* view) {
    if (AbstractView* v = asView(view)) v->activated();
}
void PlayScreens::deactivated(eng::Node* view) {
    if (AbstractView* v = asView(view)) v->deactivated();
}
void PlayScreens::menuBackAction(eng::Node* view) {
    if (AbstractView* v = asView(view)) v->menuBackAction();
}
#else
bool PlayScreens::available() { return false; }

eng::Node* PlayScreens::createCrosswordView() {
    eng::log("PlayScreens: the crossword screen is not part of this build");
    return nullptr;
}
eng::Node* PlayScreens::createAlphabetView() {
    eng::log("PlayScreens: the alphabet screen is not part of this build");
    return nullptr;
}
void PlayScreens::activated(eng::Node*) {}
void PlayScreens::deactivated(eng::Node*) {}
void PlayScreens::menuBackAction(eng::Node*) {}
#endif
