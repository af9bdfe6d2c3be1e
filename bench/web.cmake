# The browser build's measurements (bench/measure-web): the floor page that
# Korvelin's page is compared with, beside the site in ${CMAKE_BINARY_DIR}/bench.
set(floor_dir ${CMAKE_BINARY_DIR}/bench/web_floor)
add_executable(web_floor ${CMAKE_CURRENT_LIST_DIR}/floors/web_floor.cpp)
set_target_properties(web_floor PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${floor_dir} SUFFIX ".js")
target_link_options(web_floor PRIVATE -sENVIRONMENT=web -sFILESYSTEM=0)
configure_file(${CMAKE_CURRENT_LIST_DIR}/floors/web_floor.html ${floor_dir}/index.html COPYONLY)
