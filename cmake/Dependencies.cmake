# Every library the project uses, found the way each Debian package supports best.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(OpenGL REQUIRED COMPONENTS OpenGL EGL)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
find_package(Bullet REQUIRED)
find_package(nlohmann_json 3.11 CONFIG REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(spdlog CONFIG REQUIRED)
find_package(glm CONFIG REQUIRED)

# The packaged ImGui archive carries its SDL2 and OpenGL3 backends; its pkg-config file orders SDL2 before the
# archive, which fails to link, so it is declared here by hand.
find_library(IMGUI_ARCHIVE NAMES libimgui.a imgui REQUIRED)
find_path(IMGUI_INCLUDE_DIR imgui.h PATH_SUFFIXES imgui REQUIRED)
add_library(imgui_static STATIC IMPORTED GLOBAL)
set_target_properties(imgui_static PROPERTIES IMPORTED_LOCATION "${IMGUI_ARCHIVE}")
target_include_directories(imgui_static SYSTEM INTERFACE "${IMGUI_INCLUDE_DIR}")
target_link_libraries(imgui_static INTERFACE SDL2::SDL2 OpenGL::GL PkgConfig::STB ${CMAKE_DL_LIBS})

add_library(bullet_libs INTERFACE)
target_include_directories(bullet_libs SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(bullet_libs INTERFACE ${BULLET_LIBRARIES})

if(QUARRIX_TESTS)
    find_package(GTest REQUIRED)
    include(GoogleTest)
endif()
if(QUARRIX_BENCH)
    find_package(benchmark CONFIG REQUIRED)
endif()
