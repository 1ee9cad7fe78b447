# The motion half of the engine library: actions, particles and widgets.
find_package(ZLIB REQUIRED)
target_sources(engine PRIVATE
    src/actions/Action.cpp
    src/actions/ActionManager.cpp
    src/actions/IntervalActions.cpp
    src/actions/CompositeActions.cpp
    src/actions/InstantActions.cpp
    src/actions/Animate.cpp
    src/particles/ParticleSystem.cpp
    src/particles/EmbeddedImage.cpp
    src/ui/Widget.cpp
    src/ui/Layout.cpp
    src/ui/Button.cpp
    src/ui/CheckBox.cpp
    src/ui/ScrollView.cpp
    src/ui/EditBox.cpp
    src/ui/WebView.cpp
)
target_link_libraries(engine PRIVATE ZLIB::ZLIB)
