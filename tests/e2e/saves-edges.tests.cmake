# The executable's edges: number errors and broken settings are content errors (exit 2, one line), arguments and
# outputs that cannot be honoured fail with exit 1, and the saves dump is taken after the scene's teardown.
# quarrix_e2e() is defined by placeholder.tests.cmake; the registration waits until every file was read.
function(quarrix_e2e_edge name expect)
    cmake_parse_arguments(E "" "CHECK;ERROR_LINE;CONTENT_FROM;CONTENT_TO;PATCH_FILE;PATCH_FROM;PATCH_TO"
                          "ARGS;FILES;FRESH" ${ARGN})
    set(_extra "")
    if(E_CONTENT_FROM)
        list(APPEND _extra "-DCONTENT_FROM=${E_CONTENT_FROM}" "-DCONTENT_TO=${E_CONTENT_TO}"
             "-DPATCH_FILE=${E_PATCH_FILE}" "-DPATCH_FROM=${E_PATCH_FROM}" "-DPATCH_TO=${E_PATCH_TO}")
    endif()
    if(E_ERROR_LINE)
        set(E_CHECK ${CMAKE_CURRENT_SOURCE_DIR}/e2e/CheckErrorLine.cmake)
        list(APPEND _extra "-DERROR_LINE=${E_ERROR_LINE}")
    endif()
    add_test(NAME e2e.edge.${name}
             COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:quarrix_app> -DEXPECT=${expect} "-DARGS=${E_ARGS}"
                     "-DEXPECT_FILES=${E_FILES}" "-DFRESH_DIRS=${E_FRESH}" "-DCHECK=${E_CHECK}" ${_extra}
                     -P "${CMAKE_CURRENT_SOURCE_DIR}/e2e/RunGameEdge.cmake")
    set_tests_properties(e2e.edge.${name} PROPERTIES ENVIRONMENT "${QUARRIX_TEST_ENV}" TIMEOUT 300)
endfunction()

function(quarrix_e2e_edges)
    set(_src ${CMAKE_CURRENT_SOURCE_DIR}/e2e)
    set(_data ${_e2e_out}/edge-data)
    quarrix_e2e_edge(number_overflow 2
        ARGS --headless --content ${_src}/edge-content --scene scenes/Overflow --frames 1 --data-dir ${_data}
        ERROR_LINE "^quarrix: content error: scenes/Overflow.json: /scene/objects/0/speed: number overflow parsing '1e400' \\(line 1, column")
    quarrix_e2e_edge(broken_runtime_settings 2
        ARGS --headless --content ${_src}/edge-settings --scene scenes/Empty --frames 1 --data-dir ${_data}
        ERROR_LINE "^quarrix: content error: Corvel/CorvelSettings.json: invalid JSON at byte")
    quarrix_e2e_edge(unset_economy_settings 2
        CONTENT_FROM ${PROJECT_SOURCE_DIR}/content CONTENT_TO ${_e2e_out}/edge-no-economy
        PATCH_FILE settings/GameSettings.json PATCH_FROM "{\n      \"$asset\": \"settings/EconomySettings\"\n    }"
        PATCH_TO "null"
        ARGS --headless --content ${_e2e_out}/edge-no-economy --scene scenes/Base --frames 1 --data-dir ${_data}
        ERROR_LINE "^quarrix: content error: settings/GameSettings.json: /fields/Economy: must be set$")
    quarrix_e2e_edge(script_number_overflow 1
        ARGS --headless --scene scenes/Placeholder --data-dir ${_data} --input ${_src}/edge-overflow-script.json
        ERROR_LINE "edge-overflow-script.json: /steps/1/stick/1: number overflow parsing '1e400'")
    quarrix_e2e_edge(script_is_a_folder 1
        ARGS --headless --scene scenes/Placeholder --data-dir ${_data} --input ${_src}/edge-content
        ERROR_LINE "^quarrix: .*edge-content: cannot be read: it is a folder$")
    quarrix_e2e_edge(dt_below_a_float 1 ARGS --headless --scene scenes/Placeholder --dt 1e-46
        ERROR_LINE "^quarrix: --dt takes a positive number of seconds from .* not '1e-46'$")
    quarrix_e2e_edge(dt_beyond_a_float 1 ARGS --headless --scene scenes/Placeholder --dt 1e39
        ERROR_LINE "^quarrix: --dt takes .* not '1e39'$")
    quarrix_e2e_edge(seconds_infinite 1 ARGS --headless --scene scenes/Placeholder --seconds inf
        ERROR_LINE "^quarrix: --seconds takes a positive finite number")
    quarrix_e2e_edge(dump_prefs_unwritable 1
        ARGS --headless --scene scenes/Placeholder --frames 2 --data-dir ${_data} --dump-prefs /dev/full
        ERROR_LINE "^quarrix: --dump-prefs: cannot write /dev/full: No space left on device$")
    quarrix_e2e_edge(screenshot_unwritable 1
        ARGS --headless --scene scenes/Placeholder --frames 2 --data-dir ${_data} --screenshot /dev/full
        ERROR_LINE "^quarrix: --screenshot: cannot write /dev/full: No space left on device$")
    quarrix_e2e_edge(first_start_dump 0
        FRESH ${_e2e_out}/edge-first-start
        ARGS --headless --scene scenes/Base --frames 3 --data-dir ${_e2e_out}/edge-first-start
             --dump-prefs ${_e2e_out}/edge-first-start-prefs.json
        FILES ${_e2e_out}/edge-first-start-prefs.json
        CHECK ${_src}/CheckFirstStartPrefs.cmake)
    # Every run of one data folder: keep them apart.
    set_tests_properties(e2e.edge.number_overflow e2e.edge.broken_runtime_settings e2e.edge.unset_economy_settings
                         e2e.edge.script_number_overflow e2e.edge.script_is_a_folder e2e.edge.dump_prefs_unwritable
                         e2e.edge.screenshot_unwritable PROPERTIES RESOURCE_LOCK quarrix_edge_data)
endfunction()
cmake_language(DEFER CALL quarrix_e2e_edges)
