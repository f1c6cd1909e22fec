# geotrafo_hidden_objects(ORIGINAL COPY [EXCLUDE regex] [RENAME from to ...])
# A second OBJECT library COPY compiled from the sources of the OBJECT library
# ORIGINAL, with its include directories, definitions, options and link
# libraries, whose exports are hidden (the header HIDE_HEADER, forced into
# every source, defines the export macro first). For a deliverable that
# carries another library's code compiled in without exporting it. Sources
# matching EXCLUDE are left out; RENAME replaces the names of object
# libraries among the link libraries by those of their hidden copies.
function(geotrafo_hidden_objects original copy)
  cmake_parse_arguments(ARG "" "EXCLUDE;HIDE_HEADER" "RENAME" ${ARGN})
  get_target_property(dir ${original} SOURCE_DIR)
  get_target_property(sources ${original} SOURCES)
  set(paths)
  foreach(source IN LISTS sources)
    if(ARG_EXCLUDE AND source MATCHES "${ARG_EXCLUDE}")
      continue()
    endif()
    if(NOT IS_ABSOLUTE ${source})
      set(source ${dir}/${source})
    endif()
    list(APPEND paths ${source})
  endforeach()
  add_library(${copy} OBJECT ${paths})
  foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS LINK_LIBRARIES
      INTERFACE_INCLUDE_DIRECTORIES INTERFACE_COMPILE_DEFINITIONS INTERFACE_LINK_LIBRARIES)
    get_target_property(value ${original} ${property})
    if(NOT value)
      continue()
    endif()
    set(renames ${ARG_RENAME})
    while(renames)
      list(POP_FRONT renames from to)
      string(REPLACE "${from}" "${to}" value "${value}")
    endwhile()
    set_property(TARGET ${copy} PROPERTY ${property} "${value}")
  endforeach()
  target_compile_options(${copy} PRIVATE -include ${ARG_HIDE_HEADER})
endfunction()
