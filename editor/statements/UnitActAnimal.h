// The animation statements: while the permit signal is set they step an
// output through a sequence of states, and the reset signal sends them back
// to the first state. CUnitActAnimal holds the two signals and the repeat
// option; CUnitActAnimalRotate adds the period and the sequence, a range of
// consecutive values or a list of states.
#pragma once

#include <cstdint>
#include <vector>

#include "editor/statements/UnitAct.h"

class CUnitActAnimal : public CUnitAct {
public:
    static constexpr uint16_t kBlockVersion = 0;
    static constexpr int kPortPermit = 0;
    static constexpr int kPortReset = 1;
    static constexpr int kCaptionPermit = 68; // "Permit Signal"
    static constexpr int kCaptionReset = 25;  // "Reset Signal"

    // m_nValue and m_linkValue are the reset signal (port 1).
    int m_nPermit = 1;       // permit signal (port 0)
    LinkRecord m_linkPermit; // its link
    int m_bRepeat = 1;       // go on after one pass over the sequence

    // The CUnitAct record, then u16 version 0, u8 repeat, u8 permit and the
    // permit's saved link.
    void Save(SaveContext& ctx) const override;
    // Reads the same (the version as it stands).
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // Port 0 "Permit Signal", port 1 "Reset Signal", PortKind 9 both.
    PortTable GetPortTable() const override;
    // A linked signal gives its link's value, an unlinked one its stored
    // value as an int (kind 10); any other port none with kind 14.
    Value GetPortValue(int port) override;
    // Both signals are one-byte signals: a constant link becomes 1 or 0.
    void FoldConstantLinks() override;

protected:
    explicit CUnitActAnimal(int classType);
};

class CUnitActAnimalRotate : public CUnitActAnimal {
public:
    static constexpr int kType = StatementType::AnimalRotate;
    static constexpr uint16_t kBlockVersion = 1;
    static constexpr int kModeList = 0;  // Random
    static constexpr int kModeRange = 1; // Continue
    static constexpr size_t kMaxStates = 255;

    int m_nPeriod = 0; // tenths of a second for one pass; 0 steps one state per execution
    int m_bWrap = 0;   // after the last state start again at the first (1) or turn back (0)
    int m_nStart = 0;  // range mode: the first value
    int m_nEnd = 0;    // range mode: the last value

    CUnitActAnimalRotate();

    std::string GetName() const override; // "Rotate Animal"

    // 1 range (Continue), 0 list (Random); a stored mode that is neither
    // is kept and reads and writes as a list.
    int Mode() const { return m_nMode; }
    // Sets the mode; a change of mode empties the list.
    void SetMode(int mode);
    // The list of states (list mode).
    const std::vector<int>& States() const { return m_states; }
    // Replaces the list (at most 255 states; more are refused with
    // std::length_error).
    void SetStates(std::vector<int> states);

    // The animal record, then u16 version 1, u32 period, u8 wrap, u8 mode,
    // then range mode u32 start and u32 end, else u32 number of states and
    // the states as u32. Version 0 blocks have no wrap byte (wrap 0); a
    // number of states beyond 255 or beyond the bytes that remain fails the
    // load.
    void Save(SaveContext& ctx) const override;
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // Its state exists on the panel only: none with kind 17.
    Value GetVarValue() override;

    // Opcode 0x56, mode, children, u8 permit [reference], u8 reset
    // [reference], u8 repeat, u8 wrap only when the repeat byte is not 0,
    // u16 period, u8 mode, then u16 start and u16 end, or u8 number of
    // states and the states as u16.
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // The sheet "Rotate Animal" with no parent: CPageAnimalRotate, then the
    // action position page. Always 1.
    int ShowProperties(UnitView* view) override;

private:
    bool HasWrapByte() const { return static_cast<uint8_t>(m_bRepeat) != 0; }

    int m_nMode = kModeRange;
    std::vector<int> m_states;
};
