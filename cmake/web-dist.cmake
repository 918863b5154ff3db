# Run at build time (cmake -P) after the page's program is linked into OUT: writes the page's
# folder DIST: the program's files as escape.VERSION.js, .wasm and .data (those of earlier
# builds removed), the page's own FILES stamped with the version and the program's sizes, and a
# gzip and a brotli copy of each.
#   -DSRC=repository -DOUT=folder -DDIST=folder -DGZIP=gzip -DBROTLI=brotli -DFILES=name;name;...

# The build's version: a hash of the program, its data and the page's files.
set(hashes "")
foreach(f ${OUT}/escape.js ${OUT}/escape.wasm ${OUT}/escape.data ${SRC}/web/index.html
          ${SRC}/web/sw.js ${SRC}/assets/hints.html)
  file(SHA256 ${f} h)
  string(APPEND hashes ${h})
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 12 version)

file(MAKE_DIRECTORY ${DIST})
file(GLOB old ${DIST}/escape.*.js ${DIST}/escape.*.js.* ${DIST}/escape.*.wasm ${DIST}/escape.*.wasm.*
     ${DIST}/escape.*.data ${DIST}/escape.*.data.* ${DIST}/escape.js* ${DIST}/escape.wasm* ${DIST}/escape.data*)
if(old)
  file(REMOVE ${old})
endif()

# The download's sizes, which the page's progress bar counts against until each answer says
# what it sends.
set(sizes "")
set(program "")
foreach(kind js wasm data)
  file(SIZE ${OUT}/escape.${kind} n)
  if(sizes)
    string(APPEND sizes ",")
  endif()
  string(APPEND sizes "\"${kind}\":${n}")
  file(COPY_FILE ${OUT}/escape.${kind} ${DIST}/escape.${version}.${kind})
  list(APPEND program escape.${version}.${kind})
endforeach()

file(READ ${SRC}/web/index.html page)
string(REPLACE "@VERSION@" ${version} page "${page}")
string(REPLACE "@SIZES@" "${sizes}" page "${page}")
file(WRITE ${DIST}/index.html "${page}")
file(READ ${SRC}/web/sw.js worker)
string(REPLACE "@VERSION@" ${version} worker "${worker}")
file(WRITE ${DIST}/sw.js "${worker}")
foreach(f manifest.webmanifest icon-192.png icon-512.png)
  file(COPY_FILE ${SRC}/web/${f} ${DIST}/${f})
endforeach()
# The hints page that the walkthrough button leads to (the window opens the same file from the
# assets folder).
file(COPY_FILE ${SRC}/assets/hints.html ${DIST}/hints.html)

foreach(f ${FILES} ${program})
  execute_process(COMMAND ${GZIP} -9 -n -k -f ${DIST}/${f} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gzip ${DIST}/${f} failed")
  endif()
  execute_process(COMMAND ${BROTLI} -q 11 -k -f ${DIST}/${f} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "brotli ${DIST}/${f} failed")
  endif()
endforeach()
