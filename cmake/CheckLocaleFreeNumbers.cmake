# No object of the engine calls the C library's conversions of numbers that follow the
# process's locale (strtod and its kin, sscanf, the v*printf under std::to_string of a double,
# localeconv): every number with a fraction goes through core/DecimalText. (snprintf stays for
# whole numbers; a "%f" or "%g" in it is for review to catch.)
#   cmake -DNM=<nm> -DLIBRARY=<libkolvarin_engine.a> -P CheckLocaleFreeNumbers.cmake
execute_process(COMMAND ${NM} -u -A ${LIBRARY} OUTPUT_VARIABLE symbols ERROR_VARIABLE errors RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR symbols STREQUAL "")
  message(FATAL_ERROR "CheckLocaleFreeNumbers: ${NM} could not read ${LIBRARY}: ${errors}")
endif()
string(REPLACE "\n" ";" lines "${symbols}")
set(found "")
foreach(line IN LISTS lines)
  if(line MATCHES " U (strto(d|f|ld)|__strto(d|f|ld)_internal|atof|v?sscanf|__isoc(99|23)_v?sscanf|vsn?printf|__vsn?printf_chk|localeconv|strfmon)$")
    string(APPEND found "  ${line}\n")
  endif()
endforeach()
if(found)
  message(FATAL_ERROR "CheckLocaleFreeNumbers: the engine converts numbers through the locale-dependent C library "
                      "(read and write them with ReadDecimal and WriteDecimal, core/DecimalText.h):\n${found}")
endif()
