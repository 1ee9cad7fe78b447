# The `review` target (not part of ALL): contact sheets of the word pictures,
# the UI art, the sprite-sheet frames and the letter tiles, written to <build>/review/ for a
# person to look over. Reads the built asset tree; ships nothing.
set(review_dir "${CMAKE_BINARY_DIR}/review")
set(review_tool "${CMAKE_SOURCE_DIR}/tools/review/review.py")
add_custom_target(review
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${review_dir}"
    COMMAND "${Python3_EXECUTABLE}" "${review_tool}" pictures "${review_dir}/pictures.png"
            "${TAMSEL_ASSET_DIR}" "${picture_table}"
    COMMAND "${Python3_EXECUTABLE}" "${review_tool}" ui "${review_dir}/ui.png"
            "${TAMSEL_ASSET_DIR}"
    COMMAND "${Python3_EXECUTABLE}" "${review_tool}" sheets "${review_dir}/sheets.png"
            "${TAMSEL_ASSET_DIR}"
    COMMAND "${Python3_EXECUTABLE}" "${review_tool}" letters "${review_dir}/letters.png"
            "${TAMSEL_ASSET_DIR}"
    COMMENT "Contact sheets in ${review_dir}"
    VERBATIM)
add_dependencies(review assets_pictures assets_ui assets_sheets assets_letters)
