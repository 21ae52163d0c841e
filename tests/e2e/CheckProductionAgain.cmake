# After the second production process: the pile saved by the first was rebuilt and collected, and the silver balance
# rose by exactly its value (one unit per saved piece); no error in the log. PREFS is this run's dump; the first
# run's dump lies beside it.
get_filename_component(_dir "${PREFS}" DIRECTORY)
file(READ "${_dir}/production-prefs.json" _first)
file(READ "${PREFS}" _second)
file(READ "${_dir}/production-again.log" _log)

if(_log MATCHES "\\[error\\]")
    string(REGEX MATCH "\\[error\\][^\n]*" _line "${_log}")
    message(FATAL_ERROR "the second production run logged an error: ${_line}")
endif()
string(JSON _pile GET "${_first}" "CURRENCY_OBJECT_SAVE_DATA_COUNT_0_COUNT")
string(JSON _before GET "${_first}" "1Currency")
string(JSON _after ERROR_VARIABLE _e GET "${_second}" "1Currency")
if(_e)
    message(FATAL_ERROR "the second run saved no silver balance: ${_e}")
endif()
# Balances are saved as floats; silver only ever moves by whole pieces here.
foreach(_v _before _after)
    if(NOT ${_v} MATCHES "^[0-9]+(\\.0*)?$")
        message(FATAL_ERROR "silver should be a whole number, found '${${_v}}'")
    endif()
    string(REGEX REPLACE "\\.0*$" "" ${_v} "${${_v}}")
endforeach()
# Every saved piece is one silver (the level-1 mine's currency, Amount 1).
math(EXPR _expected "${_before} + ${_pile}")
if(NOT _after EQUAL _expected)
    message(FATAL_ERROR "collecting the restored pile of ${_pile} should raise silver from ${_before} to "
                        "${_expected}, found ${_after}")
endif()
if(NOT _log MATCHES "Pop-up: \\+${_pile}\n")
    message(FATAL_ERROR "the collection should have announced +${_pile}")
endif()
message("production again: restored pile ${_pile}, silver ${_before} -> ${_after}")
