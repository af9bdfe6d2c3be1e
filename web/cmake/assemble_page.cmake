# Fills a page template: the page's variables escaped for HTML
# (page_variables.cmake), the markup made at build time (MARKUP, a file),
# styles and scripts inlined, then the program either as files beside the
# page (PROGRAM_SOURCE, with MANIFEST and ICON_URL links for the hosted page,
# and with MANIFEST_TEMPLATE its manifest written beside it) or inlined whole
# (PROGRAM_FILE, for the single file that opens from disk, with ICON
# inlined); with neither, a page without a program (the bench's floor
# pages). The theme colour is THEME_COLOR, or the contents
# of THEME_COLOR_FILE, made at build time.
#
# A program's page is the shell's page (TEMPLATE web/shell/page.html.in: the
# head every page writes, <main>, the notice that the program has ended, the
# scripts and the call that starts the page) around the page's own body (BODY, a template filled
# first, then put inside <main>), with the page's viewport (VIEWPORT), its
# colour scheme (COLOR_SCHEME, a meta element only when given) and the
# function of its script that starts it (START). A whole page of its own (a
# floor page) gives TEMPLATE alone.
#
# Beside the hosted page the program's script and wasm are named after their
# contents (NAME.<hash>.js, NAME.<hash>.wasm): a page only ever loads the
# files it was built with, whichever cache answers, and each build's files
# can be stored side by side.
# Run as: cmake -DTEMPLATE=... -DOUTPUT=... -DNAME=... -DTITLE=...
#   -DDESCRIPTION=... -DTHEME_COLOR=#rrggbb|-DTHEME_COLOR_FILE=file
#   -DSTYLES=a.css|b.css -DSCRIPTS=a.js|b.js [-DMARKUP=file.html] [-DICON=file.svg]
#   [-DBODY=file.html -DVIEWPORT=... [-DCOLOR_SCHEME=...] -DSTART=Name.Start]
#   [-DPROGRAM_SOURCE=built/name.js -DMANIFEST=... [-DMANIFEST_TEMPLATE=file]
#   -DICON_URL=... [-DPRELOAD_PROGRAM=ON] | -DPROGRAM_FILE=path.js]
#   -P assemble_page.cmake

include(${CMAKE_CURRENT_LIST_DIR}/page_variables.cmake)

if(DEFINED THEME_COLOR_FILE)
  file(READ "${THEME_COLOR_FILE}" THEME_COLOR)
  string(STRIP "${THEME_COLOR}" THEME_COLOR)
endif()
foreach(var TEMPLATE OUTPUT NAME TITLE DESCRIPTION THEME_COLOR STYLES SCRIPTS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "assemble_page: ${var} is not set")
  endif()
endforeach()

string(REPLACE "|" ";" STYLES "${STYLES}")
string(REPLACE "|" ";" SCRIPTS "${SCRIPTS}")

# Text inside <script> must not close the element early.
function(inline_script file result)
  file(READ "${file}" text)
  string(REPLACE "</script" "<\\/script" text "${text}")
  set(${result} "<script>\n${text}\n</script>" PARENT_SCOPE)
endfunction()

if(DEFINED MANIFEST_TEMPLATE)
  cmake_path(REPLACE_FILENAME OUTPUT "${MANIFEST}" OUTPUT_VARIABLE manifest)
  page_variables(JSON "${NAME}" "${TITLE}" "${DESCRIPTION}" "${THEME_COLOR}")
  configure_file("${MANIFEST_TEMPLATE}" "${manifest}" @ONLY)
endif()
page_variables(HTML "${NAME}" "${TITLE}" "${DESCRIPTION}" "${THEME_COLOR}")
set(PAGE_MARKUP "")
if(DEFINED MARKUP)
  file(READ "${MARKUP}" PAGE_MARKUP)
