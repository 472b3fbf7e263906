#include "editor/statements/StatementClasses.h"

#include <memory>

#include "editor/model/UnitRegistry.h"
#include "editor/statements/UnitActAnimal.h"
#include "editor/statements/UnitActBenchmark.h"
#include "editor/statements/UnitActCharacterInput.h"
#include "editor/statements/UnitActCode.h"
#include "editor/statements/UnitActComSend.h"
#include "editor/statements/UnitActConvert.h"
#include "editor/statements/UnitActCounter.h"
#include "editor/statements/UnitActData.h"
#include "editor/statements/UnitActDevice.h"
#include "editor/statements/UnitActEdge.h"
#include "editor/statements/UnitActExponent.h"
#include "editor/statements/UnitActFor.h"
#include "editor/statements/UnitActIO.h"
#include "editor/statements/UnitActInputdata.h"
#include "editor/statements/UnitActJump.h"
#include "editor/statements/UnitActLight.h"
#include "editor/statements/UnitActOnePort.h"
#include "editor/statements/UnitActOpte.h"
#include "editor/statements/UnitActQueue.h"
#include "editor/statements/UnitActRange.h"
#include "editor/statements/UnitActSpell.h"
#include "editor/statements/UnitActStruct.h"
#include "editor/statements/UnitActTriangle.h"
#include "editor/statements/UnitActWindow.h"
#include "editor/statements/UnitLog.h"

