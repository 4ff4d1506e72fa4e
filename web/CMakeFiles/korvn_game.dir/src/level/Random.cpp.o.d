CMakeFiles/korvn_game.dir/src/level/Random.cpp.o: \
  /work/main/src/level/Random.cpp /work/main/src/level/Random.h \
  /usr/share/emscripten/cache/sysroot/include/c++/v1/cstdint \
  /usr/share/emscripten/cache/sysroot/include/c++/v1/__config \
  /usr/share/emscripten/cache/sysroot/include/c++/v1/__config_site \
  /usr/share/emscripten/cache/sysroot/include/pthread.h \
  /usr/share/emscripten/cache/sysroot/include/c++/v1/stdint.h \
  /usr/lib/llvm-14/lib/clang/14.0.6/include/stdint.h \
  /usr/share/emscripten/cache/sysroot/include/stdint.h \
  /usr/share/emscripten/cache/sysroot/include/bits/alltypes.h \
  /usr/share/emscripten/cache/sysroot/include/bits/stdint.h \
  /usr/share/emscripten/cache/sysroot/include/c++/v1/cstdlib \
  /usr/share/emscripten/cache/sysroot/include/compat/stdlib.h \
  /usr/share/emscripten/cache/sysroot/include/c++/v1/stdlib.h \
  /usr/share/emscripten/cache/sysroot/include/stdlib.h \
  /usr/share/emscripten/cache/sysroot/include/features.h \
  /usr/share/emscripten/cache/sysroot/include/alloca.h \
  /usr/share/emscripten/cache/sysroot/include/c++/v1/ctime \
  /usr/share/emscripten/cache/sysroot/include/compat/time.h \
  /usr/share/emscripten/cache/sysroot/include/time.h
