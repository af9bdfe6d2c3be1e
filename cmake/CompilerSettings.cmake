# Settings shared by every target of our own.

# Floating-point results must be bit-exact: every intermediate is rounded to
# its declared type, nothing is fused or reassociated.
add_compile_options(-ffp-contract=off -fno-fast-math)

if(BUILD_FUZZERS)
  # Every library the fuzz targets link is instrumented for coverage and
  # checked by the sanitizers; the targets themselves link libFuzzer.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(ENABLE_SANITIZERS)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Warnings for our own code; third-party headers come in as system headers
# and are not affected. They are errors only where CMAKE_COMPILE_WARNING_AS_ERROR
# is on (the developer presets and CI), so a new compiler's new warning never
# stops someone else's build.
function(project_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wnon-virtual-dtor
    -Wold-style-cast -Woverloaded-virtual)
endfunction()
