// The data queue statements: a queue that the panel keeps in its registers,
// described by how many entries it holds (Data Number, the statement
// base's value port), the size of one entry (Data Length), its first
// register (Base) and the positions of its two ends (Head and Tail, which
// exist only on the panel). CUnitActQueue holds those five ports; Record
// records into the queue and reports it empty or full, Pick takes entries
// out of it, Location keeps a current item and line within it and Search
// walks it forwards or backwards.
//
// Data Number, Data Length and Base reach the panel as constants only, as
// do Pick's Picking Count and Location's Counts: a link on them that
// folding leaves is reported before the download.
#pragma once

#include <cstdint>

#include "editor/statements/UnitAct.h"

class CUnitActQueue : public CUnitAct {
public:
    static constexpr uint16_t kBlockVersion = 0;
    static constexpr int kPortDataNumber = 0;
    static constexpr int kPortDataLength = 1;
    static constexpr int kPortBase = 2;
    static constexpr int kPortHead = 3;
    static constexpr int kPortTail = 4;
    static constexpr int kQueuePortCount = 5;

    // m_nValue and m_linkValue are the Data Number.
    int m_nDataLength = 0;       // size of one entry
    int m_nBase = 0;             // first register of the storage
    int m_nHead = 0;             // head position, used while its link is empty
    int m_nTail = 0;             // tail position, used while its link is empty
    LinkRecord m_linkDataLength;
    LinkRecord m_linkBase;
    LinkRecord m_linkHead;
    LinkRecord m_linkTail;

    // The CUnitAct record, then u16 version 0, i32 Base, Data Length, Head,
    // Tail and their links in the same order (Base before Data Length).
    void Save(SaveContext& ctx) const override;
    // Reads the same; the version as it stands.
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // A port whose value exists on the panel only (Head, Tail, the outputs)
    // gives none with kind 17, linked or not; the others as CUnit does (the
    // link's value, or unlinked the member with the port's kind).
    Value GetPortValue(int port) override;
    // Data Number, Base, Head and Tail take an int constant; Data Length
    // only one that fits its width in the record (DataLengthWidth).
    void FoldConstantLinks() override;
    // Data Number, Data Length and Base, when still linked.
    void CheckDownloadLinks(std::vector<UncarriedLink>& out) const override;

    // The bytes of Data Length in the record: 1, or 4 in the Search record.
    virtual int DataLengthWidth() const { return 1; }

protected:
    explicit CUnitActQueue(int classType);

    // Data Number u32, Data Length in its width, Base u32, Head u32
    // [reference], Tail u32 [reference]: the fields every record begins with.
    void WriteQueueFields(platform::ByteWriter& out, DownloadContext& ctx);
    // The bytes WriteQueueFields writes in the current mode.
    int QueueFieldsSize() const;
};

// Records into the queue. Its empty and full outputs are read by other
// units through port links; their values and links are neither saved nor
// downloaded.
class CUnitActQueueRecord : public CUnitActQueue {
public:
    static constexpr int kType = StatementType::QueueRecord;
    static constexpr int kSheetCaption = 91; // "Record"
    static constexpr int kPortEmpty = 5;
    static constexpr int kPortFull = 6;

    int m_nFull = 0;
    int m_nEmpty = 0;
    LinkRecord m_linkFull;
    LinkRecord m_linkEmpty;

    CUnitActQueueRecord();

    std::string GetName() const override; // "Record"
    // The five queue ports, 5 "The data queue is empty" and 6 "The data
    // queue is full" (PortKind 9, no value in the editor).
    PortTable GetPortTable() const override;

    // Opcode 0x3D, mode 0xFF always, children, the queue fields (Data
    // Length one byte).
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // The sheet "Record" over the view: CPageQueue, then the action
    // position page. Always 1.
    int ShowProperties(UnitView* view) override;
};

// Takes entries out of the queue. The narrow members behind its ports are
// held int-sized and written in their widths.
class CUnitActQueuePick : public CUnitActQueue {
public:
    static constexpr int kType = StatementType::QueuePick;
    static constexpr uint16_t kBlockVersion = 3;
    static constexpr int kSheetCaption = 90; // "Pick"
    static constexpr int kPortPickingCount = 5;
    static constexpr int kPortPickedCount = 6;
    static constexpr int kPortPick = 7;
    static constexpr int kPortReady = 8;
    static constexpr uint8_t kTypeString = 4; // entry types: Bool, Byte, Word, DWord, String

    int m_wPickingCount = 0;      // entries to take, a u16
    int m_byPick = 0;             // pick signal, a u8
    int m_wPickedCount = 0;       // entries taken, a u16
    uint8_t m_byBitType = 0;      // entry type, index of Bool, Byte, Word, DWord, String
    uint16_t m_wLength = 0xFFFF;  // length of a String entry
    int m_byReady = 1;            // ready signal, a u8
    LinkRecord m_linkReady;
    LinkRecord m_linkPickingCount;
    LinkRecord m_linkPick;
    LinkRecord m_linkPickedCount; // not saved

    CUnitActQueuePick();

    std::string GetName() const override; // "Pick"

