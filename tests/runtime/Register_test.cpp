/*
 * Checks how a CRegister turns an index into a place in its bytes, for areas of 1, 12, 16 and 32
 * bits per element. Two families of access are held apart: the Get, Set and block calls refuse an
 * index outside the area, while the non-const subscript and call operators move it to the nearest
 * element that fits. The const subscripts side with the first family and read 0, but the const
 * call operator clamps. Most tests fill an area with a known byte pattern, so that a wrong offset
 * shows up as a wrong value. The last test shares one area between threads through a
 * CRegisterLock.
 */
#include "common/Register.h"

#include <cstring>
#include <thread>
#include <vector>

#include "runtime/RegisterLock.h"

#include <gtest/gtest.h>

namespace {

constexpr int kOutside = -1;

// An area of `count` elements of `width` bits whose byte i holds 0x10 + i.
struct PatternArea {
    // The copy in `original` is taken after the fill, and tests compare against it once they have
    // written to the area. No two bytes are alike, and none is 0, so a refused read, which gives
    // 0, cannot pass for an element.
    PatternArea(int width, int count) : area(width)
    {
        area.Create(count);
        for (int i = 0; i < area.GetSize(); ++i)
            area.GetData()[i] = static_cast<BYTE>(0x10 + i);
        original.assign(area.GetData(), area.GetData() + area.GetSize());
    }
    // Copies into the low end of a zeroed DWORD, which relies on a little-endian host. In a 16-bit
    // area, offset 10 with 2 bytes holds 0x1A and 0x1B and gives 0x1B1A. The caller must keep
    // offset + bytes within `original`.
    DWORD Expected(int offset, int bytes) const
    {
        DWORD value = 0;
        std::memcpy(&value, original.data() + offset, static_cast<size_t>(bytes));
        return value;
    }
    std::vector<BYTE> Bytes() const { return {area.GetData(), area.GetData() + area.GetSize()}; }

    CRegister area;
    std::vector<BYTE> original;
};

enum class Op { Byte, Word, DWord };

// How the index becomes an offset depends on width and operation. On a 1-bit area it is a bit
// number and the offset is index / 8, so bit 33 gives byte 4. On wider areas Byte counts bytes and
// Word counts words; DWord counts words on a 16-bit area (5 gives byte 10) and whole elements on a
// 32-bit one (3 gives byte 12). The element must then fit whole: the word at bit 56 starts at byte
// 7 of 8 and is refused. A negative index must be caught before the division, since -7 / 8 is 0 in
// C++.
struct IndexCase {
    int width;
    int count;
    Op op;
    int index;
    int offset; // byte the element starts at, kOutside when refused
    const char* what;
};

// PSB: 64 bits (8 bytes); PSW: 8 words (16 bytes); a 32-bit area: 4 elements (16 bytes).
const IndexCase kIndexCases[] = {
    {16, 8, Op::Word, 5, 10, "PSW word 5"},
    {16, 8, Op::Byte, 5, 5, "PSW byte 5, the high byte of word 2"},
    {16, 8, Op::DWord, 5, 10, "PSW dword at word 5: words 5 and 6"},
    {16, 8, Op::Word, 7, 14, "PSW last word"},
    {16, 8, Op::Word, 8, kOutside, "PSW word past the end"},
    {16, 8, Op::DWord, 6, 12, "PSW last whole dword"},
    {16, 8, Op::DWord, 7, kOutside, "PSW dword reaching past the last byte"},
    {16, 8, Op::Byte, 15, 15, "PSW last byte"},
    {16, 8, Op::Byte, 16, kOutside, "PSW byte past the end"},
    {16, 8, Op::Byte, -1, kOutside, "PSW negative byte"},
    {16, 8, Op::Word, -1, kOutside, "PSW negative word"},
    {16, 8, Op::DWord, -1, kOutside, "PSW negative dword"},
    {1, 64, Op::Word, 16, 2, "PSB word 16: bits 16 to 31"},
    {1, 64, Op::Byte, 9, 1, "PSB byte holding bit 9"},
    {1, 64, Op::DWord, 33, 4, "PSB dword from bit 33"},
    {1, 64, Op::Byte, 63, 7, "PSB last byte"},
    {1, 64, Op::Word, 48, 6, "PSB last whole word"},
    {1, 64, Op::Word, 56, kOutside, "PSB word reaching past the last byte"},
    {1, 64, Op::DWord, 40, kOutside, "PSB dword reaching past the last byte"},
    {1, 64, Op::Byte, -1, kOutside, "PSB negative bit, not byte 0"},
    {1, 64, Op::Word, -7, kOutside, "PSB negative word"},
    {32, 4, Op::Byte, 3, 3, "32-bit area byte 3"},
    {32, 4, Op::Word, 3, 6, "32-bit area word 3"},
    {32, 4, Op::DWord, 3, 12, "32-bit area element 3"},
    {32, 4, Op::DWord, 4, kOutside, "32-bit area element past the end"},
};

int SizeOf(Op op)
{
    return op == Op::Byte ? 1 : op == Op::Word ? 2 : 4;
}

DWORD Get(const CRegister& area, Op op, int index)
{
    switch (op) {
    case Op::Byte: return area.GetByte(index);
    case Op::Word: return area.GetWord(index);
    case Op::DWord: return area.GetDWord(index);
    }
    return 0;
}

// Narrows the value to the operation's width: 0xA1B2C3D4 is stored as 0xD4 by Byte and as 0xC3D4
// by Word.
BOOL Set(CRegister& area, Op op, int index, DWORD value)
{
    switch (op) {
    case Op::Byte: return area.SetByte(index, static_cast<BYTE>(value));
    case Op::Word: return area.SetWord(index, static_cast<WORD>(value));
    case Op::DWord: return area.SetDWord(index, value);
    }
    return FALSE;
}

} // namespace

