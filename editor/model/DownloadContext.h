// What the download writers of every part and statement share: the panel's
// record form (coordinate width, colour depth, picture layout), the build
// they write for (its flags, ports and tables), the picture pool, and the
// download list and u16 fix-ups of the top-level part being written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/records/RecordForm.h"

namespace panel {
class PanelSettings;
}
namespace platform {
class ByteWriter;
}
class CUnit;
struct DownloadBuild;

// A download that cannot be built as asked: a panel setting that gives the
// records no form, a count too large for its field, a reference that leaves
// its record, a record whose size was counted wrong. The text is for the user.
class DownloadError : public std::runtime_error {
public:
    explicit DownloadError(const std::string& what) : std::runtime_error(what) {}
};

using records::kPictureBands;
using records::kPictureRows;

// The panel's record form as the editor makes it from its panel settings
// (coordinate width and colour depth), the QD10 test on the panel folder
// and the picture layout, with the settings kept for what maps the editor's
// colours and pictures to the panel's (palette, levels).
struct PanelFormat : records::RecordForm {
    explicit PanelFormat(const panel::PanelSettings& panelSettings, bool redLow = false,
                         int pictureType = kPictureRows);

    const panel::PanelSettings* settings; // borrowed, never null

    // The form alone, as the record fields take it.
    const records::RecordForm& Form() const { return *this; }
};

// True for a QD-series panel: its folder name, upper-cased, contains "QD10".
// Such a panel takes red in the low bits of a colour and is loaded with the
// byte-command protocol.
bool IsQD10Panel(std::string_view panelFolder);

// The record form of a panel: its settings, the QD10 test on its folder name
// and the picture layout read from its hmi.ini.
PanelFormat MakePanelFormat(const panel::PanelSettings& settings, std::string_view panelFolder,
                            const std::string& hmiIniPath);

// Refuses (DownloadError) a panel whose coordinate width is not 8, 16 or 32
// bits (the form has no coordinate bytes): its records would carry no
// coordinates. The builder checks it before any part is written.
void CheckPanelFormat(const PanelFormat& format);

// The download's picture pool as the parts see it.
class ImageTable {
public:
    virtual ~ImageTable() = default;
    // The index of the first entry equal to the picture (same width, height,
    // pixel data and mask), else of a new entry that keeps copies. `pixels`
    // holds the picture in the panel's depth and layout; `mask` is a mask
    // record as MaskToPanelData writes it (u32 byte count, then the bits),
    // empty for none.
    virtual int FindOrAdd(const PanelFormat& format, int width, int height, std::span<const uint8_t> pixels,
                          std::span<const uint8_t> mask) = 0;
};

// A u16 placeholder of the record for the index of a unit in the download list.
struct DownloadFixup {
    const CUnit* target;
    size_t offset;
};

class DownloadContext {
public:
    DownloadContext(const PanelFormat& panelFormat, DownloadBuild& downloadBuild)
        : format(panelFormat), build(downloadBuild)
    {
    }

    PanelFormat format;
    DownloadBuild& build;
    ImageTable* images = nullptr; // the download's picture pool; none: a picture refuses the build
    // The language folder name of the function library; "CHINESE" (in any
    // case) sets build.flags.bChineseLanguage when a part of template type 62, 68
    // or 70 is written.
    std::string languageFolder;
    // The screen or window whose image is being written.
    int screenId = 0;

    // The top-level part being written: its units in the order their
    // records begin (a unit, its members, then its attached units), and the
    // placeholders that name them.
    std::vector<const CUnit*> downList;
    std::vector<DownloadFixup> fixups;

    // Starts a new top-level part: empties the download list and the fix-ups.
    void BeginPart();
    // Writes a u16 placeholder for `target` and queues it.
    void AddFixup(const CUnit* target, platform::ByteWriter& out);
    // Writes each queued target's index in the download list at its
    // placeholder. A target outside the list refuses the build.
    void ResolveFixups(platform::ByteWriter& out) const;
    // The pool index of a picture (see ImageTable::FindOrAdd).
    int AddImage(int width, int height, std::span<const uint8_t> pixels, std::span<const uint8_t> mask = {});
};

// Writes the download record of one top-level part: sizes it (which also
// sets every unit's mode byte), writes it, checks that the bytes written are
// the size counted, and resolves its placeholders. The caller writes the
// part's unit count in front when its image asks for it.
void WritePartDownload(CUnit& part, platform::ByteWriter& out, DownloadContext& ctx);
