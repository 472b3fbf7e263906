/*
 * Reads the file export and import records in full, though executing them has no effect.
 * LoadCommon takes the part both share and ends with the file-id mode; each class then reads its
 * own tail, whose layout depends on that mode and, for the export, on the date-and-time flag. The
 * loaded values can still be asked for through GetProperty.
 */
#include "runtime/RunActIO.h"

#include "common/RunValue.h"
#include "platform/Bytes.h"

namespace {

// Six bytes, so 10 items need at least 60 in the record.
constexpr size_t kItemBytes = 1 + 1 + 4; // the smallest item: a count, a NUL, the value
constexpr uint8_t kExportFileByte = 0;
constexpr uint8_t kExportFileId = 2;
constexpr uint8_t kImportFileId = 1;

} // namespace

bool CRunActIO::GetProperty(int attribute, CRunValue* out)
{
    // The position in this array is the attribute number, which differs from the order in the
    // record.
    const RunField* fields[] = {&m_permit, &m_deviceId, &m_base, &m_fileId};
    if (!out || attribute < 0 || attribute >= 4)
        return false;
    out->SetLong(static_cast<int32_t>(fields[attribute]->m_dwValue));
    return true;
}

int CRunActIO::Execute(RunContext*, platform::gui::Canvas*, CRunValue*)
{
    // Answering 1 lets the list go on, where 0 would hold it.
    return 1;
}

void CRunActIO::LoadCommon(RunLoad& load)
{
    CRunUnit::Load(load);
    const bool linked = IsLinked();
    m_byOption1 = load.in.u8();                                           // option 1
    m_byOption2 = load.in.u8();                                           // option 2
    m_base.Load(load, linked, 4);                                         // base [op]
    m_wParameter = load.in.u16();                                         // parameter
    const uint8_t items = load.in.u8();                                   // item count
    m_items.resize(load.in.count(items, kItemBytes, "file statement items"));
    for (RunIoItem& item : m_items) {
        // The length byte counts the NUL too, so a text of 3 characters is stored with 4.
        item.text = load.in.fixedString(load.in.u8());                    // text length + 1, text, NUL
        item.value = load.in.u32();                                       // value
    }
    m_byDateTime = load.in.u8();                                          // date-and-time flag
    // The two parameters are in the record just when the flag is set; reading them regardless
    // would shift every later field.
    if (m_byDateTime != 0) {
        m_byDateTimeParam1 = load.in.u8();                                //   its parameters
        m_byDateTimeParam2 = load.in.u8();
    }
    m_deviceId.Load(load, linked, 1);                                     // device id [op]
    m_strText = load.in.fixedString(load.in.u16());                       // text length + 1, text, NUL
    m_permit.Load(load, linked, 1);                                       // permit signal [op]
    m_byFileIdMode = load.in.u8();                                        // file-id mode
}

void CRunActIOExport::Load(RunLoad& load)
{
    LoadCommon(load);
    // Modes other than 0 and 2 carry nothing here, and the next field follows directly.
    if (m_byFileIdMode == kExportFileByte)
        m_byFileByte = load.in.u8();                                      // file byte
    else if (m_byFileIdMode == kExportFileId)
        m_fileId.Load(load, IsLinked(), 1);                               // file id [op]
    // The flag comes from the shared part, but its headings stand behind the file id.
    if (m_byDateTime != 0) {
        m_strDateHeading = load.in.fixedString(load.in.u8());             // date heading
        m_strTimeHeading = load.in.fixedString(load.in.u8());             // time heading
    }
    m_byLastByte = load.in.u8();                                          // last byte
}

bool CRunActIOImport::GetProperty(int attribute, CRunValue* out)
{
    // The shared ports end at 3, so 4 has to be caught ahead of the base class, which refuses it.
    if (attribute != 4)
        return CRunActIO::GetProperty(attribute, out);
    if (!out)
        return false;
    out->SetLong(static_cast<int32_t>(m_importId.m_dwValue));
    return true;
}

void CRunActIOImport::Load(RunLoad& load)
{
    LoadCommon(load);
    // The mode number and the width both differ from the export: mode 1 with two bytes here, mode
    // 2 with one byte there.
    if (m_byFileIdMode == kImportFileId)
        m_fileId.Load(load, IsLinked(), 2);                               // file id [op]
    m_importId.Load(load, IsLinked(), 4);                                 // import id [op]
}
