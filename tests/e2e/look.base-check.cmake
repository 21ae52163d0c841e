# After the portrait look run: a run went below the surface and the sale at the pad earned coins (the pop-up shot
# is taken at that sale). PREFS is the --dump-prefs file of the run.
file(READ "${PREFS}" _prefs)
string(JSON _high ERROR_VARIABLE _e GET "${_prefs}" "HighScore")
if(_e OR NOT _high LESS 0)
    message(FATAL_ERROR "HighScore should be below 0 after a run, found '${_high}' ${_e}")
endif()
string(JSON _coins ERROR_VARIABLE _e GET "${_prefs}" "0Currency")
if(_e)
    message(FATAL_ERROR "no coin balance saved: ${_e}")
endif()
message("look prefs: HighScore ${_high}, coins ${_coins}")
