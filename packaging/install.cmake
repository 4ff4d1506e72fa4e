# Installs the game like a desktop program. Below the prefix, by default:
#   bin/korvn                              launcher, run from anywhere
#   libexec/korvn/korvn                    the game itself
#   share/korvn/data/*.png, *.wav          its pictures and sounds
#   share/applications/korvn.desktop       menu entry, working directory set
#   share/icons/hicolor/64x64/apps/korvn.png
#   share/man/man6/korvn.6.gz              the manual page
#   share/metainfo/org.korvn.korvn.metainfo.xml
#   share/doc/korvn/                       copyright and changelog
# The Debian package puts the first three where Debian keeps games
# (package.sh): games/, lib/games/korvn/ and share/games/korvn/.
include(GNUInstallDirs)

# CMake's own install steps read a backslash in a path as a folder
# separator: a prefix holding one would be installed half into another
# tree. It is refused before anything is written.
install(CODE "
  foreach(path IN ITEMS \"\${CMAKE_INSTALL_PREFIX}\" \"\$ENV{DESTDIR}\")
    if(path MATCHES \"[\\\\]\")
      message(FATAL_ERROR \"korvn cannot be installed under '\${path}': CMake reads its backslash as a folder separator. Choose a prefix without one.\")
    endif()
  endforeach()
")

set(KORVN_LAUNCHER_DIR "${CMAKE_INSTALL_BINDIR}" CACHE STRING "Where the launcher goes")
set(KORVN_PROGRAM_DIR "${CMAKE_INSTALL_LIBEXECDIR}/korvn" CACHE STRING "Where the game goes")
set(KORVN_SHARE_DIR "${CMAKE_INSTALL_DATADIR}/korvn" CACHE STRING "Where its data/ goes")

install(TARGETS korvn RUNTIME DESTINATION "${KORVN_PROGRAM_DIR}")
# data/ holds exactly the files the game reads.
install(DIRECTORY data/ DESTINATION "${KORVN_SHARE_DIR}/data")
install(FILES packaging/korvn.png DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps")

# The launcher finds the game and its pictures relative to itself, so the
# installed tree can be moved.
file(RELATIVE_PATH DATA_FROM_BIN "/${KORVN_LAUNCHER_DIR}" "/${KORVN_SHARE_DIR}")
file(RELATIVE_PATH GAME_FROM_BIN "/${KORVN_LAUNCHER_DIR}" "/${KORVN_PROGRAM_DIR}/korvn")
configure_file(packaging/korvn.sh.in "${CMAKE_BINARY_DIR}/packaging/korvn" @ONLY)
install(PROGRAMS "${CMAKE_BINARY_DIR}/packaging/korvn" DESTINATION "${KORVN_LAUNCHER_DIR}")

# The manual page and the changelog, compressed without a time stamp so that
# the same sources give the same files.
set(KORVN_MAN_PAGE "${CMAKE_BINARY_DIR}/packaging/korvn.6.gz")
set(KORVN_CHANGELOG "${CMAKE_BINARY_DIR}/packaging/changelog.gz")
foreach(compressed IN ITEMS "${KORVN_MAN_PAGE}:korvn.6" "${KORVN_CHANGELOG}:changelog")
  string(REPLACE ":" ";" pair "${compressed}")
  list(GET pair 0 target)
  list(GET pair 1 source)
  add_custom_command(OUTPUT "${target}"
    COMMAND gzip -9 -n -c "${PROJECT_SOURCE_DIR}/packaging/${source}" > "${target}"
    DEPENDS "${PROJECT_SOURCE_DIR}/packaging/${source}"
    COMMENT "Compressing ${source}")
endforeach()
add_custom_target(korvn-documents ALL DEPENDS "${KORVN_MAN_PAGE}" "${KORVN_CHANGELOG}")
install(FILES "${KORVN_MAN_PAGE}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${KORVN_CHANGELOG}" packaging/copyright
  DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/korvn")

configure_file(packaging/org.korvn.korvn.metainfo.xml.in
  "${CMAKE_BINARY_DIR}/packaging/org.korvn.korvn.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/packaging/org.korvn.korvn.metainfo.xml"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# A desktop entry needs absolute paths, and the prefix is only known when
# installing (cmake --install --prefix), so it is written then.
install(CODE "
  set(KORVN_ENTRY_TEMPLATE \"${PROJECT_SOURCE_DIR}/packaging/korvn.desktop.in\")
  set(KORVN_LAUNCHER \"\${CMAKE_INSTALL_PREFIX}/${KORVN_LAUNCHER_DIR}/korvn\")
  set(KORVN_WORKING_DIR \"\${CMAKE_INSTALL_PREFIX}/${KORVN_SHARE_DIR}\")
  set(KORVN_ENTRY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/korvn.desktop\")
  message(STATUS \"Installing: \${KORVN_ENTRY}\")
  include(\"${PROJECT_SOURCE_DIR}/packaging/desktopEntry.cmake\")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${KORVN_ENTRY}\")
")
