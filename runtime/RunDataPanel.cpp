// The panel half of CRunData: the panel ini's settings, the colour model
// and the decoding of colours, coordinates and pictures.
#include "runtime/RunData.h"

#include <algorithm>

#include "common/records/RecordFields.h"
#include "platform/Bytes.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"

namespace {

constexpr int kMaxPictureSide = 0x7FFF;

// Past this test a depth above 8 that is not 16 must be 24, and the last branch of DecodeRow
// counts on that.
bool IsReadableColorDepth(int bits)
{
    return (bits >= 1 && bits <= 8) || bits == 16 || bits == 24;
}

bool IsComponentLength(int length)
{
    return length >= 1 && length <= 8;
}

// Lengths of 1 to 8, as CheckPanel demands at 16 bits, give 1 to 255, so SetColorModel16 never
// divides by 0.
int MaskOf(int length)
{
    return (1 << length) - 1;
}

// One component of a colour word: its bits taken to 8 bits, times its scale, truncated.
uint8_t Component(uint16_t word, uint16_t mask, int shift, double scale)
{
    // A 5-bit component has the scale 255/31, about 8.226, so level 16 gives 131.6 and comes out
    // as 131.
    const int level = ((word & mask) >> shift) & 0xFF;
    return static_cast<uint8_t>(level * scale);
}

// The `bits` bits of a pixel of a panel row, most significant first.
uint32_t PixelBits(const uint8_t* row, int x, int bits)
{
    uint32_t value = 0;
    const size_t first = static_cast<size_t>(x) * static_cast<size_t>(bits);
    // Counts in bits, so a 3-bit pixel may lie across two bytes. At 2 bits a row that starts with
    // 0xB4 (10 11 01 00) gives 3 for x = 1.
    for (size_t bit = first; bit < first + static_cast<size_t>(bits); ++bit)
        value = (value << 1) | ((row[bit >> 3] >> (7 - (bit & 7))) & 1u);
    return value;
}

} // namespace

// ---- Panel settings --------------------------------------------------------------

bool CRunData::LoadPanelOf(uint16_t modelCode, platform::gui::Size screen, std::string& why)
{
    const std::string ini = FindPanelIni(modelCode);
    if (ini.empty()) {
        why = "No panel ini in the program folder's Panel folder has [Machine] ModelCode " + std::to_string(modelCode)
              + ", the panel model of the run data.";
        return false;
    }
    return LoadPanelSettings(ini, screen, why);
}

bool CRunData::LoadPanelSettings(const std::string& iniPath, platform::gui::Size screen, std::string& why)
{
    const platform::IniFile software(platform::JoinPath(platform::GetProgramDir(), "SoftWare.ini"));
    // The COM numbers are set first and stay set even when the panel is then refused;
    // TakeSystemWords keeps them when it replaces the other port settings.
    m_port1.comNumber = software.GetInt("ComPort", "Slave", 1);
    m_port2.comNumber = software.GetInt("ComPort", "Main", 1);
    if (iniPath.empty()) {
        why = "No panel ini was found for the run data.";
        return false;
    }
    return SetPanel(ReadRunPanelIni(iniPath), screen, why, iniPath);
}

bool CRunData::SetPanel(const RunPanelIni& panel, platform::gui::Size screen, std::string& why,
                        const std::string& name)
{
    // The checks come before the first change to a member, so a refused panel leaves the former
    // panel settings whole.
    if (!CheckPanel(panel, name, why))
        return false;
    m_coordBits = panel.coordBits;
    m_colorBits = panel.colorBits;
    m_lcdWidth = panel.lcdWidth;
    m_lcdHeight = panel.lcdHeight;
    m_palette = panel.palette;
    PlaceWindow(panel, screen);
    SetColorModel16(panel);
    // Built from the same widths as the members above; ReadColor and ReadCoord go by it, so it
    // must change together with them.
    m_form = records::RecordForm::Of(panel.coordBits, panel.colorBits, panel.redInLowBits, records::kPictureRows);
    return true;
}

