# Seeds a preference store with every upgrade of the drill at its top level, a full gauge of oil and a depth
# record, then plays tests/e2e/look.deep.json through RunGame.cmake.
#   cmake -DSQLITE3=<exe> -DDATA=<data dir> -DGAME=... -DARGS=... -DCHECK=... -DBOTTOM=<y> -P look.deep.cmake
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}/engine")
# Keys and schema as docs/saves.md gives them: T__{id} upgrade levels (10 Fuel, 11 Engine, 12 HelixNipper,
# 14 BombGun), 5Currency the oil balance, HighScore the record (shown by the marker from the start).
set(_sql "CREATE TABLE prefs (id INTEGER PRIMARY KEY, key TEXT NOT NULL UNIQUE, type INTEGER NOT NULL, int_value INTEGER, real_value REAL, text_value TEXT);
INSERT INTO prefs(key, type, int_value) VALUES ('T__10', 0, 5), ('T__11', 0, 5), ('T__12', 0, 4), ('T__14', 0, 3);
INSERT INTO prefs(key, type, real_value) VALUES ('5Currency', 1, 135.0), ('HighScore', 1, -12.0);")
execute_process(COMMAND "${SQLITE3}" "${DATA}/engine/prefs.sqlite" "${_sql}" RESULT_VARIABLE _status ERROR_VARIABLE _err)
if(NOT _status EQUAL 0)
    message(FATAL_ERROR "could not seed the preference store: ${_err}")
endif()
set(EXPECT 0)
include("${CMAKE_CURRENT_LIST_DIR}/RunGame.cmake")
