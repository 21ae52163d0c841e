# After a run that failed as expected: stderr holds exactly one error line ("quarrix: ..."; the log's echo of a
# content error would be a second one), and it matches ERROR_LINE (a regular expression). The usage text after a
# bad argument and the game's own log lines are not counted. _err is the run's stderr (RunGame.cmake).
string(REPLACE "\n" ";" _lines "${_err}")
set(_ours "")
foreach(_line IN LISTS _lines)
    if(_line MATCHES "^quarrix: " OR _line MATCHES "^\\[error\\] Content error")
        list(APPEND _ours "${_line}")
    endif()
endforeach()
list(LENGTH _ours _count)
if(NOT _count EQUAL 1)
    message(FATAL_ERROR "expected one error line on stderr, found ${_count}: ${_ours}")
endif()
if(NOT _ours MATCHES "${ERROR_LINE}")
    message(FATAL_ERROR "the error line '${_ours}' does not match '${ERROR_LINE}'")
endif()
message("error line: ${_ours}")
