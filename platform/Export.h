// What the shared libraries of the program folder (the platform, common/ and
// the outside page libraries) offer the editor and the plug-ins it loads.
// These libraries are built with hidden symbols: only what a header marks
// here is visible outside the library, everything else stays inside it.
//
//   VELT_API_BEGIN ... VELT_API_END   around a header's declarations: every
//                                     class (with its type information and
//                                     virtual table) and function declared
//                                     between them is exported;
//   VELT_API                          one class or function.
//
// A plug-in may use what these mark and nothing else of the libraries; the
// editor's own model reaches a plug-in only through its service table.
#pragma once

#define VELT_API __attribute__((visibility("default")))
#define VELT_API_BEGIN _Pragma("GCC visibility push(default)")
#define VELT_API_END _Pragma("GCC visibility pop")
