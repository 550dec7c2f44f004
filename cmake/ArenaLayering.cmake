# Layers: libraries whose public headers are reached only through their own include root.
#
# A layer's headers live in one folder of the source tree and are included by a path that names
# the layer ("engine/ui/Button.h", "Runtime/Modules/Core/..."). Each layer gets a staging root in
# the build tree holding a single link, <root>/<prefix> -> <folder>, and that root is the only
# include directory it exports. Including a header of a library that is not linked therefore fails
# to compile; including one that is only linked transitively is caught by the layering test, which
# reads the declared links recorded here.

# arena_layer(<target> HEADERS <folder> PREFIX <include path> [SOURCES_DIR <folder>])
# Gives <target> its staging include root and records it for the layering test and the
# headers-alone check. SOURCES_DIR (default: the current source folder) holds its sources.
function(arena_layer target)
  cmake_parse_arguments(A "" "HEADERS;PREFIX;SOURCES_DIR" "" ${ARGN})
  if(NOT A_SOURCES_DIR)
    set(A_SOURCES_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${A_PREFIX} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${A_HEADERS} ${root}/${A_PREFIX} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE $<BUILD_INTERFACE:${root}>)
  else()
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
  endif()
  set_target_properties(${target} PROPERTIES
    ARENA_LAYER_HEADERS ${A_HEADERS} ARENA_LAYER_PREFIX ${A_PREFIX} ARENA_LAYER_SOURCES ${A_SOURCES_DIR})
  set_property(GLOBAL APPEND PROPERTY ARENA_LAYERS ${target})
endfunction()

# engine_area(<area> SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# The engine library engine_<area>: sources in engine/src/<area>, headers in
# engine/include/engine/<area>, included as "engine/<area>/X.h".
function(engine_area area)
  cmake_parse_arguments(A "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  arena_library(engine_${area} SOURCES ${A_SOURCES} PUBLIC_LIBS ${A_PUBLIC_LIBS} PRIVATE_LIBS ${A_PRIVATE_LIBS})
  arena_layer(engine_${area} HEADERS ${PROJECT_SOURCE_DIR}/engine/include/engine/${area} PREFIX engine/${area})
endfunction()

# sdk_library(<name> [INTERFACE] [SOURCES ...] [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# An SDK library of the current folder under sdk/, headers beside sources, included by their path
# from sdk/ ("Runtime/Modules/Core/EventAggregator/EventAggregator.h").
function(sdk_library name)
  cmake_parse_arguments(A "INTERFACE" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  if(A_INTERFACE)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${A_PUBLIC_LIBS})
  else()
    arena_library(${name} SOURCES ${A_SOURCES} PUBLIC_LIBS ${A_PUBLIC_LIBS} PRIVATE_LIBS ${A_PRIVATE_LIBS})
  endif()
  file(RELATIVE_PATH prefix ${PROJECT_SOURCE_DIR}/sdk ${CMAKE_CURRENT_SOURCE_DIR})
  arena_layer(${name} HEADERS ${CMAKE_CURRENT_SOURCE_DIR} PREFIX ${prefix})
endfunction()

# The declared direct links of a layer that are layers themselves: PUBLIC ones in <out_public>,
# every one in <out_all>.
function(arena_layer_links target out_public out_all)
  get_property(layers GLOBAL PROPERTY ARENA_LAYERS)
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  get_target_property(type ${target} TYPE)
  set(all)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(all ${target} LINK_LIBRARIES)
  endif()
  set(public)
  foreach(item IN LISTS interface)
    if(item IN_LIST layers)
      list(APPEND public ${item})
    endif()
  endforeach()
  set(every ${public})
  foreach(item IN LISTS all)
    if(item IN_LIST layers)
      list(APPEND every ${item})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES every)
  set(${out_public} ${public} PARENT_SCOPE)
  set(${out_all} ${every} PARENT_SCOPE)
endfunction()

# arena_layering_test(<name>): writes every layer's folders and declared links into the build
# tree and adds a test that checks each layer's includes against them (cmake/CheckLayering.cmake).
function(arena_layering_test name)
  get_property(layers GLOBAL PROPERTY ARENA_LAYERS)
  set(content "set(ARENA_LAYERS ${layers})\n")
  foreach(layer IN LISTS layers)
    get_target_property(headers ${layer} ARENA_LAYER_HEADERS)
    get_target_property(prefix ${layer} ARENA_LAYER_PREFIX)
    get_target_property(sources ${layer} ARENA_LAYER_SOURCES)
    arena_layer_links(${layer} public all)
    string(APPEND content
      "set(${layer}_HEADERS \"${headers}\")\n"
      "set(${layer}_PREFIX \"${prefix}\")\n"
      "set(${layer}_SOURCES \"${sources}\")\n"
      "set(${layer}_PUBLIC ${public})\n"
      "set(${layer}_LINKS ${all})\n")
  endforeach()
  set(file ${PROJECT_BINARY_DIR}/layering/layers.cmake)
  file(CONFIGURE OUTPUT ${file} CONTENT "${content}")
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -DLAYERS=${file} -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayering.cmake)
endfunction()

# arena_headers_alone(<layer>): the object library <layer>_headers_alone, one unit per public
# header that includes it twice, linked to <layer> alone: every header compiles by itself with
# only its own library's links, whichever is included first, and guards itself.
function(arena_headers_alone layer)
  get_target_property(headers ${layer} ARENA_LAYER_HEADERS)
  get_target_property(prefix ${layer} ARENA_LAYER_PREFIX)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${headers}/*.h)
  set(units)
  foreach(header IN LISTS files)
    file(RELATIVE_PATH relative ${headers} ${header})
    string(MAKE_C_IDENTIFIER ${relative} unit)
    set(unit_file ${CMAKE_CURRENT_BINARY_DIR}/headers_alone/${layer}/${unit}.cpp)
    file(CONFIGURE OUTPUT ${unit_file} CONTENT "#include \"${prefix}/${relative}\"\n#include \"${prefix}/${relative}\"\n")
    list(APPEND units ${unit_file})
  endforeach()
  add_library(${layer}_headers_alone OBJECT ${units})
  target_link_libraries(${layer}_headers_alone PRIVATE ${layer})
endfunction()
