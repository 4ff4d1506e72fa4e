file(REMOVE_RECURSE
  "CMakeFiles/korvn.dir/src/game/entry.cpp.o"
  "CMakeFiles/korvn.dir/src/game/entry.cpp.o.d"
  "korvn.js"
  "korvn.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/korvn.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
