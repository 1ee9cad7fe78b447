# Speech (base/element), effects (base/pool), the word chime and the background
# loop, synthesised by tools/speech and tools/sfx. The speech file list follows
# the word list and the label table, so CMake re-reads it when they change.
include(${CMAKE_SOURCE_DIR}/tools/letters/voice-tools.cmake)

set(speech_tool ${CMAKE_SOURCE_DIR}/tools/speech/make_speech.py)
set(speech_inputs
    ${speech_tool}
    ${CMAKE_SOURCE_DIR}/tools/speech/audio.py
    ${CMAKE_SOURCE_DIR}/tools/speech/takes.py
    ${CMAKE_SOURCE_DIR}/tools/speech/sounds.tsv
    ${CMAKE_SOURCE_DIR}/tools/letters/letternames.py
    ${TAMSEL_WORD_LIST_DEPENDS})
set(speech_args ${TAMSEL_WORD_LIST_ARGS})
set(phonic_labels ${TAMSEL_SOURCE_ASSETS}/phonics/labels.tsv)
if(EXISTS ${phonic_labels})
    list(APPEND speech_args --labels ${phonic_labels})
    list(APPEND speech_inputs ${phonic_labels})
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${speech_inputs})

# speech_files(<var> <tool> <args...>): the files the speech tool will make, as paths in the tree.
function(speech_files var tool)
    execute_process(
        COMMAND ${TAMSEL_SYSTEM_PYTHON} ${tool} ${ARGN} --list
        OUTPUT_VARIABLE files OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE listed)
    if(NOT listed EQUAL 0)
        message(FATAL_ERROR "${tool} --list failed")
    endif()
    list(TRANSFORM files PREPEND ${TAMSEL_ASSET_DIR}/)
    set(${var} ${files} PARENT_SCOPE)
endfunction()
speech_files(speech_files ${speech_tool} ${speech_args})
# Make cannot name a target with a colon (the key of the sound u: has one):
# such files are byproducts, and a stamp written last stands for them.
set(speech_plain ${speech_files})
list(FILTER speech_plain EXCLUDE REGEX "[:#$%]")
set(speech_odd ${speech_files})
list(FILTER speech_odd INCLUDE REGEX "[:#$%]")
set(speech_cache ${CMAKE_CURRENT_BINARY_DIR}/speech-cache)
set(speech_stamp ${speech_cache}/speech.stamp)
# The sound tests compare each file with the takes' spans the generator records there.
set_property(GLOBAL PROPERTY TAMSEL_SPEECH_CACHE ${speech_cache})

add_custom_command(
    OUTPUT ${speech_stamp} ${speech_plain}
    BYPRODUCTS ${speech_odd}
    COMMAND ${TAMSEL_SYSTEM_PYTHON} ${speech_tool} ${speech_args}
            --out ${TAMSEL_ASSET_DIR} --cache ${speech_cache}
    COMMAND ${CMAKE_COMMAND} -E touch ${speech_stamp}
    DEPENDS ${speech_inputs}
    COMMENT "Synthesising speech and letter sounds"
    VERBATIM)

