# The browser build's measurements (bench/measure-web): the floor pages that
# the programs' pages are compared with, beside the site in
# ${CMAKE_BINARY_DIR}/bench. Korvelin's: a canvas with one frame drawn.
set(floor_dir ${CMAKE_BINARY_DIR}/bench/web_floor)
add_executable(web_floor ${CMAKE_CURRENT_LIST_DIR}/floors/web_floor.cpp)
set_target_properties(web_floor PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${floor_dir} SUFFIX ".js")
target_link_options(web_floor PRIVATE -sENVIRONMENT=web -sFILESYSTEM=0)
configure_file(${CMAKE_CURRENT_LIST_DIR}/floors/web_floor.html ${floor_dir}/index.html COPYONLY)

# The floor page that Tessaly's page is compared with: the same form as
# static HTML, its markup and styles exactly the page's, with no program and
# no script but the mark of its first frame.
get_property(form_markup GLOBAL PROPERTY TESSALY_FORM_MARKUP)
set(form_floor ${CMAKE_BINARY_DIR}/bench/form_floor/index.html)
set(form_styles ${CMAKE_SOURCE_DIR}/web/shell/page.css ${CMAKE_SOURCE_DIR}/form/web/page/tessaly.css)
list(JOIN form_styles "|" form_style_list)
add_custom_command(
  OUTPUT ${form_floor}
  COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${CMAKE_CURRENT_LIST_DIR}/floors/form_floor.html
          -DOUTPUT=${form_floor} -DNAME=tessaly -DTITLE=Tessaly -DDESCRIPTION=
          -DTHEME_COLOR= -DSTYLES=${form_style_list} -DSCRIPTS= -DMARKUP=${form_markup}
          -P ${CMAKE_SOURCE_DIR}/web/cmake/assemble_page.cmake
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/floors/form_floor.html ${form_styles} ${form_markup}
          tessaly_form_markup_html ${CMAKE_SOURCE_DIR}/web/cmake/assemble_page.cmake
  COMMENT "Assembling Tessaly's floor page, the form as static HTML"
  VERBATIM)
add_custom_target(form_floor ALL DEPENDS ${form_floor})
