/*
 * Takes entries from the user in two ways. The character input asks a popup and answers 0 while
 * that is busy. The keypad inputs publish themselves in ctx->keypadInput and block on an event;
 * meanwhile CRunActInput, run on another thread, hands key codes to OnKey, which edits the text
 * under a lock. Enter, Escape or Cancel leads to End, which frees the slot and wakes the waiter.
 * The derived keypad statements run that round through the base Execute and format its text in
 * GetProperty, and the number input repeats it until its result flag accepts.
 */
#include "runtime/RunActInput.h"

#include <algorithm>

#include "common/RunValue.h"
#include "common/ValueText.h"
#include "platform/Bytes.h"
#include "runtime/RunContext.h"

namespace {

// From this code on, a key stands for two bytes of text.
constexpr int kFirstWideCode = 256;

// The bytes of a value as text: a buffer's bytes, else its own bytes.
std::string BytesOfValue(const CRunValue& v)
{
    if (v.GetKind() == kValueBuffer)
        return v.GetData() ? std::string(reinterpret_cast<const char*>(v.GetData()), static_cast<size_t>(v.GetSize()))
                           : std::string();
    std::string bytes;
    const DWORD bits = v.GetDWord();
    // Low byte first and four at most: a two-byte value 0x4241 gives "AB".
    for (int i = 0; i < std::min(v.GetSize(), 4); ++i)
        bytes.push_back(static_cast<char>(bits >> (8 * i)));
    return bytes;
}

void SetText(CRunValue& out, const std::string& text)
{
    out.SetData(static_cast<int>(text.size()), text.data());
}

// The text with `decimals` digits after its point, the point removed.
std::string Scaled(std::string text, int decimals)
{
    // With 2 decimals "12.345" becomes "1234", cut and not rounded, and "5" becomes "500".
    size_t point = text.find('.');
    if (point == std::string::npos) {
        point = text.size();
        text.push_back('.');
    }
    const size_t end = point + 1 + static_cast<size_t>(decimals);
    if (text.size() < end)
        text.append(end - text.size(), '0');
    text.resize(end);
    text.erase(point, 1);
    return text;
}

uint32_t Bits(const ValueTextResult& r)
{
    return r.ok() ? static_cast<uint32_t>(r.Bits()) : 0;
}

} // namespace

// ---- CRunActCharacterInput -------------------------------------------------------------

void CRunActCharacterInput::Load(RunLoad& load)
{
    CRunUnit::Load(load);
    // Height comes before width in the record, while GetProperty numbers width 2 and height 3.
    m_x.LoadCoord(load, IsLinked());                                      // x [op]
    m_y.LoadCoord(load, IsLinked());                                      // y [op]
    m_height.LoadCoord(load, IsLinked());                                 // height [op]
    m_width.LoadCoord(load, IsLinked());                                  // width [op]
    LoadValue(load);                                                      // maximum length [op]
}

bool CRunActCharacterInput::GetProperty(int attribute, CRunValue* out)
{
    if (!out)
        return false;
    const int x = static_cast<int32_t>(m_x.m_dwValue), y = static_cast<int32_t>(m_y.m_dwValue);
    switch (attribute) {
    case 0: out->SetLong(x); return true;
    case 1: out->SetLong(y); return true;
    case 2: out->SetLong(static_cast<int32_t>(m_width.m_dwValue)); return true;
    case 3: out->SetLong(static_cast<int32_t>(m_height.m_dwValue)); return true;
    case 4: out->SetLong(m_nMaxLength); return true;
    case 5: {
        // Blank while the popup is open, then padded or cut to the maximum length: "AB" with 4
        // gives "AB" and two spaces.
        std::string text = m_bWaiting ? std::string() : m_text;
        text.resize(static_cast<size_t>(std::max(m_nMaxLength, 0)), ' ');
        SetText(*out, text);
        return true;
    }
    case 6: out->SetBool(m_bWaiting.load()); return true;
    case 7: out->SetBool(m_bAccepted); return true;
    case 8: out->SetLong(static_cast<int32_t>(m_bWaiting ? 0 : m_text.size())); return true;
    default: return false;
    }
}

int CRunActCharacterInput::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    if (!ctx)
        return 1;
    for (const RunField* f : {&m_x, &m_y, &m_height, &m_width}) {
        CRunValue unused;
        f->m_op.Evaluate(ctx, &unused);
    }
    const int x = static_cast<int32_t>(m_x.m_dwValue), y = static_cast<int32_t>(m_y.m_dwValue);
    m_rect = {x, y, x + static_cast<int32_t>(m_width.m_dwValue), y + static_cast<int32_t>(m_height.m_dwValue)};
    // Just the low byte counts, so 300 gives 44.
    m_nMaxLength = static_cast<uint8_t>(FieldDWord(ctx, m_value, m_dwValue));
    // While busy the result stays untouched.
    if (AskPopupInput(*ctx, *this) == kInputBusy)
        return 0;
    if (result)
        result->SetBool(m_bAccepted);
    return 1;
}

