# Fills a page template: the page's variables escaped for HTML
# (page_variables.cmake), the markup made at build time (MARKUP, a file), the
# notice that the program has ended, styles and scripts inlined, then the
# program either as a script file beside the page (PROGRAM_SOURCE, with
# MANIFEST and ICON links for the hosted page) or inlined whole (PROGRAM_FILE,
# for the single file that opens from disk); with neither, a page without a
# program (the bench's floor pages).
# Run as: cmake -DTEMPLATE=... -DOUTPUT=... -DNAME=... -DTITLE=...
#   -DDESCRIPTION=... -DTHEME_COLOR=#rrggbb -DSTYLES=a.css|b.css
#   -DSCRIPTS=a.js|b.js [-DMARKUP=file.html] (-DPROGRAM_SOURCE=name.js
#   -DMANIFEST=... -DICON=... | -DPROGRAM_FILE=path.js) -P assemble_page.cmake

include(${CMAKE_CURRENT_LIST_DIR}/page_variables.cmake)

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

page_variables(HTML "${NAME}" "${TITLE}" "${DESCRIPTION}" "${THEME_COLOR}")
set(PAGE_MARKUP "")
if(DEFINED MARKUP)
  file(READ "${MARKUP}" PAGE_MARKUP)
endif()
# Every page ends its program the same way (WebShell.ShowEnded).
string(CONCAT PAGE_ENDED
  "<div id=\"ended\" class=\"ended\" hidden role=\"alertdialog\"\n"
  "     aria-label=\"${PAGE_TITLE} has ended\">\n"
  "  <p>${PAGE_TITLE} has ended.</p>\n"
  "  <button type=\"button\" id=\"restart\">Start again</button>\n"
  "</div>")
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

set(PAGE_HEAD "")
if(DEFINED PROGRAM_FILE)
  inline_script("${PROGRAM_FILE}" text)
  string(APPEND PAGE_SCRIPTS "${text}")
elseif(DEFINED PROGRAM_SOURCE)
  # The wasm is fetched at once (the preload link below) and compiled while
  # the program's script is still loading.
  string(REPLACE ".js" ".wasm" program_wasm "${PROGRAM_SOURCE}")
  string(APPEND PAGE_SCRIPTS "<script>WebShell.CompileEarly(\"${program_wasm}\");</script>\n"
         "<script src=\"${PROGRAM_SOURCE}\"></script>")
  string(APPEND PAGE_HEAD "<link rel=\"preload\" href=\"${program_wasm}\" as=\"fetch\" crossorigin>\n"
         "<link rel=\"manifest\" href=\"${MANIFEST}\">\n"
         "<link rel=\"icon\" href=\"${ICON}\" type=\"image/svg+xml\">")
endif()

configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