// The first branch that applies writes why, and the last else is reached by a panel that passed
// them all. Component lengths matter at 16 bits alone: 5, 6 and 5 pass, while 8, 8 and 1 fail with
// a sum of 17.
bool CRunData::CheckPanel(const RunPanelIni& panel, const std::string& name, std::string& why) const
{
    if (!records::RecordForm::Of(panel.coordBits, 0).HasCoordinates())
        why = name + " gives a coordinate width ([Size] BitLength) of " + std::to_string(panel.coordBits)
              + " bits; the runtime reads 8, 16 or 32.";
    else if (!IsReadableColorDepth(panel.colorBits))
        why = name + " gives a colour depth ([COLOR] BitLength) of " + std::to_string(panel.colorBits)
              + " bits; the runtime reads 1 to 8, 16 or 24.";
    else if (panel.paletteNumber < 0 || panel.paletteNumber > kMaxPaletteEntries)
        why = name + " gives a palette ([COLOR] Number) of " + std::to_string(panel.paletteNumber)
              + " colours; the runtime reads 0 to 256.";
    else if (panel.colorBits == 16
             && (!IsComponentLength(panel.redLength) || !IsComponentLength(panel.greenLength)
                 || !IsComponentLength(panel.blueLength)
                 || panel.redLength + panel.greenLength + panel.blueLength > 16))
        why = name + " gives 16-bit component lengths ([Color] RedLength, GreenLength, BlueLength) of "
              + std::to_string(panel.redLength) + ", " + std::to_string(panel.greenLength) + " and "
              + std::to_string(panel.blueLength) + "; each must be 1 to 8 and together at most 16.";
    else
        return true;
    return false;
}

void CRunData::PlaceWindow(const RunPanelIni& panel, platform::gui::Size screen)
{
    // Centres the panel: 800 wide on a screen of 1024, it runs from 112 to 912. A panel larger
    // than the screen would start at a negative place, so it is moved to 0 and runs off the far
    // side instead.
    platform::gui::Rect window{(screen.cx - panel.panelWidth) / 2, (screen.cy - panel.panelHeight) / 2,
                               (screen.cx + panel.panelWidth) / 2, (screen.cy + panel.panelHeight) / 2};
    if (window.left < 0)
        window = window.Offset(-window.left, 0);
    if (window.top < 0)
        window = window.Offset(0, -window.top);
    m_windowRect = window;
    // The LCD rectangle is counted from the corner of the window, not of the screen.
    const int left = (window.Width() - panel.lcdWidth) / 2;
    const int top = (window.Height() - panel.lcdHeight) / 2;
    m_lcdRect = {left, top, left + panel.lcdWidth, top + panel.lcdHeight};
}

// Red in the low bits on a QD10 panel, blue there on every other, as the
// editor packs a colour word.
void CRunData::SetColorModel16(const RunPanelIni& panel)
{
    // Cleared first, so that no masks of an earlier 16-bit panel remain at another depth.
    m_color16 = {};
    if (panel.colorBits != 16)
        return;
    ColorModel16& m = m_color16;
    if (panel.redInLowBits) {
        m.redShift = 0;
        m.greenShift = panel.redLength;
        m.blueShift = panel.redLength + panel.greenLength;
    } else {
        // Lengths 5, 6 and 5 give blue, green and red the shifts 0, 5 and 11 and the masks 0x001F,
        // 0x07E0 and 0xF800.
        m.blueShift = 0;
        m.greenShift = panel.blueLength;
        m.redShift = panel.blueLength + panel.greenLength;
    }
    m.redMask = static_cast<uint16_t>(MaskOf(panel.redLength) << m.redShift);
    m.greenMask = static_cast<uint16_t>(MaskOf(panel.greenLength) << m.greenShift);
    m.blueMask = static_cast<uint16_t>(MaskOf(panel.blueLength) << m.blueShift);
    m.redScale = 255.0 / MaskOf(panel.redLength);
    m.greenScale = 255.0 / MaskOf(panel.greenLength);
    m.blueScale = 255.0 / MaskOf(panel.blueLength);
}

// The pointer leads to the member itself, so a later load shows through it. Port numbers other
// than 1 and 2 give null, which callers must test for.
const PortSettings* CRunData::GetPortSettings(int port) const
{
    switch (port) {
    case 1: return &m_port1;
    case 2: return &m_port2;
    default: return nullptr;
    }
}

// ---- Colours, coordinates and pictures -------------------------------------------

