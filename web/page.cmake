# The web page: korvn.js and korvn.wasm, the pictures and the sounds of
# data/ packed apart into pictures.data and sounds.data, and our own
# index.html beside them, with page.js inside it. ./web.sh configures and
# builds it.
set_target_properties(korvn PROPERTIES SUFFIX ".js")
target_link_options(korvn PRIVATE
  "SHELL:-s ENVIRONMENT=web"
  # The small allocator: the game allocates little once it plays.
  "SHELL:-s MALLOC=emmalloc"
  -mbulk-memory
  "SHELL:-s ALLOW_MEMORY_GROWTH=1"
  "SHELL:-s EXIT_RUNTIME=0"
  # page.js puts the packed files into the game's file system itself.
  "SHELL:-s FORCE_FILESYSTEM=1"
  --use-preload-plugins)
# KIND.data, the files of data/ that match PATTERN packed by web/SCRIPT
# (see web/packing.py), made before the game is linked.
function(korvn_packing kind script pattern)
  file(GLOB packed ${PROJECT_SOURCE_DIR}/data/${pattern})
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/${kind}.data
    COMMAND python3 ${PROJECT_SOURCE_DIR}/web/${script} ${CMAKE_BINARY_DIR}/${kind}.data ${packed}
    DEPENDS ${packed} ${PROJECT_SOURCE_DIR}/web/${script} ${PROJECT_SOURCE_DIR}/web/packing.py
    VERBATIM)
  add_custom_target(korvn_${kind} DEPENDS ${CMAKE_BINARY_DIR}/${kind}.data)
  add_dependencies(korvn korvn_${kind})
endfunction()
# The pictures, which page.js fetches from its first line and has the
# browser decode, as the rest of the page starts.
korvn_packing(pictures packPictures.py *.png)
# The sounds, which page.js fetches once the main menu is shown (not at all
# when the page plays muted) and unpacks.
korvn_packing(sounds packSounds.py *.wav)
# index.html as the browser gets it, without its comments, with page.js
# (without its comments) inside it.
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/index.html
  COMMAND python3 ${PROJECT_SOURCE_DIR}/web/shrinkPage.py ${PROJECT_SOURCE_DIR}/web/index.html
    ${CMAKE_BINARY_DIR}/index.html ${PROJECT_SOURCE_DIR}/web/page.js
  DEPENDS ${PROJECT_SOURCE_DIR}/web/index.html ${PROJECT_SOURCE_DIR}/web/page.js
    ${PROJECT_SOURCE_DIR}/web/shrinkPage.py
  VERBATIM)
add_custom_target(korvn_page DEPENDS ${CMAKE_BINARY_DIR}/index.html)
add_dependencies(korvn korvn_page)
configure_file(${PROJECT_SOURCE_DIR}/packaging/korvn.png ${CMAKE_BINARY_DIR}/icon.png COPYONLY)
