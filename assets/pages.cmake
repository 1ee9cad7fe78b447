# HTML pages copied into the asset tree under "base/html/": the parents' help
# page with its part files, the settings' local pages and the privacy page,
# each in English ("-EN", "-en") and in French ("-FR", "-fr", the names the
# game forms for a French player).
# They are plain HTML and CSS, no scripts, for the engine's simple renderer.
include("${CMAKE_CURRENT_LIST_DIR}/data.cmake")

set(content_page_outputs)
tamsel_content_files(page_files pages "*.html")
tamsel_copy_content(content_page_outputs pages base/html ${page_files})
add_custom_target(assets_pages DEPENDS ${content_page_outputs})
