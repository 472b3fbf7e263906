/*
 * Fills the system parameter block by writing each setting at its fixed offset, multi-byte numbers
 * low byte first. The builder without a format derives one from the project's colour form and
 * hands over to the other builder, which does all the writing. The helpers write at the offset
 * they are given without a range check, so the layout must keep every field inside the block.
 */
#include "editor/image/SysParamBlock.h"

#include <algorithm>
#include <vector>

#include "editor/model/RecordWriters.h"
#include "editor/panel/PanelSettings.h"
#include "platform/Bytes.h"

namespace {

void PutU16(SysParamBlock& block, size_t offset, uint32_t value)
{
    // 0x1234 is stored as 34 12; bits above the low 16 are dropped.
    block[offset] = static_cast<uint8_t>(value);
    block[offset + 1] = static_cast<uint8_t>(value >> 8);
}

void PutU32(SysParamBlock& block, size_t offset, uint32_t value)
{
    // The low half goes first, so 0x00012345 becomes 45 23 01 00.
    PutU16(block, offset, value & 0xFFFF);
    PutU16(block, offset + 2, value >> 16);
}

// The panel settings a colour form describes, for the shared colour writer.
panel::PanelSettings SettingsOf(const PanelColorForm& form)
{
    panel::PanelSettings settings;
    settings.SetColorBits(form.colorBits);
    std::vector<panel::ColorRef> colours;
    std::vector<uint8_t> codes;
    // Splits the palette into two parallel lists, in which the same index must keep meaning the
    // same entry.
    for (const PanelPaletteEntry& entry : form.palette) {
        colours.push_back(entry.color);
        codes.push_back(entry.code);
    }
    settings.SetPalette(std::move(colours), std::move(codes));
    settings.SetLevelTables(panel::LevelTable{form.redLength, form.redLevels},
                            panel::LevelTable{form.greenLength, form.greenLevels},
                            panel::LevelTable{form.blueLength, form.blueLevels});
    return settings;
}

// The colour in the panel's colour form at `offset` (one palette code up to
// 8 bits per pixel, the level word at 16 bits, red, green, blue at 24 bits).
void PutPanelColor(SysParamBlock& block, size_t offset, const PanelFormat& format, uint32_t color)
{
    platform::ByteWriter out;
    WriteColor(out, color, format);
    // Copies as many bytes as WriteColor produced, so the field needs room for the widest colour
    // form.
    std::copy(out.data().begin(), out.data().end(), block.begin() + static_cast<ptrdiff_t>(offset));
}

uint16_t DataBitsCode(uint32_t dataBits)
{
    // For 5 to 8 data bits the code is 8 minus the count; any other value gets the code of 8 bits.
    switch (dataBits) {
    case 5: return 3;
    case 6: return 2;
    case 7: return 1;
    default: return 0;
    }
}

uint16_t StopBitsCode(uint32_t stopBits)
{
    // The codes do not follow the count: 1 stop bit gives 1, 2 give 0, and every other value gives
    // 2.
    switch (stopBits) {
    case 1: return 1;
    case 2: return 0;
    default: return 2;
    }
}

uint16_t ParityCode(uint32_t parity)
{
    // Values up to kParityEven pass unchanged, and larger ones become 2.
    return parity <= kParityEven ? static_cast<uint16_t>(parity) : uint16_t{2};
}

// Eight u16 words of one port's settings.
void PutPortGroup(SysParamBlock& block, size_t offset, const ComInfo& port)
{
    // Bit 0 stands for IsSend and bit 1 for ExchangeWord; any nonzero setting counts as set, so
    // both together give 3.
    const uint16_t flags = (port.IsSend != 0 ? 1 : 0) | (port.ExchangeWord != 0 ? 2 : 0);
    using namespace sysparam;
    // The rate is stored in hundreds: 115200 would not fit 16 bits, but 1152 does. The division
    // drops a remainder below 100.
    PutU16(block, offset + kPortBaud, port.BaudRate / 100);
    PutU16(block, offset + kPortDataBits, DataBitsCode(port.DataBits));
    PutU16(block, offset + kPortStopBits, StopBitsCode(port.StopBits));
    PutU16(block, offset + kPortParity, ParityCode(port.Parity));
    PutU16(block, offset + kPortStation, port.StationNo);
    PutU16(block, offset + kPortWait, port.WaitTime);
    PutU16(block, offset + kPortFlags, flags);
    PutU16(block, offset + kPortRetries, port.Retry);
}

} // namespace

SysParamBlock BuildSysParamBlock(const ProjectSettings& settings)
{
    const panel::PanelSettings panelSettings = SettingsOf(settings.panelColors);
    return BuildSysParamBlock(settings, PanelFormat(panelSettings, settings.panelColors.redInLowBits));
}

SysParamBlock BuildSysParamBlock(const ProjectSettings& settings, const PanelFormat& format)
{
    using namespace sysparam;
    // The braces zero the whole block, so bytes that no field below covers go out as 0 and not as
    // leftover memory.
    SysParamBlock block{};
    PutU16(block, kStartScreen, settings.startScreen & 0xFFFF);
    PutPanelColor(block, kBackgroundColor, format, settings.backgroundColor);
    PutU16(block, kScreenSaverMinutes, settings.screenSaverMinutes);
    PutU16(block, kScreenSaverScreen, settings.screenSaverScreen);
    PutU16(block, kHitKeyErrorLimit, settings.hitKeyErrorLimit);
    // Bit 0 is set in every block; the mouse cursor adds bit 1, so the word is 1 or 3.
    PutU16(block, kFlags, 1u | (settings.showMouseCursor != 0 ? 2u : 0u));
    PutU32(block, kPsbSize, settings.registerSizes.psbSize);
    // The panel gets a single size, the sum of the visible and hidden parts.
    PutU32(block, kPswSize, settings.registerSizes.pswVisible + settings.registerSizes.pswHidden);
    PutU16(block, kCacheSize, settings.registerSizes.cacheNumber);
    PutPortGroup(block, kDownloadPort, settings.downloadPort);
    PutPortGroup(block, kPlcPort, settings.plcPort);
    // Each password takes four bytes, so level 2 starts at kPasswords + 8.
    for (size_t level = 0; level < kPasswordLevels; ++level)
        PutU32(block, kPasswords + 4 * level, settings.passwords[level]);
    return block;
}
