# A first start that ended normally: the dump is taken after the scene's teardown has saved, so it holds the six
# balances the economy wrote (a dump taken before the teardown was "{}").
file(READ "${PREFS}" _prefs)
foreach(_n RANGE 0 5)
    string(JSON _balance ERROR_VARIABLE _e GET "${_prefs}" "${_n}Currency")
    if(_e)
        message(FATAL_ERROR "${_n}Currency missing from the dump: ${_prefs}")
    endif()
endforeach()
string(JSON _oil GET "${_prefs}" "5Currency")
if(NOT _oil GREATER 0)
    message(FATAL_ERROR "the starting oil should be in the dump, found '${_oil}'")
endif()
message("first start prefs: ${_prefs}")
