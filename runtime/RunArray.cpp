/*
 * Packs equal-sized elements into one byte block and answers the one an index picks. Load fixes
 * the place of each element and then sizes the block; Execute refreshes the block in a linked
 * record, and GetProperty reads whatever the last Execute left there.
 */
#include "runtime/RunArray.h"

#include "common/RunValue.h"
#include "platform/Bytes.h"
#include "runtime/RunField.h"

void CRunArray::Load(RunLoad& load)
{
    CRunUnit::Load(load);
    m_byKind = load.in.u8();                                              // element kind
    m_wSize = load.in.u16();                                              // element size
    const uint16_t count = load.in.u16();                                 // element count
    LoadValue(load);                                                      // index [op]
    m_nIndex = static_cast<int32_t>(m_dwValue);
    load.in.skip(1);                                                      // skipped
    if (IsLinked())
        m_block.Load(load);                                               // block operand
    if (count > 0)
        RunBlockItem::CheckKind(m_byKind, "an array element");
    const int size = RunBlockItem::SizeOf(m_byKind, m_wSize);
    m_items = std::vector<RunBlockItem>(count);
    for (size_t i = 0; i < m_items.size(); ++i) {
        RunBlockItem& item = m_items[i];
        item.kind = m_byKind;
        item.size = size;
        item.offset = static_cast<int>(i) * size;
        item.Load(load, IsLinked(), true);                                // element [op]
    }
    // Sized from the same count and size as the offsets, so every element lies inside: three words
    // sit at 0, 2 and 4 in 6 bytes.
    m_data.assign(m_items.size() * static_cast<size_t>(size), 0);
}

bool CRunArray::GetProperty(int attribute, CRunValue* out)
{
    // With 3 elements, 2 to 4 are the elements and 5 is refused.
    if (!out || attribute < 0 || attribute > static_cast<int>(m_items.size()) + 1)
        return false;
    if (attribute == 0)
        out->SetLong(m_nIndex);
    else if (attribute == 1)
        out->SetData(static_cast<int>(m_data.size()), m_data.data());
    else
        m_items[static_cast<size_t>(attribute - 2)].Answer(m_data, *out, true);
    return true;
}

int CRunArray::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    if (IsLinked()) {
        CRunValue v;
        // An operand that gives no value leaves the index of the previous run.
        if (m_value.IsBound() && m_value.Evaluate(ctx, &v))
            m_nIndex = v.GetLong();
        for (const RunBlockItem& item : m_items)
            item.Refresh(ctx, m_data);
        // Comes after the elements, so its bytes win wherever both write.
        CRunValue block;
        if (m_block.IsBound() && m_block.Evaluate(ctx, &block))
            CopyOver(block, m_data);
    }
    // An empty array has no valid index and stops here too, after the block was refreshed.
    if (m_nIndex < 0 || m_nIndex >= static_cast<int32_t>(m_items.size()))
        return StopOnFault(ctx);
    if (result)
        m_items[static_cast<size_t>(m_nIndex)].Answer(m_data, *result, false);
    return 1;
}
