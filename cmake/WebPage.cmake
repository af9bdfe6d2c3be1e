# Pages of the browser build (emcmake cmake). Each program adds its page with
# add_web_page(); web/CMakeLists.txt, added last, makes the site around them:
# the index page, the service worker that keeps every page for offline use,
# and the icons.
#
# The site (${WEB_SITE_DIR}) holds, for a page NAME:
#   NAME/index.html             the hosted page (relative paths only)
#   NAME/NAME.<hash>.js, .wasm  the program, named after its contents
#   NAME/manifest.webmanifest   the page as an installable app
#   NAME.html                   the same page in one file (wasm inlined), for
#                               opening straight from disk

set(WEB_SITE_DIR ${CMAKE_BINARY_DIR}/site)
set(WEB_SOURCE_DIR ${CMAKE_SOURCE_DIR}/web)
include(${WEB_SOURCE_DIR}/cmake/page_variables.cmake)
set_property(GLOBAL PROPERTY WEB_PAGES "")
set_property(GLOBAL PROPERTY WEB_PAGE_TARGETS "")
set_property(GLOBAL PROPERTY WEB_TEST_ENVIRONMENT "")
set_property(GLOBAL PROPERTY WEB_TEST_TARGETS "")

# Link options every page program shares: no file system, a module that the
# page starts (and starts again) itself, and the flags Debian's Emscripten
# needs (no ports; they would download).
set(WEB_PROGRAM_LINK_OPTIONS
  -sMODULARIZE=1
  -sENVIRONMENT=web
  -sFILESYSTEM=0
  -sALLOW_MEMORY_GROWTH=1
  -sEXIT_RUNTIME=1)

# The command that runs a program em++ built for node at build time. The
# output of older Emscripten releases fails when node's own fetch is on:
# where node can turn it off (up to node 22), it is turned off; newer node
# always has it, and the Emscripten releases that come with it cope.
find_program(NODE_PROGRAM node REQUIRED)
execute_process(COMMAND ${NODE_PROGRAM} --no-experimental-fetch -e ""
                RESULT_VARIABLE node_refuses_fetch_flag OUTPUT_QUIET ERROR_QUIET)
set(WEB_NODE_COMMAND ${NODE_PROGRAM})
if(node_refuses_fetch_flag EQUAL 0)
  list(APPEND WEB_NODE_COMMAND --no-experimental-fetch)
endif()

# The single file carries its wasm inside the page's HTML, where only text
# may stand. Newer Emscripten releases embed it as raw bytes (NULs included)
# unless told to use base64; older ones know only base64, and not the
# setting either, so it is given where the linker takes it.
include(CheckLinkerFlag)
check_linker_flag(CXX -sSINGLE_FILE_BINARY_ENCODE=0 WEB_SINGLE_FILE_NEEDS_BASE64_SETTING)
set(WEB_SINGLE_FILE_LINK_OPTIONS -sSINGLE_FILE=1)
if(WEB_SINGLE_FILE_NEEDS_BASE64_SETTING)
  list(APPEND WEB_SINGLE_FILE_LINK_OPTIONS -sSINGLE_FILE_BINARY_ENCODE=0)
endif()

