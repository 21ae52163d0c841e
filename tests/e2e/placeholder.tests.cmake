# The executable end to end on the placeholder scene.
set(_e2e_out "${CMAKE_CURRENT_BINARY_DIR}/e2e")
file(MAKE_DIRECTORY "${_e2e_out}")

# quarrix_e2e(name status ARGS ... [FILES expected outputs] [FRESH folders emptied first] [CHECK script])
function(quarrix_e2e name expect)
    cmake_parse_arguments(E "" "CHECK" "ARGS;FILES;FRESH" ${ARGN})
    add_test(NAME e2e.${name}
             COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:quarrix_app> -DEXPECT=${expect} "-DARGS=${E_ARGS}"
                     "-DEXPECT_FILES=${E_FILES}" "-DFRESH_DIRS=${E_FRESH}" "-DCHECK=${E_CHECK}"
                     -P "${CMAKE_CURRENT_SOURCE_DIR}/e2e/RunGame.cmake")
    set_tests_properties(e2e.${name} PROPERTIES ENVIRONMENT "${QUARRIX_TEST_ENV}" TIMEOUT 300)
endfunction()

quarrix_e2e(placeholder_steer 0
    FRESH ${_e2e_out}/steer-data
    ARGS --headless --scene scenes/Placeholder --data-dir ${_e2e_out}/steer-data
         --input ${CMAKE_CURRENT_SOURCE_DIR}/e2e/placeholder_steer.json
         --log ${_e2e_out}/steer.log --dump-prefs ${_e2e_out}/steer-prefs.json
    FILES ${_e2e_out}/steer.log ${_e2e_out}/steer-prefs.json)
quarrix_e2e(placeholder_steer_timeout 3
    ARGS --headless --scene scenes/Placeholder --data-dir ${_e2e_out}/timeout-data
         --input ${CMAKE_CURRENT_SOURCE_DIR}/e2e/placeholder_steer_timeout.json)
quarrix_e2e(bad_argument 1 ARGS --frames lots)
quarrix_e2e(broken_scene 2
    ARGS --headless --content ${CMAKE_CURRENT_SOURCE_DIR}/e2e/broken-content --scene scenes/Broken --frames 1)
quarrix_e2e(placeholder_screenshot 0
    ARGS --headless --scene scenes/Placeholder --frames 10 --data-dir ${_e2e_out}/shot-data
         --screenshot ${_e2e_out}/placeholder.png
    FILES ${_e2e_out}/placeholder.png)
