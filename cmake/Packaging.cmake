# cpack -G DEB: a Debian package of what cmake --install puts in place
# (cmake/Install.cmake), installed under /usr.

set(CPACK_PACKAGE_NAME orvel)
set(CPACK_PACKAGE_VENDOR "Orvel Rur Oviviro developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Make web buttons and menus from button templates")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop tool that makes graphical web buttons (a base image and a mouse-over image) and menus\n\
built from them, from button templates kept in package files, and exports the images with an\n\
HTML page or a menu script. Includes orvel-cli, the command line, and a thumbnailer that shows\n\
package and collection files in file managers.")
set(CPACK_PACKAGE_CONTACT "Orvel Rur Oviviro developers <orvel@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://orvel.example.org/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries the programs link come from dpkg-shlibdeps; what they use at
# run time without linking it is named here: the fonts the templates name, the
# desktop's file type and browser tools, Qt's own translated texts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-wine, xdg-utils, shared-mime-info")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-liberation2")
# The file types, icons and desktop entry are picked up by the triggers of
# shared-mime-info, hicolor-icon-theme and desktop-file-utils.

include(CPack)
