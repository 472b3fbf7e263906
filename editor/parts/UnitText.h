// CUnitText: the screen part that shows a text or a number. In text mode it
// shows a fixed string, or characters read from panel registers when its
// display-content port is linked; in number mode a constant or linked value
// as a signed, hexadecimal, float or unsigned number. It carries its own
// font, colours, alignment and a text-effect record.
//
// To the panel a static text goes as a one-bit glyph mask (code 0x0F) or,
// with a text effect on, as a picture of the download's picture pool (code
// 0x10); a linked text becomes a character display (0x11) and a linked
// number a number display (0x12), each naming an entry of the download's
// font table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/records/RecordCodes.h"
#include "editor/model/Unit.h"
#include "editor/parts/SelfFontStyle.h"
#include "platform/gui/Geometry.h"
#include "platform/gui/LogFont.h"

class TextFontTable;
struct PanelFormat;
class UnitRegistry;
namespace platform::gui {
class Bitmap;
class PropertySheet;
}
namespace panel {
class PanelSettings;
}

class CUnitText : public CUnit {
public:
    static constexpr int kClassType = records::PartType::Text;
    static constexpr int kNameString = 170;      // "Text"
    static constexpr uint16_t kBlockVersion = 7;

    // Modes and number kinds.
    static constexpr int kModeNumber = 0;
    static constexpr int kModeText = 1;
    static constexpr int kKindSigned = 0;
    static constexpr int kKindHex = 1;
    static constexpr int kKindFloat = 2;
    static constexpr int kKindUnsigned = 3;

    // Ports after the base's four.
    static constexpr int kPortHAlign = 4;
    static constexpr int kPortVAlign = 5;
    static constexpr int kPortFore = 6;
    static constexpr int kPortTransparent = 7;
    static constexpr int kPortBack = 8;
    static constexpr int kPortValue = 9;
    static constexpr int kPortLength = 10;
    static constexpr int kPortDecimals = 11;
    static constexpr int kPortLeadingZeros = 12;
    static constexpr int kPortDisplayChars = 13;
    static constexpr int kPortCount = 14;

    // Download codes.
    static constexpr uint8_t kCodeGlyphMask = records::DownloadCode::TextGlyphMask;
    static constexpr uint8_t kCodePicture = records::DownloadCode::TextPicture;
    static constexpr uint8_t kCodeCharacters = records::DownloadCode::TextCharacters;
    static constexpr uint8_t kCodeNumber = records::DownloadCode::TextNumber;

    CUnitText();
    ~CUnitText() override;

    // ---- Fields, in declaration order ------------------------------------

    int m_nMode = kModeText;            // 1 text; any other value: number
    int m_nNumKind = kKindSigned;       // number kind 0..3
    // The value: the text (project code page bytes, without its NUL) in text
    // mode; the int32 of kinds 0, 1, 3 or the double of kind 2 in number mode.
    std::string m_strText;
    int32_t m_nValue = 0;
    double m_dValue = 0.0;
    LinkRecord m_linkValue;             // port 9
    ColorRef m_crFore = 0xFFFFFF;
    LinkRecord m_linkFore;              // port 6
    ColorRef m_crBack = 0;
    LinkRecord m_linkBack;              // port 8
    platform::gui::LogFont m_logFont;
    int m_nLength = 9;                  // one byte: digits of a number, characters of a linked text
    LinkRecord m_linkLength;            // port 10
    int m_nDecimals = 2;                // one byte: digits after the point
    LinkRecord m_linkDecimals;          // port 11
    int m_nHAlign = 0;                  // one byte: 0 left, 1 centre, 2 right
    LinkRecord m_linkHAlign;            // port 4
    int m_nVAlign = 0;                  // one byte: 0 top, 1 middle, 2 bottom
    LinkRecord m_linkVAlign;            // port 5
    int m_bTransparent = 0;             // the background is not painted
    LinkRecord m_linkTransparent;       // port 7
    int m_bLeadingZeros = 0;            // numbers padded with zeros, else with blanks
    LinkRecord m_linkLeadingZeros;      // port 12
    int m_bDefaultFont = 0;             // wide characters: drawn with the shared default font
    SELFFONTSTYLE m_style;
    std::optional<std::string> m_strDisplayChars; // text of port 13, none until set
    LinkRecord m_linkDisplayChars;      // port 13

