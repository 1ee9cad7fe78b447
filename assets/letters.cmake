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