// ---- CRunActInputdata ------------------------------------------------------------------

bool CRunActInputdata::GetProperty(int attribute, CRunValue* out)
{
    if (!out)
        return false;
    if (attribute == 2) {
        out->SetLong(m_bAccepted ? 1 : 0);
        return true;
    }
    if (attribute == 5) {
        out->SetLong(m_bEditing ? 1 : 0);
        return true;
    }
    return false;
}

int CRunActInputdata::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    if (result)
        result->Empty();
    if (!ctx)
        return 1;
    // Ready before it is published, so that the first key finds its text.
    {
        const std::lock_guard lock(m_lock);
        CRunValue linked;
        // The linked value is the text to start from; without one the entry starts empty. The flag
        // makes the first key replace this text instead of adding to it.
        m_strEdit = m_value.Evaluate(ctx, &linked) ? BytesOfValue(linked) : std::string();
        m_bFirstKey = true;
    }
    // Both must precede the exchange below. Once published, the input can be ended by a key at any
    // moment, and a later Reset would wipe out that signal and leave the wait hanging.
    m_bAccepted = false;
    m_done.Reset();
    CRunActInputdata* none = nullptr;
    // One keypad input at a time: if another holds the slot, this one answers 0 without waiting.
    if (!ctx->keypadInput.compare_exchange_strong(none, this))
        return 0;
    m_bEditing = true;
    // The stop sets its flag before it cancels the active input.
    if (ctx->stop.load() != 0)
        End(ctx, false);
    m_done.Wait();
    if (result)
        result->SetBool(m_bAccepted.load());
    return 1;
}

void CRunActInputdata::End(RunContext* ctx, bool accepted)
{
    CRunActInputdata* self = this;
    // The exchange clears the slot just when it still holds this input, so a late call cannot drop
    // another one. It comes before Set because the woken thread may publish itself again at once,
    // as the number input does, and would find the slot taken.
    if (ctx)
        ctx->keypadInput.compare_exchange_strong(self, nullptr);
    // Stored before Set, since the woken thread reads it for its result.
    m_bAccepted = accepted;
    m_done.Set();
}

void CRunActInputdata::Cancel(RunContext* ctx)
{
    End(ctx, false);
}

void CRunActInputdata::OnKey(RunContext* ctx, int key)
{
    // These two end the round without touching the text, which stays readable afterwards.
    if (key == kKeyEnter || key == kKeyEscape) {
        End(ctx, key == kKeyEnter);
        return;
    }
    const std::lock_guard lock(m_lock);
    const bool first = m_bFirstKey;
    m_bFirstKey = false;
    if (key == kKeyClear) {
        m_strEdit.clear();
        return;
    }
    // A first key of '-' also drops the starting text: "12" becomes "-", not "-12". Later ones
    // toggle the sign of what is there.
    if (first)
        m_strEdit.clear();
    if (key == kKeyMinus) {
        if (!m_strEdit.empty() && m_strEdit[0] == '-')
            m_strEdit.erase(0, 1);
        else
            m_strEdit.insert(0, 1, '-');
        return;
    }
    // High byte first: 0x8140 adds 0x81, then 0x40.
    if (key >= kFirstWideCode)
        m_strEdit.push_back(static_cast<char>((key >> 8) & 0xFF));
    m_strEdit.push_back(static_cast<char>(key & 0xFF));
}

std::string CRunActInputdata::Text() const
{
    // Keys arrive while others read, so a copy is handed out under the lock.
    const std::lock_guard lock(m_lock);
    return m_strEdit;
}

// ---- CRunActInputdataChar --------------------------------------------------------------

void CRunActInputdataChar::Load(RunLoad& load)
{
    CRunAct::Load(load);                                                  // content byte [op]
    m_width.Load(load, IsLinked(), 1);                                    // total digits [op]
    m_bySource = load.in.u8();                                            // input source
}

bool CRunActInputdataChar::GetProperty(int attribute, CRunValue* out)
{
    if (!out)
        return false;
    switch (attribute) {
    case 0: out->Empty(); return true;
    case 1: out->SetBool(TRUE); return true;
    case 3:
    case 4: {
        const size_t width = m_width.m_dwValue;
        std::string text = Text();
        // Cutting first keeps the subtraction below from wrapping. Width 4 shows "AB" behind two
        // spaces and "ABCDE" as "ABCD".
        if (text.size() > width)
            text.resize(width);
        SetText(*out, std::string(width - text.size(), ' ') + text);
        return true;
    }
    default: return CRunActInputdata::GetProperty(attribute, out);
    }
}

