# Each language's phonic labels (families and descriptions in display order)
# and built-in letter clusters, where the game reads them: "phonics/" for
# English, "<code>/phonics/" for another language, found first in its search paths.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/data.cmake)

set(phonics_outputs)
tamsel_copy_content(phonics_outputs phonics phonics labels.tsv clusters.tsv)
foreach(code fr)
    foreach(kind labels clusters)
        set(src "${CMAKE_CURRENT_SOURCE_DIR}/phonics/${kind}-${code}.tsv")
        set(dst "${TAMSEL_ASSET_DIR}/${code}/phonics/${kind}.tsv")
        add_custom_command(OUTPUT "${dst}" COMMAND ${CMAKE_COMMAND} -E copy "${src}" "${dst}"
            DEPENDS "${src}" COMMENT "Asset ${code}/phonics/${kind}.tsv" VERBATIM)
        list(APPEND phonics_outputs "${dst}")
    endforeach()
endforeach()
add_custom_target(assets_phonics DEPENDS ${phonics_outputs})
