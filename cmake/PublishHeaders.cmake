# tamsel_publish_headers(target DIR dir [NAME name] [OWN [HEADERS headers...]] [ONLY headers...])
#
# Gives `target`, and everything that links it, one include folder of its own
# in the build tree that holds only its headers, so linking a library is what
# grants its headers and an include the layering does not allow fails to
# compile:
#   NAME alone       `name/` is a link to `dir` ("name/Header.h");
#   NAME with OWN    `name/` holds the headers of the target's own sources
#                    (X.cpp publishes X.h) and the header-only HEADERS: for a
#                    folder that several libraries share; every header of
#                    such a folder must be published by exactly one of them
#                    (tamsel_check_published_headers);
#   NAME with ONLY   `name/` holds links to just those headers of `dir` (the
#                    engine core, a subset of the engine's own folder);
#   no NAME          links to the headers of `dir` itself (not of its
#                    subfolders, which are other libraries) sit at the top,
#                    for libraries included by bare name ("Header.h").
# Every published folder is listed in include/libraries.txt, which the
# include-graph check reads (tamsel_write_library_list).
function(tamsel_publish_headers target)
    cmake_parse_arguments(P "OWN" "NAME;DIR" "ONLY;HEADERS" ${ARGN})
    set(root "${CMAKE_BINARY_DIR}/include/${target}")
    file(REMOVE_RECURSE "${root}")
    file(MAKE_DIRECTORY "${root}")
    if(P_NAME AND NOT P_ONLY AND NOT P_OWN)
        file(CREATE_LINK "${P_DIR}" "${root}/${P_NAME}" SYMBOLIC)
    else()
        set(headers ${P_ONLY})
        if(P_OWN)
            set(headers ${P_HEADERS})
            get_target_property(sources ${target} SOURCES)
            foreach(source ${sources})
                get_filename_component(stem "${source}" NAME_WE)
                if(source MATCHES "\\.cpp$" AND EXISTS "${P_DIR}/${stem}.h")
                    list(APPEND headers "${stem}.h")
                endif()
            endforeach()
            set_property(GLOBAL APPEND PROPERTY TAMSEL_SHARED_HEADER_DIRS "${P_DIR}")
            set_property(GLOBAL APPEND PROPERTY "TAMSEL_OWN_HEADERS_${P_DIR}" ${headers})
        elseif(NOT P_ONLY)
            file(GLOB headers CONFIGURE_DEPENDS RELATIVE "${P_DIR}" "${P_DIR}/*.h")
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
    set_property(GLOBAL APPEND PROPERTY TAMSEL_PUBLISHED_LIBRARIES ${target})
endfunction()

# Every header of a folder shared by several libraries is published by exactly
# one of them: a new header without its source in a library, or in two, stops
# the configure instead of landing silently in the wrong library.
function(tamsel_check_published_headers)
    get_property(dirs GLOBAL PROPERTY TAMSEL_SHARED_HEADER_DIRS)
    list(REMOVE_DUPLICATES dirs)
    foreach(dir ${dirs})
        get_property(published GLOBAL PROPERTY "TAMSEL_OWN_HEADERS_${dir}")
        file(GLOB headers CONFIGURE_DEPENDS RELATIVE "${dir}" "${dir}/*.h")
        foreach(header ${headers})
            set(count 0)
            foreach(name ${published})
                if(name STREQUAL header)
                    math(EXPR count "${count} + 1")
                endif()
            endforeach()
            if(NOT count EQUAL 1)
                message(FATAL_ERROR "${dir}/${header} is published by ${count} libraries of its folder, not one: "
                                    "give it a source in one library, or name it in that library's HEADERS")
            endif()
        endforeach()
    endforeach()
endfunction()

# include/libraries.txt: a block per published library, "library NAME",
# "root FOLDER" (its published include folder) and a "source FILE" line per
# source it compiles; the include-graph check reads it.
function(tamsel_write_library_list)
    get_property(libraries GLOBAL PROPERTY TAMSEL_PUBLISHED_LIBRARIES)
    set(text "")
    foreach(library ${libraries})
        get_target_property(dir ${library} SOURCE_DIR)
        get_target_property(sources ${library} SOURCES)
        string(APPEND text "library ${library}\nroot ${CMAKE_BINARY_DIR}/include/${library}\n")
        foreach(source ${sources})
            if(NOT IS_ABSOLUTE "${source}")
                set(source "${dir}/${source}")
            endif()
            string(APPEND text "source ${source}\n")
        endforeach()
    endforeach()
    file(WRITE "${CMAKE_BINARY_DIR}/include/libraries.txt" "${text}")
endfunction()