    // The queue record, then u16 version 3, u8 type, u16 Picking Count, u8
    // Pick, u16 Picked Count, u16 String length, the links of Picking Count
    // and Pick, u8 Ready and its link.
    void Save(SaveContext& ctx) const override;
    // Versions 0 and 1 lack the String length (0xFFFF), versions up to 2
    // Ready and its link (1, empty); a newer version is read as version 3.
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // The five queue ports, 5 "Picking Count", 6 "Picked Count", 7 "Pick"
    // (PortKind 10) and 8 "Ready" (PortKind 9). Unlinked, Picking Count
    // answers kind 2 and Ready kind 1; Picked Count and Pick have no value.
    PortTable GetPortTable() const override;
    // A value written into a narrow port keeps its width's low bits.
    void SetPortValue(int port, int value) override;
    // The queue's folding, then Picking Count (a constant that fits 16
    // bits), Picked Count (its low 16 bits) and Ready (a signal: 1 or 0).
    void FoldConstantLinks() override;
    // No value: kind 17.
    Value GetVarValue() override;
    // The queue's, and Picking Count when still linked.
    void CheckDownloadLinks(std::vector<UncarriedLink>& out) const override;

    // Opcode 0x3C, mode 0xFF always, children, u32 Data Number, u16 Picking
    // Count, u16 Picked Count, u8 type code (type + 1), u16 String length
    // for code 5 only, u8 Pick [reference], u8 Data Length, u32 Base, u32
    // Head [reference], u32 Tail [reference], u8 Ready [reference].
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // The sheet "Pick" over the view: CPagePick, then the action position
    // page. Always 1.
    int ShowProperties(UnitView* view) override;
};

// Keeps a current item and line within the queue. Counts is its only
// input; Control (the page's "Function ID") is saved but not downloaded;
// Align Head and Align Tail are neither saved nor downloaded.
class CUnitActQueueLocate : public CUnitActQueue {
public:
    static constexpr int kType = StatementType::QueueLocate;
    static constexpr uint16_t kBlockVersion = 1;
    static constexpr int kSheetCaption = 85; // "Location"
    static constexpr int kPortControl = 5;
    static constexpr int kPortCurrentItem = 6;
    static constexpr int kPortCurrentLine = 7;
    static constexpr int kPortCounts = 8;
    static constexpr int kPortPickHead = 9;
    static constexpr int kPortPickTail = 10;
    static constexpr int kPortAlignHead = 11;
    static constexpr int kPortAlignTail = 12;
    static constexpr int kPortPickTailExtent = 13;

    int m_nCounts = 0;
    int m_nControl = 0;
    int m_nPickHead = 0;
    int m_nPickTail = 0;
    int m_nPickTailExtent = 0;
    int m_nCurrentItem = 0;
    int m_nCurrentLine = 0;
    int m_nAlignHead = 0;
    int m_nAlignTail = 0;
    LinkRecord m_linkAlignHead;
    LinkRecord m_linkAlignTail;
    LinkRecord m_linkCounts;
    LinkRecord m_linkControl;
    LinkRecord m_linkPickHead;
    LinkRecord m_linkPickTail;
    LinkRecord m_linkCurrentItem;
    LinkRecord m_linkCurrentLine;
    LinkRecord m_linkPickTailExtent;

    CUnitActQueueLocate();

    std::string GetName() const override; // "Location"

    // The queue record, then u16 version 1, i32 Control, Current Item,
    // Current Line, Counts, Pick Head, Pick Tail, their six links in that
    // order, i32 Pick Tail Extent and its link.
    void Save(SaveContext& ctx) const override;
    // A version 0 block ends after the six links (Pick Tail Extent 0, its
    // link empty); a newer version is read as version 1.
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // The five queue ports, then 5 "Control" to 13 "Pick Tail Extent";
    // only Counts has a value in the editor (kind 10).
    PortTable GetPortTable() const override;
    // The queue's folding, then ports 5 to 13 as integers.
    void FoldConstantLinks() override;
    // The queue's, and Counts when still linked.
    void CheckDownloadLinks(std::vector<UncarriedLink>& out) const override;

    // Opcode 0x46, mode 0xFF always, children, the queue fields (Data
    // Length one byte), u32 Counts.
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // The sheet "Location" over the view: CPageLocate, CPageQueue, then the
    // action position page. Always 1.
    int ShowProperties(UnitView* view) override;
};

// Walks the queue forwards (direction 0) or backwards (1).
class CUnitActQueueSearch : public CUnitActQueue {
public:
    static constexpr int kType = StatementType::QueueSearch;
    static constexpr uint16_t kBlockVersion = 0;
    static constexpr int kSheetCaption = 95; // "Search"
    static constexpr int kPortSearchStart = 5;
    static constexpr int kPortSearchNext = 6;
    static constexpr int kPortAction = 7;

    int m_nSearchStart = 0;
    int m_nSearchNext = 0;
    int m_nAction = 0;
    uint8_t m_byDirection = 0; // 0 forward, 1 back
    LinkRecord m_linkSearchStart;
    LinkRecord m_linkSearchNext;
    LinkRecord m_linkAction;

    CUnitActQueueSearch();

    std::string GetName() const override; // "Search"

    // The queue record, then u16 version 0, i32 Search Start, Search Next,
    // Action, u8 direction and the three links.
    void Save(SaveContext& ctx) const override;
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // The five queue ports, then 5 "Search Start", 6 "Search Next" and 7
    // "Action", without a value in the editor.
    PortTable GetPortTable() const override;

    // Data Length is four bytes in this record.
    int DataLengthWidth() const override { return 4; }

    // Opcode 0x52, mode 0 unless Head, Tail or Action is linked, children,
    // the queue fields, u32 Search Start, u32 Search Next, u8 direction, u8
    // Action [reference].
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // The sheet "Search" over the view: CPageSearch, CPageQueue, then the
    // action position page. Always 1.
    int ShowProperties(UnitView* view) override;
};
