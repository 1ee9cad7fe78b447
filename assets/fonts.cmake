# Bitmap fonts for labels, per resolution class, rendered by tools/fonts.
include(${CMAKE_SOURCE_DIR}/tools/letters/voice-tools.cmake)

set(font_outputs)
foreach(res ${TAMSEL_RES_CLASSES})
    foreach(font main_ui_font font42 font52-cursive)
        list(APPEND font_outputs
            ${TAMSEL_ASSET_DIR}/qores/${res}/fnt/${font}.fnt
            ${TAMSEL_ASSET_DIR}/qores/${res}/fnt/${font}.png)
    endforeach()
endforeach()

add_custom_command(
    OUTPUT ${font_outputs}
    COMMAND ${TAMSEL_SYSTEM_PYTHON} ${CMAKE_SOURCE_DIR}/tools/fonts/make_fonts.py
            --script-font ${TAMSEL_PRINT_FONT} --cursive-font ${TAMSEL_CURSIVE_FONT}
            ${TAMSEL_WORD_LIST_ARGS} --out ${TAMSEL_ASSET_DIR}
    DEPENDS ${CMAKE_SOURCE_DIR}/tools/fonts/make_fonts.py ${TAMSEL_LETTER_TOOLS}
            ${TAMSEL_PRINT_FONT} ${TAMSEL_CURSIVE_FONT} ${TAMSEL_WORD_LIST_DEPENDS}
    COMMENT "Rendering the bitmap fonts"
    VERBATIM)
add_custom_target(assets_fonts DEPENDS ${font_outputs})
