# Helpers that every folder uses to declare its target and its tests, so that
# warnings, layering and test naming stay the same across the tree.

set_property(GLOBAL PROPERTY VARIGRAM_LOGIC_TARGETS "")
set_property(GLOBAL PROPERTY VARIGRAM_LOGIC_SOURCE_DIRS "")
set_property(GLOBAL PROPERTY VARIGRAM_SHARED_TARGETS "")
set_property(GLOBAL PROPERTY VARIGRAM_STATIC_TARGETS "")
set_property(GLOBAL PROPERTY VARIGRAM_LINKS_NOT_YET_DECLARED "")
set_property(GLOBAL PROPERTY VARIGRAM_TREE_TARGETS "")
set_property(GLOBAL PROPERTY VARIGRAM_PACKAGE_COMPONENTS "")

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

# vg_check_target_name(<name> <kind: logic, qt or component>)
# One rule names the targets by their kind: a Qt target ends in _qt; a logic target ends in
# _logic when it lies in a folder logic/ (the logic half of a folder pair), and has no suffix
# elsewhere; a component library ends in _component.
function(vg_check_target_name name kind)
  get_filename_component(folder_name ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  if(kind STREQUAL "qt" AND NOT name MATCHES "_qt$")
    message(FATAL_ERROR "Qt target ${name} must be named with the suffix _qt")
  elseif(kind STREQUAL "component" AND NOT name MATCHES "_component$")
    message(FATAL_ERROR "Component library ${name} must be named with the suffix _component")
  elseif(kind STREQUAL "logic" AND folder_name STREQUAL "logic" AND NOT name MATCHES "_logic$")
    message(FATAL_ERROR "Logic target ${name} lies in a folder logic/ and must be named with the suffix _logic")
  elseif(kind STREQUAL "logic" AND NOT folder_name STREQUAL "logic" AND name MATCHES "_(logic|qt|component)$")
    message(FATAL_ERROR "Logic target ${name} lies outside a folder logic/ and takes no suffix")
  endif()
endfunction()

# vg_add_library(<name> <shared: TRUE or FALSE> SOURCES ... DEPS ...)
function(vg_add_library name shared)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(shared)
    add_library(${name} SHARED ${ARG_SOURCES})
    # All in one folder, so that a program's search for each library looks in one place only.
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${VARIGRAM_LIBRARY_DIR})
    vg_shared_library_defaults(${name} ${ARG_DEPS})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
    set_property(GLOBAL APPEND PROPERTY VARIGRAM_STATIC_TARGETS ${name})
  endif()
  vg_unity_build(${name})
  vg_note_links(${name} ${ARG_DEPS})
endfunction()

# vg_unity_build(<target>)
# The target's sources are compiled in batches (of eight, CMake's CMAKE_UNITY_BUILD_BATCH_SIZE),
# each batch as one file that includes them: the headers they share (the standard library's,
# Qt's, the tree's own) are parsed once a batch rather than once a source. Names that a source
# keeps to itself (an unnamed namespace, a static function) must therefore differ between the
# sources of one target, whichever batch they fall in: a build with the batch size 0 (a target's
# sources in one batch) shows every clash at once.
function(vg_unity_build name)
  if(VARIGRAM_UNITY_BUILD)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON)
  endif()
endfunction()

