// The file export and import statements: started by a permit signal (the
// statement base's value port), they move data between the panel and a
// file on one of its auxiliary storage devices. CUnitActIO holds the
// fields, the four ports, the saved block and the part of the record both
// share; the export statement adds three outputs (progress, running,
// successful) that have values on the panel only, the import statement an
// import id. Neither has a sheet of its own: their ports are edited through
// links, every other field is saved and written as a loaded record gave it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/statements/UnitAct.h"

// One entry of the item list: its text (bytes as stored) and its value.
struct IoItem {
    std::string text;
    uint32_t value = 0;
};

class CUnitActIO : public CUnitAct {
public:
    static constexpr uint16_t kBlockVersion = 0;
    static constexpr int kPortPermit = 0;
    static constexpr int kPortDeviceId = 1;
    static constexpr int kPortBase = 2;
    static constexpr int kPortFileId = 3;
    // The record counts the items in one byte.
    static constexpr size_t kMaxItems = 0xFF;

    // m_nValue and m_linkValue are the permit signal (1 after construction).
    int m_nOption1 = 0;
    int m_nOption2 = 0;
    int m_nBase = 0;
    LinkRecord m_linkBase;
    int m_nParam16 = 0;
    std::vector<IoItem> m_itemList;
    int m_nFileIdMode = 0;
    std::string m_strText;
    int m_nDeviceId = 0;
    LinkRecord m_linkDeviceId;
    int m_nFileId = 0;
    LinkRecord m_linkFileId;
    int m_bDateTime = 1;
    int m_nDateTimeParam1 = 0;
    int m_nDateTimeParam2 = 0;
    int m_nPercent = 0;    // the export's outputs: neither saved nor downloaded
    int m_nRunning = 0;
    int m_nSuccessful = 0;
    LinkRecord m_linkPercent;
    LinkRecord m_linkRunning;
    LinkRecord m_linkSuccessful;

    // The CUnitAct record, then u16 version 0, u8 option 1, u8 option 2,
    // u32 base and its link, u32 parameter, u16 item count and per item u8
    // text length + 1, the text and its NUL, u32 value; u8 date-and-time
    // flag, u16 and u16 its parameters, u8 device id and its link, u8
    // file-id mode, u32 file id and its link, u16 text length + 1, the text
    // and its NUL.
    void Save(SaveContext& ctx) const override;
    // Reads the same; an item count that the bytes left cannot hold, or a
    // text whose NUL is not inside its count, fails the load.
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // Ports 0 "Permit Signal" (PortKind 9; unlinked kind 16), 1
    // "Assistant storage device ID", 2 "Base", 3 "File ID" (PortKind 10;
    // unlinked kind 10), then the class's own.
    PortTable GetPortTable() const override;
    // A port with a value on the panel only gives none with kind 17.
    Value GetPortValue(int port) override;
    // The permit signal alone, as a signal: a constant becomes 1 or 0.
    void FoldConstantLinks() override;

protected:
    explicit CUnitActIO(int classType);

    // Sets the mode from the base, device id and permit links and
    // `others`: 0 when all are unlinked, else 0xFF.
    void SetIoDownMode(std::initializer_list<const LinkRecord*> others);
    // The shared part of the record, after opcode, mode and children: u8
    // option 1, u8 option 2, u32 base [ref], u16 parameter, u8 item count,
    // the items, u8 date-and-time flag (and, when it is set, u8 and u8 its
    // parameters), u8 device id [ref], u16 text length + 1, the text and
    // its NUL, u8 permit [ref], u8 file-id mode.
    void WriteCommon(platform::ByteWriter& out, DownloadContext& ctx);
    // Its size in the current mode; more than kMaxItems items cannot be
    // written (DownloadError).
    int CommonSize() const;
};

class CUnitActIOExport : public CUnitActIO {
public:
    static constexpr int kType = StatementType::IOExport;
    static constexpr int kPortPercent = 4;
    static constexpr int kPortRunning = 5;
    static constexpr int kPortSuccessful = 6;
    static constexpr int kDateHeading = 58048; // "Date"
    static constexpr int kTimeHeading = 58049; // "Time"

    int m_nTailByte = 0;
    int m_nFileByte = 0;

    CUnitActIOExport();

    std::string GetName() const override; // "Export unit"

    // The shared block, then u16 version 0, u8 file byte, u8 last byte.
    void Save(SaveContext& ctx) const override;
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // The four shared ports, 4 "Process percent" (PortKind 10), 5 "Running"
    // and 6 "Successful" (PortKind 9): outputs without a value.
    PortTable GetPortTable() const override;

    // Opcode 0x59, mode (the file id counts in file-id mode 2 only),
    // children, the shared part, the file id by its mode (0: u8 file byte;
    // 2: u8 file id [ref]; else nothing), with the date-and-time flag set
    // the headings "Date" and "Time" (u8 length + 1, the text in the
    // project's code page and its NUL), u8 last byte.
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

private:
    bool WritesFileId() const { return m_nFileIdMode == 2; }
};

class CUnitActIOImport : public CUnitActIO {
public:
    static constexpr int kType = StatementType::IOImport;
    static constexpr int kPortImportId = 4;

    int m_nImportId = 0;
    LinkRecord m_linkImportId;

    CUnitActIOImport();

    std::string GetName() const override; // "Import unit"

    // The shared block, then u16 version 0, u32 import id and its link.
    void Save(SaveContext& ctx) const override;
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // The four shared ports, then 4 "Import ID" (PortKind 10).
    PortTable GetPortTable() const override;

    // Opcode 0x5A, mode (the file id counts in file-id mode 1 only, the
    // import id always), children, the shared part, in file-id mode 1 the
    // u16 file id [ref], u32 import id [ref].
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

private:
    bool WritesFileId() const { return m_nFileIdMode == 1; }
};
