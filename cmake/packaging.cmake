install(TARGETS zento)
install(TARGETS zento-check-database DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/zento)
install(TARGETS platform codecs VelWinInfo Tintra VelSearchOCX VelPrinter VT61T VT45xTag3 VT9000_ActiveX Morvane
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/zento)
install(DIRECTORY resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zento
    PATTERN icons EXCLUDE PATTERN strings EXCLUDE PATTERN zento.desktop EXCLUDE)
install(FILES resources/zento.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/icons/app.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME zento.svg)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zento)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zento)
set(CPACK_PACKAGE_CONTACT "Zento maintainers <support@example.com>")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-liberation, libqt6svg6, qt6-qpa-plugins, qt6-translations-l10n, xdg-utils")
include(CPack)
