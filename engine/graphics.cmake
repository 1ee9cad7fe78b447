# engine: the scene graph, drawing, director, scheduler and input on SDL2.
# Links engine_core publicly; the motion half adds its sources via motion.cmake.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)

add_library(engine STATIC
    src/Types.cpp
    src/Node.cpp
    src/Scene.cpp
    src/LayerColor.cpp
    src/Transition.cpp
    src/Director.cpp
    src/Scheduler.cpp
    src/EventListener.cpp
    src/EventDispatcher.cpp
    src/TextureCache.cpp
    src/SpriteFrame.cpp
    src/SpriteFrameCache.cpp
    src/Sprite.cpp
    src/NineSliceSprite.cpp
    src/BitmapFont.cpp
    src/Label.cpp
    src/Random.cpp
    src/Renderer.cpp
    src/sdl/Texture2D.cpp
    src/sdl/TrueType.cpp
    src/sdl/LabelTrueType.cpp
    src/sdl/SdlRenderer.cpp
    src/sdl/SoftwareBlit.cpp
    src/sdl/Backend.cpp
    src/sdl/Application.cpp
)
target_include_directories(engine PUBLIC include PRIVATE src)
target_link_libraries(engine PUBLIC engine_core PRIVATE PkgConfig::SDL2)

if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/motion.cmake")
    include(motion.cmake)
endif()
if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/examples/CMakeLists.txt")
    add_subdirectory(examples)
endif()
