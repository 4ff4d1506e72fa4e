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
# The pictures, packed into pictures.data, which page.js fetches from its
# first line and has the browser decode, as the rest of the page starts.
file(GLOB korvn_pictures ${PROJECT_SOURCE_DIR}/data/*.png)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/pictures.data
  COMMAND python3 ${PROJECT_SOURCE_DIR}/web/packPictures.py ${CMAKE_BINARY_DIR}/pictures.data
    ${korvn_pictures}
  DEPENDS ${korvn_pictures} ${PROJECT_SOURCE_DIR}/web/packPictures.py
    ${PROJECT_SOURCE_DIR}/web/packing.py
  VERBATIM)
add_custom_target(korvn_pictures DEPENDS ${CMAKE_BINARY_DIR}/pictures.data)
add_dependencies(korvn korvn_pictures)
# The sounds, packed apart into sounds.data, which page.js fetches once the
# main menu is shown (not at all when the page plays muted) and unpacks.
file(GLOB korvn_sounds ${PROJECT_SOURCE_DIR}/data/*.wav)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/sounds.data
  COMMAND python3 ${PROJECT_SOURCE_DIR}/web/packSounds.py ${CMAKE_BINARY_DIR}/sounds.data
    ${korvn_sounds}
  DEPENDS ${korvn_sounds} ${PROJECT_SOURCE_DIR}/web/packSounds.py
    ${PROJECT_SOURCE_DIR}/web/packing.py
  VERBATIM)
add_custom_target(korvn_sounds DEPENDS ${CMAKE_BINARY_DIR}/sounds.data)
add_dependencies(korvn korvn_sounds)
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