int CRunActInputdataChar::Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result)
{
    const int answer = CRunActInputdata::Execute(ctx, dc, result);
    if (answer && result) {
        // Replaces the base's answer, so Escape gives TRUE as well; attribute 2 still tells
        // whether the entry was accepted.
        result->SetBool(TRUE);
        SetEditing(false);
    }
    return answer;
}

// ---- CRunActInputdataNumber ------------------------------------------------------------

void EnteredNumber(const std::string& text, int format, int width, int decimals, CRunValue& out)
{
    if (text.empty()) {
        out.SetLong(0);
        return;
    }
    const auto kind = static_cast<OperandFormat>(format);
    // A float keeps its point, so it is parsed before any scaling; text that does not parse gives
    // 0.
    if (kind == OperandFormat::Float) {
        const ValueTextResult r = ParseValueText(text, OperandFormat::Float);
        out.SetFloat(r.ok() ? r.real : 0.0f);
        return;
    }
    // The point is only implied in the integer formats: "12.5" with 2 decimals is stored as 1250.
    // With width 0 the text goes on as typed.
    const std::string digits = width > 0 ? Scaled(text, decimals) : text;
    switch (kind) {
    case OperandFormat::Dec:
        out.SetLong(static_cast<int32_t>(LeadingDecimal(digits).value_or(0)));
        break;
    case OperandFormat::Hex:
        out.SetLong(static_cast<int32_t>(Bits(ParseValueText("0x" + digits, OperandFormat::Hex))));
        break;
    case OperandFormat::Unsigned:
        out.SetDWord(Bits(ParseValueText(digits, OperandFormat::Unsigned)));
        break;
    default: break;
    }
}

void CRunActInputdataNumber::Load(RunLoad& load)
{
    CRunAct::Load(load);                                                  // content byte [op]
    m_byFormat = load.in.u8();                                            // format
    m_width.Load(load, IsLinked(), 1);                                    // field width [op]
    m_decimals.Load(load, IsLinked(), 1);                                 // decimals [op]
    m_accept.Load(load, IsLinked(), 1);                                   // result flag [op]
}

bool CRunActInputdataNumber::GetProperty(int attribute, CRunValue* out)
{
    if (!out)
        return false;
    const int width = static_cast<int>(m_width.m_dwValue);
    switch (attribute) {
    case 0: out->SetLong(width); return true;
    case 1: out->SetLong(static_cast<int32_t>(m_decimals.m_dwValue)); return true;
    case 3: EnteredNumber(Text(), m_byFormat, width, static_cast<int>(m_decimals.m_dwValue), *out); return true;
    case 4: {
        std::string field(static_cast<size_t>(width), ' ');
        const std::string text = Text();
        // Right-aligned, keeping the leading characters when too long: width 4 shows "123456" as
        // "1234". An empty entry shows a 0 in the last place.
        const size_t shown = std::min(field.size(), text.size());
        field.replace(field.size() - shown, shown, text, 0, shown);
        if (text.empty() && !field.empty())
            field.back() = '0';
        SetText(*out, field);
        return true;
    }
    default: return CRunActInputdata::GetProperty(attribute, out);
    }
}

int CRunActInputdataNumber::Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result)
{
    for (;;) {
        if (!CRunActInputdata::Execute(ctx, dc, result))
            return 0;
        // Without a result there is no answer to test, so one round is enough.
        if (!result)
            return 1;
        // A cancelled entry, or one without a flag operand, ends here without asking for approval.
        if (!result->GetBool() || !m_accept.m_op.IsBound())
            break;
        CRunValue accepted;
        // A flag that fails to evaluate counts as acceptance, which keeps the loop from asking
        // forever.
        if (!m_accept.m_op.Evaluate(ctx, &accepted) || accepted.GetBool())
            break;
        // The next round reads the linked value again, so the refused text is not kept.
        ctx->beepEvent.Set();                                              // refused: a click, a new entry
    }
    SetEditing(false);
    return 1;
}

// ---- CRunActInput ----------------------------------------------------------------------

void HandKeyToKeypad(RunContext* ctx, int code)
{
    if (ctx)
        if (CRunActInputdata* keypad = ctx->keypadInput.load())
            keypad->OnKey(ctx, code);
}

int CRunActInput::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    // The key code is evaluated only while a keypad input is waiting; otherwise its operand is
    // left alone.
    if (ctx && ctx->keypadInput.load())
        HandKeyToKeypad(ctx, FieldLong(ctx, m_value, m_dwValue));
    if (result)
        result->Empty();
    return 1;
}
