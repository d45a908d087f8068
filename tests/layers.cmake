# Fails when a source of the core or of the windows includes a folder above its own layer, or
# when two files include each other.
# Run as: cmake -DSRC=<src dir> [-DPART=core|gui] -P layers.cmake (both parts without PART)
# The folders from the ground floor up; a folder may include only itself and folders before
# it. Folders on one line (joined by "|") are siblings and may not include each other.
# The feeds reuse the shop files' field routines, so they sit above shopexport.
cmake_minimum_required(VERSION 3.22)
set(CORE_LAYERS base db seams specs text pricing categories catalog content intake export shopexport feeds outputs)
# The windows: the shared dialogs, the progress windows and the session data at the bottom;
# the managers; the intake windows (the editor opens their picture windows); the record
# editor; the product list window; and on top the composition that gives the product list
# window's commands their routines.
set(GUI_LAYERS "dialogs|progress|session" managers intake editor mainwindow composition)

if(NOT DEFINED PART)
  set(PART "core;gui")
endif()

set(errors "")
set(checked "")
foreach(part IN LISTS PART)
  if(part STREQUAL "core")
    set(layers ${CORE_LAYERS})
  elseif(part STREQUAL "gui")
    set(layers ${GUI_LAYERS})
  else()
    message(FATAL_ERROR "Unknown part '${part}' (core or gui)")
  endif()

  set(rank 0)
  foreach(layer IN LISTS layers)
    string(REPLACE "|" ";" names "${layer}")
    foreach(name IN LISTS names)
      set(RANK_${part}_${name} ${rank})
    endforeach()
    math(EXPR rank "${rank} + 1")
  endforeach()

  file(GLOB_RECURSE files "${SRC}/${part}/*.h" "${SRC}/${part}/*.cpp")
  foreach(file IN LISTS files)
    file(RELATIVE_PATH rel "${SRC}/${part}" "${file}")
    string(REGEX MATCH "^[^/]+" own "${rel}")
    if(NOT DEFINED RANK_${part}_${own})
      string(APPEND errors "  ${part}/${rel}: folder '${own}' has no layer\n")
      continue()
    endif()
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"(core|gui)/")
    set(included "")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "\"((core|gui)/[^\"]+)\"" _ "${line}")
      list(APPEND included "${CMAKE_MATCH_1}")
      string(REGEX MATCH "\"${part}/([^/\"]+)/" _ "${line}")
      set(target "${CMAKE_MATCH_1}")
      if(target STREQUAL "" OR target STREQUAL own)
        continue()
      endif()
      if(NOT DEFINED RANK_${part}_${target})
        string(APPEND errors "  ${part}/${rel}: includes unknown folder '${target}'\n")
      elseif(NOT RANK_${part}_${target} LESS RANK_${part}_${own})
        string(APPEND errors "  ${part}/${rel} (${own}) includes ${target}: ${line}\n")
      endif()
    endforeach()
    string(MAKE_C_IDENTIFIER "${part}/${rel}" key)
    set(INCLUDES_${key} "${included}")
    list(APPEND checked "${part}/${rel}")
  endforeach()
endforeach()

# No two files include each other.
foreach(file IN LISTS checked)
  string(MAKE_C_IDENTIFIER "${file}" key)
  foreach(other IN LISTS INCLUDES_${key})
    string(MAKE_C_IDENTIFIER "${other}" otherKey)
    if(file STRLESS other AND "${file}" IN_LIST INCLUDES_${otherKey})
      string(APPEND errors "  ${file} and ${other} include each other\n")
    endif()
  endforeach()
endforeach()

if(errors)
  message(FATAL_ERROR "Includes against the layer order:\n${errors}")
endif()
message(STATUS "${PART}: includes follow the layer order")
