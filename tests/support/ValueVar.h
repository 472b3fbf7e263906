// A variable unit for the tests: it gives a chosen value when a link names it
// as its variable, and its download record is the code 0x99, the mode byte 0
// and the empty child counts. Each test program gives it a class type of its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/model/DownloadContext.h"
#include "editor/model/Unit.h"
#include "editor/model/Value.h"
#include "platform/Bytes.h"

inline constexpr uint8_t kValueVarCode = 0x99;

template <int Type>
class ValueVar : public CUnit {
public:
    ValueVar() : CUnit(Type) {}
    std::string GetName() const override { return "Var"; }
    void Draw(platform::gui::Canvas&, int) override {}
    Value GetVarValue() override { return value; }
    bool IsVariableUnit() const override { return true; }
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override
    {
        out.u8(kValueVarCode);
        out.u8(0);
        CUnit::WriteDownload(out, ctx);
    }
    Value value = Value::None(ValueKind::NoValue);
};
