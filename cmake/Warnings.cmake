# Warnings are errors for our own code; third-party headers come in as SYSTEM.
# Instrumented builds (sanitizers, fuzzing) keep the warnings but not as errors:
# instrumentation misleads GCC's flow analysis into false reports (-Wrestrict,
# -Wmaybe-uninitialized inside the standard library), and the plain build
# already holds the code to zero warnings.
function(pellimor_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
  # GCC 12 at -O3 reports impossible overlapping copies inside std::string (-Wrestrict).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(NOT PELLIMOR_SANITIZE AND NOT PELLIMOR_FUZZ)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
