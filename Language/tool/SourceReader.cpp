/*
 * Turns the text of a language source into SourceLine records that hold the tokens, the raw text
 * and the position of each statement. ReadSourceFile opens the path and hands the stream to
 * ReadSourceStream, which numbers the lines and passes each to Tokenize. Callers then take
 * operands out by index with Word, Text, Number and Is. Faults leave as a SourceError, and those
 * tied to a line go through Fail, which puts file and line number in front.
 */
#include "Language/tool/SourceReader.h"

#include <charconv>
#include <fstream>

namespace language {

void SourceLine::Fail(const std::string& what) const
{
    throw SourceError(file + ":" + std::to_string(number) + ": " + what);
}

// A quoted token counts as a mismatch, so the text "end" in quotes is not taken for the word end.
// The reference points into tokens and is good only while the line lives unchanged.
const std::string& SourceLine::Word(size_t i, const char* what) const
{
    if (i >= tokens.size() || tokens[i].quoted)
        Fail(std::string("expected ") + what);
    return tokens[i].text;
}

const std::string& SourceLine::Text(size_t i, const char* what) const
{
    if (i >= tokens.size() || !tokens[i].quoted)
        Fail(std::string("expected ") + what + " in double quotes");
    return tokens[i].text;
}

int SourceLine::Number(size_t i, const char* what) const
{
    const std::string& word = Word(i, what);
    int value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The end check refuses a partial match: "12x" parses as 12 but stops before the x, so it
    // fails. A value outside int fails through ec. A minus sign is accepted, a plus sign is not.
    if (ec != std::errc() || end != word.data() + word.size())
        Fail(std::string("expected a number for ") + what + ", found \"" + word + "\"");
    return value;
}

// Unlike Word, this does not fail: an index past the end is just false, so callers can probe for
// optional words.
bool SourceLine::Is(size_t i, const char* word) const
{
    return i < tokens.size() && !tokens[i].quoted && tokens[i].text == word;
}

namespace {

SourceLine Tokenize(const std::string& file, int number, const std::string& raw)
{
    // The line is built first so that Fail can name file and number while the tokens are still
    // being read.
    SourceLine line{file, number, {}, raw};
    size_t i = 0;
    while (i < raw.size()) {
        char c = raw[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            Token token{{}, true};
            ++i;
            bool closed = false;
            while (i < raw.size()) {
                char d = raw[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d != '\\') {
                    token.text += d;
                    continue;
                }
                // A backslash at the very end leaves closed false, so the line fails as an
                // unclosed text.
                if (i >= raw.size())
                    break;
                char e = raw[i++];
                switch (e) {
                case 'n': token.text += '\n'; break;
                case 't': token.text += '\t'; break;
                case 'r': token.text += '\r'; break;
                case '"': token.text += '"'; break;
                case '\\': token.text += '\\'; break;
                default: line.Fail(std::string("unknown escape \\") + e);
                }
            }
            if (!closed)
                line.Fail("text not closed by a double quote");
            // An empty text "" is still pushed, so it keeps its place among the operands.
            line.tokens.push_back(std::move(token));
        } else {
            size_t start = i;
            // A word ends at a blank or a quote but not at '#': a#b is one word, while a #b gives
            // a and a comment.
            while (i < raw.size() && raw[i] != ' ' && raw[i] != '\t' && raw[i] != '\r' && raw[i] != '"')
                ++i;
            line.tokens.push_back({raw.substr(start, i - start), false});
        }
    }
    return line;
}

} // namespace

std::vector<SourceLine> ReadSourceFile(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw SourceError(path + ": cannot be read");
    return ReadSourceStream(in, path);
}

std::vector<SourceLine> ReadSourceStream(std::istream& in, const std::string& path)
{
    std::vector<SourceLine> lines;
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Counted before empty lines are dropped, so messages match the line numbers of the file.
        ++number;
        SourceLine line = Tokenize(path, number, raw);
        if (!line.tokens.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace language