endif()
set(PAGE_BODY "")
set(PAGE_VIEWPORT "")
set(PAGE_COLOR_SCHEME "")
set(PAGE_START "")
if(DEFINED BODY)
  foreach(var VIEWPORT START)
    if(NOT DEFINED ${var})
      message(FATAL_ERROR "assemble_page: ${var} is not set")
    endif()
  endforeach()
  file(READ "${BODY}" body)
  string(CONFIGURE "${body}" PAGE_BODY @ONLY)
  string(REGEX REPLACE "\n$" "" PAGE_BODY "${PAGE_BODY}")
  escape_for_template(HTML "${VIEWPORT}" PAGE_VIEWPORT)
  # On the viewport's line, so that a page without it has no empty line.
  if(NOT COLOR_SCHEME STREQUAL "")
    escape_for_template(HTML "${COLOR_SCHEME}" color_scheme)
    set(PAGE_COLOR_SCHEME "\n<meta name=\"color-scheme\" content=\"${color_scheme}\">")
  endif()
  set(PAGE_START "${START}")
endif()
set(PAGE_STYLES "")
foreach(style IN LISTS STYLES)
  file(READ "${style}" text)
  string(APPEND PAGE_STYLES "<style>\n${text}</style>\n")
endforeach()
set(PAGE_SCRIPTS "")
foreach(script IN LISTS SCRIPTS)
  inline_script("${script}" text)
  string(APPEND PAGE_SCRIPTS "${text}\n")
endforeach()

# Copies `file` into the page's folder as STEM.<hash of its contents>.EXT,
# after removing the copies of earlier builds; sets `result` to the new name.
function(place_by_contents file result)
  cmake_path(GET OUTPUT PARENT_PATH page_dir)
  cmake_path(GET file STEM LAST_ONLY stem)
  cmake_path(GET file EXTENSION LAST_ONLY extension)
  file(SHA256 "${file}" hash)
  string(SUBSTRING "${hash}" 0 12 hash)
  set(name "${stem}.${hash}${extension}")
  file(GLOB earlier "${page_dir}/${stem}${extension}" "${page_dir}/${stem}.*${extension}")
  list(REMOVE_ITEM earlier "${page_dir}/${name}")
  if(earlier)
    file(REMOVE ${earlier})
  endif()
  file(COPY_FILE "${file}" "${page_dir}/${name}" ONLY_IF_DIFFERENT)
  set(${result} "${name}" PARENT_SCOPE)
endfunction()

set(PAGE_HEAD "")
if(DEFINED PROGRAM_FILE)
  inline_script("${PROGRAM_FILE}" text)
  string(APPEND PAGE_SCRIPTS "${text}")
  # The icon travels inside the file too (as a data URL), so that the page
  # asks no server for one.
  file(READ "${ICON}" icon)
  string(REGEX REPLACE "[\r\n\t ]+" " " icon "${icon}")
  string(REPLACE "%" "%25" icon "${icon}")
  string(REPLACE "#" "%23" icon "${icon}")
  string(REPLACE "&" "%26" icon "${icon}")
  string(REPLACE "\"" "%22" icon "${icon}")
  string(APPEND PAGE_HEAD "<link rel=\"icon\" href=\"data:image/svg+xml,${icon}\" type=\"image/svg+xml\">")
elseif(DEFINED PROGRAM_SOURCE)
  # The page loads the two files when it wants its program
  # (WebShell.LoadProgram). A page whose first screen the program draws has
  # them fetched from its head (PRELOAD_PROGRAM), while the rest of the page
  # is read; a page that shows its first screen without the program fetches
  # them after that, so that they take nothing from it.
  string(REGEX REPLACE "\\.js$" ".wasm" built_wasm "${PROGRAM_SOURCE}")
  place_by_contents("${PROGRAM_SOURCE}" program_script)
  place_by_contents("${built_wasm}" program_wasm)
  string(APPEND PAGE_SCRIPTS "<script>WebShell.programFiles = "
         "{ script: \"${program_script}\", wasm: \"${program_wasm}\" };</script>")
  if(PRELOAD_PROGRAM)
    string(APPEND PAGE_HEAD "<link rel=\"preload\" href=\"${program_wasm}\" as=\"fetch\" crossorigin>\n"
           "<link rel=\"preload\" href=\"${program_script}\" as=\"script\">\n")
  endif()
  string(APPEND PAGE_HEAD "<link rel=\"manifest\" href=\"${MANIFEST}\">\n"
         "<link rel=\"icon\" href=\"${ICON_URL}\" type=\"image/svg+xml\">")
endif()

configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