TEST(Register, ElementOperationsPlaceTheirIndexByWidthAndRefuseWhatPassesEitherEnd)
{
    for (const IndexCase& c : kIndexCases) {
        SCOPED_TRACE(c.what);
        PatternArea p(c.width, c.count);
        const int bytes = SizeOf(c.op);
        EXPECT_EQ(Get(p.area, c.op, c.index), c.offset == kOutside ? 0 : p.Expected(c.offset, bytes));

        const BOOL set = Set(p.area, c.op, c.index, 0xA1B2C3D4);
        std::vector<BYTE> expected = p.original;
        if (c.offset != kOutside) {
            const DWORD value = 0xA1B2C3D4;
            // Copying only the first `bytes` bytes of the little-endian value matches the
            // narrowing in Set.
            std::memcpy(expected.data() + c.offset, &value, static_cast<size_t>(bytes));
        }
        EXPECT_EQ(set, c.offset == kOutside ? FALSE : TRUE);
        // Comparing the whole area also catches a write that spills into a neighbouring element.
        EXPECT_EQ(p.Bytes(), expected) << "only the element changes, and nothing when refused";
    }
}

TEST(Register, BitsCountFromBitZeroOfByteZeroOnEveryWidth)
{
    // The byte is bit / 8 and the mask 1 << (bit % 8), whatever the width: bit 13 lies in byte 1
    // under 0x20.
    struct Case {
        int width, count, bit, byte, mask;
    };
    for (const Case& c : {Case{1, 64, 0, 0, 0x01}, Case{1, 64, 13, 1, 0x20}, Case{1, 64, 63, 7, 0x80},
                          Case{16, 8, 17, 2, 0x02}, Case{16, 8, 127, 15, 0x80}}) {
        SCOPED_TRACE(testing::Message() << "width " << c.width << " bit " << c.bit);
        CRegister area(c.width);
        area.Create(c.count);
        // Any nonzero value sets just the one bit; 7 must not reach the bits beside it.
        EXPECT_EQ(area.SetBit(c.bit, 7), TRUE);
        EXPECT_EQ(area.GetData()[c.byte], c.mask);
        EXPECT_EQ(area.GetBit(c.bit), 1);
        EXPECT_EQ(area.SetBit(c.bit, 0), TRUE);
        EXPECT_EQ(area.GetData()[c.byte], 0);
        EXPECT_EQ(area.GetBit(c.bit), 0);
    }
    CRegister psw(16);
    psw.Create(8);
    // With every bit set, a clear that was wrongly let through would leave a visible hole.
    std::memset(psw.GetData(), 0xFF, 16);
    for (int bit : {-1, -8, 128, 1000}) {
        EXPECT_EQ(psw.GetBit(bit), 0) << bit;
        EXPECT_EQ(psw.SetBit(bit, 0), FALSE) << bit;
    }
    EXPECT_EQ(std::vector<BYTE>(psw.GetData(), psw.GetData() + 16), std::vector<BYTE>(16, 0xFF));
}

