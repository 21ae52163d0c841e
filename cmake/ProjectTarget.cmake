# Flags shared by every target of the project's own code.
add_library(quarrix_flags INTERFACE)
target_compile_options(quarrix_flags INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
    -Wnull-dereference -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough
    $<$<BOOL:${QUARRIX_WERROR}>:-Werror>)
if(QUARRIX_SANITIZE)
    target_compile_options(quarrix_flags INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(quarrix_flags INTERFACE -fsanitize=address,undefined)
endif()

# A layer: every .cpp below DIR, include root at the repository top so headers read
# #include "engine/core/Object.h" and "Novu/Core/MonoBase.h".
function(quarrix_layer_library name dir)
    file(GLOB_RECURSE _sources CONFIGURE_DEPENDS "${dir}/*.cpp")
    if(_sources)
        add_library(${name} OBJECT ${_sources})
    else()
        # An empty layer still has to be a linkable archive.
        set(_stub "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
        file(WRITE "${_stub}" "// this layer has no sources yet\n")
        add_library(${name} OBJECT "${_stub}")
    endif()
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC quarrix_flags)
endfunction()

# Layers register components, start-up hooks and frame stages from static initialisers, so they are object
# libraries: an executable links every object of each layer it names (name every layer it needs, dependencies
# included: objects of a layer reached only through another are not linked).
function(quarrix_link_layers target)
    target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()
