# Turns a gzip-compressed PSF1 console font into a C++ source file holding its
# first 256 glyphs (8 x 16 pixels, one byte a row, leftmost pixel in bit 7).
# Run as: cmake -DGZIP=... -DFONT=....psf.gz -DOUTPUT=....cpp -P glyphs_from_psf.cmake

foreach(var GZIP FONT OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "glyphs_from_psf: ${var} is not set")
  endif()
endforeach()

set(unpacked "${OUTPUT}.psf")
execute_process(
  COMMAND "${GZIP}" -dc "${FONT}"
  OUTPUT_FILE "${unpacked}"
  RESULT_VARIABLE gzip_result)
if(NOT gzip_result EQUAL 0)
  message(FATAL_ERROR "glyphs_from_psf: cannot unpack ${FONT}")
endif()
file(READ "${unpacked}" font HEX)
file(REMOVE "${unpacked}")

# PSF1 header: magic 36 04, mode byte, bytes per glyph.
string(SUBSTRING "${font}" 0 4 magic)
string(SUBSTRING "${font}" 6 2 glyph_size)
if(NOT magic STREQUAL "3604")
  message(FATAL_ERROR "glyphs_from_psf: ${FONT} is not a PSF1 font")
endif()
if(NOT glyph_size STREQUAL "10")
  message(FATAL_ERROR "glyphs_from_psf: ${FONT} does not have 16 rows a glyph")
endif()
string(LENGTH "${font}" hex_length)
if(hex_length LESS 8200)  # header plus 256 glyphs of 16 bytes, two hex digits a byte
  message(FATAL_ERROR "glyphs_from_psf: ${FONT} holds fewer than 256 glyphs")
endif()

set(body "")
foreach(glyph RANGE 255)
  math(EXPR offset "8 + ${glyph} * 32")
  string(SUBSTRING "${font}" ${offset} 32 rows)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," rows "${rows}")
  string(APPEND body "    {{${rows}}},  // ${glyph}\n")
endforeach()

file(WRITE "${OUTPUT}.tmp" "// Generated at build time from ${FONT}; do not edit.
#include \"korvelin/shared/glyphs.hpp\"

namespace korvelin {

const std::array<Glyph, 256> CodePage437Glyphs = {{
${body}}};

}  // namespace korvelin
")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
