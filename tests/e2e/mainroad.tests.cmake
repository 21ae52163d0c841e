# The main road of the game end to end on the base scene: into the mine, a run until the fuel is gone, the results,
# back out and a sale. Screenshots of the base, the dug terrain and the results panel stay in the e2e folder.
# Files are included in name order, so the registration waits until quarrix_e2e() (placeholder.tests.cmake) exists.
function(quarrix_e2e_mainroad)
    set(_prefs ${_e2e_out}/mainroad-prefs.json)
    quarrix_e2e(mainroad 0
        FRESH ${_e2e_out}/mainroad-data
        ARGS --headless --scene scenes/Base --data-dir ${_e2e_out}/mainroad-data
             --input ${CMAKE_CURRENT_SOURCE_DIR}/e2e/mainroad.json
             --log ${_e2e_out}/mainroad.log --dump-prefs ${_prefs}
        FILES ${_e2e_out}/mainroad.log ${_prefs} ${_e2e_out}/mainroad-base.png
              ${_e2e_out}/mainroad-mine.png ${_e2e_out}/mainroad-results.png
        CHECK ${CMAKE_CURRENT_SOURCE_DIR}/e2e/CheckMainroadPrefs.cmake)
    # The script's screenshots are relative to the working folder: the ctest binary dir, so they land in e2e/.
    set_tests_properties(e2e.mainroad PROPERTIES WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
endfunction()
cmake_language(DEFER CALL quarrix_e2e_mainroad)
