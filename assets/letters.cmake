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

add_custom_command(
    OUTPUT ${letter_outputs}
    COMMAND ${TAMSEL_SYSTEM_PYTHON} ${CMAKE_SOURCE_DIR}/tools/letters/make_letters.py
            --script-font ${TAMSEL_PRINT_FONT} --cursive-font ${TAMSEL_CURSIVE_FONT}
            ${TAMSEL_WORD_LIST_ARGS} --out ${TAMSEL_ASSET_DIR}
    DEPENDS ${CMAKE_SOURCE_DIR}/tools/letters/make_letters.py ${TAMSEL_LETTER_TOOLS}
            ${TAMSEL_PRINT_FONT} ${TAMSEL_CURSIVE_FONT} ${TAMSEL_WORD_LIST_DEPENDS}
    COMMENT "Rendering the letter-tile atlases"
    VERBATIM)
add_custom_target(assets_letters DEPENDS ${letter_outputs})
