# Shared by the letter, font and sound asset rules: the Python that has PIL
# (Debian's, not a user-installed one) and the two typefaces the letters use.
include_guard(GLOBAL)

find_program(TAMSEL_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(TAMSEL_PRINT_FONT /usr/share/fonts/truetype/andika/Andika-Regular.ttf)
set(TAMSEL_CURSIVE_FONT /usr/share/fonts/truetype/ecolier-court/Ecolier-court.ttf)
foreach(font ${TAMSEL_PRINT_FONT} ${TAMSEL_CURSIVE_FONT})
    if(NOT EXISTS ${font})
        message(FATAL_ERROR "Missing ${font}: install the packages of debian-packages.txt")
    endif()
endforeach()
set(TAMSEL_RES_CLASSES sd ipad ipadhd)
set(TAMSEL_LETTER_TOOLS
    ${CMAKE_SOURCE_DIR}/tools/letters/letternames.py
    ${CMAKE_SOURCE_DIR}/tools/letters/glyphs.py
    ${CMAKE_SOURCE_DIR}/tools/letters/sheet.py)

# The word list adds its letters and words; without it (a fresh checkout of
# the tools alone) the a-z set is still built.
set(TAMSEL_WORD_LIST ${TAMSEL_SOURCE_ASSETS}/data/wordlist-phonetic-v3.xml)
set(TAMSEL_WORD_LIST_ARGS)
set(TAMSEL_WORD_LIST_DEPENDS)
if(EXISTS ${TAMSEL_WORD_LIST})
    set(TAMSEL_WORD_LIST_ARGS --word-list ${TAMSEL_WORD_LIST})
    set(TAMSEL_WORD_LIST_DEPENDS ${TAMSEL_WORD_LIST})
endif()

# The letter pictures and fonts cover every language's letters: each word list
# adds its own, beside the named Latin letters that are always drawn.
file(GLOB TAMSEL_LANGUAGE_WORD_LISTS ${TAMSEL_SOURCE_ASSETS}/data-*/wordlist-phonetic-v3.xml)
list(SORT TAMSEL_LANGUAGE_WORD_LISTS)
set(TAMSEL_LETTER_WORD_LIST_ARGS ${TAMSEL_WORD_LIST_ARGS})
foreach(list IN LISTS TAMSEL_LANGUAGE_WORD_LISTS)
    list(APPEND TAMSEL_LETTER_WORD_LIST_ARGS --word-list ${list})
endforeach()

# voice_render_with_fonts(<target> <tool.py> <comment> <outputs...>): one command
# that renders every output from the two typefaces (and the word list).
function(voice_render_with_fonts target tool comment)
    add_custom_command(
        OUTPUT ${ARGN}
        COMMAND ${TAMSEL_SYSTEM_PYTHON} ${tool}
                --script-font ${TAMSEL_PRINT_FONT} --cursive-font ${TAMSEL_CURSIVE_FONT}
                ${TAMSEL_LETTER_WORD_LIST_ARGS} --out ${TAMSEL_ASSET_DIR}
        DEPENDS ${tool} ${TAMSEL_LETTER_TOOLS}
                ${TAMSEL_PRINT_FONT} ${TAMSEL_CURSIVE_FONT} ${TAMSEL_WORD_LIST_DEPENDS}
                ${TAMSEL_LANGUAGE_WORD_LISTS}
        COMMENT "${comment}"
        VERBATIM)
    add_custom_target(${target} DEPENDS ${ARGN})
endfunction()
