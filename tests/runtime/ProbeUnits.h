// Units that the runtime tests register in place of the part and statement
// classes that come later: a plain unit with attributes of its own, a
// statement of a chosen value width, and a unit that reads its fields by a
// script, so that a test describes a record's fields as a table.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "common/RunValue.h"
#include "common/records/AddressBlock.h"
#include "common/records/RecordFields.h"
#include "platform/Bytes.h"
#include "platform/gui/Canvas.h"
#include "runtime/RunAct.h"
#include "runtime/RunScreen.h"
#include "runtime/RunUnit.h"
#include "runtime/RunUnitFactory.h"

// Counts its deletions into a counter the test holds.
struct DeleteCount {
    explicit DeleteCount(int* counter) : m_counter(counter) {}
    ~DeleteCount()
    {
        if (m_counter)
            ++*m_counter;
    }
    int* m_counter;
};

// The head only. Attribute n answers n * 10 + 1 for n of 0 to 9; SetProperty
// and Execute are recorded; Execute gives 77 and lets the list run on.
class ProbeUnit : public CRunUnit {
public:
    explicit ProbeUnit(int* deletions = nullptr) : m_deleted(deletions) {}
    bool GetProperty(int attribute, CRunValue* out) override
    {
        if (!out || attribute < 0 || attribute > 9)
            return false;
        out->SetLong(attribute * 10 + 1);
        return true;
    }
    void SetProperty(int value, int attribute) override { m_set.emplace_back(value, attribute); }
    int Execute(RunContext*, platform::gui::Canvas*, CRunValue* result) override
    {
        ++m_executed;
        if (result)
            result->SetLong(77);
        return 1;
    }

    std::vector<std::pair<int, int>> m_set; // (value, attribute) of each SetProperty
    int m_executed = 0;

private:
    DeleteCount m_deleted;
};

// The head only; Execute puts the value it was given into the result.
class ValueUnit : public CRunUnit {
public:
    bool GetProperty(int, CRunValue*) override { return false; }
    int Execute(RunContext*, platform::gui::Canvas*, CRunValue* result) override
    {
        if (result)
            result->Copy(value);
        return 1;
    }
    CRunValue value;
};

// A part that fills its rectangle, moved by its screen's origin as parts
// inside a window draw, and answers `answer`. Each run appends its tag to
// the log when one is given; `m_perRun` may change the rectangle per run (it
// gets the run's number from 1) or do more.
class FillProbe : public CRunUnit {
public:
    FillProbe(platform::gui::Rect rect, platform::gui::ColorRef color, int answer = 1,
              std::vector<int>* log = nullptr, int tag = 0)
        : m_rect(rect), m_color(color), m_answer(answer), m_log(log), m_tag(tag)
    {
    }
    bool GetProperty(int, CRunValue*) override { return false; }
    int Execute(RunContext*, platform::gui::Canvas* dc, CRunValue* result) override
    {
        ++m_executed;
        if (m_log)
            m_log->push_back(m_tag);
        if (result)
            result->Empty();
        platform::gui::Rect r = m_rect;
        if (m_perRun)
            r = m_perRun(m_executed, r);
        if (dc && m_pScreen)
            dc->FillRect(r.Offset(m_pScreen->m_nLeft, m_pScreen->m_nTop), platform::gui::Brush::Solid(m_color));
        return m_answer;
    }

    platform::gui::Rect m_rect;
    platform::gui::ColorRef m_color;
    int m_answer;
    std::vector<int>* m_log;
    int m_tag;
    int m_executed = 0;
    std::function<platform::gui::Rect(int run, platform::gui::Rect rect)> m_perRun;
};

// Appends a part to a screen made by hand, as the loader does.
template <class Part> Part& AddPart(CRunScreen& screen, std::unique_ptr<Part> part)
{
    part->m_pScreen = &screen;
    Part& added = *part;
    screen.m_parts.push_back(std::move(part));
    return added;
}

