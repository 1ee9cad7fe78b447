// The play screens as the home screen sees them.
#include "screens/PlayScreens.h"

#include "play/AbstractView.h"
#include "play/AlphabetView.h"
#include "play/PlayPictures.h"
#include "play/VoView.h"

namespace {
// Forwards the home screen's calls to whichever play screen stands behind a plain node. The create
// functions return new views as nodes, and asView casts a node back to AbstractView before a
// screen event is passed on. The cast gives null for null and for a node of another kind, so such
// calls do nothing.
AbstractView* asView(eng::Node* node) { return dynamic_cast<AbstractView*>(node); }
}  // namespace

void PlayScreens::prepare() { PlayPictures::preload(); }

eng::Node* PlayScreens::createCrosswordView() { return VoView::create(); }

eng::Node* PlayScreens::createAlphabetView() { return AlphabetView::create(); }

// The kind is read from the object's runtime type; null fails both casts and so gives null.
eng::Node* PlayScreens::createSameKind(eng::Node* view) {
    if (dynamic_cast<VoView*>(view)) return createCrosswordView();
    if (dynamic_cast<AlphabetView*>(view)) return createAlphabetView();
    return nullptr;
}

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
