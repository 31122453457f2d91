# Third-party libraries, all from Debian packages (scripts/install-deps.sh installs them).
find_package(PkgConfig REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(Threads REQUIRED)

add_library(spanner_headless_deps INTERFACE)
target_link_libraries(spanner_headless_deps INTERFACE nlohmann_json::nlohmann_json glm::glm
                                                      fmt::fmt SQLite::SQLite3 CURL::libcurl)
target_compile_definitions(spanner_headless_deps INTERFACE GLM_FORCE_RADIANS
                                                           GLM_ENABLE_EXPERIMENTAL)
# stb: Debian ships the implementations of stb_image and stb_image_write in libstb.
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
target_link_libraries(spanner_headless_deps INTERFACE PkgConfig::STB)
# OGG Vorbis: libvorbisfile (with libvorbis and libogg), maintained and fuzzed upstream.
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
target_link_libraries(spanner_headless_deps INTERFACE PkgConfig::VORBISFILE)

if(SPANNER_WINDOW)
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
  pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
  find_library(IMGUI_LIB NAMES imgui REQUIRED)
  set(IMGUI_BACKENDS_DIR /usr/share/doc/libimgui-dev/examples/backends)
  # Only the OpenGL 3 / ES 3 renderer backend: input and the frame come from our own SDL code.
  set(SPANNER_IMGUI_BACKEND_SOURCES ${IMGUI_BACKENDS_DIR}/imgui_impl_opengl3.cpp)
  add_library(spanner_window_deps INTERFACE)
  target_include_directories(spanner_window_deps SYSTEM INTERFACE /usr/include/imgui
                                                                  /usr/include/imgui/backends)
  target_compile_definitions(spanner_window_deps INTERFACE IMGUI_IMPL_OPENGL_ES3)
  target_link_libraries(spanner_window_deps INTERFACE ${IMGUI_LIB} PkgConfig::SDL2 PkgConfig::GLES)
endif()