ColorRef CRunData::ReadColor(platform::ByteReader& in) const
{
    return DecodeColor(records::ReadColorField(in, m_form));
}

int CRunData::ReadCoord(platform::ByteReader& in) const
{
    return records::ReadCoordField(in, m_form);
}

// What code means depends on the depth: a palette index up to 8 bits, a packed word at 16, and at
// 24 a colour that just loses its top byte. Other depths give black.
ColorRef CRunData::DecodeColor(uint32_t code) const
{
    if (m_colorBits >= 1 && m_colorBits <= 8)
        return PaletteColor(code);
    if (m_colorBits == 16) {
        const auto word = static_cast<uint16_t>(code);
        const ColorModel16& m = m_color16;
        return platform::gui::Rgb(Component(word, m.redMask, m.redShift, m.redScale),
                                  Component(word, m.greenMask, m.greenShift, m.greenScale),
                                  Component(word, m.blueMask, m.blueShift, m.blueScale));
    }
    if (m_colorBits == 24)
        return code & 0xFFFFFF;
    return platform::gui::kBlack;
}

// An index past the end gives black, and so does each index when the palette is empty.
ColorRef CRunData::PaletteColor(uint32_t index) const
{
    return index < m_palette.size() ? m_palette[index] : platform::gui::kBlack;
}

ColorRef CRunData::GetBackColor() const
{
    return m_colorBits <= 8 ? PaletteColor(m_defaultColor) : m_defaultColor;
}

ColorRef CRunData::GetInverseColor(ColorRef color) const
{
    // Without a palette the 24 colour bits are flipped: 0x0000FF gives 0xFFFF00.
    if (m_palette.empty())
        return 0xFFFFFF - (color & 0xFFFFFF);
    const auto found = std::find(m_palette.begin(), m_palette.end(), color);
    if (found == m_palette.end())
        return m_palette[0];
    // Mirrors the index within the range of the depth: at 4 bits entry 3 gives entry 12. A colour
    // listed twice counts by its first entry. A palette longer than the depth can index may give a
    // negative result, as entry 5 at 1 bit gives -4, and that becomes black.
    const int64_t opposite = (int64_t{1} << m_colorBits) - 1 - (found - m_palette.begin());
    return opposite >= 0 ? PaletteColor(static_cast<uint32_t>(opposite)) : platform::gui::kBlack;
}

void CRunData::DecodeRow(const uint8_t* row, int width, uint32_t* out) const
{
    for (int x = 0; x < width; ++x) {
        if (m_colorBits <= 8) {
            out[x] = PaletteColor(PixelBits(row, x, m_colorBits));
        } else if (m_colorBits == 16) {
            // The low byte comes first: 0x34 0x12 is the word 0x1234.
            out[x] = DecodeColor(static_cast<uint32_t>(row[2 * x] | row[2 * x + 1] << 8));
        } else {
            const uint8_t* p = row + 3 * static_cast<size_t>(x);
            // The three bytes of a pixel lie in the order blue, green, red.
            out[x] = platform::gui::Rgb(p[2], p[1], p[0]);
        }
    }
}

platform::gui::Bitmap CRunData::CreateDIB(std::span<const uint8_t> pixels, int width, int height) const
{
    if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide
        || !IsReadableColorDepth(m_colorBits))
        return {};
    // Rows are filled up to whole bytes and no further: 9 pixels of 4 bits take 5 bytes.
    const size_t rowBytes = (static_cast<size_t>(width) * static_cast<size_t>(m_colorBits) + 7) / 8;
    // Too few bytes for all rows give an empty bitmap, and bytes behind the last row are ignored.
    // rowBytes is at least 1 here, since width and depth have been tested.
    if (pixels.size() / rowBytes < static_cast<size_t>(height))
        return {};
    platform::gui::Bitmap bitmap(width, height, 32);
    std::vector<uint32_t> colors(static_cast<size_t>(width));
    for (int y = 0; y < height; ++y) {
        DecodeRow(pixels.data() + static_cast<size_t>(y) * rowBytes, width, colors.data());
        for (int x = 0; x < width; ++x)
            bitmap.SetPixel(x, y, colors[static_cast<size_t>(x)]);
    }
    return bitmap;
}
