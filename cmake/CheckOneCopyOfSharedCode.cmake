# Fails when a function or variable of the tree is defined in more than one of
# the given binaries (the program and the shared libraries it loads): each copy
# would keep state of its own, so settings written through one copy would not
# be seen through the other. Symbols of anonymous namespaces, inline functions
# and templates (weak symbols) are each binary's own and are left out.
# With GLOBAL_ONLY (for static libraries) only global symbols count: two
# libraries that define one function can never be linked into one program.
string(REPLACE "|" ";" binaries "${BINARIES}")
find_program(NM nm REQUIRED)
find_program(CXXFILT c++filt REQUIRED)
set(duplicates "")
foreach(binary IN LISTS binaries)
  # Mangled names hold no brackets or semicolons, so they are safe in a CMake list.
  execute_process(COMMAND ${NM} --defined-only ${binary}
    OUTPUT_VARIABLE listing RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "nm could not read ${binary}: ${errors}")
  endif()
  string(REPLACE "\n" ";" lines "${listing}")
  get_filename_component(binary_name ${binary} NAME)
  foreach(line IN LISTS lines)
    # "<address> <type> <name>": code, data and read-only data, global or local.
    if(GLOBAL_ONLY)
      set(types "TDBR")
    else()
      set(types "TtDdBbRr")
    endif()
    if(NOT line MATCHES "^[0-9a-f]+ [${types}] (_Z[A-Z]*N[KVr]*2vg[0-9A-Za-z_]*)$")
      continue()
    endif()
    set(symbol "${CMAKE_MATCH_1}")
    if(symbol MATCHES "_GLOBAL__N")
      continue()
    endif()
    if(NOT DEFINED owner_${symbol})
      set(owner_${symbol} ${binary_name})
    elseif(NOT owner_${symbol} STREQUAL binary_name)
      execute_process(COMMAND ${CXXFILT} ${symbol} OUTPUT_VARIABLE readable OUTPUT_STRIP_TRAILING_WHITESPACE)
      list(APPEND duplicates "${readable} (in ${owner_${symbol}} and ${binary_name})")
    endif()
  endforeach()
endforeach()
if(duplicates)
  list(LENGTH duplicates count)
  list(SUBLIST duplicates 0 20 shown)
  list(JOIN shown "\n  " text)
  message(FATAL_ERROR "${count} definitions of the tree exist in two of the given binaries, for instance:\n  ${text}")
endif()
message(STATUS "Every definition of the tree exists once across: ${binaries}")
