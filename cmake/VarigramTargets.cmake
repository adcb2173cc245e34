# Helpers that every folder uses to declare its target and its tests, so that
# warnings, layering and test naming stay the same across the tree.

set_property(GLOBAL PROPERTY VARIGRAM_LOGIC_TARGETS "")
set_property(GLOBAL PROPERTY VARIGRAM_LOGIC_SOURCE_DIRS "")
set_property(GLOBAL PROPERTY VARIGRAM_SHARED_TARGETS "")

function(vg_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow)
endfunction()

# A shared library exports only what its headers declare between
# "#pragma GCC visibility push(default)" and "pop"; everything else stays
# inside it. It may link only other shared libraries of the tree: a static one
# linked into it would be linked into the program as well, and the program
# would then hold two copies of that library's state (its settings, its
# singletons), one seen from each side.
function(vg_shared_library_defaults name)
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden)
  foreach(dep IN LISTS ARGN)
    if(TARGET ${dep} AND NOT dep MATCHES "::")
      get_target_property(type ${dep} TYPE)
      if(type STREQUAL "STATIC_LIBRARY")
        message(FATAL_ERROR "Shared library ${name} may not link the static library ${dep}: "
                            "the program would hold a second copy of ${dep}; make ${dep} shared")
      endif()
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY VARIGRAM_SHARED_TARGETS ${name})
endfunction()

# vg_add_library(<name> <shared: TRUE or FALSE> SOURCES ... DEPS ...)
function(vg_add_library name shared)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(shared)
    add_library(${name} SHARED ${ARG_SOURCES})
    vg_shared_library_defaults(${name} ${ARG_DEPS})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
  endif()
endfunction()

# vg_logic_library(<name> SOURCES ... [DEPS ...] [SHARED])
# A logic library uses only the standard library, runtime/ and other logic
# libraries. Linking anything else (Qt above all) stops the configure step.
# SHARED is for the libraries whose state must exist once in a process that
# also loads a shared library using them.
function(vg_logic_library name)
  cmake_parse_arguments(ARG "SHARED" "" "SOURCES;DEPS" ${ARGN})
  vg_add_library(${name} "${ARG_SHARED}" SOURCES ${ARG_SOURCES} DEPS ${ARG_DEPS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  vg_warnings(${name})
  get_property(logic GLOBAL PROPERTY VARIGRAM_LOGIC_TARGETS)
  foreach(dep IN LISTS ARG_DEPS)
    if(NOT dep IN_LIST logic)
      message(FATAL_ERROR "Logic target ${name} may not link ${dep}: only logic targets are allowed")
    endif()
  endforeach()
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY VARIGRAM_LOGIC_TARGETS ${name})
  set_property(GLOBAL APPEND PROPERTY VARIGRAM_LOGIC_SOURCE_DIRS ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# vg_qt_library(<name> SOURCES ... [DEPS ...] [SHARED])
# A library that may use Qt: windows, controls and the Qt side of platform layers.
function(vg_qt_library name)
  cmake_parse_arguments(ARG "SHARED" "" "SOURCES;DEPS" ${ARGN})
  vg_add_library(${name} "${ARG_SHARED}" SOURCES ${ARG_SOURCES} DEPS ${ARG_DEPS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  # Only Qt targets run moc: the logic targets build without its extra step.
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_compile_definitions(${name} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_KEYWORDS QT_NO_FOREACH)
  vg_warnings(${name})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# vg_add_test(<file.cpp> LINK <targets...> [LABEL <area>] [QT])
# One test executable per file, named after the file, linked only against the
# targets under test, labelled with its area and given the fixture folder.
function(vg_add_test file)
  cmake_parse_arguments(ARG "QT" "LABEL" "LINK" ${ARGN})
  get_filename_component(stem ${file} NAME_WE)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" prefix "${rel}")
  set(name "${prefix}_${stem}")
  if(NOT ARG_LABEL)
    set(ARG_LABEL "${rel}")
  endif()
  add_executable(${name} ${file})
  vg_warnings(${name})
  if(ARG_QT)
    target_link_libraries(${name} PRIVATE ${ARG_LINK} GTest::gtest GTest::gmock vg_qt_test_main)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LINK} GTest::gtest GTest::gmock vg_test_main)
  endif()
  set(env "VG_TEST_DATA_DIR=${PROJECT_SOURCE_DIR}/tests/data")
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_compile_definitions(${name} PRIVATE QT_NO_KEYWORDS QT_NO_CAST_FROM_ASCII QT_NO_FOREACH)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  gtest_discover_tests(${name}
    PROPERTIES LABELS "${ARG_LABEL}" ENVIRONMENT "${env}"
    DISCOVERY_TIMEOUT 60)
endfunction()
