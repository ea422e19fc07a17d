# Test and benchmark programs carry line tables only in a build with debug information: a failure's
# backtrace still names file and line, and their units, which are most of the build, skip generating
# the types and variables a debugger would show (debug the code under test in its own library, or
# configure with -DORBITSNARE_FULL_DEBUG_INFO=ON).
option(ORBITSNARE_FULL_DEBUG_INFO "Full debug information for the test and benchmark programs too" OFF)

function(orbitsnare_line_tables_only target)
  if(ORBITSNARE_FULL_DEBUG_INFO)
    return()
  endif()
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(flag -gline-tables-only)
  else()
    set(flag -g1)
  endif()
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:${flag}>)
endfunction()
