# Production end to end on the base scene, in two processes on one data folder. The first plays the main road twice
# (the second run after filling the fuel from the first driller's tank, as the starting tutorial asks), hires the
# worker of mine 0 with the coins earned, lets the worker bring pieces, collects the deposit and leaves a new pile.
# The second starts again on the same saves, collects the pile rebuilt from them and must earn exactly its value.
# Screenshots of the hire, the collected balance on the HUD and the restored pile stay in the e2e folder.
function(quarrix_e2e_production)
    set(_data ${_e2e_out}/production-data)
    set(_prefs ${_e2e_out}/production-prefs.json)
    set(_again ${_e2e_out}/production-again-prefs.json)
    quarrix_e2e(production 0
        FRESH ${_data}
        ARGS --headless --scene scenes/Base --data-dir ${_data}
             --input ${CMAKE_CURRENT_SOURCE_DIR}/e2e/production.json
             --log ${_e2e_out}/production.log --dump-prefs ${_prefs}
        FILES ${_e2e_out}/production.log ${_prefs} ${_e2e_out}/production-hired.png
              ${_e2e_out}/production-collected.png
        CHECK ${CMAKE_CURRENT_SOURCE_DIR}/e2e/CheckProduction.cmake)
    quarrix_e2e(production_again 0
        ARGS --headless --scene scenes/Base --data-dir ${_data}
             --input ${CMAKE_CURRENT_SOURCE_DIR}/e2e/production.again.json
             --log ${_e2e_out}/production-again.log --dump-prefs ${_again}
        FILES ${_e2e_out}/production-again.log ${_again} ${_e2e_out}/production-restored.png
        CHECK ${CMAKE_CURRENT_SOURCE_DIR}/e2e/CheckProductionAgain.cmake)
    # Two runs of the mine are slow under the sanitizers: the label "long" (ctest -LE long leaves both out) and a
    # timeout of their own. The second process needs the first one's saves.
    set_tests_properties(e2e.production PROPERTIES WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" LABELS "long"
                                                   TIMEOUT 1200 FIXTURES_SETUP e2e_production)
    set_tests_properties(e2e.production_again PROPERTIES WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" LABELS "long"
                                                         TIMEOUT 300 FIXTURES_REQUIRED e2e_production)
endfunction()
cmake_language(DEFER CALL quarrix_e2e_production)
