# RunGame.cmake with a content folder made for the run: CONTENT_FROM is copied to CONTENT_TO, and in its file
# PATCH_FILE the text PATCH_FROM is replaced by PATCH_TO (the copy is made anew each run).
#   cmake ... -DCONTENT_FROM=<dir> -DCONTENT_TO=<dir> -DPATCH_FILE=<relative path> -DPATCH_FROM=<text>
#         -DPATCH_TO=<text> -P RunGameEdge.cmake
if(DEFINED CONTENT_FROM)
    file(REMOVE_RECURSE "${CONTENT_TO}")
    file(COPY "${CONTENT_FROM}/" DESTINATION "${CONTENT_TO}")
    file(READ "${CONTENT_TO}/${PATCH_FILE}" _text)
    string(FIND "${_text}" "${PATCH_FROM}" _at)
    if(_at LESS 0)
        message(FATAL_ERROR "${PATCH_FILE} does not contain '${PATCH_FROM}'")
    endif()
    string(REPLACE "${PATCH_FROM}" "${PATCH_TO}" _text "${_text}")
    file(WRITE "${CONTENT_TO}/${PATCH_FILE}" "${_text}")
endif()
include("${CMAKE_CURRENT_LIST_DIR}/RunGame.cmake")