TEST(Register, BitCallOperatorsClampIntoTheArea)
{
    CRegister psb(1);
    psb.Create(16);
    // The const reference selects the overload that returns a plain value; the non-const one
    // returns an object that can also be assigned to.
    const CRegister& constPsb = psb;
    psb.SetBit(0, 1);
    psb.SetBit(15, 1);
    psb.SetBit(7, 0);
    EXPECT_EQ(constPsb(-3), 1) << "bit -3 reads bit 0";
    EXPECT_EQ(constPsb(16), 1) << "a bit past the end reads the last bit";
    EXPECT_EQ(constPsb(7), 0);

    psb(-3) = 0;
    EXPECT_EQ(psb.GetBit(0), 0);
    psb(1000) = 0;
    EXPECT_EQ(psb.GetBit(15), 0);
    psb(9) = 5;
    // Bit 15 was cleared above through the clamped index 1000, so bit 9 is the only one left in
    // byte 1.
    EXPECT_EQ(psb.GetData()[1], 0x02);
    EXPECT_EQ(static_cast<int>(psb(9)), 1);
    EXPECT_EQ(static_cast<int>(psb(8)), 0);
    // Must copy the bit's value. Both sides are the same kind of object, so a member-wise
    // assignment would leave the area untouched.
    psb(3) = psb(9);
    EXPECT_EQ(psb.GetBit(3), 1) << "one bit assigned from another";
}

TEST(Register, WordSubscriptMovesBackToTheLastWholeWord)
{
    PatternArea p(16, 8);
    CRegister& psw = p.area;
    const CRegister& constPsw = psw;
    // The braces force the conversion to a value, as the subscript itself returns an object that
    // stands for the place.
    EXPECT_EQ(WORD{psw[3]}, p.Expected(6, 2));
    EXPECT_EQ(WORD{psw[8]}, p.Expected(14, 2)) << "past the end: the last word";
    EXPECT_EQ(WORD{psw[-2]}, p.Expected(0, 2)) << "negative: word 0";
    psw[100] = 0xBEEF;
    EXPECT_EQ(psw.GetWord(7), 0xBEEF);
    EXPECT_EQ(constPsw[7], 0xBEEF);
    EXPECT_EQ(constPsw[8], 0) << "the const form reads as GetWord";
    EXPECT_EQ(constPsw[-1], 0);
}

