# The oil loop end to end, in two runs of the game on one data folder (the second is a restart):
#   first:  the main road from a fresh start (the run spends all Oil), then the mine entrance refuses the empty gauge;
#           the free first driller pumped oil into its tank meanwhile;
#   second: the entrance still refuses; the tank is full, the player collects it into the gauge, goes into the mine
#           again and finishes a second run.
# oilloop.check.cmake checks the saves and logs of both. A third, short run on the same folder walks to the drillers
# for the screenshot (kept apart: a run that takes a screenshot draws every frame, and these two are long).
function(quarrix_e2e_oilloop)
    set(_data ${_e2e_out}/oilloop-data)
    quarrix_e2e(oilloop_first 0
        FRESH ${_data}
        ARGS --headless --scene scenes/Base --data-dir ${_data}
             --input ${CMAKE_CURRENT_SOURCE_DIR}/e2e/oilloop.json
             --log ${_e2e_out}/oilloop-first.log --dump-prefs ${_e2e_out}/oilloop-first-prefs.json
        FILES ${_e2e_out}/oilloop-first.log ${_e2e_out}/oilloop-first-prefs.json
        CHECK ${CMAKE_CURRENT_SOURCE_DIR}/e2e/oilloop.check.cmake)
    quarrix_e2e(oilloop_second 0
        ARGS --headless --scene scenes/Base --data-dir ${_data}
             --input ${CMAKE_CURRENT_SOURCE_DIR}/e2e/oilloop.again.json
             --log ${_e2e_out}/oilloop-second.log --dump-prefs ${_e2e_out}/oilloop-second-prefs.json
        FILES ${_e2e_out}/oilloop-second.log ${_e2e_out}/oilloop-second-prefs.json
        CHECK ${CMAKE_CURRENT_SOURCE_DIR}/e2e/oilloop.check.cmake)
    quarrix_e2e(oilloop_look 0
        ARGS --headless --scene scenes/Base --data-dir ${_data}
             --input ${CMAKE_CURRENT_SOURCE_DIR}/e2e/oilloop.look.json
             --log ${_e2e_out}/oilloop-look.log --screenshot ${_e2e_out}/oilloop-drillers.png
        FILES ${_e2e_out}/oilloop-drillers.png)
    set_tests_properties(e2e.oilloop_first PROPERTIES FIXTURES_SETUP oilloop)
    set_tests_properties(e2e.oilloop_second PROPERTIES FIXTURES_REQUIRED oilloop FIXTURES_SETUP oilloop_done)
    set_tests_properties(e2e.oilloop_look PROPERTIES FIXTURES_REQUIRED oilloop_done)
endfunction()
cmake_language(DEFER CALL quarrix_e2e_oilloop)
