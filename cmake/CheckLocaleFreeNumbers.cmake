# No object of the engine calls the C library's conversions of numbers that follow the
# process's locale (strtod and its kin, sscanf, the v*printf under std::to_string of a double,
# localeconv): every number with a fraction goes through core/DecimalText. (snprintf stays for
# whole numbers; a "%f" or "%g" in it is for review to catch.) No more does it change or compare
# letter case through the C library (tolower and its kin, strcasecmp, strcoll), which follows
# the same locale (a Turkish one lower-cases I to ı): it goes through core/LetterCase.
#   cmake -DNM=<nm> -DLIBRARY=<libkolvarin_engine.a> -P CheckLocaleFreeNumbers.cmake
execute_process(COMMAND ${NM} -u -A ${LIBRARY} OUTPUT_VARIABLE symbols ERROR_VARIABLE errors RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR symbols STREQUAL "")
  message(FATAL_ERROR "CheckLocaleFreeNumbers: ${NM} could not read ${LIBRARY}: ${errors}")
endif()
string(REPLACE "\n" ";" lines "${symbols}")
set(found "")
set(cases "")
foreach(line IN LISTS lines)
  if(line MATCHES " U (strto(d|f|ld)|__strto(d|f|ld)_internal|atof|v?sscanf|__isoc(99|23)_v?sscanf|vsn?printf|__vsn?printf_chk|localeconv|strfmon)$")
    string(APPEND found "  ${line}\n")
  endif()
  if(line MATCHES " U (tow?lower|tow?upper|__ctype_tolower_loc|__ctype_toupper_loc|strn?casecmp|wcsn?casecmp|strcoll|wcscoll|strxfrm|wcsxfrm)(_l)?$")
    string(APPEND cases "  ${line}\n")
  endif()
endforeach()
if(cases)
  message(FATAL_ERROR "CheckLocaleFreeNumbers: the engine changes or compares letter case through the locale-dependent C "
                      "library (use LowerCase, FoldedCase or SameFoldedText, core/LetterCase.h):\n${cases}")
endif()
if(found)
  message(FATAL_ERROR "CheckLocaleFreeNumbers: the engine converts numbers through the locale-dependent C library "
                      "(read and write them with ReadDecimal and WriteDecimal, core/DecimalText.h):\n${found}")
endif()
