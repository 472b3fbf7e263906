// What the Code statement's user functions need around them: the user-code
// folder, the generated source that wraps a body into the exported function
// f<n>, and the list of the compiler's errors in the user's own line numbers.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The user-code folder of a panel: the program folder's "CeCode" for a
// QD-series panel (its folder path, upper-cased, contains "QD10"), else its
// "Code". No trailing separator.
std::string GetUserCodeDir(std::string_view panelFolder);
// The same from the QD10 test already made (a build's panel form carries it).
std::string UserCodeDirFor(bool qd10);
// The user-code folder below the program folder `programDir`.
std::string UserCodeDirIn(const std::string& programDir, bool qd10);

// The largest number in `numbers`, starting from 0.
uint32_t GetMaxFunctionNumber(std::span<const uint32_t> numbers);

// "f<n>", the stem of the source and object files and the function's name.
std::string UserCodeStem(int number);

// The lines of the generated source before the user's body: 14 lines, the
// body starts on line 15.
inline constexpr int kUserCodeHeadLines = 14;

// The generated source f<n>.cpp: the includes, the register macros, the head
// line of f<n> and its opening brace, the body from line 15, then a line
// break, "}", a line break and an empty line. Every line ends with one CR LF:
// each line break of the body (CR LF, a lone LF or a lone CR) becomes one.
std::string UserCodeSource(int number, std::string_view code);

// The error list (CompileError.txt) made from the compiler's output
// (CompileResult.txt) for the source `sourcePath`. The first line (the
// compiler's echo of the file name) is dropped. A line gives a line number
// only when it begins with `sourcePath`, exactly as given, followed by
// "(digits)"; its message runs from the first ':' at or after the column of
// the path's length (the whole line when there is none). A line number above
// 12 gives "Line<number - 14><message>" and CR LF; other lines give nothing.
std::string UserCodeErrorList(std::string_view compileResult, std::string_view sourcePath);
