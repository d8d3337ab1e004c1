# Cross build for WebAssembly with Debian's clang 19, its wasm32 libc++ and wasi-libc. Programs built here run under
# Node's WASI (run-wasi.mjs); the page's module is built from the same compiler and flags.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
# C too, which GoogleTest's project enables though it compiles none.
set(CMAKE_C_COMPILER clang-19)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# The module carries no exception tables: the rules throw nothing, and wasm has no unwinding without them.
set(CMAKE_CXX_FLAGS_INIT -fno-exceptions)
# Smallest code, given as the cache's value: CMake would append its own -Os to an initial value, and the last wins.
set(CMAKE_CXX_FLAGS_MINSIZEREL "-Oz -DNDEBUG" CACHE STRING "Flags for the smallest module")
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-warnings ${CMAKE_CURRENT_LIST_DIR}/run-wasi.mjs)
