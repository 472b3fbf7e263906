// The first byte of every download record: the download code of a part, or
// the StatementOpcode of a statement. Parts and statements share one code
// space.
#pragma once

#include <cstdint>

#include "platform/Export.h"

VELT_API_BEGIN

namespace records {

// Download codes of the parts.
namespace DownloadCode {
inline constexpr uint8_t Line = 0x00;           // line from its position by its size
inline constexpr uint8_t Rectangle = 0x01;      // outlined rectangle with an optional solid fill
inline constexpr uint8_t Frame = 0x02;          // bevelled frame with an optional fill
inline constexpr uint8_t Polygon = 0x03;        // closed polygon of one-pixel outline, optional solid fill
inline constexpr uint8_t Polyline = 0x04;       // open polyline of one pixel
inline constexpr uint8_t Circle = 0x05;         // the ellipse's record under a code no writer uses
inline constexpr uint8_t Ellipse = 0x06;        // ellipse by centre and radii
inline constexpr uint8_t ArcPoints = 0x09;      // one-pixel arc with its end points worked out
inline constexpr uint8_t Arc = 0x0A;            // arc by its angles
inline constexpr uint8_t MaskOutline = 0x0B;    // a figure as one outline mask (pies, wide lines)
inline constexpr uint8_t MaskFill = 0x0C;       // a figure as an outline mask and a fill mask
inline constexpr uint8_t Picture = 0x0D;        // picture part: an index into the picture pool
inline constexpr uint8_t Nop = 0x0E;            // the placeholder of a member optimised away: the head only
inline constexpr uint8_t TextGlyphMask = 0x0F;  // static text as a one-bit glyph mask
inline constexpr uint8_t TextPicture = 0x10;    // static text with an effect, as a picture
inline constexpr uint8_t TextCharacters = 0x11; // linked text: character display
inline constexpr uint8_t TextNumber = 0x12;     // linked number: number display
inline constexpr uint8_t Group = 0x13;          // members drawn, moved and downloaded together
inline constexpr uint8_t AlterSwitch = 0x14;    // container: the member an index chooses
inline constexpr uint8_t AlterIf = 0x15;        // container: one of two members by a condition
inline constexpr uint8_t Array = 0x16;          // typed element array
inline constexpr uint8_t TouchKey = 0x22;       // key touched inside its rectangle
inline constexpr uint8_t EnterKey = 0x23;       // key of a hardware key code
inline constexpr uint8_t ReadPanel = 0x1B;      // read of panel memory
inline constexpr uint8_t ReadDevice = 0x1C;     // device read with its own request
inline constexpr uint8_t ReadFixed = 0x1D;      // device read served by polling
inline constexpr uint8_t WritePanel = 0x1E;     // write to panel memory
inline constexpr uint8_t WriteDevice = 0x1F;    // write to a device
inline constexpr uint8_t Block = 0x33;          // filled block aligned in its area
inline constexpr uint8_t PolygonBlock = 0x49;   // polygon showing a level in a colour of its own
inline constexpr uint8_t RoundRect = 0x4D;      // the rectangle's record and a corner size
inline constexpr uint8_t WindowPosition = 0x34; // a window's place beside the part
inline constexpr uint8_t XYTrend = 0x51;        // sampled points as a line or dots
inline constexpr uint8_t XYPolyMap = 0x5B;      // points read from registers, as a polyline and marks
inline constexpr uint8_t MoveAnimal = 0x55;     // a picture moved along a path of key points
inline constexpr uint8_t TimeChart = 0x58;      // lines over time scales, values collected by the panel
inline constexpr uint8_t Alarm = 0x57;          // the alarm messages paged in a rectangle
inline constexpr uint8_t ScrollText = 0x4E;     // member texts scrolled across a band
inline constexpr uint8_t Table = 0x53;          // grid of records and fields, its cells its members
inline constexpr uint8_t Print = 0x3A;          // the area the panel prints, and the direction
inline constexpr uint8_t Trend = 0x3B;          // a run of values as a line, dots or columns
} // namespace DownloadCode

// The first byte of a statement's download record.
enum class StatementOpcode : uint8_t {
    Not = 0x17,               // Converse, and the logic statement with operator 2
    Jump = 0x18,
    Call = 0x19,
    Input = 0x1A,
    Password = 0x20,
    OpenPassword = 0x21,
    Range = 0x24,
    InputDataText = 0x25,     // input value, mode field 1
    InputDataNumber = 0x26,   // input value, any other mode
    Special = 0x27,
    General = 0x28,
    LogicAnd = 0x29,
    LogicOr = 0x2A,
    Compare = 0x2B,
    EdgeAscend = 0x2C,        // edge type 0
    EdgeDescend = 0x2D,       // any other edge type
    WndOpen = 0x2E,           // window action 0 (and any value but 1 and 2)
    WndClose = 0x2F,
    WndHold = 0x30,
    DataValue = 0x31,
    Convert = 0x32,
    Rtc = 0x35,
    Counter = 0x36,
    Pulse = 0x37,
    Light = 0x38,
    DataAssign = 0x39,
    QueuePick = 0x3C,
    QueueRecord = 0x3D,
    Struct = 0x3E,
    Spell = 0x3F,
    Triangle = 0x40,
    ATriangle = 0x41,
    ExponentPow = 0x42,
    ExponentSqrt = 0x43,
    Beep = 0x44,
    Lcd = 0x45,
    QueueLocate = 0x46,
    DatalocationInput = 0x47,
    For = 0x48,
    CharacterInput = 0x4A,
    Log = 0x4B,
    ComSend = 0x4C,
    ConvertEx = 0x4F,
    Benchmark = 0x50,
    QueueSearch = 0x52,
    Code = 0x54,
    AnimalRotate = 0x56,
    IOExport = 0x59,
    IOImport = 0x5A,
};

constexpr uint8_t OpcodeByte(StatementOpcode op) { return static_cast<uint8_t>(op); }

} // namespace records

VELT_API_END
