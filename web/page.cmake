# The web page: korvn.js and korvn.wasm, data/ packed into korvn.data (with
# the pictures and sounds decoded by the browser as the page loads), and our
# own index.html and page.js beside them. ./web.sh configures and builds it.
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
# The sounds, packed apart into sounds.data with their loader sounds.js:
# the page fetches them once its main menu is shown, and not at all when
# it plays muted.
file(GLOB korvn_sounds ${PROJECT_SOURCE_DIR}/data/*.wav)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/sounds.data ${CMAKE_BINARY_DIR}/sounds.js
  COMMAND python3 ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py sounds.data
    --preload ${PROJECT_SOURCE_DIR}/data@/data --exclude "*.png" --use-preload-plugins --no-node
    --js-output=sounds.js
  DEPENDS ${korvn_sounds}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  VERBATIM)
add_custom_target(korvn_sounds DEPENDS ${CMAKE_BINARY_DIR}/sounds.data ${CMAKE_BINARY_DIR}/sounds.js)
add_dependencies(korvn korvn_sounds)
set_property(TARGET korvn APPEND PROPERTY LINK_DEPENDS
  ${PROJECT_SOURCE_DIR}/web/index.html ${PROJECT_SOURCE_DIR}/web/page.js)
configure_file(${PROJECT_SOURCE_DIR}/web/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/web/page.js ${CMAKE_BINARY_DIR}/page.js COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/korvn.png ${CMAKE_BINARY_DIR}/icon.png COPYONLY)
