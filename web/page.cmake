# The web page: korvn.js and korvn.wasm, data/ packed into korvn.data (with
# the pictures and sounds decoded by the browser as the page loads), and our
# own index.html and page.js beside them. ./web.sh configures and builds it.
set_target_properties(korvn PROPERTIES SUFFIX ".js")
target_link_options(korvn PRIVATE
  # The game's loop sleeps out each frame; asyncify turns the sleep into a
  # return to the page, which draws and takes input meanwhile.
  "SHELL:-s ASYNCIFY=1"
  "SHELL:-s ENVIRONMENT=web"
  -mbulk-memory
  "SHELL:-s ALLOW_MEMORY_GROWTH=1"
  "SHELL:-s EXIT_RUNTIME=0"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/data@/data"
  --use-preload-plugins)
set_property(TARGET korvn APPEND PROPERTY LINK_DEPENDS
  ${PROJECT_SOURCE_DIR}/web/index.html ${PROJECT_SOURCE_DIR}/web/page.js)
configure_file(${PROJECT_SOURCE_DIR}/web/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/web/page.js ${CMAKE_BINARY_DIR}/page.js COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/korvn.png ${CMAKE_BINARY_DIR}/icon.png COPYONLY)
