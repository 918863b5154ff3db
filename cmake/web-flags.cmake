# The page's compile and link flags, all in this one file. Read when the build is configured
# with Emscripten's toolchain (the "web" preset of CMakePresets.json); every target of the page
# is compiled with the compile flags, the page's program is linked with the link flags.
#
# Debian's emscripten works offline: no SDL port, so the page talks to the canvas, touch,
# WebAudio and localStorage through emscripten's html5 API and small EM_JS helpers.

set(ESCAPE_WEB_OPT "-Oz" CACHE STRING "Optimisation flag of the page's compile")
# The link is -Os: at -Oz emscripten links the small build of its C library, whose memcpy copies
# a byte at a time (a picture of a phone's screen, 14 MB, took 10 ms to copy); -Os links the one
# that hands large copies to the browser. The program is 3 KB larger in brotli.
set(ESCAPE_WEB_LINK_OPT "-Os" CACHE STRING "Optimisation flag of the page's link")

# -std=c++17, not the GNU dialect.
set(CMAKE_CXX_EXTENSIONS OFF)

# emcc must not see -I/usr/include: a folder of links to the few system headers the game uses.
set(ESCAPE_WEB_SYSINC ${CMAKE_BINARY_DIR}/sysinc)
file(MAKE_DIRECTORY ${ESCAPE_WEB_SYSINC})
file(CREATE_LINK /usr/include/nlohmann ${ESCAPE_WEB_SYSINC}/nlohmann SYMBOLIC)
file(CREATE_LINK /usr/include/stb ${ESCAPE_WEB_SYSINC}/stb SYMBOLIC)

# Size for most of the program; speed and SIMD for the pixel loops (render/), which take most of
# a frame at a phone's resolution. Exceptions are WebAssembly's own: no JavaScript trampoline
# around every call that may throw, nothing paid while nothing throws.
set(ESCAPE_WEB_FAST "-O3;-msimd128" CACHE STRING "Optimisation of the pixel code (render/) in the page")
set(ESCAPE_WEB_EXCEPTIONS -fwasm-exceptions)
# The renderer's pixel loops (raster.cpp, paint.cpp) are compiled with its fast flags alone:
# given after -Oz, emcc's -O3 still leaves clang inlining as for size (the loops' small helpers
# stay calls, a page frame takes two to four times as long). The rest of the renderer keeps -Oz.
add_compile_options("$<$<NOT:$<STREQUAL:$<TARGET_PROPERTY:NAME>,render>>:${ESCAPE_WEB_OPT}>" ${ESCAPE_WEB_EXCEPTIONS})
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL target_compile_options render PRIVATE ${ESCAPE_WEB_FAST})
foreach(src picture renderer stb_impl stretch text)
  set_source_files_properties(${CMAKE_SOURCE_DIR}/render/src/${src}.cpp PROPERTIES COMPILE_OPTIONS ${ESCAPE_WEB_OPT})
endforeach()
# Link-time optimisation for everything but the renderer, whose pixel loops keep their own
# optimisation (at the link's -Os they would lose it).
option(ESCAPE_WEB_LTO "Link-time optimisation of the page's program" ON)
if(ESCAPE_WEB_LTO)
  add_compile_options("$<$<NOT:$<STREQUAL:$<TARGET_PROPERTY:NAME>,render>>:-flto>")
endif()
add_compile_definitions(ESCAPE_WEB=1)
include_directories(SYSTEM ${ESCAPE_WEB_SYSINC} ${ESCAPE_WEB_SYSINC}/stb)

# The page's assets, staged by web-page.cmake, are packed into escape.data under /assets.
set(ESCAPE_WEB_STAGED ${CMAKE_BINARY_DIR}/assets)
set(ESCAPE_WEB_LINK_OPTIONS
  ${ESCAPE_WEB_LINK_OPT} $<$<BOOL:${ESCAPE_WEB_LTO}>:-flto> -msimd128 ${ESCAPE_WEB_EXCEPTIONS} -sUSE_SDL=0 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=32MB
  -sENVIRONMENT=web -sMALLOC=emmalloc
  # No eval in the glue, no deferred fullscreen requests (the page asks for none), the
  # browser's own TextDecoder (every browser the page runs on has one).
  -sDYNAMIC_EXECUTION=0 -sHTML5_SUPPORT_DEFERRING_USER_SENSITIVE_REQUESTS=0 -sTEXTDECODER=2
  -sEXPORTED_FUNCTIONS=_main,_escape_command,_escape_page_event,_escape_draws,_escape_frames,_escape_resized,_escape_recording,_escape_frame_times,_escape_a11y_press,_escape_a11y_focus,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
  "SHELL:--preload-file ${ESCAPE_WEB_STAGED}@/assets")

# Optimised links need Debian's acorn from node's path, whoever runs the build.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