void RegisterStatementClasses(UnitRegistry& registry)
{
    registry.Register(DescribeClass<CUnitActJump>(CUnitActJump::kType, "CRunActJump", CUnitActJump::kSheetCaption));
    registry.Register(DescribeClass<CUnitActCode>(CUnitActCode::kType, "CRunActCode", 57996));
    registry.Register(DescribeClass<CUnitActTriangle>(CUnitActTriangle::kType, "CRunActTriangle", 0));
    registry.Register(
        DescribeClass<CUnitActATriangle>(CUnitActATriangle::kType, "CRunActATriangle", 0));
    registry.Register(DescribeClass<CUnitActExponentPow>(CUnitActExponentPow::kType, "CRunActExponentPow", 0));
    registry.Register(DescribeClass<CUnitActExponentSqrt>(CUnitActExponentSqrt::kType, "CRunActExponentSqrt", 0));
    registry.Register(DescribeClass<CUnitActConvert>(CUnitActConvert::kType, "CRunActConvert", 0));
    registry.Register(DescribeClass<CUnitActConvertEx>(CUnitActConvertEx::kType, "CRunActConvertEx", 0));
    registry.Register(DescribeClass<CUnitActRange>(CUnitActRange::kType, "CRunActRange", 0));
    registry.Register(DescribeClass<CUnitActOpteCompare>(CUnitActOpteCompare::kType, "CRunActOpteCompare", 0));
    registry.Register(DescribeClass<CUnitActOpteGeneral>(CUnitActOpteGeneral::kType, "CRunActOpteGeneral", 0));
    registry.Register(DescribeClass<CUnitActOpteLogic>(CUnitActOpteLogic::kType, "CRunActOpteLogicAnd", 0));
    registry.Register(DescribeClass<CUnitActDataValue>(CUnitActDataValue::kType, "CRunActDataValue", 0));
    registry.Register(DescribeClass<CUnitActDataAssign>(CUnitActDataAssign::kType, "CRunActDataAssign", 0));
    registry.Register(DescribeClass<CUnitActDatalocationInput>(CUnitActDatalocationInput::kType,
                                                               "CRunActDatalocationInput", 35));
    registry.Register(DescribeClass<CUnitActInput>(CUnitActInput::kType, "CRunActInput", 46));
    registry.Register(DescribeClass<CUnitActNot>(CUnitActNot::kType, "CRunActNot", 59));
    registry.Register(DescribeClass<CUnitActOpenpassword>(CUnitActOpenpassword::kType, "CRunActOpenpassword", 60));
    registry.Register(DescribeClass<CUnitActSpecial>(CUnitActSpecial::kType, "CRunActSpecial", 102));
    registry.Register(
        DescribeClass<CUnitActAnimalRotate>(CUnitActAnimalRotate::kType, "CRunActAnimalRotate", 57999));
    registry.Register(DescribeClass<CUnitActCounter>(CUnitActCounter::kType, "CRunActCounter", 0));
    registry.Register(DescribeClass<CUnitActEdge>(CUnitActEdge::kType, "CRunActEdgeRise", 0));
    registry.Register(DescribeClass<CUnitActPulse>(CUnitActPulse::kType, "CRunActPulse", 0));
    registry.Register(DescribeClass<CUnitActCall>(CUnitActCall::kType, "CRunActCall", CUnitActCall::kSheetCaption));
    registry.Register(DescribeClass<CUnitActWnd>(CUnitActWnd::kType, "CRunActWndOpen", 0));
    registry.Register(DescribeClass<CUnitActCharacterInput>(CUnitActCharacterInput::kType, "CRunActCharacterInput",
                                                            CUnitActCharacterInput::kSheetCaption));
    registry.Register(DescribeClass<CUnitActInputdata>(CUnitActInputdata::kType, "CRunActInputdataChar",
                                                       CUnitActInputdata::kSheetCaption));
    registry.Register(DescribeClass<CUnitActQueueRecord>(CUnitActQueueRecord::kType, "CRunActQueueRecord", 0));
    registry.Register(DescribeClass<CUnitActQueuePick>(CUnitActQueuePick::kType, "CRunActQueuePick", 0));
    registry.Register(DescribeClass<CUnitActQueueLocate>(CUnitActQueueLocate::kType, "CRunActQueueLocate", 0));
    registry.Register(DescribeClass<CUnitActQueueSearch>(CUnitActQueueSearch::kType, "CRunActQueueSearch", 0));
    registry.Register(DescribeClass<CUnitActStruct>(CUnitActStruct::kType, "CRunActStruct", 0, true));
    registry.Register(DescribeClass<CUnitActIOExport>(CUnitActIOExport::kType, "", 58042));
    registry.Register(DescribeClass<CUnitActIOImport>(CUnitActIOImport::kType, "", 58052));
    registry.Register(DescribeClass<CUnitActLight>(CUnitActLight::kType, "CRunActLight", 0));
    registry.Register(DescribeClass<CUnitLog>(CUnitLog::kType, "CRunLog", CUnitLog::kSheetCaption));
    RegisterPasswordStatements(registry);
    RegisterDeviceStatements(registry);
}

void RegisterPasswordStatements(UnitRegistry& registry)
{
    registry.Register(DescribeClass<CUnitActPassword>(CUnitActPassword::kType, "CRunActPassword", 61));
    UnitClassDescriptor spell = DescribeClass<CUnitActSpell>(CUnitActSpell::kType, "CRunActSpell", 0, true);
    spell.sample = [] {
        auto unit = std::make_unique<CUnitActSpell>();
        unit->ResetItems(3);
        return std::unique_ptr<CUnit>(std::move(unit));
    };
    registry.Register(std::move(spell));
    registry.Register(DescribeClass<CUnitActComSend>(CUnitActComSend::kType, "CRunActComSend", 410));
}

void RegisterDeviceStatements(UnitRegistry& registry)
{
    registry.Register(DescribeClass<CUnitActBeep>(CUnitActBeep::kType, "CRunActBeep", 12));
    registry.Register(DescribeClass<CUnitActLcd>(CUnitActLcd::kType, "CRunActLcd", 57));
    registry.Register(DescribeClass<CUnitActRtc>(CUnitActRtc::kType, "CRunActRtc", 0));
    registry.Register(DescribeClass<CUnitActFor>(CUnitActFor::kType, "CRunActFor", 42));
    registry.Register(DescribeClass<CUnitActBenchmark>(CUnitActBenchmark::kType, "CRunActBenchmark", 57968));
}
