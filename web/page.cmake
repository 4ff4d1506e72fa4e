# The web page: korvn.js and korvn.wasm, the pictures of data/ packed into
# korvn.data (decoded by the browser as the page loads), and our own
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
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/data@/data"
  "SHELL:--exclude-file *.wav"
  --use-preload-plugins)
# The sounds, packed apart into sounds.data, which page.js fetches once the
# main menu is shown (not at all when the page plays muted) and unpacks.
file(GLOB korvn_sounds ${PROJECT_SOURCE_DIR}/data/*.wav)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/sounds.data
  COMMAND python3 ${PROJECT_SOURCE_DIR}/web/packSounds.py ${CMAKE_BINARY_DIR}/sounds.data
    ${korvn_sounds}
  DEPENDS ${korvn_sounds} ${PROJECT_SOURCE_DIR}/web/packSounds.py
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