# vg_logic_library(<name> SOURCES ... [DEPS ...] [SHARED])
# A logic library uses only the standard library, runtime/ and other logic
# libraries. Linking anything else (Qt above all) stops the configure step.
# SHARED is for the libraries whose state must exist once in a process that
# also loads a shared library using them.
function(vg_logic_library name)
  cmake_parse_arguments(ARG "SHARED" "" "SOURCES;DEPS" ${ARGN})
  vg_check_target_name(${name} logic)
  vg_add_library(${name} "${ARG_SHARED}" SOURCES ${ARG_SOURCES} DEPS ${ARG_DEPS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  vg_warnings(${name})
  get_property(logic GLOBAL PROPERTY VARIGRAM_LOGIC_TARGETS)
  foreach(dep IN LISTS ARG_DEPS)
    # A name that is no target yet is judged by vg_check_link_order once every folder is in.
    if(NOT dep IN_LIST logic AND (TARGET ${dep} OR dep MATCHES "::"))
      message(FATAL_ERROR "Logic target ${name} may not link ${dep}: only logic targets are allowed")
    endif()
  endforeach()
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY VARIGRAM_LOGIC_TARGETS ${name})
  set_property(GLOBAL APPEND PROPERTY VARIGRAM_LOGIC_SOURCE_DIRS ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# vg_note_links(<target> <deps...>)
# Notes the folder that declares <target> (the entry of VARIGRAM_FOLDERS being added) and each
# of its links that names no target yet, for vg_check_link_order.
function(vg_note_links name)
  set_property(TARGET ${name} PROPERTY VG_FOLDER "${VARIGRAM_CURRENT_FOLDER}")
  set_property(GLOBAL APPEND PROPERTY VARIGRAM_TREE_TARGETS ${name})
  foreach(dep IN LISTS ARGN)
    if(NOT TARGET ${dep} AND NOT dep MATCHES "::")
      set_property(GLOBAL APPEND PROPERTY VARIGRAM_LINKS_NOT_YET_DECLARED "${name}>${dep}")
    endif()
  endforeach()
endfunction()

# vg_add_folders()
# Adds each folder of VARIGRAM_FOLDERS that has a CMakeLists.txt, in the list's order, then checks
# the order of the links between their targets and writes those links to target_links.txt in the
# build folder. A macro, so that the folders are added from the caller's own scope.
macro(vg_add_folders)
  foreach(folder IN LISTS VARIGRAM_FOLDERS)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
      set(VARIGRAM_CURRENT_FOLDER ${folder})
      add_subdirectory(${folder})
    endif()
  endforeach()
  unset(VARIGRAM_CURRENT_FOLDER)
  vg_check_link_order()
  vg_write_target_links(${PROJECT_BINARY_DIR}/target_links.txt)
  vg_write_target_folders(${PROJECT_BINARY_DIR}/target_folders.txt)
endmacro()

# vg_check_link_order()
# Called once every folder of VARIGRAM_FOLDERS is in: a target may link only targets declared
# before it, that is in a folder listed above its own (or earlier in its own folder), so that the
# list shows the dependency order. A link that never became a target is a library of the system
# (dl), which a logic target may not link either.
function(vg_check_link_order)
  get_property(links GLOBAL PROPERTY VARIGRAM_LINKS_NOT_YET_DECLARED)
  get_property(logic GLOBAL PROPERTY VARIGRAM_LOGIC_TARGETS)
  set(refused "")
  foreach(link IN LISTS links)
    string(REPLACE ">" ";" pair "${link}")
    list(GET pair 0 name)
    list(GET pair 1 dep)
    get_target_property(folder ${name} VG_FOLDER)
    if(TARGET ${dep})
      get_target_property(dep_folder ${dep} VG_FOLDER)
      if(NOT dep_folder)
        list(APPEND refused "Target ${name} (${folder}) links ${dep}, which is declared after it")
      elseif(dep_folder STREQUAL folder)
        list(APPEND refused "Target ${name} links ${dep}, which ${folder} declares after it: declare ${dep} first")
      else()
        string(CONCAT text "Target ${name} (${folder}) links ${dep} (${dep_folder}), which VARIGRAM_FOLDERS "
                           "lists later: list ${dep_folder} above ${folder}")
        list(APPEND refused "${text}")
      endif()
    elseif(name IN_LIST logic)
      list(APPEND refused "Logic target ${name} may not link ${dep}: only logic targets are allowed")
    endif()
  endforeach()
  if(refused)
    list(JOIN refused "\n" text)
    message(FATAL_ERROR "${text}")
  endif()
endfunction()

# vg_write_target_links(<file>)
# Writes one line "<target> <linked targets...>" for each library target of the folders, with
# only the links to other targets of the folders, for scripts/target_depth.sh.
function(vg_write_target_links file)
  get_property(targets GLOBAL PROPERTY VARIGRAM_TREE_TARGETS)
  set(lines "")
  foreach(t IN LISTS targets)
    get_target_property(links ${t} LINK_LIBRARIES)
    set(line "${t}")
    foreach(dep IN LISTS links)
      if(dep IN_LIST targets)
        string(APPEND line " ${dep}")
      endif()
    endforeach()
    string(APPEND lines "${line}\n")
  endforeach()
  file(WRITE ${file} "${lines}")
endfunction()

# vg_write_target_folders(<file>)
# Writes one line "<target> <folder> <reached targets...>" for each library target of the folders:
# the folder that declares it (relative to the tree's root) and the targets of the folders that it
# links, directly or through others, for cmake/CheckIncludesLinked.cmake.
function(vg_write_target_folders file)
  get_property(targets GLOBAL PROPERTY VARIGRAM_TREE_TARGETS)
  set(lines "")
  foreach(t IN LISTS targets)
    get_target_property(dir ${t} SOURCE_DIR)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${dir})
    vg_reached_targets(${t} reached)
    set(line "${t} ${folder}")
    foreach(dep IN LISTS reached)
      if(NOT dep STREQUAL t AND dep IN_LIST targets)
        string(APPEND line " ${dep}")
      endif()
    endforeach()
    string(APPEND lines "${line}\n")
  endforeach()
  file(WRITE ${file} "${lines}")
endfunction()

# vg_qt_library(<name> SOURCES ... [DEPS ...] [SHARED])
# A library that may use Qt: windows, controls and the Qt side of platform layers.
function(vg_qt_library name)
  cmake_parse_arguments(ARG "SHARED" "" "SOURCES;DEPS" ${ARGN})
  vg_check_target_name(${name} qt)
  vg_add_library(${name} "${ARG_SHARED}" SOURCES ${ARG_SOURCES} DEPS ${ARG_DEPS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  # Only Qt targets run moc: the logic targets build without its extra step.
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_compile_definitions(${name} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_KEYWORDS QT_NO_FOREACH)
  vg_warnings(${name})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  # Whether it reaches Qt's widgets is known once its folder has declared all its links.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL vg_use_qt_precompiled_headers [[${name}]])")
endfunction()

# vg_qt_precompiled_header_holder(<name> <visibility: default or hidden>)
# Compiles Qt's core, GUI and widget headers once, with the flags of a Qt library of that
# visibility, for the Qt libraries that reuse them (vg_use_qt_precompiled_headers): parsing them
# was a third of a Qt library's compile. The visibility is part of what the headers declare, so
# the shared libraries (hidden) and the static ones (default) each have their own.
function(vg_qt_precompiled_header_holder name visibility)
  set(source ${PROJECT_BINARY_DIR}/generated/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Holds the Qt libraries' precompiled headers (cmake/VarigramTargets.cmake).\n")
  add_library(${name} OBJECT ${source})
  target_link_libraries(${name} PRIVATE Qt6::Widgets)
  target_compile_definitions(${name} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_KEYWORDS QT_NO_FOREACH)
  vg_warnings(${name})
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET ${visibility})
  target_precompile_headers(${name} PRIVATE <QtCore/QtCore> <QtGui/QtGui> <QtWidgets/QtWidgets>)
  vg_precompiled_header_launcher(${name})
endfunction()

# vg_use_qt_precompiled_headers(<Qt library>)
# A Qt library that reaches Qt's widgets takes the precompiled headers of its visibility; one that
# does not (a Qt side of Core or SQL alone) parses its few headers itself. Headers that cannot be
# used (flags that differ from the holder's) are said by -Winvalid-pch, which CMake adds.
function(vg_use_qt_precompiled_headers name)
  vg_reached_targets(${name} reached)
  get_target_property(visibility ${name} CXX_VISIBILITY_PRESET)
  if(visibility STREQUAL "hidden")
    set(holder vg_qt_hidden_pch)
  else()
    set(holder vg_qt_pch)
  endif()
  if("Qt6::Widgets" IN_LIST reached AND TARGET ${holder})
    target_precompile_headers(${name} REUSE_FROM ${holder})
    vg_precompiled_header_launcher(${name})
  endif()
endfunction()

# vg_link_run_times_first(<program>)
# The dynamic linker looks every symbol up in the program's needed libraries in their order, and
# nearly every lookup, those of Qt's own libraries included, ends in the C and C++ run-times or in
# Qt. Named first, ahead of the tree's libraries and of what those bring, they end the search
# early: a start then makes a quarter fewer comparisons.
function(vg_link_run_times_first program)
  set(first "")
  foreach(library libstdc++.so.6 libc.so.6 Qt6::Core Qt6::Gui Qt6::Widgets libm.so.6 libgcc_s.so.1)
    if(library MATCHES "^Qt6::")
      list(APPEND first "$<TARGET_FILE:${library}>")
      continue()
    endif()
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(IS_ABSOLUTE "${path}" AND EXISTS "${path}")
      list(APPEND first "${path}")
    endif()
  endforeach()
  target_link_options(${program} BEFORE PRIVATE ${first})
endfunction()

# vg_component_library(<target> COMPONENT <name> SOURCES ... [DEPS ...] [OUTPUT_DIRECTORY <dir>])
# A component library that the programs load by class name ("<name>.clsData"): the module
# <name in lower case>.so with the entries of platform/components/component_library.h, built
# into the program's component folder (VARIGRAM_COMPONENT_DIR) and installed with the program,
# unless another folder is given (the tests' own components). Like a shared library of the tree
# it exports only its entries and links only shared libraries; its sources define
# vg_component_class_list().
function(vg_component_library target)
  cmake_parse_arguments(ARG "" "COMPONENT;OUTPUT_DIRECTORY" "SOURCES;DEPS" ${ARGN})
  vg_check_target_name(${target} component)
  if(NOT ARG_COMPONENT MATCHES "^[A-Za-z0-9_]+$")
    message(FATAL_ERROR "Component library ${target} needs COMPONENT <name> of letters, digits and _")
  endif()
  if(NOT ARG_OUTPUT_DIRECTORY)
    set(ARG_OUTPUT_DIRECTORY ${VARIGRAM_COMPONENT_DIR})
    # The program's own components are installed with it (packaging/).
    set_property(GLOBAL APPEND PROPERTY VARIGRAM_PACKAGE_COMPONENTS ${target})
  endif()
  string(TOLOWER ${ARG_COMPONENT} file_stem)
  add_library(${target} MODULE ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/platform/components/component_library_entry.cpp)
  vg_unity_build(${target})
  vg_note_links(${target} ${ARG_DEPS})
  vg_shared_library_defaults(${target} platform_components ${ARG_DEPS})
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${file_stem}
    LIBRARY_OUTPUT_DIRECTORY ${ARG_OUTPUT_DIRECTORY})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  vg_warnings(${target})
  target_link_libraries(${target} PRIVATE platform_components ${ARG_DEPS})
endfunction()

# vg_add_test(<file.cpp> LINK <targets...> [LABEL <area>] [QT] [SERVERS] [SERIAL] [OWN_MAIN])
# One test executable per file, named after the file, linked only against the
# targets under test, labelled with its area and given the fixture folder.
# SERVERS: the test connects to the database servers that the test run starts
# (tests/support/test_servers.h); CTest starts them before it and stops them at the end.
# SERIAL: the test runs with no other test at the same time (it stops a server for a moment).
# OWN_MAIN: the file has its own main (a test of the program's own application object).
function(vg_add_test file)
  cmake_parse_arguments(ARG "QT;SERVERS;SERIAL;OWN_MAIN" "LABEL" "LINK" ${ARGN})
  get_filename_component(stem ${file} NAME_WE)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" prefix "${rel}")
  set(name "${prefix}_${stem}")
  if(NOT ARG_LABEL)
    set(ARG_LABEL "${rel}")
  endif()
  add_executable(${name} ${file})
  vg_warnings(${name})
  if(ARG_OWN_MAIN)
    target_link_libraries(${name} PRIVATE ${ARG_LINK} GTest::gtest GTest::gmock vg_build_paths)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  elseif(ARG_QT)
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
  set(fixtures "")
  if(ARG_SERVERS)
    target_link_libraries(${name} PRIVATE vg_test_servers)
    list(APPEND env "VG_TEST_SERVERS_ENV=${VARIGRAM_TEST_SERVERS_ENV}")
    set(fixtures test_servers)
  endif()
  set_property(GLOBAL APPEND PROPERTY VARIGRAM_TEST_TARGETS ${name})
  if(ARG_SERIAL)
    set(serial TRUE)
  else()
    set(serial FALSE)
  endif()
  set_target_properties(${name} PROPERTIES VG_TEST_LABEL "${ARG_LABEL}" VG_TEST_ENVIRONMENT "${env}"
                                           VG_TEST_FIXTURES "${fixtures}" VG_TEST_SERIAL ${serial}
                                           VG_TEST_QT "${ARG_QT}")
  # Whether the test reaches Qt is known once its folder has declared all its dependencies.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL vg_discover_test [[${name}]])")
endfunction()

# vg_discover_test(<test target>)
# Registers the test's cases with CTest, labelled with their area; a test that reaches no Qt,
# through its links or its dependencies (a program it starts), is also labelled "logic" and
# built by the target logic_tests, so that the logic can be tested without the windows.
# The labels and the environment are lists, which the discovery's own properties would split
# into separate words; a script that CTest reads after the discovered cases sets them whole.
function(vg_discover_test name)
  get_target_property(labels ${name} VG_TEST_LABEL)
  get_target_property(env ${name} VG_TEST_ENVIRONMENT)
  get_target_property(fixtures ${name} VG_TEST_FIXTURES)
  get_target_property(serial ${name} VG_TEST_SERIAL)
  vg_reached_targets(${name} reached)
  list(FILTER reached INCLUDE REGEX "^Qt6::")
  if(NOT reached)
    list(APPEND labels logic)
    set_property(GLOBAL APPEND PROPERTY VARIGRAM_LOGIC_TEST_TARGETS ${name})
  endif()
  vg_use_test_precompiled_headers(${name} "${reached}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake")
  file(WRITE "${script}"
    "foreach(test IN LISTS ${name}_TESTS)\n"
    "  set_tests_properties(\"\${test}\" PROPERTIES LABELS [==[${labels}]==] ENVIRONMENT [==[${env}]==]"
    " FIXTURES_REQUIRED [==[${fixtures}]==] RUN_SERIAL ${serial})\n"
    "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()

# vg_use_test_precompiled_headers(<test target> <Qt targets it reaches>)
# A test that reaches no Qt takes the tests' precompiled headers (tests/CMakeLists.txt), a window
# test (QT) those with Qt's widgets. Any other test reaches Qt through the targets it tests but
# is compiled with flags that neither set was made with: it parses its headers itself.
function(vg_use_test_precompiled_headers name reached_qt)
  get_target_property(qt ${name} VG_TEST_QT)
  if(NOT reached_qt)
    set(holder vg_test_pch)
  elseif(qt)
    set(holder vg_qt_test_pch)
  else()
    return()
  endif()
  if(TARGET ${holder})
    target_precompile_headers(${name} REUSE_FROM ${holder})
    vg_precompiled_header_launcher(${name})
    # moc's file of the test's headers is mostly empty: loading the header would cost more.
    get_target_property(automoc ${name} AUTOMOC)
    if(automoc)
      set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endif()
endfunction()

# vg_precompiled_header_launcher(<target>)
# ccache caches a compile that uses a precompiled header only when told not to look for what it
# cannot see through one (the macros and time stamps inside it); the header itself is hashed.
function(vg_precompiled_header_launcher name)
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER
      "env;CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;${CMAKE_CXX_COMPILER_LAUNCHER}")
  endif()
endfunction()

# vg_reached_targets(<target> <out>)
# <target> and every target it links or depends on, directly or through others; imported
# targets (Qt, GoogleTest) are listed but not followed.
function(vg_reached_targets target out)
  set(queue ${target})
  set(seen "")
  while(queue)
    list(POP_FRONT queue t)
    if(t IN_LIST seen OR NOT TARGET ${t})
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(imported ${t} IMPORTED)
    if(imported)
      continue()
    endif()
    foreach(property LINK_LIBRARIES MANUALLY_ADDED_DEPENDENCIES)
      get_target_property(next ${t} ${property})
      if(next)
        list(APPEND queue ${next})
      endif()
    endforeach()
  endwhile()
  set(${out} "${seen}" PARENT_SCOPE)
endfunction()

# vg_source_folders(<target> <out>)
# The folders of the tree (relative to its root) that hold the targets <target> is built from:
# its own and those of every target it links or depends on, directly or through others.
function(vg_source_folders target out)
  vg_reached_targets(${target} reached)
  set(folders "")
  foreach(t IN LISTS reached)
    get_target_property(imported ${t} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(dir ${t} SOURCE_DIR)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
    # The root's own targets (the version header) change only with files that reach every test.
    if(rel)
      list(APPEND folders "${rel}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(${out} "${folders}" PARENT_SCOPE)
endfunction()

# vg_write_test_map(<file>)
# Writes one line "<folder> <label>" for each folder that a test of that label is built from,
# so that scripts/test_changed.sh reruns only the test folders that a change reaches.
function(vg_write_test_map file)
  get_property(tests GLOBAL PROPERTY VARIGRAM_TEST_TARGETS)
  set(lines "")
  foreach(test IN LISTS tests)
    get_target_property(label ${test} VG_TEST_LABEL)
    vg_source_folders(${test} folders)
    foreach(folder IN LISTS folders)
      string(APPEND lines "${folder} ${label}\n")
    endforeach()
  endforeach()
  # The layering checks read the sources of every logic folder and the program's binaries.
  get_property(logic_dirs GLOBAL PROPERTY VARIGRAM_LOGIC_SOURCE_DIRS)
  set(layering "")
  foreach(dir IN LISTS logic_dirs)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
    list(APPEND layering "${rel}")
  endforeach()
  get_property(shared_targets GLOBAL PROPERTY VARIGRAM_SHARED_TARGETS)
  foreach(target IN ITEMS varigram LISTS shared_targets)
    if(TARGET ${target})
      vg_source_folders(${target} folders)
      list(APPEND layering ${folders})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES layering)
  foreach(folder IN LISTS layering)
    string(APPEND lines "${folder} layering\n")
  endforeach()
  # Folders outside the targets that a test reads: "<folder> <label>" each.
  get_property(extra GLOBAL PROPERTY VARIGRAM_EXTRA_TEST_FOLDERS)
  foreach(line IN LISTS extra)
    string(APPEND lines "${line}\n")
  endforeach()
  file(GENERATE OUTPUT ${file} CONTENT "${lines}")
endfunction()
