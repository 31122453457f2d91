# Third-party libraries of the web build (emscripten). Header-only ones come from the same
# Debian packages as the desktop build; SDL2, Dear ImGui, libogg and libvorbis have no
# WebAssembly package, so they are compiled here from their Debian source packages, which
# scripts/fetch-web-sources.sh unpacks into build/web-sources.
set(SPANNER_WEB_SOURCES "${CMAKE_SOURCE_DIR}/build/web-sources"
    CACHE PATH "Where the Debian source packages of the web build are unpacked")
foreach(lib SDL2 imgui libogg libvorbis)
  if(NOT EXISTS "${SPANNER_WEB_SOURCES}/${lib}")
    message(FATAL_ERROR "${SPANNER_WEB_SOURCES}/${lib} is missing: run scripts/install-deps.sh --web")
  endif()
endforeach()

# Header-only libraries from /usr/include, reached through a folder of links so that the rest of
# /usr/include (the host's C library) never enters a WebAssembly compile.
set(WEB_HOST_INCLUDE "${CMAKE_BINARY_DIR}/host-include")
file(MAKE_DIRECTORY "${WEB_HOST_INCLUDE}")
foreach(dir glm nlohmann fmt stb)
  if(NOT EXISTS "/usr/include/${dir}")
    message(FATAL_ERROR "/usr/include/${dir} is missing: run scripts/install-deps.sh")
  endif()
  file(CREATE_LINK "/usr/include/${dir}" "${WEB_HOST_INCLUDE}/${dir}" SYMBOLIC)
endforeach()

add_library(spanner_headless_deps INTERFACE)
target_include_directories(spanner_headless_deps SYSTEM INTERFACE "${WEB_HOST_INCLUDE}"
                                                                  "${WEB_HOST_INCLUDE}/stb")
# fmt in header-only mode; glm as on the desktop.
target_compile_definitions(spanner_headless_deps INTERFACE FMT_HEADER_ONLY GLM_FORCE_RADIANS
                                                           GLM_ENABLE_EXPERIMENTAL)

# libogg and libvorbis (the decoder and vorbisfile; no encoder), for the engine's OGG decoder.
# Linked into the engine's dependencies as the desktop links the system's vorbisfile.
set(OGG_DIR "${SPANNER_WEB_SOURCES}/libogg")
set(VORBIS_DIR "${SPANNER_WEB_SOURCES}/libvorbis")
set(OGG_CONFIG_DIR "${CMAKE_BINARY_DIR}/ogg-config")
file(WRITE "${OGG_CONFIG_DIR}/ogg/config_types.h.new"
     "#ifndef __CONFIG_TYPES_H__\n#define __CONFIG_TYPES_H__\n#include <stdint.h>\n"
     "typedef int16_t ogg_int16_t;\ntypedef uint16_t ogg_uint16_t;\n"
     "typedef int32_t ogg_int32_t;\ntypedef uint32_t ogg_uint32_t;\n"
     "typedef int64_t ogg_int64_t;\ntypedef uint64_t ogg_uint64_t;\n#endif\n")
file(COPY_FILE "${OGG_CONFIG_DIR}/ogg/config_types.h.new" "${OGG_CONFIG_DIR}/ogg/config_types.h"
     ONLY_IF_DIFFERENT)
add_library(web_ogg STATIC EXCLUDE_FROM_ALL "${OGG_DIR}/src/bitwise.c" "${OGG_DIR}/src/framing.c")
target_include_directories(web_ogg SYSTEM PUBLIC "${OGG_DIR}/include" "${OGG_CONFIG_DIR}")
set(VORBIS_DECODER_SOURCES
    mdct.c smallft.c block.c envelope.c window.c lsp.c lpc.c analysis.c synthesis.c psy.c info.c
    floor1.c floor0.c res0.c mapping0.c registry.c codebook.c sharedbook.c lookup.c bitrate.c
    vorbisfile.c)
list(TRANSFORM VORBIS_DECODER_SOURCES PREPEND "${VORBIS_DIR}/lib/")
add_library(web_vorbis STATIC EXCLUDE_FROM_ALL ${VORBIS_DECODER_SOURCES})
target_include_directories(web_vorbis SYSTEM PUBLIC "${VORBIS_DIR}/include"
                           PRIVATE "${VORBIS_DIR}/lib")
