# Fails when a source of a target of the tree includes a header of another target that it does not
# link, directly or through the targets it links: the build would find the header (every target
# sees the whole tree) but the code behind it only by luck of what else the program links. Every
# form that reaches a header of the tree counts: "folder/x.h" and <folder/x.h> from the tree's root,
# and "x.h", "./x.h" or "../folder/x.h" beside the source, as the compiler finds them.
# Reads the targets that the configure step wrote (TARGET_FOLDERS: target_folders.txt, lines
# "<target> <folder> <targets it reaches...>") and the sources below SOURCE_ROOT; run with -P, or
# included after vg_add_folders() (the layering fixture tree does so).
cmake_minimum_required(VERSION 3.25)

function(vg_check_includes_linked folders_file source_root)
  file(STRINGS "${folders_file}" lines)
  # The target of each folder, and what each target reaches.
  foreach(line IN LISTS lines)
    string(REPLACE " " ";" fields "${line}")
    list(POP_FRONT fields target folder)
    set(owner_${folder} ${target})
    set(folder_${target} ${folder})
    set(reached_${target} ${fields})
    list(APPEND targets ${target})
  endforeach()
  set(refused "")
  foreach(target IN LISTS targets)
    set(folder ${folder_${target}})
    file(GLOB sources RELATIVE ${source_root} ${source_root}/${folder}/*.h ${source_root}/${folder}/*.cpp)
    foreach(source IN LISTS sources)
      get_filename_component(source_folder "${source}" DIRECTORY)
      file(STRINGS ${source_root}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
      foreach(include IN LISTS includes)
        string(REGEX REPLACE "^[^\"<]*([\"<])([^\">]+)[\">].*$" "\\1;\\2" form_and_name "${include}")
        list(GET form_and_name 0 form)
        list(GET form_and_name 1 written)
        # Where the compiler finds it: "..." beside the source first, then (as <...>) from the
        # tree's root.
        set(header "${source_folder}/${written}")
        if(NOT form STREQUAL "\"" OR NOT EXISTS "${source_root}/${header}")
          set(header "${written}")
        endif()
        cmake_path(NORMAL_PATH header)
        if(header MATCHES "^\\.\\./")
          continue()  # outside the tree
        endif()
        # The target of the nearest folder above the header that declares one.
        get_filename_component(header_folder "${header}" DIRECTORY)
        while(NOT DEFINED owner_${header_folder} AND NOT header_folder STREQUAL "")
          get_filename_component(header_folder "${header_folder}" DIRECTORY)
        endwhile()
        if(NOT DEFINED owner_${header_folder})
          continue()
        endif()
        if(NOT written STREQUAL header)
          string(APPEND written " (${header})")
        endif()
        if(form STREQUAL "<")
          set(written "<${written}>")
        endif()
        set(header_target ${owner_${header_folder}})
        if(NOT header_target STREQUAL target AND NOT header_target IN_LIST reached_${target})
          string(CONCAT text "${source} includes ${written}, a header of ${header_target} (${header_folder}), "
                             "but ${target} does not link ${header_target}")
          list(APPEND refused "${text}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(refused)
    list(REMOVE_DUPLICATES refused)
    list(JOIN refused "\n" text)
    message(FATAL_ERROR "Headers of targets that are not linked:\n${text}")
  endif()
  message(STATUS "Every header a target includes is its own or of a target it links")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  vg_check_includes_linked("${TARGET_FOLDERS}" "${SOURCE_ROOT}")
endif()
