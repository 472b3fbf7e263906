// What a statement loaded alone runs against: the 16-bit panel form, every
// run-time class, the panel's three areas in the sizes the tests ask for,
// and a context over them. `consumed` is how far the last load read.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "RunDataSupport.h"
#include "RunRecordBuilder.h"
#include "runtime/RunContext.h"
#include "runtime/RunUnitFactory.h"

class RunStatementFixture : public ::testing::Test {
protected:
    RunStatementFixture(int psb, int psw, int pfw)
    {
        UsePanelOfForm(data, records::RecordForm::Of(16, 16));
        RegisterRunUnitClasses(registry);
        data.Psb().Create(psb);
        data.Psw().Create(psw);
        data.Pfw().Create(pfw);
        ctx.data = &data;
    }

    std::unique_ptr<CRunUnit> Load(const Bytes& bytes)
    {
        platform::ByteReader in(bytes);
        std::unique_ptr<CRunUnit> unit = LoadTopLevelUnit(in, registry, data);
        consumed = in.position();
        return unit;
    }

    RunUnitRegistry registry;
    CRunData data;
    RunContext ctx;
    size_t consumed = 0;
};
