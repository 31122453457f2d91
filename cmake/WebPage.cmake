# The browser build's output: one folder, site/, with the page (index.html), the module
# (spanner-street.js and .wasm) and the packed assets (spanner-street.data), ready to serve.
set(WEB_SITE_DIR "${CMAKE_BINARY_DIR}/site")
set_target_properties(spanner-street PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY
                                                             "${WEB_SITE_DIR}")
set(WEB_LINK_OPTIONS
    -sENVIRONMENT=web
    -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
    "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']"
    # The assets as one package the page loads before main().
    "--preload-file=${CMAKE_SOURCE_DIR}/assets@/assets"
    "--use-preload-cache")
target_link_options(spanner-street PRIVATE ${WEB_LINK_OPTIONS})
# A change of the assets re-packs them.
file(GLOB_RECURSE WEB_ASSET_FILES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
set_property(TARGET spanner-street APPEND PROPERTY LINK_DEPENDS ${WEB_ASSET_FILES})

# The stb implementations are third-party code: no warnings of ours there.
set_source_files_properties("${CMAKE_SOURCE_DIR}/src/engine/web/StbImplementations.cpp"
                            PROPERTIES COMPILE_OPTIONS "-w")

# The page beside the module.
add_custom_command(
  OUTPUT "${WEB_SITE_DIR}/index.html"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${CMAKE_SOURCE_DIR}/src/engine/web/page/index.html"
          "${WEB_SITE_DIR}/index.html"
  DEPENDS "${CMAKE_SOURCE_DIR}/src/engine/web/page/index.html"
  COMMENT "web page")
# Its own texts in every shipped language, from the language files.
file(GLOB WEB_LANGUAGE_FILES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/Localization/*.json")
add_custom_command(
  OUTPUT "${WEB_SITE_DIR}/texts.js"
  COMMAND ${CMAKE_COMMAND} "-DOUT=${WEB_SITE_DIR}/texts.js" -P
          "${CMAKE_SOURCE_DIR}/cmake/WebTexts.cmake" ${WEB_LANGUAGE_FILES}
  DEPENDS ${WEB_LANGUAGE_FILES} "${CMAKE_SOURCE_DIR}/cmake/WebTexts.cmake"
  COMMENT "web page texts")
add_custom_target(web_page ALL DEPENDS "${WEB_SITE_DIR}/index.html" "${WEB_SITE_DIR}/texts.js")

# The browser's HTTP client, tested under Node against a local server (tests/web/fetch-test.mjs).
# One file (the module inside the script): Node's own fetch() cannot load a .wasm beside it.
add_executable(web_fetch_test "${CMAKE_SOURCE_DIR}/tests/web/FetchHttpClientTest.cpp")
target_link_libraries(web_fetch_test PRIVATE engine_sdl)
target_link_options(web_fetch_test PRIVATE -sENVIRONMENT=node -sEXIT_RUNTIME=1 -sSINGLE_FILE=1
                    -sALLOW_MEMORY_GROWTH=1)
