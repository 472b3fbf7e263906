// The part class the fuzzed project files carry (the tests' part shape: a
// u16 block version 1 and one int after the unit record).
#pragma once

#include "editor/model/FixupList.h"
#include "editor/model/Unit.h"
#include "editor/model/UnitRegistry.h"
#include "platform/Bytes.h"

inline constexpr int kFuzzPartType = 9101;

class FuzzPart : public CUnit {
public:
    FuzzPart() : CUnit(kFuzzPartType) {}
    int GetPortCount() const override { return kBasePortCount; }
    void GetPortInfo(std::vector<PortInfo>& out) const override { AppendBasePortInfo(out); }
    std::string GetName() const override { return "FuzzPart"; }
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
            throw UnitLoadError("fuzz part block version");
        value = in.i32();
    }
    int value = 0;
};

inline void RegisterFuzzParts()
{
    static const bool done = [] {
        UnitRegistry::Global().Register<FuzzPart>(kFuzzPartType);
        return true;
    }();
    (void)done;
}
