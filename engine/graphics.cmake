# engine: the scene graph, drawing, director, scheduler and input on SDL2.
# Links engine_core publicly; the motion half adds its sources via motion.cmake.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)

add_library(engine STATIC
    src/Types.cpp
)
target_include_directories(engine PUBLIC include PRIVATE src)
target_link_libraries(engine PUBLIC engine_core PRIVATE PkgConfig::SDL2)

if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/motion.cmake")
    include(motion.cmake)
endif()
if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/examples/CMakeLists.txt")
    add_subdirectory(examples)
endif()
