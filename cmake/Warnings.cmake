# Compiler options shared by every target of ours.
add_library(spanner_options INTERFACE)
target_compile_options(spanner_options INTERFACE -Wall -Wextra -Wshadow -Wnon-virtual-dtor
                                                 -Wold-style-cast -Wpedantic)
if(SPANNER_WERROR)
  target_compile_options(spanner_options INTERFACE -Werror)
endif()
if(SPANNER_SANITIZE)
  target_compile_options(spanner_options INTERFACE -fsanitize=address,undefined
                                                   -fno-sanitize-recover=undefined
                                                   -fno-omit-frame-pointer)
  target_link_options(spanner_options INTERFACE -fsanitize=address,undefined)
endif()
if(SPANNER_FUZZ)
  # Coverage for the fuzzer in everything; the fuzz targets link libFuzzer's main themselves.
  target_compile_options(spanner_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
