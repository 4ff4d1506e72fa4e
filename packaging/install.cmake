# Installs the game like a desktop program:
#   bin/korvn                              launcher, run from anywhere
#   libexec/korvn/korvn                    the game itself
#   share/korvn/data/*.png, *.wav          its pictures and sounds
#   share/applications/korvn.desktop       menu entry, working directory set
#   share/icons/hicolor/64x64/apps/korvn.png
include(GNUInstallDirs)

set(KORVN_GAME_DIR "${CMAKE_INSTALL_LIBEXECDIR}/korvn")
set(KORVN_DATA_DIR_NAME "${CMAKE_INSTALL_DATADIR}/korvn")

install(TARGETS korvn RUNTIME DESTINATION "${KORVN_GAME_DIR}")
install(FILES
  data/bg_menuExit.png data/bg_menuMain.png data/bg_menuPause.png data/coin.png
  data/coin_rev.png data/map_info.png data/player.png data/static_screen.png data/tile.png
  data/tile2.png
  data/build.wav data/coin.wav data/end_screen.wav data/jump.wav data/next_level.wav
  data/pause.wav data/remove.wav data/resume.wav data/upright.wav data/upside_down.wav
  DESTINATION "${KORVN_DATA_DIR_NAME}/data")
install(FILES data/icon.png
  DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps" RENAME korvn.png)

# The launcher finds the game and its pictures relative to itself, so the
# installed tree can be moved.
file(RELATIVE_PATH DATA_FROM_BIN "/${CMAKE_INSTALL_BINDIR}" "/${KORVN_DATA_DIR_NAME}")
file(RELATIVE_PATH GAME_FROM_BIN "/${CMAKE_INSTALL_BINDIR}" "/${KORVN_GAME_DIR}/korvn")
configure_file(packaging/korvn.sh.in "${CMAKE_BINARY_DIR}/packaging/korvn" @ONLY)
install(PROGRAMS "${CMAKE_BINARY_DIR}/packaging/korvn" DESTINATION "${CMAKE_INSTALL_BINDIR}")

# A desktop entry needs absolute paths, and the prefix is only known when
# installing (cmake --install --prefix), so it is written then.
install(CODE "
  set(KORVN_ENTRY_TEMPLATE \"${PROJECT_SOURCE_DIR}/packaging/korvn.desktop.in\")
  set(KORVN_LAUNCHER \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/korvn\")
  set(KORVN_WORKING_DIR \"\${CMAKE_INSTALL_PREFIX}/${KORVN_DATA_DIR_NAME}\")
  set(KORVN_ENTRY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/korvn.desktop\")
  message(STATUS \"Installing: \${KORVN_ENTRY}\")
  include(\"${PROJECT_SOURCE_DIR}/packaging/desktopEntry.cmake\")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${KORVN_ENTRY}\")
")
