# cmake -DLAYERS=<layers.cmake> -P CheckLayering.cmake
#
# Fails when a layer includes a header of another layer that it does not link directly, or when
# one of its public headers includes a header of a layer that it links only privately. The compiler
# alone cannot catch either: PUBLIC links hand their include roots on to every library above.
#
# LAYERS sets ARENA_LAYERS and, for each layer L: L_HEADERS (public header folder), L_PREFIX (the
# include path that names it), L_SOURCES (source folder), L_PUBLIC and L_LINKS (declared direct
# links that are layers, PUBLIC ones and all).

cmake_minimum_required(VERSION 3.25)

if(NOT LAYERS)
  message(FATAL_ERROR "usage: cmake -DLAYERS=<layers.cmake> -P CheckLayering.cmake")
endif()
include(${LAYERS})

# The layer an include path names: the one with the longest matching prefix, or none.
function(layer_of path out)
  set(best "")
  set(best_length 0)
  foreach(layer IN LISTS ARENA_LAYERS)
    set(prefix "${${layer}_PREFIX}/")
    string(LENGTH "${prefix}" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    if(head STREQUAL prefix AND length GREATER best_length)
      set(best ${layer})
      set(best_length ${length})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

set(violations 0)

# check_files(<layer> <allowed layers> <what> files...)
function(check_files layer allowed what)
  set(count ${violations})
  foreach(file IN LISTS ARGN)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" path "${line}")
      layer_of("${path}" target)
      if(target STREQUAL "" OR target STREQUAL layer OR target IN_LIST allowed)
        continue()
      endif()
      message(NOTICE "${file}: includes \"${path}\" but ${layer} does not link ${target} ${what}")
      math(EXPR count "${count} + 1")
    endforeach()
  endforeach()
  set(violations ${count} PARENT_SCOPE)
endfunction()

foreach(layer IN LISTS ARENA_LAYERS)
  file(GLOB_RECURSE headers ${${layer}_HEADERS}/*.h)
  file(GLOB_RECURSE sources ${${layer}_SOURCES}/*.h ${${layer}_SOURCES}/*.cpp)
  if(headers)
    list(REMOVE_ITEM sources ${headers})
  endif()
  check_files(${layer} "${${layer}_PUBLIC}" "publicly (a public header's includes are its users' too)" ${headers})
  check_files(${layer} "${${layer}_LINKS}" "directly" ${sources})
endforeach()

list(LENGTH ARENA_LAYERS layer_count)
if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) cross a layer boundary that is not declared")
endif()
message(STATUS "${layer_count} layers, every include declared")
