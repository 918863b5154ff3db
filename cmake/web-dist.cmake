# Run at build time (cmake -P) after the page's program is linked: writes the page's own files
# into DIST beside escape.js, escape.wasm and escape.data, then a gzip copy of each of FILES.
#   -DSRC=repository -DDIST=folder -DGZIP=gzip -DFILES=name;name;...

# The build's version: a hash of the program, its data and the page's files.
set(hashes "")
foreach(f ${DIST}/escape.js ${DIST}/escape.wasm ${DIST}/escape.data ${SRC}/web/index.html
          ${SRC}/web/sw.js ${SRC}/assets/hints.html)
  file(SHA256 ${f} h)
  string(APPEND hashes ${h})
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 12 version)

# The download's sizes, which the page's progress bar counts against.
set(sizes "")
foreach(f escape.js escape.wasm escape.data)
  file(SIZE ${DIST}/${f} n)
  if(sizes)
    string(APPEND sizes ",")
  endif()
  string(APPEND sizes "\"${f}\":${n}")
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

foreach(f ${FILES})
  execute_process(COMMAND ${GZIP} -9 -n -k -f ${DIST}/${f} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gzip ${DIST}/${f} failed")
  endif()
endforeach()
