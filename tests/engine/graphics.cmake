# Tests of the scene graph, drawing, director, scheduler and input.
if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/motion.cmake")
    include(motion.cmake)
endif()
