/*
 * Turns a numeric error code into a line of text by searching a small constant table, with a
 * numbered fallback so that every code yields some text. Both outcomes end in CR LF, so a caller
 * can treat them alike.
 */
#include "editor/image/SystemErrorText.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The codes a panel's file system answers, in the default language.
constexpr std::array<std::pair<uint32_t, const char*>, 24> kTexts{{
    {1, "Incorrect function."},
    {2, "The system cannot find the file specified."},
    {3, "The system cannot find the path specified."},
    {4, "The system cannot open the file."},
    {5, "Access is denied."},
    {6, "The handle is invalid."},
    {8, "Not enough storage is available to process this command."},
    {14, "Not enough storage is available to complete this operation."},
    {15, "The system cannot find the drive specified."},
    {19, "The media is write protected."},
    {21, "The device is not ready."},
    {23, "Data error (cyclic redundancy check)."},
    {29, "The system cannot write to the specified device."},
    {30, "The system cannot read from the specified device."},
    {32, "The process cannot access the file because it is being used by another process."},
    {33, "The process cannot access the file because another process has locked a portion of the file."},
    {39, "The disk is full."},
    {80, "The file exists."},
    {82, "The directory or file cannot be created."},
    {87, "The parameter is incorrect."},
    {112, "There is not enough space on the disk."},
    {123, "The filename, directory name, or volume label syntax is incorrect."},
    {183, "Cannot create a file when that file already exists."},
    {206, "The filename or extension is too long."},
}};

} // namespace

// Code 5 gives "Access is denied." and code 7, which has no entry, gives "System error 7.", each
// followed by the line end.
std::string SystemErrorText(uint32_t code)
{
    // The search is linear and does not depend on the table's order. If a code were entered twice,
    // the first entry would win.
    const auto* found = std::find_if(kTexts.begin(), kTexts.end(), [code](const auto& e) { return e.first == code; });
    if (found != kTexts.end())
        return std::string(found->second) + "\r\n";
    // The code prints as an unsigned decimal, so 0xFFFFFFFF reads 4294967295.
    return "System error " + std::to_string(code) + ".\r\n";
}
