// velt_language_tool <language folder> <shared folder> <output .cpp>
// Checks the text source of one language and writes the source of the
// language library: the packed resource data and its accessor.
#include "Language/tool/LanguageSource.h"
#include "platform/Files.h"
#include "platform/resources/ResourcePack.h"

#include <cstdio>
#include <string>

namespace {

std::string LibrarySource(const std::vector<uint8_t>& data, const std::string& from)
{
    std::string out;
    // A byte needs at most four characters ("255,"), so five per byte also covers the line breaks,
    // and 512 is for the fixed text.
    out.reserve(data.size() * 5 + 512);
    out += "// The packed resources of the language source " + from + ".\n";
    out += "// Written by velt_language_tool; edit the source, not this file.\n\n";
    out += "namespace {\nalignas(8) const unsigned char kResourceData[] = {\n";
    // The longest cell is "255," with its terminating zero, five bytes of the eight.
    char cell[8];
    for (size_t i = 0; i < data.size(); ++i) {
        std::snprintf(cell, sizeof cell, "%u,", data[i]);
        out += cell;
        // Breaks the row after indexes 23, 47 and so on, which gives 24 values a row.
        if (i % 24 == 23)
            out += '\n';
    }
    out += "\n};\n} // namespace\n\n";
    // C linkage keeps the function's name unmangled, and default visibility exports it even from a
    // library built with hidden symbols. The size argument is optional: a null pointer is skipped.
    out += "extern \"C\" __attribute__((visibility(\"default\"))) const unsigned char* VeltResourceData(unsigned* size)\n"
           "{\n    if (size)\n        *size = sizeof kResourceData;\n    return kResourceData;\n}\n";
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <language folder> <shared folder> <output .cpp>\n", argv[0]);
        // Wrong usage returns 2, while a failed compile or write returns 1.
        return 2;
    }
    try {
        std::vector<std::string> warnings;
        // Warnings are printed and do not stop the run; a fault in the source arrives as an
        // exception and ends in the catch below.
        platform::res::ResourceSet set = language::CompileLanguage(argv[1], argv[2], &warnings);
        for (const std::string& w : warnings)
            std::fprintf(stderr, "%s: warning: %s\n", argv[1], w.c_str());
        std::vector<uint8_t> data = platform::res::PackResources(set);
        // The output is written only after compiling and packing have succeeded, so a faulty
        // source leaves an earlier output file as it was.
        platform::FileResult written = platform::WriteFileAtomic(argv[3], LibrarySource(data, argv[1]));
        if (!written) {
            std::fprintf(stderr, "%s: %s\n", argv[3], written.error.c_str());
            return 1;
        }
        // The byte count is that of the packed data, not of the longer C++ text.
        std::printf("%s: %zu strings, %zu menus, %zu toolbars, %zu dialogs, %zu bytes\n", argv[1],
                    set.strings.size(), set.menus.size(), set.toolbars.size(), set.dialogs.size(), data.size());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
