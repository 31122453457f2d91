# Collects the .cpp files of the given folders (recursively). CONFIGURE_DEPENDS makes a new
# file show up on the next build without re-running cmake by hand.
function(spanner_sources out)
  set(result)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()
