# A first session on the base from a fresh data folder, played as a player would: the tutorial guides the starting
# chain (into the mine, a run, the sale, oil from the tank, the mine again), then the later offers (worker mine 0, an
# Engine level in the upgrade panel, the second oil driller, the deposit) and switches itself off. Screenshots of the
# arrow guiding and of the open panel stay in the e2e folder. About 8.5 minutes of game time at 60 frames a second;
# nine mine runs are slow under the sanitizers on a busy machine, so the test has the label "long" (ctest -LE long
# leaves it out) and a timeout of its own.
function(quarrix_e2e_firstsession)
    set(_prefs ${_e2e_out}/firstsession-prefs.json)
    set(_log ${_e2e_out}/firstsession.log)
    quarrix_e2e(firstsession 0
        FRESH ${_e2e_out}/firstsession-data
        ARGS --headless --scene scenes/Base --data-dir ${_e2e_out}/firstsession-data --dt 0.0166667 --seed 7
             --input ${CMAKE_CURRENT_SOURCE_DIR}/e2e/firstsession.json
             --log ${_log} --dump-prefs ${_prefs}
        FILES ${_log} ${_prefs} ${_e2e_out}/firstsession-arrow.png ${_e2e_out}/firstsession-panel.png
        CHECK ${CMAKE_CURRENT_SOURCE_DIR}/e2e/firstsession.check.cmake)
    set_tests_properties(e2e.firstsession PROPERTIES WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" LABELS "long"
                                                     TIMEOUT 1500)
endfunction()
cmake_language(DEFER CALL quarrix_e2e_firstsession)
