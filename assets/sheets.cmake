# Sprite sheets and particles: the wait spinner and the letter sparkle, each
# one page per class in ui/<r> with its sheet property list, and the particle
# property lists with their textures in particle/.
include("${CMAKE_SOURCE_DIR}/tools/pictures/art-rules.cmake")

set(sheet_outputs)
set(sheet_code "${TAMSEL_ART_TOOLS}/sheets/sheets.py" "${TAMSEL_ART_TOOLS}/ui/svgkit.py")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sheet_code})
foreach(sheet IN ITEMS wait-spritesheet letterSuccess_sheet)
    execute_process(
        COMMAND "${Python3_EXECUTABLE}" "${TAMSEL_ART_TOOLS}/sheets/sheets.py" size ${sheet}
        OUTPUT_VARIABLE sizes OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "|" ";" sizes "${sizes}")
    set(rasters)
    set(plists)
    foreach(r IN ITEMS sd ipad ipadhd)
        list(POP_FRONT sizes w h)
        list(APPEND rasters "ui/${r}/${sheet}.png" ${w} ${h})
        list(APPEND plists "${TAMSEL_ASSET_DIR}/ui/${r}/${sheet}.plist")
    endforeach()
    set(page "${TAMSEL_ART_WORK}/sheets/${sheet}.svg")
    tamsel_rasterise("${page}" sheet_outputs RASTERS ${rasters} ALSO ${plists}
        GENERATE "${Python3_EXECUTABLE}" "${TAMSEL_ART_TOOLS}/sheets/sheets.py" ${sheet}
                 "${page}" ${plists}
        DEPENDS ${sheet_code})
endforeach()

set(particle_table "${CMAKE_CURRENT_SOURCE_DIR}/particles/emitters.json")
set(particle_files)
execute_process(
    COMMAND "${Python3_EXECUTABLE}" -c
            "import json,sys;print(';'.join(json.load(open(sys.argv[1]))['emitters']))"
            "${particle_table}"
    OUTPUT_VARIABLE particle_names OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${particle_table}")
foreach(name IN LISTS particle_names)
    list(APPEND particle_files "${TAMSEL_ASSET_DIR}/particle/${name}")
endforeach()
add_custom_command(OUTPUT ${particle_files}
    COMMAND "${Python3_EXECUTABLE}" "${TAMSEL_ART_TOOLS}/sheets/particles.py"
            "${particle_table}" "${TAMSEL_ASSET_DIR}/particle"
    DEPENDS "${particle_table}" "${TAMSEL_ART_TOOLS}/sheets/particles.py"
    COMMENT "Writing the particle effects" VERBATIM)
tamsel_picture_table("${CMAKE_CURRENT_SOURCE_DIR}/particles/textures.json" sheet_outputs)

add_custom_target(assets_sheets DEPENDS ${sheet_outputs} ${particle_files})
add_dependencies(assets_sheets assets_emoji)

# the review sheets look at all three art areas, so they come after the last
include("${CMAKE_SOURCE_DIR}/tools/review/review.cmake")
