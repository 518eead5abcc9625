// SPDX-License-Identifier: GPL-3.0-or-later
// The module has no exceptions, but qrcodegen's source (compiled with them, as it is
// written) throws on arguments it refuses: a text too long, a version or mask out of
// range. core/qrcode.cpp hands it none of these, so a throw is a fault of the program;
// here it stops the module as an abort does, instead of running on with an unwound state.
#include <cstddef>

extern "C" void *__cxa_allocate_exception(std::size_t) {
    __builtin_trap();
}

extern "C" void __cxa_throw(void *, void *, void (*)(void *)) {
    __builtin_trap();
}
