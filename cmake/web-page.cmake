# The web page: the game's libraries and web/src/ linked into escape.js, escape.wasm and
# escape.data, and in the page's folder (ESCAPE_WEB_DIST, web/dist/ by default) those under
# versioned names beside the page, the manifest, the service worker, the icons, the hints page
# and a .gz and a .br copy of each.
# The flags are web-flags.cmake's.

set(ESCAPE_WEB_DIST ${CMAKE_SOURCE_DIR}/web/dist CACHE PATH "Where the page is written")

# ---- the page's assets: the content without its indentation and its notes for people
# (tools/compact_json.py: a third of the bytes for the page to read), the sounds as they are, the fonts cut down to the characters
# the texts use (tools/subset_fonts.py fails the build when a text uses another).
escape_glob(WEB_ASSETS assets/content/* assets/sounds/* assets/fonts/*)
# subset_fonts.py reads every string literal of the game's code and the frontends.
escape_glob(WEB_FONT_CODE
  shell/*.cpp shell/*.h state/*.cpp state/*.h inventory/*.cpp inventory/*.h
  hotspots/*.cpp hotspots/*.h scenes/*.cpp scenes/*.h services/*.cpp services/*.h
  frontend/*.cpp frontend/*.h app/*.cpp app/*.h platform/src/*.cpp platform/src/*.h web/src/*.cpp web/src/*.h)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_command(
  OUTPUT ${ESCAPE_WEB_STAGED}/.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ESCAPE_WEB_STAGED}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ESCAPE_WEB_STAGED}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets/content ${ESCAPE_WEB_STAGED}/content
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets/sounds ${ESCAPE_WEB_STAGED}/sounds
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/assets/fonts/LICENSE-DejaVu.txt ${ESCAPE_WEB_STAGED}/fonts/
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/compact_json.py --tree ${ESCAPE_WEB_STAGED}/content
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/subset_fonts.py ${ESCAPE_WEB_STAGED}/fonts
  COMMAND ${CMAKE_COMMAND} -E touch ${ESCAPE_WEB_STAGED}/.stamp
  DEPENDS ${WEB_ASSETS} ${WEB_FONT_CODE} ${CMAKE_SOURCE_DIR}/tools/subset_fonts.py
          ${CMAKE_SOURCE_DIR}/tools/compact_json.py
          ${CMAKE_SOURCE_DIR}/tools/font_chars.txt
  COMMENT "Staging the page's assets (fonts cut down)"
  VERBATIM)
add_custom_target(web_assets DEPENDS ${ESCAPE_WEB_STAGED}/.stamp)

# ---- the program
escape_glob(WEB_SRC web/src/*.cpp)
add_executable(escape ${WEB_SRC})
target_link_libraries(escape PRIVATE frontend game render platform)
target_link_options(escape PRIVATE ${ESCAPE_WEB_LINK_OPTIONS})
# Linked in the build folder; the page's folder gets the files under their versioned names.
set(ESCAPE_WEB_OUT ${CMAKE_BINARY_DIR}/out)
set_target_properties(escape PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ESCAPE_WEB_OUT})
add_dependencies(escape web_assets)
# A change of the assets links the data again.
set_property(TARGET escape APPEND PROPERTY LINK_DEPENDS ${ESCAPE_WEB_STAGED}/.stamp)

# ---- the renderer's digest of a content file's pixels, as the page computes them (run by node;
# the native build has the same tool, and the test web.same_pixels compares the two)
add_executable(render_digest ${CMAKE_SOURCE_DIR}/tools/render_digest.cpp)
target_link_libraries(render_digest PRIVATE render rt)
target_link_options(render_digest PRIVATE -O2 -msimd128 ${ESCAPE_WEB_EXCEPTIONS} -sENVIRONMENT=node -sNODERAWFS=1
                    -sALLOW_MEMORY_GROWTH=1)

# ---- the page's folder: the program's three files under names that carry the build's version
# (escape.VERSION.wasm: a hash of the program, its data and the page's own files), so that a name
# never holds another build and a server may let browsers keep them for good; the page, the
# manifest and the service worker keep their names and name the program's files. Beside each
# file a gzip and a brotli copy, for servers that send them as they are (tools/serve_web.py,
# gzip_static and brotli_static in nginx).
find_program(GZIP_EXE gzip REQUIRED)
find_program(BROTLI_EXE brotli REQUIRED)
set(WEB_PAGE_FILES index.html sw.js manifest.webmanifest icon-192.png icon-512.png hints.html)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/page.stamp
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR} -DOUT=${ESCAPE_WEB_OUT} -DDIST=${ESCAPE_WEB_DIST}
          -DGZIP=${GZIP_EXE} -DBROTLI=${BROTLI_EXE} "-DFILES=${WEB_PAGE_FILES}"
          -P ${CMAKE_SOURCE_DIR}/cmake/web-dist.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/page.stamp
  DEPENDS escape ${CMAKE_SOURCE_DIR}/cmake/web-dist.cmake
          ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/sw.js
          ${CMAKE_SOURCE_DIR}/web/manifest.webmanifest ${CMAKE_SOURCE_DIR}/web/icon-192.png
          ${CMAKE_SOURCE_DIR}/web/icon-512.png ${CMAKE_SOURCE_DIR}/assets/hints.html
  COMMENT "Writing the page's folder ${ESCAPE_WEB_DIST}"
  VERBATIM)
add_custom_target(web_page ALL DEPENDS ${CMAKE_BINARY_DIR}/page.stamp)
