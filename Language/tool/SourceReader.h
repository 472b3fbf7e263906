// Reads the line-based text files of a language source: one statement a
// line, words and double-quoted texts separated by blanks, '#' starts a
// comment outside a text. Texts take the escapes \n \t \r \" and \\.
#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace language {

// A fault in a source file, with its file and line.
class SourceError : public std::runtime_error {
public:
    explicit SourceError(const std::string& what) : std::runtime_error(what) {}
};

struct Token {
    std::string text;
    bool quoted = false;
};

struct SourceLine {
    std::string file;
    int number = 0;
    std::vector<Token> tokens;
    std::string raw; // the line as written (for picture rows)

    [[noreturn]] void Fail(const std::string& what) const;
    // Word `i` (not a quoted text); fails when absent.
    const std::string& Word(size_t i, const char* what) const;
    // Quoted text `i`; fails when absent or not quoted.
    const std::string& Text(size_t i, const char* what) const;
    // Whole number `i`; fails when absent or not a number.
    int Number(size_t i, const char* what) const;
    bool Is(size_t i, const char* word) const;
};

// The statements of a file, comments and blank lines left out. Fails when
// the file cannot be read or a text is not closed.
std::vector<SourceLine> ReadSourceFile(const std::string& path);
std::vector<SourceLine> ReadSourceStream(std::istream& in, const std::string& file);

} // namespace language
