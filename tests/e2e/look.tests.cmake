# The first minutes as a player sees them, kept as screenshots in the e2e folder (CI copies it to build/ci-logs):
#   portrait 540 x 960: the base, the walk to the mine (no mine column in the sky), the mine at the start and its
#     wall mid-run, the results card with the "Out of fuel!" pop-up clear of it, the sale's pop-up at the pad and
#     the upgrade zone's "is not enough!";
#   landscape 1280 x 720: the base with its HUD, the walk to the mine, the mine at the start and beside a wall;
#   1080 x 1920: the base and the mine wall;
#   a full gauge at the top upgrades driven straight down: the mine at the start with the depth record marked, and
#     the deepest point, which must still lie inside the terrain (checked on the saved record).
# Files are included in name order, so the registration waits until quarrix_e2e() (placeholder.tests.cmake) exists.
function(quarrix_e2e_look)
    set(_dir ${CMAKE_CURRENT_SOURCE_DIR}/e2e)
    quarrix_e2e(look_portrait 0
        FRESH ${_e2e_out}/look-data
        ARGS --headless --size 540x960 --scene scenes/Base --data-dir ${_e2e_out}/look-data
             --input ${_dir}/look.base.json --log ${_e2e_out}/look.log --dump-prefs ${_e2e_out}/look-prefs.json
        FILES ${_e2e_out}/look-base.png ${_e2e_out}/look-walk-to-mine.png ${_e2e_out}/look-mine-start.png
              ${_e2e_out}/look-mine-wall.png ${_e2e_out}/look-results.png ${_e2e_out}/look-sale.png
              ${_e2e_out}/look-upgrade-zone.png
        CHECK ${_dir}/look.base-check.cmake)
    quarrix_e2e(look_landscape 0
        FRESH ${_e2e_out}/look-landscape-data
        ARGS --headless --size 1280x720 --scene scenes/Base --data-dir ${_e2e_out}/look-landscape-data
             --input ${_dir}/look.landscape.json --log ${_e2e_out}/look-landscape.log
        FILES ${_e2e_out}/look-landscape-base.png ${_e2e_out}/look-landscape-walk-to-mine.png
              ${_e2e_out}/look-landscape-mine-start.png ${_e2e_out}/look-landscape-mine-side.png)
    quarrix_e2e(look_large 0
        FRESH ${_e2e_out}/look-large-data
        ARGS --headless --size 1080x1920 --scene scenes/Base --data-dir ${_e2e_out}/look-large-data
             --input ${_dir}/look.large.json --log ${_e2e_out}/look-large.log
        FILES ${_e2e_out}/look-large-base.png ${_e2e_out}/look-large-mine-wall.png)
    set_tests_properties(e2e.look_portrait e2e.look_landscape e2e.look_large
                         PROPERTIES WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")

    # The deep run needs a seeded preference store, written with the sqlite3 shell.
    find_program(QUARRIX_SQLITE3 sqlite3)
    if(NOT QUARRIX_SQLITE3)
        message(STATUS "sqlite3 not found: e2e.look_deep is not registered")
        return()
    endif()
    # The terrain's bottom: the mine parent at y = -3, 62 rows of 10 (content/levels, Base.json Mine/MineParent).
    set(_bottom -618)
    # At 30 frames a second: the run lasts some 230 s of game time, mostly hopping; the drill digs a little less per
    # litre than at 90 (about 500 instead of 538), which still tells a bottomless mine from a deep one.
    set(_args --headless --size 540x960 --dt 0.0333333 --scene scenes/Base --data-dir ${_e2e_out}/look-deep-data
              --input ${_dir}/look.deep.json --log ${_e2e_out}/look-deep.log
              --dump-prefs ${_e2e_out}/look-deep-prefs.json)
    add_test(NAME e2e.look_deep
             COMMAND ${CMAKE_COMMAND} -DSQLITE3=${QUARRIX_SQLITE3} -DDATA=${_e2e_out}/look-deep-data
                     -DGAME=$<TARGET_FILE:quarrix_app> "-DARGS=${_args}"
                     "-DEXPECT_FILES=${_e2e_out}/look-deep-start.png;${_e2e_out}/look-deep-bottom.png"
                     -DCHECK=${_dir}/look.deep-check.cmake -DBOTTOM=${_bottom} -P ${_dir}/look.deep.cmake)
    set_tests_properties(e2e.look_deep PROPERTIES ENVIRONMENT "${QUARRIX_TEST_ENV}" TIMEOUT 1200
                         WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
endfunction()
cmake_language(DEFER CALL quarrix_e2e_look)
