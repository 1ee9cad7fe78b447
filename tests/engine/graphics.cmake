# Tests of the scene graph, drawing, director, scheduler and input. Headless
# tests draw with SDL's software renderer; no display or audio device is used.
pkg_check_modules(SCENE_SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image)

tamsel_add_test(engine_scene_test
    SOURCES
        scene/NodeTest.cpp
        scene/SchedulerTest.cpp
        scene/EventDispatcherTest.cpp
        scene/DirectorTest.cpp
        scene/DirectorRestTest.cpp
        scene/AssetParsingTest.cpp
        scene/HeadlessRenderTest.cpp
        scene/RandomTest.cpp
        scene/ApplicationTest.cpp
        scene/ContainerTest.cpp
        scene/SoftwareBlitTest.cpp
    LIBS engine PkgConfig::SCENE_SDL2
    ENV SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy)
# The software blend is an internal of the SDL backend.
target_include_directories(engine_scene_test PRIVATE ${CMAKE_SOURCE_DIR}/engine/src)

if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/motion.cmake")
    include(motion.cmake)
endif()
