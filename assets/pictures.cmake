# Word pictures: one PNG per image of the word list, in picture/<r>, from the
# pinned emoji SVG set or our own SVG in assets/pictures/own/. The table
# assets/pictures/sources.tsv (image, emoji stem or own:<file>.svg, word)
# names them; without it the small stand-in table of tools/pictures is used.
include("${CMAKE_SOURCE_DIR}/tools/pictures/art-rules.cmake")

set(TAMSEL_PICTURE_SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/pictures/sources.tsv"
    CACHE FILEPATH "Table of the word pictures")
# A word picture is this many design units wide and high.
set(picture_units 192)

set(picture_table "${TAMSEL_PICTURE_SOURCES}")
if(NOT EXISTS "${picture_table}")
    message(STATUS "No ${picture_table}; drawing the stand-in picture table")
    set(picture_table "${TAMSEL_ART_TOOLS}/pictures/sample-sources.tsv")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${picture_table}")

# pixel sizes of the classes sd, ipad, ipadhd (0.46875, 1, 2 pixels per unit)
math(EXPR picture_sd "(${picture_units} * 15 + 16) / 32")
math(EXPR picture_hd "${picture_units} * 2")

set(picture_tool "${TAMSEL_ART_TOOLS}/pictures/pictures.py")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${picture_tool}")
tamsel_tool_lines(picture_lines "Word pictures ${picture_table}"
    COMMAND "${Python3_EXECUTABLE}" "${picture_tool}" list "${picture_table}"
            "${CMAKE_CURRENT_SOURCE_DIR}/pictures/own" "${TAMSEL_EMOJI_DIR}")

set(picture_outputs)
foreach(line IN LISTS picture_lines)
    string(REPLACE "|" ";" fields "${line}")
    list(GET fields 0 image)
    list(GET fields 1 kind)
    list(GET fields 2 svg)
    list(GET fields 3 fill)
    list(GET fields 4 outline)
    if(kind STREQUAL "own")
        set(deps "${svg}")
    else()
        set(deps "${TAMSEL_EMOJI_STAMP}")
    endif()
    # A recoloured or outlined picture is drawn from its source into the build folder first.
    set(generate)
    if(fill OR outline)
        set(options)
        if(fill)
            list(APPEND options "--fill=${fill}")
        endif()
        if(outline)
            list(APPEND options "--outline")
        endif()
        set(source_svg "${svg}")
        string(REGEX REPLACE "\\.png$" ".svg" drawn "${image}")
        set(svg "${TAMSEL_ART_WORK}/pictures/${drawn}")
        file(MAKE_DIRECTORY "${TAMSEL_ART_WORK}/pictures")
        set(generate GENERATE "${Python3_EXECUTABLE}" "${picture_tool}" draw "${source_svg}" "${svg}" ${options})
        list(APPEND deps "${picture_tool}")
    endif()
    tamsel_rasterise("${svg}" picture_outputs DEPENDS ${deps} ${generate} RASTERS
        "picture/sd/${image}" ${picture_sd} ${picture_sd}
        "picture/ipad/${image}" ${picture_units} ${picture_units}
        "picture/ipadhd/${image}" ${picture_hd} ${picture_hd})
endforeach()

add_custom_target(assets_pictures DEPENDS ${picture_outputs})
add_dependencies(assets_pictures assets_emoji)
