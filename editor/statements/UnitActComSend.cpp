/*
 * Sends a list of bytes to a COM port, with the bytes written as text: items separated by commas,
 * each either literal characters or one hexadecimal byte. EncodeComContent turns that notation
 * into bytes and ComContentOfText goes the other way, so that text from a link can be stored as
 * content. The saved block keeps the notation, while the download record carries the encoded
 * bytes. GetDownloadSize sets the mode and counts by the same encoding that WriteDownload later
 * uses, so content and links must not change between the two.
 */
#include "editor/statements/UnitActComSend.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "editor/model/FixupList.h"
#include "editor/model/RecordWriters.h"
#include "editor/statements/PageComsend.h"
#include "editor/statements/StatementSheet.h"
#include "editor/statements/StatementText.h"
#include "platform/Bytes.h"

namespace {

using C = CUnitActComSend;

// The content itself is a text in m_strContent. Its row still needs an int member to point at,
// which is why GetPortValue and SetPortValue treat this port separately.
constexpr PortDef kComSendPorts[] = {
    MemberPort<C, &C::m_nValue, &C::m_linkValue>(57888, PortKind::Integer, ValueKind::Int),
    MemberPort<C, &C::m_nContentSlot, &C::m_linkContent>(57889, PortKind::Integer, ValueKind::String),
};

// Gives -1 for any other character, which HexItemByte uses as its stop sign.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The prefix has to open the item: " 0x41" with a leading blank is sent as five characters. A bare
// "0x" does count as hexadecimal and gives the byte 0.
bool IsHexItem(std::string_view item)
{
    return item.size() >= 2 && item[0] == '0' && (item[1] == 'x' || item[1] == 'X');
}

// The low byte of the hexadecimal digits after "0x" (up to the first
// character that is none); 0 without a digit.
uint8_t HexItemByte(std::string_view item)
{
    unsigned low = 0;
    // Masking at every step keeps the number small however many digits follow. "0x1234" runs
    // through 0x01, 0x12, 0x23 and 0x34, and 0x34 is the result.
    for (size_t i = 2; i < item.size() && HexDigit(item[i]) >= 0; ++i)
        low = (low * 16 + static_cast<unsigned>(HexDigit(item[i]))) & 0xFF;
    return static_cast<uint8_t>(low);
}

} // namespace

// Returns the byte count and fills out only when it is not null, so one routine serves for
// measuring and for writing. "AB,0x0D,C" gives the four bytes 41 42 0D 43: commas separate and are
// not sent. An empty item adds nothing, so "A,,B" gives two bytes.
size_t EncodeComContent(std::string_view content, uint8_t* out, size_t limit)
{
    size_t n = 0;
    size_t start = 0;
    while (n < limit) {
        const size_t comma = content.find(',', start);
        const std::string_view item =
            content.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        if (IsHexItem(item)) {
            if (out)
                out[n] = HexItemByte(item);
            ++n;
        } else {
            // A text item that is too long is cut to the room left: with a limit of 4, "ABCDEF"
            // gives "ABCD". The loop condition then ends the run, and later items are dropped.
            const size_t take = std::min(item.size(), limit - n);
            if (out && take > 0)
                std::memcpy(out + n, item.data(), take);
            n += take;
        }
        // Ends after the last item; a comma at the very end opens no further item.
        if (comma == std::string_view::npos || comma + 1 == content.size())
            break;
        start = comma + 1;
    }
    return n;
}

// Every character becomes an item of its own, so nothing in the text can be taken for notation.
// "0x41" turns into "0,x,4,1" and is sent as four characters, not as the byte 0x41. "a,b" turns
// into "a,0x2c,b" and encodes back to 61 2C 62.
std::string ComContentOfText(std::string_view text)
{
    // The text ends at its first NUL; without one, find gives npos and the whole text is kept.
    text = text.substr(0, text.find('\0'));
    std::string content;
    for (char c : text) {
        if (!content.empty())
            content += ',';
        if (c == ',')
            content += "0x2c";
        else
            content += c;
    }
    return content;
}

CUnitActComSend::CUnitActComSend() : CUnitAct(kType)
{
    m_nValue = 1;
}

std::string CUnitActComSend::GetName() const
{
    return StatementTypeName(kType);
}

// ---- Saved block ----------------------------------------------------------------

