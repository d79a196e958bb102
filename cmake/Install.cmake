# cmake --install (and the .deb, which cpack builds from the same rules):
# the programs and their data in one self-contained folder (<prefix>/lib/orvel,
# movable as a whole), launchers in <prefix>/bin, and what a Linux desktop looks
# for: the desktop entry, the icons, the file types, the thumbnailer entry and
# the AppStream metainfo.
#
# The marker file tells the programs they run from an installed copy: the
# folder is then read-only to them and a user's own packages, collections and
# configuration go under $XDG_DATA_HOME/orvel.

set(ORVEL_APP_SUBDIR lib/orvel)

install(TARGETS orvel orvel-cli orvel-thumbnailer RUNTIME DESTINATION ${ORVEL_APP_SUBDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${ORVEL_APP_SUBDIR})
install(DIRECTORY ${ORVEL_STARTER_DATA}/ DESTINATION ${ORVEL_APP_SUBDIR})
install(FILES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/orvel.png DESTINATION ${ORVEL_APP_SUBDIR})
file(WRITE ${CMAKE_BINARY_DIR}/packaging/.orvel-installed
     "Installed copy: user data lives in $XDG_DATA_HOME/orvel, not in this folder.\n")
install(FILES ${CMAKE_BINARY_DIR}/packaging/.orvel-installed DESTINATION ${ORVEL_APP_SUBDIR})

install(FILES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/orvel.png DESTINATION share/icons/hicolor/256x256/apps)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/application-x-orvel-package.svg
              ${CMAKE_SOURCE_DIR}/packaging/icons/application-x-orvel-collection.svg
        DESTINATION share/icons/hicolor/scalable/mimetypes)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/orvel.xml DESTINATION share/mime/packages)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/org.example.orvel.metainfo.xml DESTINATION share/metainfo)

# The entries name the programs by their installed path, known only at install
# time (cpack installs with another prefix than the build's), and go below
# DESTDIR like every other file.
install(CODE "
  set(prefix \"\${CMAKE_INSTALL_PREFIX}\")
  set(root \"\$ENV{DESTDIR}\${prefix}\")
  set(ORVEL_EXEC \"\${prefix}/${ORVEL_APP_SUBDIR}/orvel\")
  set(ORVEL_THUMBNAILER \"\${prefix}/${ORVEL_APP_SUBDIR}/orvel-thumbnailer\")
  configure_file(${CMAKE_SOURCE_DIR}/packaging/orvel.desktop.in \"\${root}/share/applications/orvel.desktop\" @ONLY)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/orvel.thumbnailer.in \"\${root}/share/thumbnailers/orvel.thumbnailer\" @ONLY)
  message(STATUS \"Installing: \${root}/share/applications/orvel.desktop\")
  message(STATUS \"Installing: \${root}/share/thumbnailers/orvel.thumbnailer\")
  file(MAKE_DIRECTORY \"\${root}/bin\")
  foreach(program orvel orvel-cli orvel-thumbnailer)
    file(REMOVE \"\${root}/bin/\${program}\")
    file(CREATE_LINK ../${ORVEL_APP_SUBDIR}/\${program} \"\${root}/bin/\${program}\" SYMBOLIC)
  endforeach()
")
