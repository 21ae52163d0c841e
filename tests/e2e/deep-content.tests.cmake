# Content nested past the loader's bound is a content error (exit 2, one line naming the first too-deep child), not
# a crash: 20,000 levels once overflowed the stack. The scene is generated here rather than committed.
# quarrix_e2e_edge() is defined by saves-edges.tests.cmake; the registration waits until every file was read.
function(quarrix_e2e_deep)
    set(_root ${_e2e_out}/deep-content)
    set(_levels 20000)
    set(_open "")
    set(_close "")
    foreach(_i RANGE 2 ${_levels})
        string(APPEND _open "{\"name\":\"L${_i}\",\"children\":[")
        string(APPEND _close "]}")
    endforeach()
    file(WRITE ${_root}/scenes/Deep.json
         "{\"scene\":{\"objects\":[{\"name\":\"L1\",\"children\":[${_open}{\"name\":\"Last\"}${_close}]}]}}\n")
    # The first too-deep child is level 65: /scene/objects/0 followed by 64 "/children/0".
    set(_pointer "/scene/objects/0")
    foreach(_i RANGE 1 64)
        string(APPEND _pointer "/children/0")
    endforeach()
    quarrix_e2e_edge(deep_content 2
        ARGS --headless --content ${_root} --scene scenes/Deep --frames 1 --data-dir ${_e2e_out}/deep-data
        ERROR_LINE "^quarrix: content error: scenes/Deep.json: ${_pointer}: objects nest more than 64 levels deep$")
endfunction()
cmake_language(DEFER CALL quarrix_e2e_deep)
