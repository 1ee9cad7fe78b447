# Build rules shared by the picture, UI and sheet areas: the pinned emoji
# package (installed by npm ci into the build folder, never the source tree)
# and the rasterising of one SVG into PNGs of given pixel sizes.
# Every rule names its exact OUTPUT and DEPENDS so an unchanged rebuild
# remakes nothing.
include_guard(GLOBAL)

find_program(TAMSEL_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(TAMSEL_NPM npm REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(TAMSEL_ART_TOOLS "${CMAKE_SOURCE_DIR}/tools")
set(TAMSEL_ART_WORK "${CMAKE_BINARY_DIR}/art")
set(TAMSEL_EMOJI_ROOT "${TAMSEL_ART_WORK}/emoji")
set(TAMSEL_EMOJI_DIR "${TAMSEL_EMOJI_ROOT}/node_modules/@twemoji/svg")
set(TAMSEL_EMOJI_STAMP "${TAMSEL_EMOJI_DIR}/package.json")

# The emoji SVG set, at exactly the version of the lockfile. Its own target
# runs first, so the areas that read it never race to install it.
file(MAKE_DIRECTORY "${TAMSEL_EMOJI_ROOT}")
add_custom_command(
    OUTPUT "${TAMSEL_EMOJI_STAMP}"
    COMMAND "${CMAKE_COMMAND}" -E copy
            "${TAMSEL_ART_TOOLS}/pictures/package.json"
            "${TAMSEL_ART_TOOLS}/pictures/package-lock.json" "${TAMSEL_EMOJI_ROOT}"
    COMMAND "${TAMSEL_NPM}" ci --no-audit --no-fund --ignore-scripts --loglevel=error
    # npm keeps the archive's file times; the stamp must be newer than its inputs
    COMMAND "${CMAKE_COMMAND}" -E touch "${TAMSEL_EMOJI_STAMP}"
    WORKING_DIRECTORY "${TAMSEL_EMOJI_ROOT}"
    DEPENDS "${TAMSEL_ART_TOOLS}/pictures/package.json"
            "${TAMSEL_ART_TOOLS}/pictures/package-lock.json"
    COMMENT "Installing the pinned emoji SVG set"
    VERBATIM)
add_custom_target(assets_emoji DEPENDS "${TAMSEL_EMOJI_STAMP}")

# tamsel_rasterise(<svg> <out-var> RASTERS <rel> <w> <h> ... [DEPENDS ...]
#                  [GENERATE <command...>] [ALSO <files the command writes>])
# One rule that (optionally) generates <svg>, then writes each PNG of
# TAMSEL_ASSET_DIR/<rel> at w x h pixels. Appends the PNG paths (and ALSO)
# to <out-var>.
function(tamsel_rasterise svg out_var)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "RASTERS;DEPENDS;GENERATE;ALSO")
    set(_pngs)
    set(commands)
    if(arg_GENERATE)
        list(APPEND commands COMMAND ${arg_GENERATE})
    endif()
    list(LENGTH arg_RASTERS n)
    math(EXPR last "${n} - 1")
    foreach(i RANGE 0 ${last} 3)
        math(EXPR iw "${i} + 1")
        math(EXPR ih "${i} + 2")
        list(GET arg_RASTERS ${i} rel)
        list(GET arg_RASTERS ${iw} w)
        list(GET arg_RASTERS ${ih} h)
        set(png "${TAMSEL_ASSET_DIR}/${rel}")
        get_filename_component(dir "${png}" DIRECTORY)
        list(APPEND _pngs "${png}")
        list(APPEND commands
            COMMAND "${CMAKE_COMMAND}" -E make_directory "${dir}"
            COMMAND "${TAMSEL_RSVG_CONVERT}" --width=${w} --height=${h}
                    --output "${png}" "${svg}")
    endforeach()
    list(GET _pngs 0 first)
    file(RELATIVE_PATH shown "${TAMSEL_ASSET_DIR}" "${first}")
    add_custom_command(OUTPUT ${_pngs} ${arg_ALSO} ${commands}
        DEPENDS ${arg_DEPENDS} COMMENT "Drawing ${shown}" VERBATIM)
    set(${out_var} ${${out_var}} ${_pngs} ${arg_ALSO} PARENT_SCOPE)
endfunction()

# tamsel_tool_lines(<out-var> <what> COMMAND <tool...>)
# Runs a picture tool at configure time and gives its output as a list of
# lines without the empty ones; each line's fields stay "|"-separated. A tool
# that fails stops the configure with its message; what it writes to stderr
# on success is shown as a warning.
function(tamsel_tool_lines out_var what)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "COMMAND")
    execute_process(COMMAND ${arg_COMMAND}
        OUTPUT_VARIABLE output RESULT_VARIABLE result ERROR_VARIABLE error)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${what}: ${error}")
    elseif(error)
        message(WARNING "${what}: ${error}")
    endif()
    string(REPLACE "\n" ";" lines "${output}")
    list(FILTER lines EXCLUDE REGEX "^$")
    set(${out_var} ${lines} PARENT_SCOPE)
endfunction()

# tamsel_picture_table(<table.json> <out-var>)
# Splits a picture table (tools/ui/ui_art.py) into one piece per picture at
# configure time, then one rule per picture draws its SVG and its PNGs.
set(TAMSEL_UI_CODE "${TAMSEL_ART_TOOLS}/ui/ui_art.py" "${TAMSEL_ART_TOOLS}/ui/shapes.py"
                   "${TAMSEL_ART_TOOLS}/ui/svgkit.py")
function(tamsel_picture_table table out_var)
    get_filename_component(stem "${table}" NAME_WE)
    get_filename_component(area "${table}" DIRECTORY)
    get_filename_component(area "${area}" NAME)
    set(pieces "${TAMSEL_ART_WORK}/${area}-${stem}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table} ${TAMSEL_UI_CODE})
    tamsel_tool_lines(lines "Picture table ${table}"
        COMMAND "${Python3_EXECUTABLE}" "${TAMSEL_ART_TOOLS}/ui/ui_art.py" split "${table}" "${pieces}")
    set(_drawn)
    foreach(line IN LISTS lines)
        string(REPLACE "|" ";" fields "${line}")
        list(POP_FRONT fields id)
        tamsel_rasterise("${pieces}/${id}.svg" _drawn RASTERS ${fields}
            GENERATE "${Python3_EXECUTABLE}" "${TAMSEL_ART_TOOLS}/ui/ui_art.py" render
                     "${pieces}/${id}.json" "${TAMSEL_EMOJI_DIR}" "${pieces}/${id}.svg"
            DEPENDS "${pieces}/${id}.json" ${TAMSEL_UI_CODE} "${TAMSEL_EMOJI_STAMP}")
    endforeach()
    set(${out_var} ${${out_var}} ${_drawn} PARENT_SCOPE)
endfunction()
