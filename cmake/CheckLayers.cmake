# Fails when a source includes a header of a layer it may not use:
#   cmake -DSOURCE_DIR=<checkout> -P cmake/CheckLayers.cmake
# Each layer may include its own headers and those of the layers listed for
# it, which lie below it; nothing may include a layer above its own.
cmake_minimum_required(VERSION 3.25)


# layer: the layers it may include besides itself
set(layers framework ui sheets guides drawings printing house app)
set(allowed_framework "")
set(allowed_ui framework)
set(allowed_sheets framework ui)
set(allowed_guides framework ui)
set(allowed_drawings framework ui)
set(allowed_printing framework ui sheets)
set(allowed_house "")
set(allowed_app framework ui sheets guides drawings printing house)

set(rule "layers from the bottom up: framework; ui; sheets, guides, drawings; printing; app (house apart)")
set(faults "")
foreach(layer ${layers})
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${layer}/*.cpp ${SOURCE_DIR}/${layer}/*.h)
  foreach(source ${sources})
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
    foreach(line ${includes})
      string(REGEX REPLACE "^[^\"<]*[\"<]([^\">]+)[\">].*$" "\\1" header "${line}")
      string(REGEX MATCH "^[^/]+" top "${header}")
      if(NOT top IN_LIST layers OR top STREQUAL layer OR top IN_LIST allowed_${layer})
        continue()
      endif()
      if("${allowed_${layer}}" STREQUAL "")
        set(may "only its own headers")
      else()
        string(JOIN ", " may ${allowed_${layer}})
        set(may "its own headers and those of ${may}")
      endif()
      string(APPEND faults "  ${source} includes ${header}: the ${layer} layer may include ${may}\n")
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "A layer includes a header of a layer above it or beside it (${rule}):\n${faults}")
endif()
