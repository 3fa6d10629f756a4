# Builds the decimal-comma locales de_DE.UTF-8 and fr_FR.UTF-8 (whose digit groups stand apart by
# a narrow no-break space) into LOCALE_DIR (a LOCPATH folder) with localedef, from the locale
# sources of Debian's locales package (tools/debian-packages), for the tests that read and write
# numbers under them. A locale that cannot be built fails here, loudly: those tests never pass,
# nor skip, without it.
#   cmake -DLOCALE_DIR=<folder> -P BuildTestLocale.cmake
if(NOT LOCALE_DIR)
  message(FATAL_ERROR "BuildTestLocale: LOCALE_DIR is not set")
endif()
find_program(LOCALEDEF localedef)
if(NOT LOCALEDEF)
  message(FATAL_ERROR "BuildTestLocale: localedef is missing; install libc-bin and locales (tools/debian-packages)")
endif()
foreach(source IN ITEMS de_DE fr_FR)
  set(name ${source}.UTF-8)
  set(stamp ${LOCALE_DIR}/${name}.built)
  if(EXISTS ${stamp} AND EXISTS ${LOCALE_DIR}/${name}/LC_NUMERIC)
    continue()
  endif()
  if(NOT EXISTS /usr/share/i18n/locales/${source})
    message(FATAL_ERROR "BuildTestLocale: the locale source /usr/share/i18n/locales/${source} is missing; "
                        "install Debian's locales package (tools/debian-packages)")
  endif()
  file(REMOVE_RECURSE ${LOCALE_DIR}/${name})
  file(MAKE_DIRECTORY ${LOCALE_DIR})
  execute_process(COMMAND ${LOCALEDEF} -i ${source} -f UTF-8 ${LOCALE_DIR}/${name}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # localedef answers 1 when it only warned; the compiled categories tell whether it worked.
  if(NOT (rc EQUAL 0 OR rc EQUAL 1) OR NOT EXISTS ${LOCALE_DIR}/${name}/LC_NUMERIC OR NOT EXISTS ${LOCALE_DIR}/${name}/LC_CTYPE)
    message(FATAL_ERROR "BuildTestLocale: localedef -i ${source} -f UTF-8 failed (${rc}):\n${out}${err}")
  endif()
  file(WRITE ${stamp} "")
  message(STATUS "BuildTestLocale: ${name} built in ${LOCALE_DIR}")
endforeach()
