# The floors of src/, bottom up (docs/architecture.md explains them). A file may include files
# of its own floor and of the floors below it, never of a floor above. Folders on one floor
# share a number; a sub-folder not listed here stands on its parent's floor.
#
# Run at configure time (src/CMakeLists.txt) and as the test "floors" of `make test`:
#   cmake -DSOURCE_DIR=<repo>/src -P cmake/CheckFloors.cmake
# PLANT_FILE / PLANT_INCLUDE add one made-up include to the check, so a test can show that an
# include pointing up is refused.

set(KOLVARIN_FLOORS
  "platform=0"          # our own layer over Qt and the standard library
  "core=1"              # types, amounts, bet names, errors, record codec, message box, refresh
  "autoplay=2"          # state tables of the subsystems that only keep settings
  "config=2"
  "autobet=2"           # the auto-bet state tables and the token program
  "logs=3"              # Events Log and Sessions Log files
  "table=4"             # the table's model: geometry, check stacks, live-layer rules
  "autobet/scripts=4"   # seat scripts, the editor buffer, script files and legacy conversion
  "dice=5"              # generators, dice state, probabilities, seeding, auto-roll controls
  "dicefiles=6"         # dice roll files
  "rules=7"             # bets, payoffs, house advantage
  "stats=8"             # the statistics engine
  "table/input=9"       # pointer and keyboard on the table
  "config/pages=9"      # the Configure dialog's rules: validation, closing, the pages' decisions
  "autobet/compiler=10"
  "autobet/runtime=11"
  "autobet/editing=11"  # the script editor's buffer operations (keys, clipboard, find, checking)
  "game=12"             # ties the subsystems together: game file, reset, seats, start-up, roll cycle
  "table/draw=13"       # drawing: the table pictures (the canvas is platform/canvas)
  "ui=14"               # the windows
  "autobet/editor=14"
  "app=15"
)

function(kolvarin_floor_of folder out_floor out_name)
  set(best "")
  set(best_len -1)
  foreach(entry IN LISTS KOLVARIN_FLOORS)
    string(REPLACE "=" ";" pair "${entry}")
    list(GET pair 0 name)
    list(GET pair 1 floor)
    string(LENGTH "${name}" len)
    if((folder STREQUAL name OR folder MATCHES "^${name}/") AND len GREATER best_len)
      set(best ${floor})
      set(best_name ${name})
      set(best_len ${len})
    endif()
  endforeach()
  set(${out_floor} "${best}" PARENT_SCOPE)
  set(${out_name} "${best_name}" PARENT_SCOPE)
endfunction()

# Checks one include of a file; appends a message to the variable named by out when it points up.
function(kolvarin_check_include file_rel include out)
  get_filename_component(from_dir "${file_rel}" DIRECTORY)
  get_filename_component(to_dir "${include}" DIRECTORY)
  if(to_dir STREQUAL "")
    return()   # a file of the same folder, named without its folder
  endif()
  kolvarin_floor_of("${from_dir}" from_floor from_name)
  kolvarin_floor_of("${to_dir}" to_floor to_name)
  if(from_floor STREQUAL "")
    set(${out} "${${out}}src/${file_rel}: the folder ${from_dir} has no floor; give it one in cmake/CheckFloors.cmake and docs/architecture.md\n" PARENT_SCOPE)
    return()
  endif()
  if(to_floor STREQUAL "")
    return()   # not one of ours (a system or test header)
  endif()
  if(to_floor GREATER from_floor)
    set(${out} "${${out}}src/${file_rel} includes \"${include}\": ${from_name} (floor ${from_floor}) may include only its own floor and the floors below it, and ${to_name} is on floor ${to_floor}. See docs/architecture.md.\n" PARENT_SCOPE)
  endif()
endfunction()

function(kolvarin_check_floors source_dir)
  file(GLOB_RECURSE files RELATIVE ${source_dir} ${source_dir}/*.h ${source_dir}/*.cpp)
  set(problems "")
  foreach(rel IN LISTS files)
    file(STRINGS ${source_dir}/${rel} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" include "${line}")
      if(EXISTS ${source_dir}/${include})
        kolvarin_check_include("${rel}" "${include}" problems)
      endif()
    endforeach()
  endforeach()
  if(DEFINED PLANT_FILE AND DEFINED PLANT_INCLUDE)
    kolvarin_check_include("${PLANT_FILE}" "${PLANT_INCLUDE}" problems)
  endif()
  if(NOT problems STREQUAL "")
    # Printed as they stand, one per line, before the error (which would wrap them).
    message(NOTICE "${problems}")
    message(FATAL_ERROR "An include points to a higher floor (above).")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  if(NOT DEFINED SOURCE_DIR)
    message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<src folder> -P CheckFloors.cmake")
  endif()
  kolvarin_check_floors(${SOURCE_DIR})
  message(STATUS "Every include of ${SOURCE_DIR} keeps to its floor.")
endif()
