# The layer rule: a file may include headers of its own layer and of the layers below it,
# never of a layer above. Layers, bottom first, each a folder (the longest folder that holds
# a path decides its layer):
#   engine/services  what every layer may use: service interfaces, platform functions,
#                    screen globals, random numbers, the crash-safe file writer, the host bridge
#   net              marshalling and messages
#   engine           rendering engine and widgets (engine/ui)
#   platform         calls out to the game's host classes, service wrappers, tunables
#   game             catalogues, record, effects, world, dialogs, screens and the state machine
#   platform/entries entries for the host's own screens (they call into the game)
#   app              native entries, start-up, the state factory, registration tables
#   backends         service implementations of a platform (headless, desktop, android)
#   hosts            the C++ host programs
# Only root-relative includes ("dir/File.h") are checked; tests are not layered.
#
# Configure time: include() this file and call zem_check_layers(<source dir> <out var>).
# Build time: cmake -DZEM_SOURCE_DIR=<dir> -DZEM_STAMP=<file> -P LayerCheck.cmake

set(ZEM_LAYER_FOLDERS engine/services net engine platform game platform/entries app backends hosts)

# The layer index of a repository path (-1 when it is in no layer).
function(zem_layer_of path out)
  set(best -1)
  set(bestLen 0)
  set(i 0)
  foreach(folder ${ZEM_LAYER_FOLDERS})
    string(LENGTH "${folder}/" len)
    string(SUBSTRING "${path}" 0 ${len} head)
    if(head STREQUAL "${folder}/" AND len GREATER bestLen)
      set(best ${i})
      set(bestLen ${len})
    endif()
    math(EXPR i "${i} + 1")
  endforeach()
  set(${out} ${best} PARENT_SCOPE)
endfunction()

# Sets `out` to the list of wrong-direction includes, one message each.
function(zem_check_layers root out)
  set(errors "")
  set(globs "")
  foreach(folder ${ZEM_LAYER_FOLDERS})
    list(APPEND globs "${root}/${folder}/*.cpp" "${root}/${folder}/*.h")
  endforeach()
  file(GLOB_RECURSE files RELATIVE "${root}" ${globs})
  list(REMOVE_DUPLICATES files)
  list(SORT files)
  foreach(file ${files})
    zem_layer_of("${file}" from)
    list(GET ZEM_LAYER_FOLDERS ${from} fromName)
    file(STRINGS "${root}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" target "${line}")
      zem_layer_of("${target}" to)
      if(to GREATER from)
        list(GET ZEM_LAYER_FOLDERS ${to} toName)
        list(APPEND errors "${file} includes ${target}: layer ${fromName}/ may not include layer ${toName}/ above it")
      endif()
    endforeach()
  endforeach()
  set(${out} "${errors}" PARENT_SCOPE)
endfunction()

function(zem_report_layers errors mode)
  if(errors)
    string(REPLACE ";" "\n  " text "${errors}")
    string(REPLACE ";" " < " order "${ZEM_LAYER_FOLDERS}")
    message(${mode} "Wrong-direction includes (layers, bottom first: ${order}):\n  ${text}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND ZEM_SOURCE_DIR)
  zem_check_layers("${ZEM_SOURCE_DIR}" errors)
  if(errors)
    if(ZEM_STAMP)
      file(REMOVE "${ZEM_STAMP}")
    endif()
    zem_report_layers("${errors}" FATAL_ERROR)
  endif()
  if(ZEM_STAMP)
    file(TOUCH "${ZEM_STAMP}")
  endif()
endif()