# em++ at -O2 and above runs node scripts that need Debian's node modules.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# add_web_page(NAME name TITLE text DESCRIPTION text
#              [THEME_COLOR #rrggbb | THEME_COLOR_FILE file]
#              SOURCES file... LIBRARIES target... BODY file START function
#              ICON file.svg [VIEWPORT text] [COLOR_SCHEME text]
#              [STYLES file...] [SCRIPTS file...] [LINK_OPTIONS option...]
#              [PRELOAD_PROGRAM])
# The program is linked twice from the same sources and libraries: as
# NAME.js + NAME.wasm for the hosted page (target NAME_web; the page's
# assembly copies them into the site as NAME.<hash>.js and .wasm), and with the
# wasm inlined for the single file (target NAME_web_single_file). The
# hosted page loads its program when its script asks for it
# (WebShell.LoadProgram); with PRELOAD_PROGRAM, for a page whose first screen
# the program draws, the program's files are fetched from the page's head.
# Every page is web/shell/page.html.in: the same head (charset, viewport,
# theme colour, description, title, then @PAGE_HEAD@ and @PAGE_STYLES@: the
# order the pages' start-up was measured with, docs/performance-history.md),
# <main> with the page's BODY and the notice that the program has ended
# (WebShell.ShowEnded), the scripts, and a call of START (the function of the
# page's script that starts it, e.g. KorvelinPage.Start) before
# WebShell.KeepForOffline. The page gives its viewport's settings (VIEWPORT,
# by default "width=device-width, initial-scale=1") and, where it has one,
# its colour scheme (COLOR_SCHEME, a color-scheme meta element after the
# viewport's).
# BODY is a template too; the placeholders of both
# (web/cmake/page_variables.cmake, assemble_page.cmake):
#   @PAGE_NAME@ @PAGE_TITLE@ @PAGE_DESCRIPTION@ @PAGE_THEME_COLOR@ (as given
#                  here, escaped for HTML; the manifest takes the same names,
#                  escaped for JSON). THEME_COLOR_FILE names a file made at
#                  build time that holds the theme colour, for a page whose
#                  colours come from its program's sources.
#   @PAGE_STYLES@  web/shell/page.css and STYLES, inlined
#   @PAGE_HEAD@    the icon link (inlined in the single file), and the
#                  hosted page's manifest link (and preload links)
#   @PAGE_MARKUP@  the file MARKUP (HTML made at build time), if given
#   @PAGE_SCRIPTS@ web/shell/page.js and SCRIPTS, inlined, then the program
#                  (the hosted page: the names of its files)
function(add_web_page)
  cmake_parse_arguments(
    PARSE_ARGV 0 page "PRELOAD_PROGRAM"
    "NAME;TITLE;DESCRIPTION;THEME_COLOR;THEME_COLOR_FILE;BODY;START;VIEWPORT;COLOR_SCHEME;MARKUP;ICON"
    "SOURCES;LIBRARIES;STYLES;SCRIPTS;LINK_OPTIONS")
  foreach(required NAME TITLE DESCRIPTION SOURCES BODY START ICON)
    if(NOT page_${required})
      message(FATAL_ERROR "add_web_page: ${required} is missing")
    endif()
  endforeach()
  # START goes into the page's script as it is: a name, or names joined by dots.
  if(NOT page_START MATCHES "^[A-Za-z_$][A-Za-z0-9_$]*(\\.[A-Za-z_$][A-Za-z0-9_$]*)*$")
    message(FATAL_ERROR "add_web_page: START '${page_START}' is not a function's name")
  endif()
  if(NOT page_VIEWPORT)
    set(page_VIEWPORT "width=device-width, initial-scale=1")
  endif()
  if(page_THEME_COLOR_FILE)
    set(theme_color -DTHEME_COLOR_FILE=${page_THEME_COLOR_FILE})
  elseif(page_THEME_COLOR)
    set(theme_color -DTHEME_COLOR=${page_THEME_COLOR})
  else()
    set(theme_color "-DTHEME_COLOR=#000000")
  endif()
  set(name ${page_NAME})
  set(page_dir ${WEB_SITE_DIR}/${name})
  set(styles ${WEB_SOURCE_DIR}/shell/page.css ${page_STYLES})
  set(scripts ${WEB_SOURCE_DIR}/shell/page.js ${page_SCRIPTS})

  set(program ${name}_web)
  set(single ${name}_web_single_file)
  foreach(target ${program} ${single})
    add_executable(${target} ${page_SOURCES})
    target_link_libraries(${target} PRIVATE ${page_LIBRARIES})
    project_warnings(${target})
    target_link_options(${target} PRIVATE ${WEB_PROGRAM_LINK_OPTIONS} ${page_LINK_OPTIONS})
  endforeach()
  set_target_properties(${program} PROPERTIES
    OUTPUT_NAME ${name} SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/hosted)
  set_target_properties(${single} PROPERTIES
    OUTPUT_NAME ${name} SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/single_file)
  target_link_options(${single} PRIVATE ${WEB_SINGLE_FILE_LINK_OPTIONS})

  # Lists go to the script with "|" between their items.
  list(JOIN styles "|" style_list)
  list(JOIN scripts "|" script_list)
  set(page_template ${WEB_SOURCE_DIR}/shell/page.html.in)
  set(assemble ${CMAKE_COMMAND} -DTEMPLATE=${page_template} -DBODY=${page_BODY}
               -DVIEWPORT=${page_VIEWPORT} -DCOLOR_SCHEME=${page_COLOR_SCHEME} -DSTART=${page_START}
               -DNAME=${name} -DTITLE=${page_TITLE} -DDESCRIPTION=${page_DESCRIPTION} ${theme_color}
               -DSTYLES=${style_list} -DSCRIPTS=${script_list} -DICON=${page_ICON})
  set(markup "")
  if(page_MARKUP)
    list(APPEND assemble -DMARKUP=${page_MARKUP})
    set(markup ${page_MARKUP})
  endif()
  set(assemble_script -P ${WEB_SOURCE_DIR}/cmake/assemble_page.cmake)
  # What the assembled pages depend on besides their own files.
  set(assembly_scripts ${WEB_SOURCE_DIR}/cmake/assemble_page.cmake
                       ${WEB_SOURCE_DIR}/cmake/page_variables.cmake)
  set(manifest_template ${WEB_SOURCE_DIR}/shell/manifest.webmanifest.in)
  # The hosted page's manifest is written with the page, as its theme colour
  # may be made at build time.
  add_custom_command(
    OUTPUT ${page_dir}/index.html ${page_dir}/manifest.webmanifest
    COMMAND ${assemble} -DOUTPUT=${page_dir}/index.html -DPROGRAM_SOURCE=$<TARGET_FILE:${program}>
            -DMANIFEST=manifest.webmanifest -DMANIFEST_TEMPLATE=${manifest_template}
            -DICON_URL=../icons/${name}.svg -DPRELOAD_PROGRAM=${page_PRELOAD_PROGRAM}
            ${assemble_script}
    DEPENDS ${page_template} ${page_BODY} ${markup} ${styles} ${scripts} ${program} ${page_ICON}
            ${page_THEME_COLOR_FILE} ${manifest_template} ${assembly_scripts}
    COMMENT "Assembling the page ${name}/index.html"
    VERBATIM)
  add_custom_command(
    OUTPUT ${WEB_SITE_DIR}/${name}.html
    COMMAND ${assemble} -DOUTPUT=${WEB_SITE_DIR}/${name}.html
            -DPROGRAM_FILE=$<TARGET_FILE:${single}> ${assemble_script}
    DEPENDS ${page_template} ${page_BODY} ${markup} ${styles} ${scripts} ${single} ${page_ICON}
            ${page_THEME_COLOR_FILE} ${assembly_scripts}
    COMMENT "Assembling the single-file page ${name}.html"
    VERBATIM)

  # The icon is copied by the build, so that a build puts it back when the
  # site lacks it.
  add_custom_command(
    OUTPUT ${WEB_SITE_DIR}/icons/${name}.svg
    COMMAND ${CMAKE_COMMAND} -E copy ${page_ICON} ${WEB_SITE_DIR}/icons/${name}.svg
    DEPENDS ${page_ICON}
    COMMENT "Copying the icon of ${name}"
    VERBATIM)

  add_custom_target(${name}_page ALL
    DEPENDS ${page_dir}/index.html ${WEB_SITE_DIR}/${name}.html ${WEB_SITE_DIR}/icons/${name}.svg ${program})

  set_property(GLOBAL APPEND PROPERTY WEB_PAGES "${name}|${page_TITLE}|${page_DESCRIPTION}")
  set_property(GLOBAL APPEND PROPERTY WEB_PAGE_TARGETS ${name}_page)
endfunction()