void CUnitActComSend::Save(SaveContext& ctx) const
{
    CheckStatementTextLength(m_strContent, kMaxContent, "content of a COM send statement");
    // CUnitAct's block is part of this record, and Load and GetSaveSize include it in the same
    // place. Only the content and its link are added here; the port number and its link are not
    // written by this method.
    CUnitAct::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    ctx.out.u16(static_cast<uint16_t>(m_strContent.size() + 1));          // content count
    SaveStatementText(ctx.out, m_strContent);                             // content, NUL
    SaveLink(ctx, m_linkContent);                                         // content link
}

int CUnitActComSend::GetSaveSize(const SaveScope& scope) const
{
    return CUnitAct::GetSaveSize(scope) + 2 + 2 + static_cast<int>(m_strContent.size() + 1)
           + GetLinkSaveSize(scope, m_linkContent);
}

void CUnitActComSend::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitAct::Load(in, ctx);
    in.u16();                                                             // block version (0)
    const size_t count = in.u16();                                        // content count
    m_strContent = LoadStatementText(in, count, "content of a COM send statement");
    LoadLink(in, ctx, m_linkContent);                                     // content link
}

// ---- Ports ----------------------------------------------------------------------

PortTable CUnitActComSend::GetPortTable() const
{
    return kComSendPorts;
}

Value CUnitActComSend::GetPortValue(int port)
{
    if (port != kPortContent)
        return CUnit::GetPortValue(port);
    // A bound link takes precedence over the stored text, which counts only while the port is
    // unlinked.
    if (m_linkContent.IsBound())
        return EvalLink(m_linkContent);
    return Value::Text(m_strContent);
}

void CUnitActComSend::SetPortValue(int port, int value)
{
    if (port == kPortContent)
        m_strContent = std::to_string(value);
    else
        CUnitAct::SetPortValue(port, value);
}

void CUnitActComSend::FoldConstantLinks()
{
    // The 1 is the width in bytes, the same as the port's operand in the download record.
    FoldUnsignedLink(m_nValue, m_linkValue, 1);
    // GetLinkText answers kind 0 for every value that is no text: read the
    // kind itself, so that a value only the panel knows keeps its link.
    const Value v = EvalLink(m_linkContent);
    // Three outcomes: a known text replaces the content and frees the link; a link that gives
    // nothing is cleared and the stored content stays; any other value, including a string whose
    // text is not known yet, keeps its link.
    const int kind = v.BaseKind();
    if (kind == ValueKind::String && v.AsText()) {
        m_strContent = ComContentOfText(*v.AsText());
        m_linkContent.Clear();
    } else if (kind == ValueKind::None || kind == ValueKind::Invalid) {
        m_linkContent.Clear();
    }
}

size_t CUnitActComSend::EncodeContent(uint8_t* out) const
{
    return EncodeComContent(m_strContent, out, kMaxBytes);
}

// ---- Download record ------------------------------------------------------------

int CUnitActComSend::GetDownloadSize(DownloadContext& ctx)
{
    SetDownMode({&m_linkValue, &m_linkContent});
    // The null pointer makes this a counting run, so the content is measured by the rules that
    // will write it.
    return CUnit::GetDownloadSize(ctx) + OperandSize(1, m_linkValue) + 1 + static_cast<int>(EncodeContent(nullptr))
           + OperandRefSizeIfLinked(m_linkContent);
}

void CUnitActComSend::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    // The buffer has the size that EncodeContent passes as its limit, so encoding cannot run past
    // it. The count goes out as one byte, so kMaxBytes has to stay within 255.
    std::array<uint8_t, kMaxBytes> bytes{};
    const size_t count = EncodeContent(bytes.data());
    WriteStatementHead(out, ctx, StatementOpcode::ComSend);
    WriteOperand(out, ctx, m_nValue, 1, m_linkValue);                     // port [ref]
    out.u8(static_cast<uint8_t>(count));                                  // byte count
    out.bytes(bytes.data(), count);                                       // the bytes
    WriteOperandRefIfLinked(out, ctx, m_linkContent);                     // [content's ref]
}

int CUnitActComSend::ShowProperties(UnitView* view)
{
    CPageComsend page;
    page.m_strContent = m_strContent;
    page.m_nPort = m_nValue;
    RunStatementSheet(*this, view, kSheetCaption, {&page}, SheetParent::View);
    return 1;
}
