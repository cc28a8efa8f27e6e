set(ZENTO_PRIVATE_LIBRARIES platform codecs VelWinInfo Tintra VelSearchOCX VelPrinter VT61T VT45xTag3 VT9000_ActiveX
    Morvane)
install(TARGETS zento)
install(TARGETS zento-check-database DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/zento)
# The programs find these by their run path, so they stay out of the linker's cache.
install(TARGETS ${ZENTO_PRIVATE_LIBRARIES} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/zento)
install(DIRECTORY resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zento
    PATTERN icons EXCLUDE PATTERN strings EXCLUDE PATTERN package EXCLUDE PATTERN zento.desktop EXCLUDE)
install(FILES resources/zento.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/icons/app.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME zento.svg)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zento)

# A library that needs none of the C library's symbols still names it, as Debian asks of every shared library.
foreach(library IN LISTS ZENTO_PRIVATE_LIBRARIES)
    target_link_options(${library} PRIVATE "LINKER:--push-state,--no-as-needed,-lc,--pop-state")
endforeach()

# The changelog's newest entry is this version's, and gives the manual page its date.
file(STRINGS resources/package/changelog changelog)
list(GET changelog 0 newest)
if(NOT newest MATCHES "^zento \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR
        "resources/package/changelog begins with \"${newest}\", not with an entry for ${PROJECT_VERSION}")
endif()
list(FILTER changelog INCLUDE REGEX "^ -- ")
list(GET changelog 0 signed)
string(REGEX REPLACE "^.*  [A-Z][a-z][a-z], ([0-9]+ [A-Z][a-z][a-z] [0-9]+) .*$" "\\1" ZENTO_RELEASE_DATE "${signed}")
configure_file(resources/package/zento.1.in package/zento.1 @ONLY)

# Debian keeps manual pages and changelogs compressed, without a name or time in the header.
set(compressed ${PROJECT_BINARY_DIR}/package/zento.1.gz ${PROJECT_BINARY_DIR}/package/changelog.gz)
add_custom_command(OUTPUT ${compressed}
    COMMAND gzip -9nc ${PROJECT_BINARY_DIR}/package/zento.1 > ${PROJECT_BINARY_DIR}/package/zento.1.gz
    COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/resources/package/changelog > ${PROJECT_BINARY_DIR}/package/changelog.gz
    DEPENDS ${PROJECT_BINARY_DIR}/package/zento.1 resources/package/changelog VERBATIM)
add_custom_target(package_documents ALL DEPENDS ${compressed})
install(FILES ${PROJECT_BINARY_DIR}/package/zento.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/package/changelog.gz resources/package/copyright
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zento)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zento)
set(CPACK_PACKAGE_CONTACT "Zento maintainers <support@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION [[
Zento issues battery data loggers (configures and starts a mission), reads
them, keeps each download as evidence in a password-protected file per
logger, graphs it with mean kinetic temperature and F0, PU or A0, and reports
it on paper, as PDF or as CSV.

It reads and issues QMX (VT9000) USB loggers, WNT (1-Wire) loggers through a
DS9097U or a DS9490R, and VT45x Mk3 tags through an inductive reader. It
speaks English, Dutch, French, German and Portuguese.]])
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-liberation, libqt6svg6, qt6-qpa-plugins, qt6-translations-l10n, xdg-utils")
# CPack's own scan for the packages of the linked libraries would also add maintainer scripts that call ldconfig for
# every library below /usr/lib, which the private ones do not need, so package_depends.cmake scans the staged files.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
list(APPEND CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/package_depends.cmake)
include(CPack)

# The package that `cpack` makes of the release build passes Debian's checks.
if(BUILD_TESTING AND CMAKE_BUILD_TYPE STREQUAL "Release")
    add_test(NAME package.lintian COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR} -P
        ${PROJECT_SOURCE_DIR}/cmake/package_check.cmake)
    set_tests_properties(package.lintian PROPERTIES LABELS package)
endif()
