// The part the project, project-file and fuzz tests save and read: the unit
// record, then a u16 block version 1 and one int of its own.
#pragma once

#include <string>
#include <vector>

#include "editor/model/FixupList.h"
#include "editor/model/Unit.h"
#include "platform/Bytes.h"

inline constexpr int kTypeTestPart = 9101;

// A part with one saved int of its own (u16 block version 1, i32 value).
class TestPart : public CUnit {
public:
    TestPart() : CUnit(kTypeTestPart) {}
    explicit TestPart(int type) : CUnit(type) {}
    int GetPortCount() const override { return kBasePortCount; }
    void GetPortInfo(std::vector<PortInfo>& out) const override { AppendBasePortInfo(out); }
    std::string GetName() const override { return "TestPart"; }
    void Draw(platform::gui::Canvas&, int) override {}
    void Save(SaveContext& ctx) const override
    {
        CUnit::Save(ctx);
        ctx.out.u16(1);
        ctx.out.i32(value);
    }
    int GetSaveSize(const SaveScope& scope) const override { return CUnit::GetSaveSize(scope) + 6; }
    void Load(platform::ByteReader& in, LoadContext& ctx) override
    {
        CUnit::Load(in, ctx);
        if (in.u16() != 1)
            throw UnitLoadError("test part block version");
        value = in.i32();
    }
    void MatchPanelColors() override { ++colorsMatched; }
    bool MarksNoPickSavePartner() const override { return marksNoPartner; }
    int value = 0;
    int colorsMatched = 0;
    bool marksNoPartner = false;
};

// A part whose class counts one byte more than it writes: saving it fails.
class MiscountingPart : public TestPart {
public:
    std::string GetName() const override { return "Miscounting"; }
    int GetSaveSize(const SaveScope& scope) const override { return TestPart::GetSaveSize(scope) + 1; }
};
