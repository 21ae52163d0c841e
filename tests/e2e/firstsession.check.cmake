# After the first session: every tutorial step and the starting chain are saved as done, the levels bought are
# saved, the tutorial was off by the end (the last entry into the mine says so) and nothing was logged as an error.
# PREFS is the --dump-prefs file of the run; the log is the --log file among ARGS.
file(READ "${PREFS}" _prefs)
set(_keys
    StartingTutorialsEnded__
    MineEntranceTutorialMineEntrance
    SellMineTutorialSellZone
    FillOilTutorialCollectZone
    WorkerHireTutorialWorkerMine0
    EngineUpgradeTutorialZone
    WorkerMineCollectTutorialCollectZone
    OilDrillerTutorialOilDriller2UpgradeZone)
foreach(_key IN LISTS _keys)
    string(JSON _value ERROR_VARIABLE _e GET "${_prefs}" "${_key}")
    if(_e OR NOT _value EQUAL 1)
        message(FATAL_ERROR "the tutorial key ${_key} should be 1, found '${_value}' ${_e}")
    endif()
endforeach()
# Worker mine 0 hired, one Engine level bought in the panel, the second oil driller bought.
foreach(_pair "T__0;worker mine 0" "T__11;Engine" "T__16;OilDrillerNo2")
    list(GET _pair 0 _key)
    list(GET _pair 1 _what)
    string(JSON _level ERROR_VARIABLE _e GET "${_prefs}" "${_key}")
    if(_e OR _level LESS 1)
        message(FATAL_ERROR "${_what} (${_key}) should be at level 1 or more, found '${_level}' ${_e}")
    endif()
endforeach()

set(_log "")
set(_prev "")
foreach(_a IN LISTS ARGS)
    if(_prev STREQUAL "--log")
        set(_log "${_a}")
    endif()
    set(_prev "${_a}")
endforeach()
file(STRINGS "${_log}" _errors REGEX "^\\[error\\]")
if(_errors)
    list(JOIN _errors "\n" _text)
    message(FATAL_ERROR "the first session logged errors:\n${_text}")
endif()
file(STRINGS "${_log}" _last_entry REGEX "MineEntrance: InteractState: True, tutorial: False")
if(NOT _last_entry)
    message(FATAL_ERROR "the tutorial was still enabled at the last entry into the mine")
endif()
message("first session: every step saved, the tutorial off, no errors")
