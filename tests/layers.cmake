# Fails when a core source includes a folder above its own layer.
# Run as: cmake -DSRC=<src dir> -P layers.cmake
# The core folders from the ground floor up; a folder may include only itself and folders
# before it. Folders on one line are siblings and may not include each other. The feeds
# reuse the shop files' field routines, so they sit above shopexport.
set(LAYERS base db seams specs text pricing categories catalog content intake export shopexport feeds outputs)

set(rank 0)
foreach(layer IN LISTS LAYERS)
  string(REPLACE "|" ";" names "${layer}")
  foreach(name IN LISTS names)
    set(RANK_${name} ${rank})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

file(GLOB_RECURSE files "${SRC}/core/*.h" "${SRC}/core/*.cpp")
set(errors "")
foreach(file IN LISTS files)
  file(RELATIVE_PATH rel "${SRC}/core" "${file}")
  string(REGEX MATCH "^[^/]+" own "${rel}")
  if(NOT DEFINED RANK_${own})
    string(APPEND errors "  ${rel}: folder '${own}' has no layer\n")
    continue()
  endif()
  file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"core/")
  foreach(line IN LISTS includes)
    string(REGEX MATCH "\"core/([^/\"]+)/" _ "${line}")
    set(target "${CMAKE_MATCH_1}")
    if(target STREQUAL own)
      continue()
    endif()
    if(NOT DEFINED RANK_${target})
      string(APPEND errors "  ${rel}: includes unknown folder '${target}'\n")
    elseif(NOT RANK_${target} LESS RANK_${own})
      string(APPEND errors "  ${rel} (${own}) includes ${target}: ${line}\n")
    endif()
  endforeach()
endforeach()

if(errors)
  message(FATAL_ERROR "Includes against the layer order (${LAYERS}):\n${errors}")
endif()
message(STATUS "Core includes follow the layer order")
