// CUnitActCode: the Code statement. It carries the body of a C function the
// user typed; while a build writes its record, the function is compiled as
// f<n> and its number n goes into the record, so that the panel calls the
// screen library's f<n>. It has no ports and takes no part in the value
// flow: the function reaches the register areas itself.
#pragma once

#include <string>

#include "editor/statements/UnitAct.h"

class UserCodeCompiler;

class CUnitActCode : public CUnitAct {
public:
    static constexpr int kType = StatementType::Code;
    static constexpr int kBlockVersion = 0;
    // The longest texts whose count (text + NUL) fits the saved record.
    static constexpr size_t kMaxNameBytes = 254;
    static constexpr size_t kMaxCodeBytes = 65534;

    std::string m_strName; // the function's name as typed; never part of the source
    std::string m_strCode; // the body, lines separated by CR LF
    // m_nValue is the function number n: 0 after creation and load (it is
    // not saved), set by every download, 0 after a failed compile.

    CUnitActCode();

    std::string GetName() const override;

    // Right after the CUnit record (no block of CUnitAct): u16 block version
    // 0, u8 name count, the name and a NUL, u16 code count, the code and a
    // NUL. A text too long for its count refuses the save (UnitSaveError).
    void Save(SaveContext& ctx) const override;
    // Reads the same. A count past the end, or a text without its NUL
    // inside its count, fails the load.
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // No ports: GetPort fails for every number with both out-pointers null,
    // every port value is none with kind 14, and folding does nothing.
    PortTable GetPortTable() const override;
    bool GetPort(int port, int** value, LinkRecord** link) override;
    Value GetPortValue(int port) override;
    void FoldConstantLinks() override;

    // Opcode 0x54, mode 0, the children, u32 function number. Writing it
    // compiles the function with the next number of the build (the largest
    // so far + 1); a function that compiled adds its number to the build's
    // list, one that did not writes 0 and is listed as failed.
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // The template plug-in's sheet when the statement has a template kind;
    // else the sheet "Code" with CPageCode, whose Apply compiles in the
    // user-code folder of the project's panel with the compilers of the
    // editor's settings, and the position page. Always 1.
    int ShowProperties(UnitView* view) override;

    // Compiles function n = m_nValue in the user-code folder `userCodeDir`
    // through `compiler` (for the ARM processor when `cross`); true when
    // Release/f<n>.obj was made (a check compile, n = 0, deletes it again).
    bool Compile(UserCodeCompiler& compiler, const std::string& userCodeDir, bool cross) const;
    // True when Release/f<n>.obj of the user-code folder exists.
    bool HasObjectFile(const std::string& userCodeDir) const;
    // Stores `code`, then compiles it with the current number.
    bool SetCodeAndCompile(const std::string& code, UserCodeCompiler& compiler, const std::string& userCodeDir,
                           bool cross);

private:
    bool CompileForBuild(DownloadContext& ctx) const;
};
