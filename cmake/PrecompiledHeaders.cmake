# The standard headers nearly every unit includes, parsed once per target instead of once per unit.
# The JSON library stays out: it is compiled only where a unit includes it.
# Under ccache they are off by default: a precompiled header holds its tree's absolute paths, so the
# units built on it would no longer be shared in the cache between checkouts, and a cached build
# rarely parses a header anyway. A cold build without a cache (CI, scripts/build) gains from them.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(orbitsnare_precompiled_headers_default OFF)
else()
  set(orbitsnare_precompiled_headers_default ON)
endif()
option(ORBITSNARE_PRECOMPILED_HEADERS "Precompile the headers most units of a target include"
       ${orbitsnare_precompiled_headers_default})

set(ORBITSNARE_COMMON_HEADERS
    <algorithm> <array> <chrono> <cstdint> <functional> <map> <memory> <optional> <sstream> <string>
    <string_view> <unordered_map> <utility> <vector>)

# ccache caches units built on a precompiled header only when it may ignore the header's defines and
# time macros, and clang's header carries no time stamp.
if(ORBITSNARE_PRECOMPILED_HEADERS AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# The common headers and those given, for every unit of the target.
function(orbitsnare_precompiled_headers target)
  if(NOT ORBITSNARE_PRECOMPILED_HEADERS)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE ${ORBITSNARE_COMMON_HEADERS} ${ARGN})
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
endfunction()
