# UI art: every button, cell, frame and backdrop, drawn from the table
# assets/ui/pictures.json by tools/ui into the class folders (ui/<r>,
# qores/<r>/qoui, qores/<r>/ui) and icon/. Editing one line of the table
# redraws only that picture.
include("${CMAKE_SOURCE_DIR}/tools/pictures/art-rules.cmake")

set(ui_outputs)
tamsel_picture_table("${CMAKE_CURRENT_SOURCE_DIR}/ui/pictures.json" ui_outputs)
# Each language's pictures that show words (ui/pictures-<code>.json), drawn
# into <code>-res/<r>/ under the English names.
file(GLOB ui_language_tables CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/ui/pictures-*.json")
foreach(table IN LISTS ui_language_tables)
    tamsel_picture_table("${table}" ui_outputs)
endforeach()
add_custom_target(assets_ui DEPENDS ${ui_outputs})
add_dependencies(assets_ui assets_emoji)
