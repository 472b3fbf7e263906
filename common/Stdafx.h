// The first header of every generated user function, for the host and the
// cross compiler alike. It makes the function's head line compile as it is
// written: __declspec(dllexport) marks the function exported from the
// screen library, and WINAPI names no calling convention of its own.
#pragma once

#ifndef WINAPI
#define WINAPI
#endif

#define __declspec(attribute) USER_CODE_DECLSPEC_##attribute
#define USER_CODE_DECLSPEC_dllexport __attribute__((visibility("default")))
