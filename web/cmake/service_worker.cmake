# Writes the service worker: the list of the site's files, and a store name
# made from their contents.
# Run as: cmake -DTEMPLATE=sw.js.in -DOUTPUT=sw.js -DSITE_DIR=... -DFILES=a|b/ -P service_worker.cmake

string(REPLACE "|" ";" FILES "${FILES}")
set(contents "")
set(WEB_CACHE_FILES "")
foreach(file IN LISTS FILES)
  if(NOT file MATCHES "/$")
    file(SHA256 "${SITE_DIR}/${file}" hash)
    string(APPEND contents "${file} ${hash}\n")
  endif()
  if(WEB_CACHE_FILES)
    string(APPEND WEB_CACHE_FILES ", ")
  endif()
  string(APPEND WEB_CACHE_FILES "\"${file}\"")
endforeach()
string(SHA256 site_hash "${contents}")
string(SUBSTRING "${site_hash}" 0 16 site_hash)
set(WEB_CACHE_NAME "site-${site_hash}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
