# The Debian package of the desktop program (cpack -G DEB in the build folder):
# the program, the asset tree, icons, desktop entry and AppStream metainfo under
# /usr, with a manual page and the Debian changelog and copyright; the shared
# libraries' packages are found by dpkg-shlibdeps.
install(FILES "${CMAKE_CURRENT_LIST_DIR}/org.tamsel.crosswords.metainfo.xml" DESTINATION share/metainfo)
# Compressed as Debian wants them (-9, no time stamp) when configuring: nothing to build.
function(tamsel_install_gzipped name destination)
    set(source "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${name}")
    set(gzipped "${CMAKE_CURRENT_BINARY_DIR}/${name}.gz")
    execute_process(COMMAND gzip -9nc "${source}" OUTPUT_FILE "${gzipped}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "gzip of ${source} failed")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
    install(FILES "${gzipped}" DESTINATION ${destination})
endfunction()
tamsel_install_gzipped(changelog share/doc/tamsel-crosswords)
tamsel_install_gzipped(tamsel-crosswords.1 share/man/man1)
install(FILES "${CMAKE_CURRENT_LIST_DIR}/copyright" DESTINATION share/doc/tamsel-crosswords)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tamsel-crosswords)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "Tamsel Crosswords developers <developers@tamsel.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picture crosswords for children learning to spell")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Each picture of a small crossword stands for a word: the child drags letter
tiles from an on-screen alphabet onto the grid and hears every letter, letter
sound and finished word spoken. Each child has a profile and an activity
report that parents can browse and export.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