TEST(Register, DoubleSubscriptCountsDwordsAndReachesOddWordsThroughHalves)
{
    PatternArea p(16, 10); // 20 bytes
    CRegister& psw = p.area;
    const CRegister& constPsw = psw;
    struct Case {
        // The word index is 2x and the byte offset 4x: 2.5 is word 5 at byte 10, and 3.0 is word 6
        // at byte 12.
        double x;
        int offset;
    };
    // x = a / 2.0 is the dword at word a; an integral x the dword x (words 2x, 2x + 1).
    for (const Case& c : {Case{2.5, 10}, Case{3.0, 12}, Case{0.5, 2}, Case{0.0, 0}, Case{4.0, 16}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(DWORD{psw[c.x]}, p.Expected(c.offset, 4));
        EXPECT_EQ(constPsw[c.x], p.Expected(c.offset, 4));
    }
    // Word 9 starts at byte 18 and a dword there would need bytes up to 21 of only 20, so the last
    // start that fits is byte 16.
    EXPECT_EQ(DWORD{psw[4.5]}, p.Expected(16, 4)) << "words 9 and 10 pass the end: moved back to words 8 and 9";
    EXPECT_EQ(DWORD{psw[-1.0]}, p.Expected(0, 4));
    EXPECT_EQ(constPsw[4.5], 0u);
    EXPECT_EQ(constPsw[-0.5], 0u);
    psw[2.5] = 0x11223344;
    // The low half goes to the lower word, here an odd one.
    EXPECT_EQ(psw.GetWord(5), 0x3344);
    EXPECT_EQ(psw.GetWord(6), 0x1122);
}

TEST(Register, BitAreaSubscriptsCountWordsAndDwords)
{
    PatternArea p(1, 64); // 8 bytes
    CRegister& psb = p.area;
    const CRegister& constPsb = psb;
    // The subscript counts whole words even on a bit area, unlike GetWord, which takes a bit
    // number there: psb[1] is the same place as GetWord(16).
    EXPECT_EQ(WORD{psb[1]}, p.Expected(2, 2)) << "word 1: bits 16 to 31";
    EXPECT_EQ(DWORD{psb[1.0]}, p.Expected(4, 4)) << "dword 1: bits 32 to 63";
    EXPECT_EQ(constPsb[3], p.Expected(6, 2));
    EXPECT_EQ(constPsb[4], 0);
    EXPECT_EQ(WORD{psb[4]}, p.Expected(6, 2)) << "clamped to the last word";
    EXPECT_EQ(DWORD{psb[2.0]}, p.Expected(4, 4)) << "clamped to the last dword";
}

TEST(Register, AnAreaWithoutDataAnswersZeroAndAbsorbsClampedWrites)
{
    CRegister empty(16);
    empty.Create(0);
    const CRegister& constEmpty = empty;
    EXPECT_EQ(empty.GetSize(), 0);
    EXPECT_EQ(empty.GetWord(0), 0);
    EXPECT_EQ(empty.SetWord(0, 1), FALSE);
    EXPECT_EQ(constEmpty(0), 0);
    // With no element to clamp to, the write has to be dropped, not moved to index 0.
    empty[0] = 7;
    EXPECT_EQ(WORD{empty[0]}, 0);
    empty[0.0] = 7;
    EXPECT_EQ(DWORD{empty[0.0]}, 0u);
    empty(5) = 1;
    EXPECT_EQ(static_cast<int>(empty(5)), 0);
    empty.ToggleBit(0);

    CRegister small(16);
    small.Create(1); // one word: no whole dword
    // Two bytes cannot hold a dword at any start, so the write is dropped whole and not cut down
    // to the one word.
    small[0.0] = 0xFFFFFFFF;
    EXPECT_EQ(small.GetWord(0), 0);
}

TEST(Register, BlocksCopyOnlyWhenTheyLieInside)
{
    PatternArea p(16, 8);
    BYTE out[4] = {};
    EXPECT_EQ(p.area.ReadBlock(12, out, 4), TRUE);
    EXPECT_EQ(out[0], 0x10 + 12);
    EXPECT_EQ(out[3], 0x10 + 15);
    // Bytes 13 to 16 would pass the end of 16 bytes by one; a block is refused whole, never copied
    // in part.
    EXPECT_EQ(p.area.ReadBlock(13, out, 4), FALSE);
    EXPECT_EQ(p.area.ReadBlock(-1, out, 2), FALSE);
    const BYTE in[3] = {1, 2, 3};
    EXPECT_EQ(p.area.WriteBlock(14, in, 3), FALSE);
    EXPECT_EQ(p.Bytes(), p.original);
    EXPECT_EQ(p.area.WriteBlock(0, in, 3), TRUE);
    EXPECT_EQ(p.area.GetWord(0), 0x0201);

    PatternArea bits(1, 64);
    EXPECT_EQ(bits.area.ReadBlock(16, out, 2), TRUE) << "on PSB the index is a bit number";
    EXPECT_EQ(out[0], 0x10 + 2);
}

TEST(Register, CreateStartsZeroedAndFreeEmptiesTheArea)
{
    CRegister psw(16);
    EXPECT_EQ(psw.Create(4), TRUE);
    EXPECT_EQ(psw.GetSize(), 8);
    psw.SetWord(3, 9);
    // Create without a Free in between replaces the old area, so the 9 in word 3 must be gone.
    EXPECT_EQ(psw.Create(6), TRUE);
    EXPECT_EQ(psw.GetSize(), 12);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(psw.GetWord(i), 0) << i;
    psw.Free();
    EXPECT_EQ(psw.GetSize(), 0);
    EXPECT_EQ(psw.GetData(), nullptr);

    CRegister odd(12);
    odd.Create(3); // 36 bits
    // 36 bits are 4.5 bytes, rounded up to 5.
    EXPECT_EQ(odd.GetSize(), 5);
}

TEST(Register, ToggleFromSeveralThreadsLosesNoToggle)
{
    // Declared ahead of the register that is given its address, so it is destroyed after it.
    CRegisterLock lock;
    CRegister psb(1, &lock);
    psb.Create(16);
    // Four threads share byte 0: threads 0 to 2 toggle their own bit an odd
    // number of times, threads 2 and 3 both toggle bit 3 as often, so bit 3
    // ends where it started.
    constexpr int kToggles = 200001;
    // A toggle reads, changes and writes a byte that all four threads share, so unguarded ones
    // could overwrite each other. The lambda takes `t` by value because the loop goes on changing
    // it while the threads run.
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&psb, t] {
            for (int i = 0; i < kToggles; ++i)
                psb.ToggleBit(t < 3 ? t : 3);
            if (t == 2)
                for (int i = 0; i < kToggles; ++i)
                    psb.ToggleBit(3);
        });
    for (std::thread& thread : threads)
        thread.join();
    // Bits 0 to 2 are each toggled 200001 times and end set; bit 3 gets 400002 toggles and ends
    // clear, which gives 0x07.
    EXPECT_EQ(psb.GetByte(0), 0x07);
    // Both indices lie outside the 16 bits. A clamping toggle would have changed bit 15 or bit 0.
    psb.ToggleBit(16);
    psb.ToggleBit(-1);
    EXPECT_EQ(psb.GetWord(0), 0x0007);
}
