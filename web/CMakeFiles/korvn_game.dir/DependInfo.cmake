
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/character/Character.cpp" "CMakeFiles/korvn_game.dir/src/character/Character.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/character/Character.cpp.o.d"
  "/work/main/src/display/Display.cpp" "CMakeFiles/korvn_game.dir/src/display/Display.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/display/Display.cpp.o.d"
  "/work/main/src/display/DrawList.cpp" "CMakeFiles/korvn_game.dir/src/display/DrawList.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/display/DrawList.cpp.o.d"
  "/work/main/src/display/ImageCache.cpp" "CMakeFiles/korvn_game.dir/src/display/ImageCache.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/display/ImageCache.cpp.o.d"
  "/work/main/src/display/Placement.cpp" "CMakeFiles/korvn_game.dir/src/display/Placement.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/display/Placement.cpp.o.d"
  "/work/main/src/display/Resampling.cpp" "CMakeFiles/korvn_game.dir/src/display/Resampling.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/display/Resampling.cpp.o.d"
  "/work/main/src/display/SharedPicture.cpp" "CMakeFiles/korvn_game.dir/src/display/SharedPicture.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/display/SharedPicture.cpp.o.d"
  "/work/main/src/display/copyScaled.cpp" "CMakeFiles/korvn_game.dir/src/display/copyScaled.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/display/copyScaled.cpp.o.d"
  "/work/main/src/display/fillRect.cpp" "CMakeFiles/korvn_game.dir/src/display/fillRect.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/display/fillRect.cpp.o.d"
  "/work/main/src/display/loadImage.cpp" "CMakeFiles/korvn_game.dir/src/display/loadImage.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/display/loadImage.cpp.o.d"
  "/work/main/src/display/switchFullscreen.cpp" "CMakeFiles/korvn_game.dir/src/display/switchFullscreen.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/display/switchFullscreen.cpp.o.d"
  "/work/main/src/game/ControlsFile.cpp" "CMakeFiles/korvn_game.dir/src/game/ControlsFile.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/game/ControlsFile.cpp.o.d"
  "/work/main/src/game/GameObjects.cpp" "CMakeFiles/korvn_game.dir/src/game/GameObjects.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/game/GameObjects.cpp.o.d"
  "/work/main/src/game/GameplayFrame.cpp" "CMakeFiles/korvn_game.dir/src/game/GameplayFrame.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/game/GameplayFrame.cpp.o.d"
  "/work/main/src/game/Main.cpp" "CMakeFiles/korvn_game.dir/src/game/Main.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/game/Main.cpp.o.d"
  "/work/main/src/game/MenuFrame.cpp" "CMakeFiles/korvn_game.dir/src/game/MenuFrame.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/game/MenuFrame.cpp.o.d"
  "/work/main/src/game/Options.cpp" "CMakeFiles/korvn_game.dir/src/game/Options.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/game/Options.cpp.o.d"
  "/work/main/src/game/Recorder.cpp" "CMakeFiles/korvn_game.dir/src/game/Recorder.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/game/Recorder.cpp.o.d"
  "/work/main/src/game/Recording.cpp" "CMakeFiles/korvn_game.dir/src/game/Recording.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/game/Recording.cpp.o.d"
  "/work/main/src/game/Replayer.cpp" "CMakeFiles/korvn_game.dir/src/game/Replayer.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/game/Replayer.cpp.o.d"
  "/work/main/src/game/StateDigest.cpp" "CMakeFiles/korvn_game.dir/src/game/StateDigest.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/game/StateDigest.cpp.o.d"
  "/work/main/src/game/StateMachine.cpp" "CMakeFiles/korvn_game.dir/src/game/StateMachine.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/game/StateMachine.cpp.o.d"
  "/work/main/src/game/Timer.cpp" "CMakeFiles/korvn_game.dir/src/game/Timer.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/game/Timer.cpp.o.d"
  "/work/main/src/game/printable.cpp" "CMakeFiles/korvn_game.dir/src/game/printable.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/game/printable.cpp.o.d"
  "/work/main/src/input/BuildCursor.cpp" "CMakeFiles/korvn_game.dir/src/input/BuildCursor.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/input/BuildCursor.cpp.o.d"
  "/work/main/src/input/GameplayInput.cpp" "CMakeFiles/korvn_game.dir/src/input/GameplayInput.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/input/GameplayInput.cpp.o.d"
  "/work/main/src/input/Input.cpp" "CMakeFiles/korvn_game.dir/src/input/Input.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/input/Input.cpp.o.d"
  "/work/main/src/level/Layer.cpp" "CMakeFiles/korvn_game.dir/src/level/Layer.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/level/Layer.cpp.o.d"
  "/work/main/src/level/Level.cpp" "CMakeFiles/korvn_game.dir/src/level/Level.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/level/Level.cpp.o.d"
  "/work/main/src/level/Random.cpp" "CMakeFiles/korvn_game.dir/src/level/Random.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/level/Random.cpp.o.d"
  "/work/main/src/platform/Actions.cpp" "CMakeFiles/korvn_game.dir/src/platform/Actions.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/platform/Actions.cpp.o.d"
  "/work/main/src/platform/Clock.cpp" "CMakeFiles/korvn_game.dir/src/platform/Clock.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/platform/Clock.cpp.o.d"
  "/work/main/src/platform/Controls.cpp" "CMakeFiles/korvn_game.dir/src/platform/Controls.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/platform/Controls.cpp.o.d"
  "/work/main/src/platform/Events.cpp" "CMakeFiles/korvn_game.dir/src/platform/Events.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/platform/Events.cpp.o.d"
  "/work/main/src/platform/Files.cpp" "CMakeFiles/korvn_game.dir/src/platform/Files.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/platform/Files.cpp.o.d"
  "/work/main/src/platform/Mixer.cpp" "CMakeFiles/korvn_game.dir/src/platform/Mixer.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/platform/Mixer.cpp.o.d"
  "/work/main/src/platform/Pad.cpp" "CMakeFiles/korvn_game.dir/src/platform/Pad.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/platform/Pad.cpp.o.d"
  "/work/main/src/platform/Platform.cpp" "CMakeFiles/korvn_game.dir/src/platform/Platform.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/platform/Platform.cpp.o.d"
  "/work/main/src/platform/QuietStandardError.cpp" "CMakeFiles/korvn_game.dir/src/platform/QuietStandardError.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/platform/QuietStandardError.cpp.o.d"
  "/work/main/src/platform/VideoDriver.cpp" "CMakeFiles/korvn_game.dir/src/platform/VideoDriver.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/platform/VideoDriver.cpp.o.d"
  "/work/main/src/platform/WavCheck.cpp" "CMakeFiles/korvn_game.dir/src/platform/WavCheck.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/platform/WavCheck.cpp.o.d"
  "/work/main/src/sound/FrameSounds.cpp" "CMakeFiles/korvn_game.dir/src/sound/FrameSounds.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/sound/FrameSounds.cpp.o.d"
  "/work/main/src/sound/Sound.cpp" "CMakeFiles/korvn_game.dir/src/sound/Sound.cpp.o" "gcc" "CMakeFiles/korvn_game.dir/src/sound/Sound.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
