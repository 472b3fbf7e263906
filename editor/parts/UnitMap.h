// CUnitMap: the picture part. It keeps a picture read from a BMP or JPEG
// file as a device-independent bitmap (header block and pixel rows exactly
// as read), shows it at the part's rectangle stretched or tiled and reduced
// to the panel's colours, optionally transparent through a one-bit mask, and
// goes to the panel as an index into the download's picture pool (code 0x0D).
// The first four colour-table entries of a picture of up to 8 bits per pixel
// are ports, so an attribute can recolour it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/records/RecordCodes.h"
#include "editor/model/Unit.h"
#include "platform/gui/Bitmap.h"

class UnitRegistry;
struct ProjectContext;
namespace platform::gui {
class Canvas;
}

class CUnitMap : public CUnit {
public:
    static constexpr int kClassType = records::PartType::Picture;
    static constexpr int kNameString = 147;          // "Map"
    static constexpr uint16_t kBlockVersion = 3;
    static constexpr uint16_t kMarker = 0xF1A3;      // from version 3, after the version
    static constexpr uint8_t kCode = records::DownloadCode::Picture;

    static constexpr int kPortPalette = 4;           // ports 4 to 7: colour-table entries 0 to 3
    static constexpr int kPaletteSize = 4;
    static constexpr int kPortCount = kPortPalette + kPaletteSize;

    using BitmapHandle = std::shared_ptr<const platform::gui::Bitmap>;

    CUnitMap();
    ~CUnitMap() override;

    // ---- Fields, in declaration order ------------------------------------

    std::vector<uint8_t> m_info;               // header block: 40-byte header and colour table, as read
    std::vector<uint8_t> m_bits;               // pixel rows, bottom-up, padded to 4 bytes
    int m_bTile = 0;                           // one byte: 1 repeated at its own size ("Copy"), 0 stretched
    std::optional<std::vector<uint8_t>> m_mask; // one bit per picture pixel, set: transparent (dib::MaskSize bytes)
    LinkRecord m_linkTransparent;              // bound: transparent wherever the part is asked
    int m_bTransparent = 0;                    // one byte: the mask applies when drawn and downloaded
    ColorRef m_crPalette[kPaletteSize] = {0, 0, 0, 0}; // ports 4 to 7
    LinkRecord m_linkPalette[kPaletteSize];    // their links; never saved
    BitmapHandle m_bmpShow;                    // the picture at the part's size in the panel's colours

    int GetInfoSize() const { return static_cast<int>(m_info.size()); }
    int GetBitsSize() const { return static_cast<int>(m_bits.size()); }
    bool HasPicture() const { return !m_info.empty() && !m_bits.empty(); }
    // The picture's own width and rows (0 without a picture).
    int PictureWidth() const;
    int PictureHeight() const;
    // The flag set or the transparency link bound.
    bool IsTransparent() const { return m_bTransparent != 0 || m_linkTransparent.IsBound(); }
    // The part's width and height as drawn and downloaded (each at least 1).
    platform::gui::Size PartSize() const;
    // Columns and rows of copies that tile a part of `part` with a picture of `picture`.
    static platform::gui::Size TileCount(platform::gui::Size part, platform::gui::Size picture);

    // ---- Overrides, in slot order -----------------------------------------

    void Save(SaveContext& ctx) const override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    // Folds X, Y and height only; width and colours keep their links.
    void FoldConstantLinks() override;
    int GetDownloadSize(DownloadContext& ctx) override;
    int GetType() const override { return kClassType; }
    int GetSaveSize(const SaveScope& scope) const override;
    // The table's captions, the colour ports numbered 0 to 3.
    void GetPortInfo(std::vector<PortInfo>& out) const override;
    std::string GetName() const override;
    // The picture page and the position page.
    int ShowProperties(UnitView* view) override;
    // Placed by the tool (state 1): asks for a picture file; Cancel or a file
    // that cannot be read answers -1, and the caller drops the part.
    void EndCreate(UnitView* view, int x, int y, int* state) override;
    void Draw(platform::gui::Canvas& dc, int flag) override;
    // Children, then the display bitmap again.
    void MatchPanelColors() override;
    // Writes colour ports 4 to 7 into the colour table, then rebuilds.
    void ApplyPaletteColors() override;
    PortTable GetPortTable() const override;

    // ---- Picture operations --------------------------------------------------

    // The mask from the colour of the picture's pixel (0, 0); sets the flag.
    // Nothing without a picture.
    void BuildMask();
    // Takes copies of the header block and the pixel rows and rebuilds. When
    // a copy cannot be made the part is left with neither buffer. A mask of
    // another size than the new picture's becomes an all-clear one.
    void SetImage(std::span<const uint8_t> info, std::span<const uint8_t> bits);
    // Renders the display bitmap: 1, or 0 (the old one kept) when the picture
    // gives no bitmap.
    int RebuildBitmap();
    // Reads a ".bmp" (through the function library) or ".jpg" file, the
    // extension in any case: 1, the picture the part's; 0, the part as it
    // was, for a file that cannot be read, holds no usable picture or has
    // another extension. A JPEG that cannot be decoded is reported.
    int LoadPictureFile(const std::string& path);
    // Draws the "HMI" watermark over the part's area at (x, y) of `dc`.
    void DrawWatermark(platform::gui::Canvas& dc, int x, int y) const;
    // A one-bit bitmap of the mask at the picture's size (white: transparent).
    platform::gui::Bitmap MaskBitmap() const;
    // The picture in our canvas's pixels, rows top-down; empty without one.
    platform::gui::Bitmap RenderPicture() const;

    // ---- Download --------------------------------------------------------------

    // The image entry: the pool index of the part's picture at its size.
    int AddImageEntry(DownloadContext& ctx);
    // The picture at the part's size as the pool takes it (the watermark on
    // it while the build is for the PC runtime).
    platform::gui::Bitmap DownloadPicture(bool runData);

private:
    // Takes the picture (checked already); the mask follows its size.
    void TakePicture(std::vector<uint8_t> info, std::vector<uint8_t> bits);
    // Colour-table entries that are ports: below both 2^bits and 4 up to 8
    // bits per pixel, else none.
    int PalettePortCount() const;
    // The colour ports from the colour table.
    void ReadPaletteColors();
    // The mask of the pixels of the key colour (version 1 records).
    void SetMaskFromColor(ColorRef key);
};

// The file dialog of the picture part and its page: a BMP or JPEG file;
// empty when cancelled.
std::string AskPictureFile();

// A new picture part of `project` holding the picture of a BMP or JPEG
// file, at the picture's own size at (0, 0), committed; none when the file
// gives no picture (LoadPictureFile).
std::unique_ptr<CUnitMap> PicturePartFromFile(const std::string& path, const ProjectContext* project);

// Registers the picture part's class type with the registry.
void RegisterPictureParts(UnitRegistry& registry);
