# The values every page template takes, under one set of names:
#   @PAGE_NAME@  @PAGE_TITLE@  @PAGE_DESCRIPTION@  @PAGE_THEME_COLOR@
# page_variables(LANGUAGE NAME TITLE DESCRIPTION THEME_COLOR) sets them in the
# caller's scope, escaped for the template's LANGUAGE: HTML (the page) or
# JSON (its manifest), so that a title with & or " stays text.

# `text` escaped for LANGUAGE, into `result`.
function(escape_for_template language text result)
  if(language STREQUAL "HTML")
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    string(REPLACE "'" "&#39;" text "${text}")
  elseif(language STREQUAL "JSON")
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    string(REPLACE "\r" "\\r" text "${text}")
    string(REPLACE "\t" "\\t" text "${text}")
  else()
    message(FATAL_ERROR "escape_for_template: unknown language '${language}'")
  endif()
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

function(page_variables language name title description theme_color)
  foreach(field NAME TITLE DESCRIPTION THEME_COLOR)
    string(TOLOWER ${field} argument)
    escape_for_template(${language} "${${argument}}" escaped)
    set(PAGE_${field} "${escaped}" PARENT_SCOPE)
  endforeach()
endfunction()
