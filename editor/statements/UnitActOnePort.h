// The one-port statements: the statement base's value port alone, whose
// value the panel takes as a location command, a key code, the operand of
// a Not, an entered password, a special function's id or the level of a
// password check. They differ in their type, port caption and PortKind,
// the width of the value in the record, whether the record carries the
// value's link, and the texts of their sheet, which CUnitActOnePort takes
// from a table of one entry per class. (The screen jump statement,
// CUnitActJump, is the same shape with a file of its own.)
#pragma once

#include <cstdint>

#include "editor/model/PortTable.h"
#include "editor/statements/UnitAct.h"

// What one class of the family is.
struct OnePortClass {
    int type;         // class type; the type name and the opcode are the statement table's
    PortDef port;     // port 0: its caption, PortKind and value
    int width;        // bytes of the value in the record: 1, 2 or 4
    int sheetCaption; // string id of the sheet's caption
    int pageCaption;  // string id of the value page's caption
    bool hex;         // the page shows the value as "%x" (else "%d")
    // The record carries the value's link (mode by the link, a reference
    // after the value); when not, the mode is 0xFF always, no reference is
    // written, and a link still bound at download refuses it.
    bool carriesLink = true;
};

class CUnitActOnePort : public CUnitAct {
public:
    std::string GetName() const override;
    // The one port of the class's table.
    PortTable GetPortTable() const override;
    // A field narrower than 32 bits folds a constant link only when the
    // constant fits it unsigned; a constant that does not fit keeps its
    // link (the panel reads the linked value whole). A 32-bit field folds
    // as the base does.
    void FoldConstantLinks() override;

    // Opcode, mode (0 unlinked, else 0xFF), children, the value's low
    // `width` bytes [reference]. A class whose record carries no link:
    // mode 0xFF, children, the value's low bytes; never a reference.
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;
    // For a class whose record carries no link: the value's link, when it
    // is still bound.
    void CheckDownloadLinks(std::vector<UncarriedLink>& out) const override;

    // The class's sheet with no parent window: CPageAct with the page
    // caption and the value ("%x" or "%d"; a narrow field's numbers only),
    // then the action position page. Always 1.
    int ShowProperties(UnitView* view) override;

protected:
    explicit CUnitActOnePort(const OnePortClass& kind);

    const OnePortClass& Kind() const { return *m_kind; }

private:
    const OnePortClass* m_kind;
};

// The location command input statement: a u32 command for a data list.
class CUnitActDatalocationInput : public CUnitActOnePort {
public:
    static constexpr int kType = StatementType::DatalocationInput;
    CUnitActDatalocationInput();
};

// The user input statement: a key code, the low byte.
class CUnitActInput : public CUnitActOnePort {
public:
    static constexpr int kType = StatementType::Input;
    CUnitActInput();
};

// The Not statement ("Converse"): the inverse of a one-byte signal, with
// opcode 0x17 as the Not form of the logic statement.
class CUnitActNot : public CUnitActOnePort {
public:
    static constexpr int kType = StatementType::Not;
    CUnitActNot();
    // A signal: a constant link becomes 1 or 0.
    void FoldConstantLinks() override;
    // 1 or 0 (kind 16): the inverse of the signal, read by the byte written
    // while unlinked; none with the kind of a link that gives no number.
    Value GetVarValue() override;
};

// The open password statement: the entered password, u32.
class CUnitActOpenpassword : public CUnitActOnePort {
public:
    static constexpr int kType = StatementType::OpenPassword;
    CUnitActOpenpassword();
    // Its result exists on the panel only: none with kind 17.
    Value GetVarValue() override;
};

// The special function statement: a function id in one byte, written
// without an operand reference in mode 0xFF always (opcode 0x27).
class CUnitActSpecial : public CUnitActOnePort {
public:
    static constexpr int kType = StatementType::Special;
    CUnitActSpecial();
    // Its result exists on the panel only: none with kind 17.
    Value GetVarValue() override;
};

// The password statement: the panel asks for the password of level 1 to 9
// (0: none) before the program goes on. The level is one byte, written
// without an operand reference in mode 0xFF always (opcode 0x20): the
// panel checks the level stored, so a level linked to a value only the
// panel knows refuses the download rather than vanish from the check.
class CUnitActPassword : public CUnitActOnePort {
public:
    static constexpr int kType = StatementType::Password;
    static constexpr int kSheetCaption = 57820; // "Password"
    static constexpr int kMaxLevel = 9;

    CUnitActPassword();
    // 1 (kind 16) for level 0 unlinked: the check always passes; else none
    // with kind 17.
    Value GetVarValue() override;
    // The sheet "Password" with no parent window: CPagePassword, then the
    // action position page. Always 1.
    int ShowProperties(UnitView* view) override;
};
