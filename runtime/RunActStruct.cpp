/*
 * Packs a list of typed items into one byte buffer and answers the item an index picks. Load fixes
 * each item's offset and the size of the buffer; Execute fills the buffer and then reads the
 * index. GetProperty answers from the same buffer, so it shows zeros after a load and later what
 * the last run left there.
 */
#include "runtime/RunActStruct.h"

#include "common/RunValue.h"
#include "platform/Bytes.h"
#include "runtime/RunField.h"

namespace {

constexpr size_t kEditorStructTail = 2; // the editor's size in words and its data byte

} // namespace

void CRunActStruct::Load(RunLoad& load)
{
    CRunUnit::Load(load);
    const uint8_t count = load.in.u8();                                   // item count
    LoadValue(load);                                                      // index [op]
    m_items = std::vector<RunBlockItem>(count);
    int offset = 0;
    for (RunBlockItem& item : m_items) {
        item.kind = load.in.u8();                                         // item kind
        RunBlockItem::CheckKind(item.kind, "a structure item");
        // The string length stands before the constant in the record, so it has to be read before
        // item.Load.
        const int length = item.kind == RunBlockItem::kString ? load.in.u16() : 0; // string length
        item.size = RunBlockItem::SizeOf(item.kind, length);
        item.offset = offset;
        // Items are packed without padding: sizes 1, 2 and 4 give offsets 0, 1 and 3 and a buffer
        // of 7 bytes.
        offset += item.size;
        item.Load(load, IsLinked(), false);                               // constant [op]
    }
    load.in.skip(kEditorStructTail);                                      // skipped
    if (IsLinked())
        m_block.Load(load);                                               // block operand
    m_data.assign(static_cast<size_t>(offset), 0);
}

bool CRunActStruct::GetProperty(int attribute, CRunValue* out)
{
    const int n = static_cast<int>(m_items.size());
    // With three items, attributes 1 to 3 are items 0 to 2 and 4 is the whole buffer.
    if (!out || attribute < 0 || attribute > n + 1)
        return false;
    if (attribute == 0)
        out->SetLong(static_cast<int32_t>(m_dwValue));
    else if (attribute == n + 1)
        out->SetData(static_cast<int>(m_data.size()), m_data.data());
    else
        m_items[static_cast<size_t>(attribute - 1)].Answer(m_data, *out, true);
    return true;
}

int CRunActStruct::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    // The items go first so that the block operand's bytes win where both write.
    for (const RunBlockItem& item : m_items)
        item.Refresh(ctx, m_data);
    CRunValue block;
    if (m_block.IsBound() && m_block.Evaluate(ctx, &block))
        CopyOver(block, m_data);
    const int32_t index = FieldLong(ctx, m_value, m_dwValue);
    // The buffer is already updated when a bad index stops the list here.
    if (index < 0 || index >= static_cast<int32_t>(m_items.size()))
        return StopOnFault(ctx);
    if (result)
        m_items[static_cast<size_t>(index)].Answer(m_data, *result, false);
    return 1;
}
