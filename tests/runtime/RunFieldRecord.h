// Part records for the runtime tests whose fields a linked record follows
// with operands: a record builder that writes the operands (one of them
// bound to a value unit, the record's only child), values of a long and a
// colour, the check of a part's attribute answers, and a fixture that reads
// such records back into a screen with the runtime's classes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <variant>
#include <vector>

#include "ProbeUnits.h"
#include "RunRecordBuilder.h"
#include "common/RunValue.h"
#include "runtime/RunContext.h"
#include "runtime/RunData.h"
#include "runtime/RunScreen.h"
#include "runtime/RunUnitFactory.h"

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

// A part record and what its part answers.
struct RecordCase {
    const char* name;
    uint8_t type;
    std::function<void(ShapeRecord&)> fields;
    std::vector<std::pair<int, Answer>> attributes;
    std::vector<int> refused; // attributes the class does not answer
    int bound = -1;           // the operand bound in the linked record; -1 the last dynamic field's
};

// The runtime's classes, and the value unit under kValueType giving
// `operandValue`; the panel is the derived fixture's.
class PartRecordTest : public ::testing::Test {
protected:
    PartRecordTest()
    {
        RegisterRunUnitClasses(registry);
        registry.Register(kValueType, [this] {
            auto unit = std::make_unique<ValueUnit>();
            unit->value.Copy(operandValue);
            return std::unique_ptr<CRunUnit>(std::move(unit));
        });
        ctx.data = &data;
    }

    // The record read back whole into the screen, its fix-ups resolved.
    CRunUnit& Load(const Bytes& bytes, size_t* fixups = nullptr)
    {
        platform::ByteReader in(bytes);
        RunLoad load(in, registry, data);
        std::unique_ptr<CRunUnit> unit = CreateRunUnit(load);
        ResolveRunFixups(load.units, load.fixups);
        EXPECT_EQ(in.position(), bytes.size()) << "the record is read to its last byte";
        if (fixups)
            *fixups = load.fixups.size();
        for (CRunUnit* u : load.units)
            u->m_pScreen = &screen;
        units.push_back(std::move(unit));
        return *units.back();
    }

    // The record read to its last byte constant and linked with one bound
    // operand, its attributes answering the loaded fields both times.
    void ExpectReadInBothModes(const RecordCase& c)
    {
        SCOPED_TRACE(c.name);
        ShapeRecord plain(c.type, false);
        c.fields(plain);
        const int dynamic = plain.DynamicFields();
        size_t fixups = 0;
        CRunUnit& constant = Load(plain.Take(), &fixups);
        EXPECT_EQ(fixups, 0u);
        ExpectAttributes(constant, c.attributes);
        for (int refused : c.refused) {
            CRunValue v;
            EXPECT_FALSE(constant.GetProperty(refused, &v)) << refused;
        }
        ShapeRecord linked(c.type, true, c.bound >= 0 ? c.bound : dynamic - 1);
        c.fields(linked);
        CRunUnit& bound = Load(linked.Take(), &fixups);
        EXPECT_EQ(fixups, 1u) << "one bound operand";
        EXPECT_EQ(bound.m_children.size(), 1u);
        ExpectAttributes(bound, c.attributes);
    }

    CRunData data;
    RunUnitRegistry registry;
    RunContext ctx;
    CRunScreen screen{1, 320, 240};
    CRunValue operandValue;
    std::vector<std::unique_ptr<CRunUnit>> units;
};
