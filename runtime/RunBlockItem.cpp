/*
 * Writes typed values into a byte block and reads them back. Numbers lie low byte first whatever
 * the machine's own order, strings as plain bytes. Refresh and Answer do not check bounds, so the
 * owner must set kind, size and offset and size the block before calling either.
 */
#include "runtime/RunBlockItem.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/RunValue.h"
#include "common/records/RecordError.h"
#include "platform/Bytes.h"

void RunBlockItem::CheckKind(uint8_t kind, const char* what)
{
    if (kind < kBit || kind > kString)
        throw records::RecordFormatError(std::string(what) + " of kind " + std::to_string(kind)
                                         + ", which is none of 1 to 5");
}

int RunBlockItem::SizeOf(uint8_t kind, int stringLength)
{
    switch (kind) {
    case kWord: return 2;
    case kDWord: return 4;
    case kString: return stringLength;
    // Also serves an unchecked kind, which CRunArray passes when it has no elements.
    default: return 1;
    }
}

void RunBlockItem::Load(RunLoad& load, bool linked, bool keepText)
{
    switch (kind) {
    case kWord: constant = load.in.u16(); break;
    case kDWord: constant = load.in.u32(); break;
    case kString:
        if (keepText)
            text = load.in.bytes(static_cast<size_t>(size));
        else
            load.in.skip(static_cast<size_t>(size));
        break;
    default: constant = load.in.u8(); break;
    }
    if (linked)
        op.Load(load);                                                    // its operand
}

void RunBlockItem::Refresh(RunContext* ctx, std::vector<uint8_t>& block) const
{
    CRunValue v;
    const bool given = op.IsBound() && op.Evaluate(ctx, &v);
    uint32_t bits = constant;
    switch (kind) {
    case kWord: if (given) bits = v.GetWord(); break;
    case kDWord: if (given) bits = v.GetDWord(); break;
    case kString:
        // A value of 4 bytes in an item of 10 leaves the last 6 as they were. An operand that
        // evaluates to a value without data writes nothing at all; the kept constant steps in only
        // when the operand gave no value.
        if (given && v.GetData()) {
            const int n = std::min(size, v.GetSize());
            if (n > 0)
                std::memcpy(block.data() + offset, v.GetData(), static_cast<size_t>(n));
        } else if (!given && !text.empty()) {
            std::copy(text.begin(), text.end(), block.begin() + offset);
        }
        return;
    default: if (given) bits = v.GetByte(); break;
    }
    // The word 0x1234 is stored as 0x34, 0x12.
    for (int i = 0; i < size; ++i)
        block[static_cast<size_t>(offset + i)] = static_cast<uint8_t>(bits >> (8 * i));
}

void RunBlockItem::Answer(const std::vector<uint8_t>& block, CRunValue& out, bool bitAsBool) const
{
    const uint8_t* p = block.data() + offset;
    switch (kind) {
    case kBit:
        if (bitAsBool)
            out.SetBool(p[0] != 0);
        else
            out.SetByte(p[0]);
        break;
    case kByte: out.SetByte(p[0]); break;
    case kWord: out.SetWord(static_cast<WORD>(p[0] | p[1] << 8)); break;
    // The top byte is widened to unsigned first, since shifting it by 24 as an int could run into
    // the sign bit.
    case kDWord: out.SetDWord(static_cast<DWORD>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24)); break;
    default: out.SetData(size, p); break;
    }
}

void CopyOver(const CRunValue& v, std::vector<uint8_t>& block)
{
    // A longer value is cut at the block's end; the block never grows.
    const int n = std::min(static_cast<int>(block.size()), v.GetSize());
    if (n > 0 && v.GetData())
        std::memcpy(block.data(), v.GetData(), static_cast<size_t>(n));
}
