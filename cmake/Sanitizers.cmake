# Checked builds, each in a build folder of its own with clang:
#   QUORVEL_SANITIZE  every target with AddressSanitizer and UndefinedBehaviorSanitizer; any
#                     undefined behaviour stops the program like a memory error does.
#   QUORVEL_FUZZ      the libFuzzer targets of fuzz/, beside the sanitized tests. The project's
#                     code is built with the fuzzer's coverage hooks so the fuzzer sees into the
#                     readers; only the fuzz targets link libFuzzer itself.
option(QUORVEL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(QUORVEL_FUZZ "Build the libFuzzer targets (clang; implies QUORVEL_SANITIZE)" OFF)

if(QUORVEL_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "QUORVEL_FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++")
    endif()
    set(QUORVEL_SANITIZE ON)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(QUORVEL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
