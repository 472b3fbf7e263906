// Part records for the runtime tests whose fields a linked record follows
// with operands: a record builder that writes the operands (one of them
// bound to a value unit, the record's only child), values of a long and a
// colour, and the check of a part's attribute answers.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <variant>
#include <vector>

#include "ProbeUnits.h"
#include "RunRecordBuilder.h"
#include "common/RunValue.h"

// The type byte the tests register the value unit under.
inline constexpr uint8_t kValueType = 0x70;

inline CRunValue Long(int v)
{
    CRunValue value;
    value.SetLong(v);
    return value;
}

inline CRunValue Colour(platform::gui::ColorRef c)
{
    CRunValue value;
    value.SetPointer(reinterpret_cast<void*>(static_cast<uintptr_t>(c)));
    return value;
}

// A part record in a panel's form (16-bit coordinates, 24-bit colours
// unless given): the dynamic fields are followed by an operand in a linked
// record, the one numbered `bound` (from 0, in record order) naming the
// value unit that is the record's only child.
class ShapeRecord {
public:
    ShapeRecord(uint8_t type, bool linked, int bound = -1,
                records::RecordForm form = records::RecordForm::Of(16, 24))
        : m_record(type, linked, linked ? std::vector<Bytes>{RunRecord(kValueType)} : std::vector<Bytes>{}, {}, form),
          m_linked(linked), m_bound(bound)
    {
    }
    ShapeRecord& Coord(int v, bool dyn = true) { m_record.Coord(v); return Operand(dyn); }
    ShapeRecord& U8(uint8_t v, bool dyn = true) { m_record.U8(v); return Operand(dyn); }
    ShapeRecord& U16(uint16_t v, bool dyn = false) { m_record.U16(v); return Operand(dyn); }
    ShapeRecord& Color(platform::gui::ColorRef c, bool dyn = true) { m_record.Color(c); return Operand(dyn); }
    // An operand alone, where a field of its own has none (a value operand).
    ShapeRecord& Value() { return Operand(true); }
    ShapeRecord& Mask(const Bytes& bits)
    {
        m_record.U32(static_cast<uint32_t>(bits.size()));
        m_record.Raw(bits);
        return *this;
    }
    ShapeRecord& Points(std::initializer_list<std::pair<int, int>> points)
    {
        for (const auto& [x, y] : points)
            m_record.Coord(x).Coord(y);
        return *this;
    }
    // The position x, y, height, width, each dynamic.
    ShapeRecord& Position(int x, int y, int height, int width)
    {
        return Coord(x).Coord(y).Coord(height).Coord(width);
    }
    int DynamicFields() const { return m_dynamic; }
    Bytes Take() { return m_record.Take(); }

private:
    ShapeRecord& Operand(bool dyn)
    {
        if (!dyn)
            return *this;
        if (m_linked) {
            if (m_dynamic == m_bound)
                m_record.UnitRef(1);
            else
                m_record.Unbound();
        }
        ++m_dynamic;
        return *this;
    }

    RunRecord m_record;
    bool m_linked;
    int m_bound;
    int m_dynamic = 0;
};

// An attribute's expected answer: a long, a flag or a colour value.
using Answer = std::variant<int, bool, platform::gui::ColorRef>;

inline void ExpectAttributes(CRunUnit& unit, const std::vector<std::pair<int, Answer>>& expected)
{
    for (const auto& [attribute, answer] : expected) {
        CRunValue v;
        ASSERT_TRUE(unit.GetProperty(attribute, &v)) << "attribute " << attribute;
        if (const int* n = std::get_if<int>(&answer)) {
            EXPECT_EQ(v.GetKind(), kValueLong) << attribute;
            EXPECT_EQ(v.GetLong(), *n) << attribute;
        } else if (const bool* f = std::get_if<bool>(&answer)) {
            EXPECT_EQ(v.GetKind(), kValueBool) << attribute;
            EXPECT_EQ(v.GetBool() != 0, *f) << attribute;
        } else {
            EXPECT_EQ(v.GetKind(), kValuePointer) << attribute;
            EXPECT_EQ(reinterpret_cast<uintptr_t>(v.GetPointer()), std::get<platform::gui::ColorRef>(answer))
                << attribute;
        }
    }
}
