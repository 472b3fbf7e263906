// The array part in the editor: resizing and retyping its elements, text
// growth, its ports, the array as a variable and its constant folding.
#include <gtest/gtest.h>

#include <cstring>

#include "PartRecords.h"
#include "editor/parts/UnitArray.h"
#include "support/ValueVar.h"

namespace {

using ArrayVar = ValueVar<9713>;

// An array of `count` elements of `type`; int elements hold 10, 20, 30, ...
std::unique_ptr<CUnitArray> MakeArray(int count, int type)
{
    // The type must be set before the values, because SetElementValue reads its untyped pointer by
    // the array's type: an int here, characters for a text array.
    auto array = std::make_unique<CUnitArray>();
    array->SetSizeAndType(count, type);
    if (!array->IsText())
        for (int i = 0; i < count; ++i) {
            // Element 0 holds 10, element 1 holds 20 and element 2 holds 30, so a value in a test
            // tells which element it came from.
            const int v = 10 * (i + 1);
            array->SetElementValue(i, &v);
        }
    return array;
}

// Binds `link` to a new variable attached to the array that gives `value`.
CUnit* Bind(CUnit& part, LinkRecord& link, Value value)
{
    auto var = std::make_unique<ArrayVar>();
    var->value = std::move(value);
    // The attach list takes ownership and the link keeps a plain pointer, so the link's pointer is
    // valid only while the unit stays in that list.
    link.var = part.AppendAttached(std::move(var));
    return link.var;
}

// Compares addresses and reads nothing through `unit`, because the tests ask about variables that
// the array has already dropped.
bool IsAttached(const CUnit& part, const CUnit* unit)
{
    for (const auto& u : part.m_attachList)
        if (u.get() == unit)
            return true;
    return false;
}

TEST(ArrayElements, ANewCountKeepsTheFirstElementsWithTheirValuesAndLinks)
{
    auto array = MakeArray(3, CUnitArray::kTypeInt);
    // Links on elements 0 and 2 let the later shrink to two elements drop one bound element and
    // keep the other.
    CUnit* first = Bind(*array, array->m_aElements[0]->link, Value::Integer(ValueKind::Int, 1));
    CUnit* third = Bind(*array, array->m_aElements[2]->link, Value::Integer(ValueKind::Int, 3));
    // Elements are held through pointers, so growing the vector may move the pointers but must
    // leave each element where it was. PortIndexOf finds a port by such an address.
    const int* firstValue = &array->m_aElements[0]->value;

    array->SetSizeAndType(5, CUnitArray::kTypeInt); // grow
    ASSERT_EQ(array->GetElementCount(), 5);
    EXPECT_EQ(&array->m_aElements[0]->value, firstValue); // the ports' addresses stay
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(array->m_aElements[static_cast<size_t>(i)]->value, 10 * (i + 1));
    // Elements 3 and 4 are new, so they start with the value 0 and no link.
    EXPECT_EQ(array->m_aElements[3]->value, 0);
    EXPECT_FALSE(array->m_aElements[4]->link.IsBound());
    EXPECT_EQ(array->m_aElements[0]->link.var, first);
    EXPECT_EQ(array->m_aElements[2]->link.var, third);

    array->SetSizeAndType(2, CUnitArray::kTypeInt); // shrink
    ASSERT_EQ(array->GetElementCount(), 2);
    EXPECT_EQ(array->m_aElements[1]->value, 20);
    EXPECT_TRUE(IsAttached(*array, first));
    EXPECT_FALSE(IsAttached(*array, third)); // only the removed element's variable goes
    // Two variables were attached. Removing elements 2 to 4 takes away only the one bound to
    // element 2, which leaves one.
    EXPECT_EQ(array->m_attachList.size(), 1u);

    // The same count and type must leave the elements in place. Making them anew here would lose
    // the link of element 0.
    array->SetSizeAndType(2, CUnitArray::kTypeInt); // no change
    EXPECT_EQ(array->m_aElements[0]->link.var, first);
}

TEST(ArrayElements, ANewTypeMakesEveryElementAnew)
{
    auto array = MakeArray(3, CUnitArray::kTypeInt);
    CUnit* var = Bind(*array, array->m_aElements[1]->link, Value::Integer(ValueKind::Int, 1));
    // The count stays at 3, so the change of type alone has to replace the elements, and the
    // variable bound to element 1 goes with its old element.
    array->SetSizeAndType(3, CUnitArray::kTypeText);
    EXPECT_EQ(array->m_nType, CUnitArray::kTypeText);
    ASSERT_EQ(array->GetElementCount(), 3);
    EXPECT_FALSE(IsAttached(*array, var));
    for (const auto& e : array->m_aElements) {
        EXPECT_FALSE(e->link.IsBound());
        EXPECT_EQ(e->value, 0);
        EXPECT_EQ(e->text, std::vector<uint8_t>(1, 0)); // a text size of 0 still holds its zero
    }
    array->SetSizeAndType(-4, CUnitArray::kTypeColor); // a negative count makes none
    EXPECT_EQ(array->GetElementCount(), 0);
}

TEST(ArrayElements, ALongerTextGrowsEveryBufferAndKeepsTheTexts)
{
    auto array = MakeArray(3, CUnitArray::kTypeText);
    // The text size counts the closing zero: "a" needs 1 + 1 = 2 bytes and "abc" below needs 3 + 1
    // = 4.
    array->SetElementValue(0, "a");
    EXPECT_EQ(array->m_nTextSize, 2);
    array->SetElementValue(2, "abc");
    EXPECT_EQ(array->m_nTextSize, 4);
    // All elements share one text size, so element 1 has a buffer of four bytes although no text
    // was ever set in it.
    for (const auto& e : array->m_aElements)
        EXPECT_EQ(e->text.size(), 4u);
    EXPECT_EQ(array->ElementText(0), "a");
    EXPECT_EQ(array->ElementText(1), "");
    EXPECT_EQ(array->ElementText(2), "abc");

    // A shorter text keeps the buffer's size and clears what followed.
    array->SetElementValue(2, "z");
    // "z" needs two bytes, but the text size only grows here. The old 'b' and 'c' must become
    // zeros, or they would remain behind the new text.
    EXPECT_EQ(array->m_nTextSize, 4);
    EXPECT_EQ(array->m_aElements[2]->text, (std::vector<uint8_t>{'z', 0, 0, 0}));

    // Out of range or no value: nothing.
    array->SetElementValue(3, "longer text");
    array->SetElementValue(-1, "longer text");
    array->SetElementValue(0, nullptr);
    // "longer text" would need 12 bytes. A size still at 4 shows that an index out of range is
    // turned away before the buffers grow.
    EXPECT_EQ(array->m_nTextSize, 4);
    EXPECT_EQ(array->ElementText(0), "a");
}

TEST(ArrayPorts, TheIndexTheValueAndOnePortPerElement)
{
    auto array = MakeArray(3, CUnitArray::kTypeInt);
    array->m_nIndex = 2;
    // Ports 0 and 1 are the index and the value, and the elements follow: 2 + 3 = 5. Element i is
    // therefore port i + 2.
    EXPECT_EQ(array->GetPortCount(), 5);
    std::vector<PortInfo> info;
    array->GetPortInfo(info);
    const std::vector<PortInfo> expected = {{116, 10}, {118, 10}, {104, 7, 0}, {104, 7, 1}, {104, 7, 2}};
    EXPECT_EQ(info, expected);
    EXPECT_EQ(array->GetName(), "Array");

    for (int port = 0; port < 5; ++port) {
        int* value = nullptr;
        LinkRecord* link = nullptr;
        ASSERT_TRUE(array->GetPort(port, &value, &link));
        // Going from the port to its value's address and back must give the same port, so no two
        // ports may share an address.
        EXPECT_EQ(array->PortIndexOf(value), port);
    }
    // Ports run from 0 to 4, so 5 is the first number without one.
    EXPECT_FALSE(array->GetPort(5, nullptr, nullptr));

    struct Case {
        int port, kind;
        int64_t value;
    };
    // Port 2 gives element 0 with 10 and port 4 gives element 2 with 30. Port 1 gives 0 even
    // though m_nIndex selects element 2; the current element comes from GetVarValue instead.
    const Case cases[] = {{0, 10, 2}, {1, 1, 0}, {2, 10, 10}, {4, 10, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE("port " + std::to_string(c.port));
        const Value v = array->GetPortValue(c.port);
        EXPECT_EQ(v.kind, c.kind);
        // AsInteger answers a pointer, so the test must stop here on null before the next line
        // reads through it.
        ASSERT_NE(v.AsInteger(), nullptr);
        EXPECT_EQ(*v.AsInteger(), c.value);
    }
    EXPECT_EQ(array->GetPortValue(5).kind, ValueKind::Invalid);
    Bind(*array, array->m_aElements[1]->link, Value::Integer(ValueKind::Word, 7));
    // Port 3 is element 1. Its link's value comes back with its own kind, Word, in place of the
    // stored 20.
    EXPECT_EQ(array->GetPortValue(3).kind, ValueKind::Word);

    // A text element's port answers its text and hands out an int slot of its own.
    auto texts = MakeArray(2, CUnitArray::kTypeText);
    texts->SetElementValue(1, "hello");
    const Value text = texts->GetPortValue(3);
    EXPECT_EQ(text.kind, ValueKind::String);
    EXPECT_EQ(*text.AsText(), "hello");
    int* slot = nullptr;
    ASSERT_TRUE(texts->GetPort(3, &slot, nullptr));
    *slot = 0x7FFFFFFF; // an attribute writing an int stays in the slot
    // Had the slot shared memory with the text buffer, the bytes of 0x7FFFFFFF would have
    // overwritten the start of "hello".
    EXPECT_EQ(texts->ElementText(1), "hello");
}

TEST(ArrayPorts, OnlyTheIndexLinkFolds)
{
    auto array = MakeArray(3, CUnitArray::kTypeInt);
    Bind(*array, array->m_linkIndex, Value::Integer(ValueKind::Int, 2));
    // Folding this link would replace the stored 10 with 99, so the check on the value below shows
    // that element links are passed over.
    Bind(*array, array->m_aElements[0]->link, Value::Integer(ValueKind::Int, 99));
    // The block part drops an alignment link of kind Invalid when it folds. Here the link must
    // stay bound, because the value port takes no part in folding.
    Bind(*array, array->m_linkValue, Value::None(ValueKind::Invalid));
    array->m_linkX.var = array->m_linkIndex.var; // the base's geometry is no port of the array
    array->FoldConstantLinks();
    EXPECT_EQ(array->m_nIndex, 2);
    EXPECT_FALSE(array->m_linkIndex.IsBound());
    EXPECT_TRUE(array->m_aElements[0]->link.IsBound());
    EXPECT_EQ(array->m_aElements[0]->value, 10);
    EXPECT_TRUE(array->m_linkValue.IsBound());
    EXPECT_TRUE(array->m_linkX.IsBound());

    auto kept = MakeArray(1, CUnitArray::kTypeInt);
    // A link of kind NoValue has no constant to store, so even the index link stays bound.
    Bind(*kept, kept->m_linkIndex, Value::None(ValueKind::NoValue)); // read on the panel
    kept->FoldConstantLinks();
    EXPECT_TRUE(kept->m_linkIndex.IsBound());
}

// The array used as a variable.
TEST(ArrayVariable, GivesTheCurrentElement)
{
    struct Case {
        const char* name;
        std::optional<Value> index;  // the index link's value; none: unbound (m_nIndex 1)
        std::optional<Value> source; // the value port's source; none: unbound
        std::optional<Value> element; // element 2's link; none: unbound
        int kind;
        std::optional<int64_t> value;
    };
    // Packs the ints one after another, four bytes each. {7, 8, 9} gives 12 bytes, the size of
    // three int elements, while {7, 8} gives 8 and does not match.
    auto block = [](std::vector<int32_t> ints) {
        std::vector<uint8_t> bytes(ints.size() * 4);
        std::memcpy(bytes.data(), ints.data(), bytes.size());
        return Value::Bytes(bytes);
    };
    // The index is settled first: a link of kind None falls back to m_nIndex, kinds Invalid and
    // NoValue become the answer, and a number outside 0 to 2 gives None. Then a block of the right
    // size supplies the element, or else the element's own link, or else its stored value. With
    // index 2, block {7, 8, 9} gives 9, but {7, 8} is ignored and the stored 30 is given. A linked
    // Byte of 44 comes back as an Int.
    const Case cases[] = {
        {"unbound index", {}, {}, {}, ValueKind::Int, 20},
        {"bound index", Value::Integer(ValueKind::Word, 2), {}, {}, ValueKind::Int, 30},
        {"index without a value", Value::None(ValueKind::None), {}, {}, ValueKind::Int, 20},
        {"index of kind 14", Value::None(ValueKind::Invalid), {}, {}, ValueKind::Invalid, {}},
        {"index of kind 17", Value::None(ValueKind::NoValue), {}, {}, ValueKind::NoValue, {}},
        {"index past the end", Value::Integer(ValueKind::Int, 3), {}, {}, ValueKind::None, {}},
        {"negative index", Value::Integer(ValueKind::Int, -1), {}, {}, ValueKind::None, {}},
        {"a block source", Value::Integer(ValueKind::Int, 2), block({7, 8, 9}), {}, ValueKind::Int, 9},
        {"a block of another size", Value::Integer(ValueKind::Int, 2), block({7, 8}), {}, ValueKind::Int, 30},
        {"a source that is no block", {}, Value::Integer(ValueKind::Int, 5), {}, ValueKind::Int, 20},
        {"a bound element", Value::Integer(ValueKind::Int, 2), {}, Value::Integer(ValueKind::Byte, 44),
         ValueKind::Int, 44},
        {"a bound element without a value", Value::Integer(ValueKind::Int, 2), {}, Value::None(ValueKind::NoValue),
         ValueKind::Int, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new array, so no link is carried over from the case before.
        auto array = MakeArray(3, CUnitArray::kTypeInt);
        array->m_nIndex = 1;
        // An empty optional leaves the link unbound, which differs from a bound link whose value
        // is of kind None.
        if (c.index)
            Bind(*array, array->m_linkIndex, *c.index);
        if (c.source)
            Bind(*array, array->m_linkValue, *c.source);
        if (c.element)
            Bind(*array, array->m_aElements[2]->link, *c.element);
        const Value v = array->GetVarValue();
        EXPECT_EQ(v.kind, c.kind);
        if (c.value) {
            ASSERT_NE(v.AsInteger(), nullptr);
            EXPECT_EQ(*v.AsInteger(), *c.value);
        } else {
            EXPECT_FALSE(v.HasValue());
        }
    }
}

TEST(ArrayVariable, ATextElementGivesItsTextSizeOfBytes)
{
    auto array = MakeArray(2, CUnitArray::kTypeText);
    array->SetElementValue(0, "abc");
    array->SetElementValue(1, "d");
    array->m_nIndex = 1;
    Value v = array->GetVarValue();
    // The kind carries the byte count above its low 16 bits, here 4, the size that "abc" gave to
    // both elements.
    EXPECT_EQ(v.kind, ValueKind::Bytes + (4 << 16));
    EXPECT_EQ(std::get<std::vector<uint8_t>>(v.data), (std::vector<uint8_t>{'d', 0, 0, 0}));

    // A bound element gives its link's text, cut to the text size.
    Bind(*array, array->m_aElements[1]->link, Value::Text("wxyz"));
    v = array->GetVarValue();
    // "wxyz" would need five bytes with its zero. The text size does not grow for a link, and the
    // last byte stays zero, so 'z' is cut off.
    EXPECT_EQ(std::get<std::vector<uint8_t>>(v.data), (std::vector<uint8_t>{'w', 'x', 'y', 0}));

    // A block of two texts of four bytes.
    Bind(*array, array->m_linkValue, Value::Bytes({'p', 0, 0, 0, 'q', 'r', 0, 0}));
    v = array->GetVarValue();
    // Element 1 starts at byte 1 * 4 of the block. The block also wins over the link still bound
    // to that element.
    EXPECT_EQ(std::get<std::vector<uint8_t>>(v.data), (std::vector<uint8_t>{'q', 'r', 0, 0}));
}

struct RecordingView : UnitView {
    void InvalidateRect(const UnitRect& r) override { rects.push_back(r); }
    void SetCursor(int) override {}
    TextExtent MeasureText(const std::string& text) const override
    {
        return {static_cast<int>(text.size()) * 7, 13};
    }
    std::vector<UnitRect> rects;
};

TEST(ArrayEditing, ANewBoxTakesTheExtentOfItsNameAndGripsDoNothing)
{
    CUnitArray array;
    array.BeginCreate(20, 30);
    RecordingView view;
    // Starts at 1 so that EndCreate can be seen to set it to 0.
    int state = 1;
    // The pointer ends at (90, 95), which would make a box of 70 x 65. That size is ignored in
    // favour of the measured name: 5 * 7 = 35 wide and 13 high.
    array.EndCreate(&view, 90, 95, &state);
    EXPECT_EQ(state, 0);
    EXPECT_EQ(array.m_rect, (UnitRect{20, 30, 35, 13})); // "Array" at 7 pixels a character
    EXPECT_EQ(array.m_rcCommit, array.m_rect);

    // The drag starts at the box's own corner, (20 + 35, 30 + 13), and still must not change the
    // area.
    array.DragHandle(&view, 55, 43, 90, 90, kGripBottomRight);
    EXPECT_EQ(array.m_rect, (UnitRect{20, 30, 35, 13}));
}

} // namespace
