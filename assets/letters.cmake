# Letter-tile atlases, one print and one cursive sheet per resolution class,
# rendered from the typefaces by tools/letters.
include(${CMAKE_SOURCE_DIR}/tools/letters/voice-tools.cmake)

set(letter_outputs)
foreach(res ${TAMSEL_RES_CLASSES})
    foreach(sheet letters-script letters-cursive)
        list(APPEND letter_outputs
            ${TAMSEL_ASSET_DIR}/letters/${res}/${sheet}.plist
            ${TAMSEL_ASSET_DIR}/letters/${res}/${sheet}.png)
    endforeach()
endforeach()

voice_render_with_fonts(assets_letters ${CMAKE_SOURCE_DIR}/tools/letters/make_letters.py
    "Rendering the letter-tile atlases" ${letter_outputs})

# The keyboard arrangement of each language: English's as data/keyboards.json,
# another language's in its own folder, <code>/data/keyboards.json.
set(keyboard_outputs)
tamsel_content_files(keyboard_files keyboards "*.json")
foreach(file IN LISTS keyboard_files)
    get_filename_component(code "${file}" NAME_WE)
    set(folder data)
    if(NOT code STREQUAL "en")
        set(folder ${code}/data)
    endif()
    set(dst "${TAMSEL_ASSET_DIR}/${folder}/keyboards.json")
    add_custom_command(OUTPUT "${dst}"
        COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_CURRENT_SOURCE_DIR}/keyboards/${file}" "${dst}"
        DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/keyboards/${file}"
        COMMENT "Asset ${folder}/keyboards.json" VERBATIM)
    list(APPEND keyboard_outputs "${dst}")
endforeach()
add_custom_target(assets_keyboards DEPENDS ${keyboard_outputs})
add_dependencies(assets_letters assets_keyboards)
