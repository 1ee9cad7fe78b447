# Game data copied into the asset tree: the word list, the default user,
# report and game-settings files, the settings schema with its defaults, the
# language files with the table of languages, French's word list ("fr/data/")
# and the version file. Paths in the tree are the names the game
# asks for ("data/...", "settings/...", "lang/...", "base/version.txt").
include_guard(GLOBAL)

# Copies each source file (relative to `from`) to `to` in the asset tree;
# exact OUTPUT/DEPENDS so an unchanged rebuild copies nothing.
function(tamsel_copy_content outputs_var from to)
    set(outputs)
    foreach(rel IN LISTS ARGN)
        set(src "${CMAKE_CURRENT_SOURCE_DIR}/${from}/${rel}")
        set(dst "${TAMSEL_ASSET_DIR}/${to}/${rel}")
        add_custom_command(OUTPUT "${dst}"
            COMMAND ${CMAKE_COMMAND} -E copy "${src}" "${dst}"
            DEPENDS "${src}"
            COMMENT "Asset ${to}/${rel}" VERBATIM)
        list(APPEND outputs "${dst}")
    endforeach()
    set(${outputs_var} ${${outputs_var}} ${outputs} PARENT_SCOPE)
endfunction()

# A content file is one file here: adding one needs no edit of this list.
function(tamsel_content_files out_var folder pattern)
    file(GLOB files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}/${folder}"
        "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/${pattern}")
    list(SORT files)
    set(${out_var} ${files} PARENT_SCOPE)
endfunction()

set(content_data_outputs)
tamsel_content_files(data_files data "*")
tamsel_copy_content(content_data_outputs data data ${data_files})
tamsel_content_files(settings_files settings "*.plist")
tamsel_copy_content(content_data_outputs settings settings ${settings_files})
tamsel_content_files(lang_files lang "*.json")
tamsel_copy_content(content_data_outputs lang lang ${lang_files})
# Another language's word list goes where its search path finds it first.
tamsel_content_files(data_fr_files data-fr "*.xml")
tamsel_copy_content(content_data_outputs data-fr fr/data ${data_fr_files})
tamsel_copy_content(content_data_outputs base base version.txt)
add_custom_target(assets_data DEPENDS ${content_data_outputs})
