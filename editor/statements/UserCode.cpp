#include "editor/statements/UserCode.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "common/records/RecordForm.h"
#include "platform/Paths.h"

namespace {

constexpr std::string_view kCrLf = "\r\n";

// Lines 1 to 12 of every generated source: the headers the user-code folder
// carries and the macros that reach the three register areas.
constexpr std::string_view kSourceLines[] = {
    "#include \"Stdafx.h\"",
    "#include \"Register.h\"",
    "#define PSB(a)\t\tpsb(a)",
    "#define wPSB(a)\t\tpsb[a>>4]",
    "#define dPSB(a)\t\tpsb[double(a>>5)]",
    "#define bPSW(a,b)\tpsw((a<<4)+b)",
    "#define PSW(a)\t\tpsw[a]",
    "#define dPSW(a)\t\tpsw[a/2.0]",
    "#define bPFW(a,b)\tpfw((a<<4)+b)",
    "#define PFW(a)\t\tpfw[a]",
    "#define dPFW(a)\t\tpfw[a/2.0]",
    "",
};

// The first source line an error is listed for: the head line of the
// function (the user's line -1) and the lines after it.
constexpr long kFirstListedLine = 13;

// The body with every line break (CR LF, LF or CR) written as one CR LF.
void AppendBody(std::string& out, std::string_view code)
{
    for (size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '\r') {
            if (i + 1 < code.size() && code[i + 1] == '\n')
                ++i;
            out += kCrLf;
        } else if (c == '\n') {
            out += kCrLf;
        } else {
            out += c;
        }
    }
}

// The line number of a compiler line that begins with the source path and
// "(digits)", else none (-1).
long LineNumberOf(std::string_view line, std::string_view sourcePath)
{
    if (line.substr(0, sourcePath.size()) != sourcePath)
        return -1;
    std::string_view rest = line.substr(sourcePath.size());
    if (rest.empty() || rest.front() != '(')
        return -1;
    rest.remove_prefix(1);
    long number = -1;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (error != std::errc() || end == rest.data() || end == rest.data() + rest.size() || *end != ')')
        return -1;
    return number;
}

} // namespace

std::string UserCodeDirIn(const std::string& programDir, bool qd10)
{
    return platform::JoinPath(programDir, qd10 ? "CeCode" : "Code");
}

std::string UserCodeDirFor(bool qd10)
{
    return UserCodeDirIn(platform::GetProgramDir(), qd10);
}

std::string GetUserCodeDir(std::string_view panelFolder)
{
    return UserCodeDirFor(records::IsRedLowPanel(panelFolder));
}

uint32_t GetMaxFunctionNumber(std::span<const uint32_t> numbers)
{
    uint32_t largest = 0;
    for (uint32_t n : numbers)
        largest = std::max(largest, n);
    return largest;
}

std::string UserCodeStem(int number)
{
    return "f" + std::to_string(number);
}

std::string UserCodeSource(int number, std::string_view code)
{
    std::string out;
    for (std::string_view line : kSourceLines) {
        out += line;
        out += kCrLf;
    }
    out += "extern \"C\" __declspec(dllexport) void  WINAPI " + UserCodeStem(number)
           + "(CRegister&psb,CRegister&psw,CRegister&pfw)";
    out += kCrLf;
    out += "{";
    out += kCrLf;
    AppendBody(out, code);
    out += kCrLf;
    out += "}";
    out += kCrLf;
    out += kCrLf;
    return out;
}

std::string UserCodeErrorList(std::string_view compileResult, std::string_view sourcePath)
{
    std::string out;
    bool first = true;
    while (!compileResult.empty()) {
        const size_t cut = compileResult.find('\n');
        std::string_view line = compileResult.substr(0, cut);
        compileResult.remove_prefix(cut == std::string_view::npos ? compileResult.size() : cut + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (std::exchange(first, false))
            continue;
        const long number = LineNumberOf(line, sourcePath);
        if (number < kFirstListedLine)
            continue;
        const size_t colon = line.find(':', std::min(sourcePath.size(), line.size()));
        const std::string_view message = colon == std::string_view::npos ? line : line.substr(colon);
        out += "Line" + std::to_string(number - kUserCodeHeadLines);
        out += message;
        out += kCrLf;
    }
    return out;
}