target_link_libraries(web_vorbis PUBLIC web_ogg)
set_target_properties(web_ogg web_vorbis PROPERTIES COMPILE_OPTIONS "-w")
target_link_libraries(spanner_headless_deps INTERFACE web_vorbis)
# The target the desktop build has for the same library (pkg-config's vorbisfile).
add_library(PkgConfig::VORBISFILE ALIAS web_vorbis)

# SDL2 with its emscripten backends (video on a canvas with WebGL, audio on Web Audio, touch,
# locale, URLs), as a static library. Its own build runs a long list of compiler checks, each a
# slow emcc start; SDL ships a fixed configuration for emscripten (SDL_config_emscripten.h,
# picked by SDL_config.h), so the sources are compiled here directly, with no checks.
set(SDL_DIR "${SPANNER_WEB_SOURCES}/SDL2")
set(SDL_SOURCE_GLOBS
    *.c atomic/*.c audio/*.c audio/emscripten/*.c audio/dummy/*.c audio/disk/*.c cpuinfo/*.c
    dynapi/*.c events/*.c file/*.c filesystem/emscripten/*.c haptic/*.c haptic/dummy/*.c
    hidapi/SDL_hidapi.c joystick/*.c joystick/emscripten/*.c joystick/virtual/*.c libm/*.c
    loadso/dlopen/*.c locale/*.c locale/emscripten/*.c misc/*.c misc/emscripten/*.c power/*.c
    power/emscripten/*.c render/*.c render/opengles2/*.c render/software/*.c sensor/*.c
    sensor/dummy/*.c stdlib/*.c thread/*.c thread/generic/*.c timer/*.c timer/unix/*.c
    video/*.c video/emscripten/*.c video/dummy/*.c video/yuv2rgb/*.c)
list(TRANSFORM SDL_SOURCE_GLOBS PREPEND "${SDL_DIR}/src/")
file(GLOB SDL_SOURCES ${SDL_SOURCE_GLOBS})
add_library(web_sdl2 STATIC EXCLUDE_FROM_ALL ${SDL_SOURCES})
target_include_directories(web_sdl2 SYSTEM PUBLIC "${SDL_DIR}/include")
target_include_directories(web_sdl2 PRIVATE "${SDL_DIR}/src" "${SDL_DIR}/src/video/khronos")
set_target_properties(web_sdl2 PROPERTIES COMPILE_OPTIONS "-w;-O2")
# SDL's audio backend calls these from its own JavaScript. The names start with "$", which the
# shell would expand, so the list goes through a file.
file(WRITE "${CMAKE_BINARY_DIR}/sdl-js-functions.json" "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
target_link_options(web_sdl2 INTERFACE
                    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/sdl-js-functions.json")
add_library(SDL2::SDL2 ALIAS web_sdl2)

# Dear ImGui and its OpenGL ES 3 renderer backend (WebGL2 in the browser).
set(IMGUI_DIR "${SPANNER_WEB_SOURCES}/imgui")
add_library(web_imgui STATIC EXCLUDE_FROM_ALL
            "${IMGUI_DIR}/imgui.cpp" "${IMGUI_DIR}/imgui_draw.cpp" "${IMGUI_DIR}/imgui_tables.cpp"
            "${IMGUI_DIR}/imgui_widgets.cpp" "${IMGUI_DIR}/backends/imgui_impl_opengl3.cpp")
target_include_directories(web_imgui SYSTEM PUBLIC "${IMGUI_DIR}" "${IMGUI_DIR}/backends")
target_compile_definitions(web_imgui PUBLIC IMGUI_IMPL_OPENGL_ES3)
set_target_properties(web_imgui PROPERTIES COMPILE_OPTIONS "-w")

add_library(spanner_window_deps INTERFACE)
target_link_libraries(spanner_window_deps INTERFACE web_imgui SDL2::SDL2)
# The desktop build compiles the backend into engine_sdl; here it is inside web_imgui.
set(SPANNER_IMGUI_BACKEND_SOURCES "")
