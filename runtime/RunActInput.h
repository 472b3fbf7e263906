// The input statements that make a worker wait for the user: the pop-up
// character input (0x4A: x, y, height, width, each a coordinate [op], then
// u8 maximum length [op], the value), served by the main window's input
// dialog, and the keypad inputs (the base CRunActInputdata and the text
// input 0x25: u8 content byte [op] (the value), u8 total digits [op] (the
// field width), u8 input source; the numeric input 0x26: u8 content byte
// [op], u8 format, u8 field width [op], u8 decimals [op], u8 result flag
// [op: the acceptance]), fed by key codes, and the key input (0x1A: u8 key
// code [op]) that hands a code to the waiting keypad input.
#pragma once

#include <mutex>
#include <string>

#include "platform/Event.h"
#include "runtime/RunAct.h"
#include "runtime/RunField.h"
#include "runtime/RunInputRequest.h"

class CRunActCharacterInput : public CRunAct, public RunInputRequest {
public:
    CRunActCharacterInput() : CRunAct(1) {}
    void Load(RunLoad& load) override;
    // 0 x, 1 y, 2 width, 3 height, 4 maximum length (longs); 5 the text in a
    // buffer of the maximum length (cut, or padded with spaces); 6 waiting
    // and 7 accepted (BOOL); 8 the text's length.
    bool GetProperty(int attribute, CRunValue* out) override;
    // Asks for the pop-up input on the loaded rectangle (the rectangle's
    // operands are evaluated and not applied) with the maximum length and
    // waits for it: 0 when another pop-up input is being served, else 1
    // with a BOOL: accepted.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    RunField m_x;
    RunField m_y;
    RunField m_height;
    RunField m_width;
};

inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeyMinus = 45;
inline constexpr int kKeyClear = 127;

class CRunActInputdata : public CRunAct {
public:
    explicit CRunActInputdata(int valueWidth = 1) : CRunAct(valueWidth) {}
    // 2 accepted, 5 editing (longs).
    bool GetProperty(int attribute, CRunValue* out) override;
    // Becomes the context's keypad input (0 when another is active), fills
    // the edit text with the bytes of its linked value and waits until a
    // key ends it, a screen change or the stop cancels it; a BOOL: accepted.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;
    // A key: Enter accepts, Esc cancels, '-' puts a sign on or takes it off,
    // 127 clears, any other code is typed (two bytes, high first, for codes
    // of 256 and above); the first key after the start drops the old text.
    void OnKey(RunContext* ctx, int key);
    // Ends the input unaccepted (a screen change, the stop).
    void Cancel(RunContext* ctx);

    std::string Text() const;
    bool IsAccepted() const { return m_bAccepted; }
    bool IsEditing() const { return m_bEditing; }

protected:
    void SetEditing(bool editing) { m_bEditing = editing; }

private:
    void End(RunContext* ctx, bool accepted);

    mutable std::mutex m_lock;
    std::string m_strEdit;
    bool m_bFirstKey = true;
    std::atomic<bool> m_bAccepted{false};
    std::atomic<bool> m_bEditing{false};
    platform::Event m_done{platform::Event::Mode::ManualReset};
};

class CRunActInputdataChar : public CRunActInputdata {
public:
    void Load(RunLoad& load) override;
    // 0 nothing, 1 TRUE, 3 and 4 the text right-aligned in a buffer of the
    // field width (spaces on the left); the base's 2 and 5.
    bool GetProperty(int attribute, CRunValue* out) override;
    // The base's input; asked for a result, it reports TRUE and the editing ends.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    RunField m_width;       // total digits: the field width
    uint8_t m_bySource = 0; // where the panel takes keys from; not used on the PC
};

class CRunActInputdataNumber : public CRunActInputdata {
public:
    void Load(RunLoad& load) override;
    // 0 field width, 1 decimals (longs), 3 the entered number (EnteredNumber),
    // 4 the edit text right-aligned in a buffer of the field width, "0" in
    // its last byte while the text is empty; the base's 2 and 5.
    bool GetProperty(int attribute, CRunValue* out) override;
    // The base's input, entered again after a click while the acceptance
    // operand refuses the entry; a cancelled one answers FALSE. Asked for a
    // result, the editing ends.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    uint8_t m_byFormat = 0; // a value format code: 0 decimal, 1 hex, 2 float, 3 unsigned
    RunField m_width;       // the constants are used; the operands are kept
    RunField m_decimals;
    RunField m_accept;      // its constant is not used: unbound accepts
};

// The number an edit text stands for in a format with a field width and
// decimals: an empty text the long 0; format 2 the text's single; formats 0,
// 1 and 3, with a field width above 0, the text scaled by the decimals
// ("12.3" with 2 decimals is "1230"), then read as a decimal long (its
// leading digits), a hexadecimal long or an unsigned DWORD; a text that
// gives no number answers 0; another format leaves `out` as it is.
void EnteredNumber(const std::string& text, int format, int width, int decimals, CRunValue& out);

// A key code to the keypad input that waits for keys; dropped when none waits.
void HandKeyToKeypad(RunContext* ctx, int code);

class CRunActInput : public CRunAct {
public:
    CRunActInput() : CRunAct(1) {}
    // The key code (the operand's long, else the constant) to the waiting
    // keypad input; dropped when none waits. Empties the result.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;
};