    // The shared default font; InitDefaultFont fills it when it is all zero.
    static platform::gui::LogFont s_defaultFont;
    static void InitDefaultFont();
    // The font the part is drawn with: the default one when the flag is set.
    const platform::gui::LogFont& DrawingFont() const;

    bool IsTextMode() const { return m_nMode == kModeText; }
    // The display content is linked (to a unit or a variable).
    bool IsLinked() const { return m_linkValue.IsBound(); }
    // Linked, or no effect switch on: the head carries the colours.
    bool HasPlainHead() const;

    // ---- Overrides, in slot order -----------------------------------------

    void Save(SaveContext& ctx) const override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    void FoldConstantLinks() override;
    Value GetPortValue(int port) override;
    int GetDownloadSize(DownloadContext& ctx) override;
    int GetType() const override { return kClassType; }
    int GetSaveSize(const SaveScope& scope) const override;
    // The table's kinds, the display content an integer in number mode.
    void GetPortInfo(std::vector<PortInfo>& out) const override;
    std::string GetName() const override;
    int ShowProperties(UnitView* view) override;
    void DragHandle(UnitView* view, int x0, int y0, int x1, int y1, int handle) override;
    void Draw(platform::gui::Canvas& dc, int flag) override;
    void MatchPanelColors() override;
    // The base's four ports, then ports 4 to 13 with their fields and links.
    PortTable GetPortTable() const override;

    // ---- Text operations ---------------------------------------------------

    // Copies the base fields, the text settings, the font, the effect and the value.
    void CopyTextFrom(const CUnitText& source);
    // The size the display text covers when drawn with the part's style.
    platform::gui::Size MeasureText() const;
    // The text the part shows (project code page bytes).
    std::string GetDisplayText() const;
    // The end point of a vector of `length` at `degrees` (y grows downwards).
    static platform::gui::Point RotatePoint(int degrees, unsigned length);
    // Draws the text with its effects into `dc` in the given colours (the
    // callers pass the colours after the colour ports' links) and answers
    // the rectangle the drawing covered (logical units).
    platform::gui::Rect DrawStyledText(platform::gui::Canvas& dc, const SELFFONTSTYLE& style, const std::string& text,
                                       ColorRef fore, ColorRef back, bool drawBackground) const;

    // ---- Download bodies ---------------------------------------------------

    // 0x11 or 0x12 when linked, else 0x10 with an effect on, else 0x0F.
    uint8_t GetDownloadCode() const;

    void WriteFontBody(platform::ByteWriter& out, DownloadContext& ctx) const;
    int GetFontBodySize(DownloadContext& ctx) const;
    void WritePictureBody(platform::ByteWriter& out, DownloadContext& ctx) const;
    // The display record of a linked text (code 0x11) or number (0x12).
    void WriteRegisterBody(platform::ByteWriter& out, DownloadContext& ctx, TextFontTable& fonts) const;
    int GetRegisterBodySize() const;
    // The mask record (u32 count, then the bits) of a picture text: a bit set
    // where the background shows through, over `area` of a screen-sized picture.
    std::vector<uint8_t> BuildTextMask(const platform::gui::Rect& area, const std::string& text,
                                       const PanelFormat& format, platform::gui::Size screen) const;

private:
    // Folds the display-content link into the text or the number.
    void FoldDisplayContent();
    // Every link the download record of the current form carries, in order.
    std::vector<const LinkRecord*> DownloadLinks() const;
public:
    // The stored colours, unless the colour port's link gives a colour.
    ColorRef EffectiveFore() const;
    ColorRef EffectiveBack() const;

private:

    int m_nDisplayCharsPort = 0; // stands for port 13 where a port's value is asked for
};

// Registers the text part's class type with the registry.
void RegisterTextParts(UnitRegistry& registry);

// Splits the text at every CR and measures each segment with the canvas's
// font: the widest segment, and the height of "dd" times the segment count.
platform::gui::Size MeasureLines(const std::string& text, const platform::gui::Canvas& dc);

// A black scratch picture of the panel's screen size, at least as large as the part.
platform::gui::Bitmap TextScreenPicture(const CUnit& part, const panel::PanelSettings& panel);

// The directory part of the running program followed by `name` ("\hmi.ini").
std::string GetAppFilePath(const std::string& name);
