# After the main road: the depth record is below 0 and the mine level advanced.
# PREFS is the --dump-prefs file of the run.
file(READ "${PREFS}" _prefs)
string(JSON _high ERROR_VARIABLE _e GET "${_prefs}" "HighScore")
if(_e OR NOT _high LESS 0)
    message(FATAL_ERROR "HighScore should be below 0 after a run, found '${_high}' ${_e}")
endif()
string(JSON _level ERROR_VARIABLE _e GET "${_prefs}" "save_key")
if(_e OR _level LESS 1)
    message(FATAL_ERROR "save_key should have advanced past level 0, found '${_level}' ${_e}")
endif()
message("main road prefs: HighScore ${_high}, save_key ${_level}")
