// Compiles the text source of one language into the resource set that the
// language library carries, with the checks a translation must pass.
//
// A language folder holds strings.txt, menus.txt, accelerators.txt,
// toolbars.txt, dialogs.txt, combos.txt and version.txt; the shared folder
// holds what every language shares: formats.txt (the format specifiers of
// the strings the code fills in) and pictures.txt.
#pragma once

#include "Language/tool/SourceReader.h"
#include "platform/resources/Resources.h"

#include <map>
#include <string>
#include <vector>

namespace language {

// The printf conversions of a text, in order ("%d", "%2d", "0x%x" gives "%x");
// "%%" is no conversion. Fails on a '%' that starts no valid conversion.
std::vector<std::string> FormatSpecifiers(const std::string& text, const std::string& where);

// The whole language; throws SourceError naming the file and line of the
// first fault, or listing every failed check. What builds but should be
// seen to (a toolbar command drawn from its label for want of a picture)
// goes to `warnings`, one a line, when given.
platform::res::ResourceSet CompileLanguage(const std::string& languageDir, const std::string& sharedDir,
                                           std::vector<std::string>* warnings = nullptr);

// The pieces, for the tool's own tests. Each adds to `set` and fails on a
// duplicate id or a malformed statement.
void ReadStrings(const std::vector<SourceLine>& lines, platform::res::ResourceSet& set);
void ReadMenus(const std::vector<SourceLine>& lines, platform::res::ResourceSet& set);
void ReadAccelerators(const std::vector<SourceLine>& lines, platform::res::ResourceSet& set);
void ReadToolbars(const std::vector<SourceLine>& lines, platform::res::ResourceSet& set);
void ReadDialogs(const std::vector<SourceLine>& lines, platform::res::ResourceSet& set);
void ReadComboLists(const std::vector<SourceLine>& lines, platform::res::ResourceSet& set);
void ReadVersion(const std::vector<SourceLine>& lines, platform::res::ResourceSet& set);
std::map<int, std::vector<std::string>> ReadFormats(const std::vector<SourceLine>& lines);

// The checks across files; every fault, one a line, empty when all pass:
// a completed template whose controls differ from its declared count (or an
// open one with more), a combo list for a control the template lacks, and a
// string whose format specifiers differ from `formats`.
std::vector<std::string> CheckResources(const platform::res::ResourceSet& set,
                                        const std::map<int, std::vector<std::string>>& formats);

// Lines read from text held in memory (for tests).
std::vector<SourceLine> SourceLines(const std::string& text, const std::string& file = "test");

} // namespace language
