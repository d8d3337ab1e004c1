// The stack guard of Debian's WebAssembly compiler runtime: its 128-bit remainder is built with the stack protector,
// which WASI's C library does not provide, so a program that divides 128-bit integers would not link. A canary that
// never changes still catches a stack overwritten in that routine.
#include <cstdint>
#include <cstdlib>

extern "C" {
std::uintptr_t __stack_chk_guard = 0x5F3759DF;

[[noreturn]] void __stack_chk_fail()
{
    std::abort();
}
}
