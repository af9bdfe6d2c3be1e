# Writes the service worker: every file of the site (each folder's index.html
# also as the folder itself, the address the pages are opened by), and a
# store name made from their contents and the worker's.
# Run as: cmake -DTEMPLATE=sw.js.in -DOUTPUT=SITE_DIR/sw.js -DSITE_DIR=... -P service_worker.cmake

foreach(var TEMPLATE OUTPUT SITE_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "service_worker: ${var} is not set")
  endif()
endforeach()

file(GLOB_RECURSE files RELATIVE "${SITE_DIR}" "${SITE_DIR}/*")
cmake_path(GET OUTPUT FILENAME worker)
list(REMOVE_ITEM files "${worker}")
list(SORT files)

# The worker's own code counts too: a changed worker stores the site anew.
file(SHA256 "${TEMPLATE}" template_hash)
set(contents "${worker} ${template_hash}\n")
set(WEB_CACHE_FILES "")
foreach(file IN LISTS files)
  file(SHA256 "${SITE_DIR}/${file}" hash)
  string(APPEND contents "${file} ${hash}\n")
  set(addresses "${file}")
  if(file STREQUAL "index.html")
    list(PREPEND addresses "./")
  elseif(file MATCHES "^(.*/)index\\.html$")
    list(PREPEND addresses "${CMAKE_MATCH_1}")
  endif()
  foreach(address IN LISTS addresses)
    if(WEB_CACHE_FILES)
      string(APPEND WEB_CACHE_FILES ",\n  ")
    endif()
    string(APPEND WEB_CACHE_FILES "\"${address}\"")
  endforeach()
endforeach()
string(SHA256 site_hash "${contents}")
string(SUBSTRING "${site_hash}" 0 16 site_hash)
set(WEB_CACHE_NAME "site-${site_hash}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
