# Every wait for the user in an event loop of its own goes through ui/ModalWait (which writes what
# must be on the disk first and keeps a blocking dialog in sight): a dialog's or a menu's exec, and
# Qt's static boxes and input dialogs, which exec a dialog of their own, are refused anywhere else.
#
# Run at configure time (src/CMakeLists.txt) and as the test "modalwaits" of `make test`:
#   cmake -DSOURCE_DIR=<repo>/src -P cmake/CheckModalWaits.cmake
# PLANT_FILE / PLANT_LINE add one made-up line to the check, so a test can show that a wait of
# its own is refused.

set(KOLVARIN_NESTED_WAIT "((^|[^A-Za-z0-9_])exec[ \t]*\\(|QInputDialog::get|QMessageBox::(information|question|warning|critical|about)|Q(File|Color|Font)Dialog::get)")

# The loops that are no wait for the user, each with the one line it may hold.
set(KOLVARIN_WAITS_ALLOWED
  "ui/ModalWait.cpp=exec"                    # the road itself
  "app/main.cpp=app.exec()"                  # the program's own event loop
  "ui/QtPlatform.cpp=loop.exec()"            # a synchronous sound, until it ends (at most 15 s)
)

function(kolvarin_check_wait_line rel line out)
  if(NOT line MATCHES "${KOLVARIN_NESTED_WAIT}")
    return()
  endif()
  foreach(entry IN LISTS KOLVARIN_WAITS_ALLOWED)
    string(FIND "${entry}" "=" eq)
    string(SUBSTRING "${entry}" 0 ${eq} file)
    math(EXPR from "${eq} + 1")
    string(SUBSTRING "${entry}" ${from} -1 text)
    string(FIND "${line}" "${text}" at)
    if(rel STREQUAL file AND NOT at EQUAL -1)
      return()
    endif()
  endforeach()
  string(STRIP "${line}" shown)
  set(${out} "${${out}}src/${rel}: \"${shown}\" waits for the user in a loop of its own; open it with ExecAfterWriteBeforeWaiting (ui/ModalWait.h).\n" PARENT_SCOPE)
endfunction()

function(kolvarin_check_modal_waits source_dir)
  file(GLOB_RECURSE files RELATIVE ${source_dir} ${source_dir}/*.h ${source_dir}/*.cpp)
  set(problems "")
  foreach(rel IN LISTS files)
    file(STRINGS ${source_dir}/${rel} lines REGEX "${KOLVARIN_NESTED_WAIT}")
    foreach(line IN LISTS lines)
      kolvarin_check_wait_line("${rel}" "${line}" problems)
    endforeach()
  endforeach()
  if(DEFINED PLANT_FILE AND DEFINED PLANT_LINE)
    kolvarin_check_wait_line("${PLANT_FILE}" "${PLANT_LINE}" problems)
  endif()
  if(NOT problems STREQUAL "")
    message(NOTICE "${problems}")
    message(FATAL_ERROR "A window waits for the user outside ui/ModalWait (above).")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  if(NOT DEFINED SOURCE_DIR)
    message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<src folder> -P CheckModalWaits.cmake")
  endif()
  kolvarin_check_modal_waits(${SOURCE_DIR})
  message(STATUS "Every wait for the user in ${SOURCE_DIR} goes through ui/ModalWait.")
endif()
