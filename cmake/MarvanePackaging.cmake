# Installs Marvane the way Linux desktop programs are installed (programs in
# bin/, the shipped lib/ folder in share/marvane/, a menu entry, icons in the
# hicolor theme, AppStream metainfo for software centres) and describes the
# .deb package that scripts/package.sh builds with CPack.

set(MARVANE_APP_ID example.hestrum_digital.Marvane)
set(MARVANE_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
# The window names its menu entry, so that the desktop shows the entry's icon.
target_compile_definitions(marvane PRIVATE MARVANE_DESKTOP_ID="${MARVANE_APP_ID}")

install(FILES ${MARVANE_PACKAGING_DIR}/${MARVANE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${MARVANE_PACKAGING_DIR}/${MARVANE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${MARVANE_PACKAGING_DIR}/icons/marvane-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME marvane.png)
endforeach()
install(FILES ${MARVANE_PACKAGING_DIR}/icons/marvane.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME marvane)
set(CPACK_PACKAGE_VENDOR "Hestrum Digital")
set(CPACK_PACKAGE_CONTACT "Hestrum Digital <support@hestrum-digital.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keeps the books of rented housing")
set(CPACK_PACKAGE_DESCRIPTION
    "Marvane keeps the books of rented housing, above all student housing let
by the bed and by the school term: properties and units, owners, tenants and
their contracts, rent, payments, account entries and deposits, with tenant
documents, management reports and QIF exports for accounting programs.
The package also holds marvane-cli, which answers the same questions as JSON
for scripts, and marvane-dbconfig, which chooses the database files.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.hestrum-digital.example/")
# The libraries the programs link come from dpkg-shlibdeps; the Qt plug-ins
# they load at run time (the database drivers) are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, libqt6sql6-psql")
# Documents open in a word processor, exports in a spreadsheet, web pages
# through xdg-open; Wayland sessions want Qt's Wayland plug-in.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "libreoffice-writer | libreoffice-writer-nogui, libreoffice-calc | libreoffice-calc-nogui, xdg-utils, qt6-wayland")
include(CPack)