# French words and sounds into fr/element/: words by the pico voice, which
# scripts/pico-voice.sh fetches from Debian's non-free section into the build
# folder (cached between builds); sounds by espeak-ng from phoneme input.
set(fr_word_list ${TAMSEL_SOURCE_ASSETS}/data-fr/wordlist-phonetic-v3.xml)
set(fr_speech_stamp)
if(EXISTS ${fr_word_list})
    set(fr_speech_tool ${CMAKE_SOURCE_DIR}/tools/speech/make_speech_fr.py)
    set(fr_voice_table ${TAMSEL_SOURCE_ASSETS}/phonics/voice-fr.tsv)
    set(fr_speech_args --word-list ${fr_word_list} --voice-table ${fr_voice_table})
    set(fr_speech_inputs ${fr_speech_tool} ${CMAKE_SOURCE_DIR}/tools/speech/pico.py
        ${CMAKE_SOURCE_DIR}/tools/speech/make_speech.py ${CMAKE_SOURCE_DIR}/tools/speech/audio.py
        ${CMAKE_SOURCE_DIR}/tools/letters/letternames.py ${fr_word_list} ${fr_voice_table})
    set(fr_labels ${TAMSEL_SOURCE_ASSETS}/phonics/labels-fr.tsv)
    if(EXISTS ${fr_labels})
        list(APPEND fr_speech_args --labels ${fr_labels})
        list(APPEND fr_speech_inputs ${fr_labels})
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${fr_speech_inputs})
    speech_files(fr_speech_files ${fr_speech_tool} ${fr_speech_args})
    set(pico_root ${CMAKE_BINARY_DIR}/pico/root)
    set(pico_stamp ${CMAKE_BINARY_DIR}/pico/voice.stamp)
    add_custom_command(
        OUTPUT ${pico_stamp}
        COMMAND ${CMAKE_SOURCE_DIR}/scripts/pico-voice.sh ${CMAKE_BINARY_DIR}
        COMMAND ${CMAKE_COMMAND} -E touch ${pico_stamp}
        DEPENDS ${CMAKE_SOURCE_DIR}/scripts/pico-voice.sh
        COMMENT "Fetching the pico voice from Debian's non-free section"
        VERBATIM)
    # The sound tests find each folder's takes' spans in the matching subfolder of the cache.
    set(fr_speech_cache ${speech_cache}/fr)
    set(fr_speech_stamp ${fr_speech_cache}/speech.stamp)
    add_custom_command(
        OUTPUT ${fr_speech_stamp} ${fr_speech_files}
        COMMAND ${TAMSEL_SYSTEM_PYTHON} ${fr_speech_tool} ${fr_speech_args} --pico ${pico_root}
                --out ${TAMSEL_ASSET_DIR} --cache ${fr_speech_cache}
        COMMAND ${CMAKE_COMMAND} -E touch ${fr_speech_stamp}
        DEPENDS ${fr_speech_inputs} ${pico_stamp}
        COMMENT "Synthesising French words and sounds"
        VERBATIM)
endif()

set(sfx_tool ${CMAKE_SOURCE_DIR}/tools/sfx/make_sfx.py)
set(sfx_files)
foreach(effect snap-letter swish_back chime-kling new_chime chimes_word chimes_2s swoosh-slow)
    list(APPEND sfx_files ${TAMSEL_ASSET_DIR}/base/pool/${effect}.3gp)
endforeach()
list(APPEND sfx_files
    ${TAMSEL_ASSET_DIR}/base/chimes_word.3gp
    ${TAMSEL_ASSET_DIR}/base/chimes_word.wav
    ${TAMSEL_ASSET_DIR}/base/background/forest_background_sound.3gp
    ${TAMSEL_ASSET_DIR}/base/background/forest_background_sound.wav)
add_custom_command(
    OUTPUT ${sfx_files}
    COMMAND ${TAMSEL_SYSTEM_PYTHON} ${sfx_tool} --out ${TAMSEL_ASSET_DIR}
    DEPENDS ${sfx_tool} ${CMAKE_SOURCE_DIR}/tools/speech/audio.py
    COMMENT "Synthesising effects and the background loop"
    VERBATIM)

add_custom_target(assets_sounds DEPENDS ${speech_stamp} ${speech_plain} ${fr_speech_stamp} ${fr_speech_files}
    ${sfx_files})

# A page that plays every sound with its text, for listening checks; not built by default.
set(review_args ${speech_args})
if(EXISTS ${fr_word_list})
    list(APPEND review_args --fr-word-list ${fr_word_list} --fr-voice-table ${fr_voice_table})
    if(EXISTS ${fr_labels})
        list(APPEND review_args --fr-labels ${fr_labels})
    endif()
endif()
add_custom_target(review-sounds
    COMMAND ${TAMSEL_SYSTEM_PYTHON} ${CMAKE_SOURCE_DIR}/tools/review-sounds/make_review.py
            ${review_args} --assets ${TAMSEL_ASSET_DIR} --out ${CMAKE_BINARY_DIR}/review-sounds
    DEPENDS assets_sounds
    COMMENT "Writing ${CMAKE_BINARY_DIR}/review-sounds/index.html"
    VERBATIM)
