# A test program compiles its files in batches, each batch one unit: every test file parses gtest and
# the headers of what it tests and generates the same inline functions and templates again, which a
# batch does once. Files of one program must then not declare the same name at file scope (a file
# that cannot share its unit is left out of the batches with SKIP_UNITY_BUILD_INCLUSION).
# Like the precompiled headers, off by default under ccache: a batch's generated source names its
# files by their absolute paths, so its unit would not be shared in the cache between checkouts, and
# an edit to one test would rebuild its whole batch.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(orbitsnare_unity_build_default OFF)
else()
  set(orbitsnare_unity_build_default ON)
endif()
option(ORBITSNARE_UNITY_BUILD "Compile each test program's files in batches" ${orbitsnare_unity_build_default})
set(ORBITSNARE_UNITY_BATCH_SIZE 8 CACHE STRING "Files per unit of a test program in a unity build")

function(orbitsnare_unity_build target)
  if(ORBITSNARE_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ORBITSNARE_UNITY_BATCH_SIZE})
  endif()
endfunction()
