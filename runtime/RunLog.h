// The LOG statement (0x4B): u16 length and that many bytes of text (its NUL
// included), then the text operand in a linked record. Asked for a result it
// writes one line to Operate.log: the operand's bytes as text (up to a NUL
// or their end) where it evaluates, else the stored text. Control
// characters and the backslash are written escaped (\r, \n, \t, \\, \xHH),
// so that a value cannot make lines of its own.
#pragma once

#include <string>
#include <string_view>

#include "runtime/RunOperand.h"
#include "runtime/RunUnit.h"

class CRunLog : public CRunUnit {
public:
    bool GetProperty(int attribute, CRunValue* out) override;
    void Load(RunLoad& load) override;
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    std::string m_strText;
    CRunOperand m_text;
};

// The text as one log line writes it.
std::string EscapeLogText(std::string_view text);