// A statement of the base alone, its value `width` bytes wide.
class ProbeAct : public CRunAct {
public:
    explicit ProbeAct(int width = 4) : CRunAct(width) {}
    int Execute(RunContext*, platform::gui::Canvas*, CRunValue* result) override
    {
        if (result)
            result->SetDWord(m_dwValue);
        return 1;
    }
};

// The fields a scripted unit reads after its head.
enum class ProbeField {
    U8,
    U16,
    U32,
    Coord,         // in the form's width
    Color,         // in the form's depth
    Operand,       // an operand reference, only in a linked record
    Count16,       // a u16 count kept for Counted
    Counted,       // the bytes the last Count16 gave
    PanelAddress,  // the address block of a panel register
    DeviceAddress, // the address block of a device register
};

// Reads the head, then the fields of its script; keeps what it read.
class ScriptedUnit : public CRunUnit {
public:
    explicit ScriptedUnit(std::vector<ProbeField> script) : m_script(std::move(script)) {}

    bool GetProperty(int attribute, CRunValue* out) override
    {
        if (!out || attribute < 0 || attribute >= static_cast<int>(m_values.size()))
            return false;
        out->SetLong(static_cast<int32_t>(m_values[static_cast<size_t>(attribute)]));
        return true;
    }
    int Execute(RunContext*, platform::gui::Canvas*, CRunValue*) override { return 1; }

    void Load(RunLoad& load) override
    {
        CRunUnit::Load(load);
        m_headEnd = load.in.position();
        for (ProbeField field : m_script)
            Read(load, field);
    }

    std::vector<int64_t> m_values;                       // every number read, in order
    std::vector<std::unique_ptr<CRunOperand>> m_operands;
    std::vector<PlcAddress> m_addresses;
    size_t m_headEnd = 0;                                // reader position behind the head

private:
    void Read(RunLoad& load, ProbeField field)
    {
        platform::ByteReader& in = load.in;
        switch (field) {
        case ProbeField::U8: m_values.push_back(in.u8()); break;
        case ProbeField::U16: m_values.push_back(in.u16()); break;
        case ProbeField::U32: m_values.push_back(in.u32()); break;
        case ProbeField::Coord: m_values.push_back(records::ReadCoordField(in, load.form)); break;
        case ProbeField::Color: m_values.push_back(records::ReadColorField(in, load.form)); break;
        case ProbeField::Operand:
            if (IsLinked()) {
                m_operands.push_back(std::make_unique<CRunOperand>());
                m_operands.back()->Load(load);
            }
            break;
        case ProbeField::Count16: m_count = in.u16(); m_values.push_back(m_count); break;
        case ProbeField::Counted: in.skip(m_count); break;
        case ProbeField::PanelAddress:
        case ProbeField::DeviceAddress: {
            PlcAddress address;
            records::AddressOperands operands;
            records::ReadAddressBlock(in, field == ProbeField::DeviceAddress, IsLinked(), address, &operands);
            m_addresses.push_back(address);
            if (IsLinked())
                for (const records::OperandRef& ref : AllOf(operands, field == ProbeField::DeviceAddress)) {
                    m_operands.push_back(std::make_unique<CRunOperand>());
                    m_operands.back()->Bind(load, ref);
                }
            break;
        }
        }
    }

    static std::vector<records::OperandRef> AllOf(const records::AddressOperands& operands, bool device)
    {
        std::vector<records::OperandRef> all;
        if (device)
            all.push_back(operands.station);
        all.insert(all.end(), operands.fields.begin(), operands.fields.end());
        return all;
    }

    std::vector<ProbeField> m_script;
    size_t m_count = 0;
};

inline void RegisterScripted(RunUnitRegistry& registry, uint8_t typeByte, std::vector<ProbeField> script)
{
    registry.Register(typeByte, [script] { return std::unique_ptr<CRunUnit>(new ScriptedUnit(script)); });
}
