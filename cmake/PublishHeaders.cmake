# tamsel_publish_headers(target NAME name DIR dir [ONLY headers...] [EXCEPT headers...])
#
# Gives `target`, and everything that links it, one include folder of its own
# in the build tree that holds only `name/`: a link to `dir`, or, with ONLY or
# EXCEPT, a folder of links to just those headers of `dir`. Includes stay
# spelled "name/Header.h", and linking a library is what grants its headers,
# so an include the layering does not allow fails to compile.
function(tamsel_publish_headers target)
    cmake_parse_arguments(P "" "NAME;DIR" "ONLY;EXCEPT" ${ARGN})
    set(root "${CMAKE_BINARY_DIR}/include/${target}")
    file(REMOVE_RECURSE "${root}")
    if(NOT P_ONLY AND NOT P_EXCEPT)
        file(MAKE_DIRECTORY "${root}")
        file(CREATE_LINK "${P_DIR}" "${root}/${P_NAME}" SYMBOLIC)
    else()
        set(headers ${P_ONLY})
        if(P_EXCEPT)
            file(GLOB headers CONFIGURE_DEPENDS RELATIVE "${P_DIR}" "${P_DIR}/*.h")
            list(REMOVE_ITEM headers ${P_EXCEPT})
        endif()
        file(MAKE_DIRECTORY "${root}/${P_NAME}")
        foreach(header ${headers})
            if(NOT EXISTS "${P_DIR}/${header}")
                message(FATAL_ERROR "${target}: no header ${P_DIR}/${header}")
            endif()
            file(CREATE_LINK "${P_DIR}/${header}" "${root}/${P_NAME}/${header}" SYMBOLIC)
        endforeach()
    endif()
    target_include_directories(${target} PUBLIC "${root}")
endfunction()
