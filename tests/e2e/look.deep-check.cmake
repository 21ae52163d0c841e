# After a full gauge at the top upgrades driven straight down: the drill went far (the upgrades were applied) and
# its deepest point is still inside the terrain, whose bottom is BOTTOM (a negative world y). PREFS is the
# --dump-prefs file of the run.
file(READ "${PREFS}" _prefs)
string(JSON _high ERROR_VARIABLE _e GET "${_prefs}" "HighScore")
if(_e)
    message(FATAL_ERROR "no depth record saved: ${_e}")
endif()
if(NOT _high LESS -300)
    message(FATAL_ERROR "a full gauge at the top upgrades should dig far below 300, the record is ${_high}")
endif()
if(NOT _high GREATER ${BOTTOM})
    message(FATAL_ERROR "the drill left the terrain: record ${_high}, terrain bottom ${BOTTOM}")
endif()
message("deepest point of a full gauge at the top upgrades: ${_high} (terrain bottom ${BOTTOM})")
