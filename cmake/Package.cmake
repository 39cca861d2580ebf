# The Debian package: cmake --build build --target package makes quorvel_<version>_amd64.deb,
# which installs the suite below /usr. Its dependencies are read off the programs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "Quorvel developers <quorvel@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keep satellite element files current and look into them")
# The long description; the summary above is its first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quorvel downloads the category files of a public satellite catalogue
(two-line element sets), by hand or at a scheduled moment, into the
satellite folder of a sky-chart program or any folder the user chooses.
It lists the satellites of chosen categories, shows the user's notes on
them, decodes one satellite's element lines and searches the satellite
lists; it waits in the notification area for a scheduled download.
.
The package also holds Ostrel, the editor of the notes, and picker and
mervane, which turn downloaded files into the satellite lists.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (Yes, No, the file dialogs) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
