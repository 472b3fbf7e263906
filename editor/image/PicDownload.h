// The panel form of one screen: the reduced copy that a download carries,
// and its download image (background, the parts' records with their unit
// counts, the poll entries of both ports).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "editor/image/PollTables.h"

class CPic;
class CUnit;
struct DownloadBuild;
class DownloadContext;
namespace platform {
class ByteWriter;
}

// The download copy of one part (PartDownloadCopy); a part that cannot be
// cloned refuses the build.
std::vector<std::unique_ptr<CUnit>> MakePartDownloadCopy(const CUnit& part, bool mergeTemplateGroups,
                                                         DownloadBuild* build = nullptr);

// A new screen with the id, size, frame and background of `pic` whose parts
// are the download copies of its parts, in order, then those of the parts of
// each screen of `alsoFrom` (none and `pic` itself skipped); then every part
// of the copy adds the windows it calls to `calledWindows`. The screens
// copied from are left as they are. The parts are copies of `build`, when one is given.
std::unique_ptr<CPic> MakeDownloadCopy(const CPic& pic, std::vector<uint16_t>& calledWindows,
                                       bool mergeTemplateGroups, std::span<const CPic* const> alsoFrom = {},
                                       DownloadBuild* build = nullptr);

// The top-level parts in the order the image writes them: the system parts
// (flag bit 0), then the others, each group in list order.
std::vector<CUnit*> DownloadOrder(const CPic& pic);

// The bytes of the image: background colour, u16 part count, per part u16
// unit count and its record, then the poll entries of both ports.
int GetPicDownloadSize(CPic& pic, DownloadContext& ctx, const PollTables& polls);

// Appends the image to `out`. A part that cannot be written, a count too
// large for its field or a size that was counted wrong refuses the build
// (DownloadError) and leaves `out` as it was.
void WritePicDownloadImage(CPic& pic, platform::ByteWriter& out, DownloadContext& ctx, const PollTables& polls);

// The whole image of a download copy: builds the poll tables of the
// libraries of the context's build's ports, hands them to those ports for the
// parts' request references while the parts are written, and appends the
// image. Returns the tables.
PollTables BuildPicDownloadImage(CPic& pic, platform::ByteWriter& out, DownloadContext& ctx);
