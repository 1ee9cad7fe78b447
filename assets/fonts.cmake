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

voice_render_with_fonts(assets_fonts ${CMAKE_SOURCE_DIR}/tools/fonts/make_fonts.py
    "Rendering the bitmap fonts" ${font_outputs})
