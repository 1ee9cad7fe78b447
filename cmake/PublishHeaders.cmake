# tamsel_publish_headers(target DIR dir [NAME name] [ONLY headers...] [EXCEPT headers...])
#
# Gives `target`, and everything that links it, one include folder of its own
# in the build tree that holds only its headers, so linking a library is what
# grants its headers and an include the layering does not allow fails to
# compile:
#   NAME alone       `name/` is a link to `dir` ("name/Header.h");
#   NAME with ONLY or EXCEPT
#                    `name/` holds links to just those headers of `dir`;
#   no NAME          links to the headers of `dir` itself (not of its
#                    subfolders, which are other libraries) sit at the top,
#                    for libraries included by bare name ("Header.h").
function(tamsel_publish_headers target)
    cmake_parse_arguments(P "" "NAME;DIR" "ONLY;EXCEPT" ${ARGN})
    set(root "${CMAKE_BINARY_DIR}/include/${target}")
    file(REMOVE_RECURSE "${root}")
    file(MAKE_DIRECTORY "${root}")
    if(P_NAME AND NOT P_ONLY AND NOT P_EXCEPT)
        file(CREATE_LINK "${P_DIR}" "${root}/${P_NAME}" SYMBOLIC)
    else()
        set(headers ${P_ONLY})
        if(NOT P_ONLY)
            file(GLOB headers CONFIGURE_DEPENDS RELATIVE "${P_DIR}" "${P_DIR}/*.h")
            if(P_EXCEPT)
                list(REMOVE_ITEM headers ${P_EXCEPT})
            endif()
        endif()
        set(into "${root}")
        if(P_NAME)
            set(into "${root}/${P_NAME}")
            file(MAKE_DIRECTORY "${into}")
        endif()
        foreach(header ${headers})
            if(NOT EXISTS "${P_DIR}/${header}")
                message(FATAL_ERROR "${target}: no header ${P_DIR}/${header}")
            endif()
            file(CREATE_LINK "${P_DIR}/${header}" "${into}/${header}" SYMBOLIC)
        endforeach()
    endif()
    target_include_directories(${target} PUBLIC "${root}")
endfunction()
