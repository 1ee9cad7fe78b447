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

# The keyboard arrangement of each language, "lang/<code>-keyboards.json".
set(keyboard_outputs)
tamsel_content_files(keyboard_files lang "*-keyboards.json")
tamsel_copy_content(keyboard_outputs lang lang ${keyboard_files})
add_custom_target(assets_keyboards DEPENDS ${keyboard_outputs})
add_dependencies(assets_letters assets_keyboards)
