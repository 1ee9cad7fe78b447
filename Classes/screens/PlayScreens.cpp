// The play screens as the home screen sees them. A screen not in the build is
// answered by null, and the home screen hosts an empty game layer instead.
#include "screens/PlayScreens.h"

#include "engine/Log.h"

#ifdef TAMSEL_WITH_PLAY
#include "play/AbstractView.h"
#include "play/VoView.h"
#endif
#ifdef TAMSEL_WITH_ALPHABET
#include "play/AlphabetView.h"
#endif

namespace {
eng::Node* notBuilt(const char* screen) {
    eng::log("PlayScreens: the %s screen is not part of this build", screen);
    return nullptr;
}
}  // namespace

#ifdef TAMSEL_WITH_PLAY
namespace {
AbstractView* asView(eng::Node* node) { return dynamic_cast<AbstractView*>(node); }
}  // namespace

bool PlayScreens::hasCrosswordView() { return true; }
eng::Node* PlayScreens::createCrosswordView() { return VoView::create(); }
void PlayScreens::activated(eng::Node* view) {
    if (AbstractView* v = asView(view)) v->activated();
}
void PlayScreens::deactivated(eng::Node* view) {
    if (AbstractView* v = asView(view)) v->deactivated();
}
void PlayScreens::menuBackAction(eng::Node* view) {
    if (AbstractView* v = asView(view)) v->menuBackAction();
}
void PlayScreens::setHomeSceneFactory(std::function<eng::Scene*()> factory) {
    AbstractView::setHomeSceneFactory(std::move(factory));
}
void PlayScreens::setOptionsFactory(std::function<QoScrollNode*(const eng::Size&, const std::string&, bool)> factory) {
    AbstractView::setOptionsFactory(std::move(factory));
}
#else
bool PlayScreens::hasCrosswordView() { return false; }
eng::Node* PlayScreens::createCrosswordView() { return notBuilt("crossword"); }
void PlayScreens::activated(eng::Node*) {}
void PlayScreens::deactivated(eng::Node*) {}
void PlayScreens::menuBackAction(eng::Node*) {}
void PlayScreens::setHomeSceneFactory(std::function<eng::Scene*()>) {}
void PlayScreens::setOptionsFactory(std::function<QoScrollNode*(const eng::Size&, const std::string&, bool)>) {}
#endif

#ifdef TAMSEL_WITH_ALPHABET
bool PlayScreens::hasAlphabetView() { return true; }
eng::Node* PlayScreens::createAlphabetView() { return AlphabetView::create(); }
#else
bool PlayScreens::hasAlphabetView() { return false; }
eng::Node* PlayScreens::createAlphabetView() { return notBuilt("alphabet"); }
#endif
