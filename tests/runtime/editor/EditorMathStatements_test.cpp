// The conversion, trigonometric, power and root statements as the editor
// writes them, read by the runtime at the record forms of both catalogue
// panels: each record is read to its last byte, and what the runtime
// computes from it is what the editor folds the constant statement to.
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <memory>

#include "editor/statements/UnitActConvert.h"
#include "editor/statements/UnitActExponent.h"
#include "editor/statements/UnitActTriangle.h"
#include "runtime/RunContext.h"
#include "runtime/RunUnit.h"
#include "runtime/RunDataSupport.h"
#include "runtime/RunUnitFactory.h"
#include "variables/VarFixture.h"

namespace {

struct Form {
    const char* panel;
    records::RecordForm form;
};
// GoogleTest finds this by argument lookup, so it must stay in the namespace of Form. Without it a
// failing parameter would be printed as raw bytes.
void PrintTo(const Form& f, std::ostream* os)
{
    *os << f.panel;
}
const Form kForms[] = {
    {"QC20-57", records::RecordForm::Of(16, 8)},
    {"QD10-70", records::RecordForm::Of(16, 16, true)},
};

// Integer fields of a statement can carry a float as its bit pattern: Bits(1000.0f) is 0x447A0000,
// whereas a plain cast would give 1000.
int Bits(float f)
{
    return std::bit_cast<int>(f);
}

// Runs each statement twice, folded by the editor and executed by the runtime from the downloaded
// record, and requires equal answers. No expected number is spelled out; the editor's result is
// the expectation.
class EditorMathStatements : public VarTest, public ::testing::WithParamInterface<Form> {
protected:
    void SetUp() override
    {
        VarTest::SetUp();
        // The writer's settings and the reader's run data are set from the same form, since the
        // two sides have to agree on the layout of the record.
        settings.SetColorBits(GetParam().form.colorBits);
        UsePanelOfForm(data, GetParam().form);
        RegisterRunUnitClasses(registry);
        ctx.data = &data;
    }

    // The runtime's result of the editor's record, next to the editor's folding.
    void ExpectSameAnswer(const char* name, CUnit& statement)
    {
        SCOPED_TRACE(name);
        // Folded from the statement's current fields on each call, so a caller can change a field
        // and pass the same object again.
        const Value folded = statement.GetVarValue();
        const Bytes bytes = Download(statement);
        platform::ByteReader in(bytes);
        std::unique_ptr<CRunUnit> unit = LoadTopLevelUnit(in, registry, data);
        // A null unit ends only this helper; the caller goes on with its next statement.
        ASSERT_TRUE(unit);
        EXPECT_EQ(in.position(), bytes.size()) << "the record is read to its last byte";
        CRunValue v;
        EXPECT_EQ(unit->Execute(&ctx, nullptr, &v), 1);
        if (const float* f = folded.AsFloat()) {
            ASSERT_EQ(v.GetKind(), kValueFloat);
            // The bits are compared, so there is no tolerance: a last-digit difference or a zero
            // of the other sign fails.
            EXPECT_EQ(std::bit_cast<uint32_t>(v.GetFloat()), std::bit_cast<uint32_t>(*f));
        } else if (const int64_t* i = folded.AsInteger()) {
            // The editor folds to 64 bits and the runtime answers 32, so the folded value is
            // narrowed before the comparison.
            EXPECT_EQ(v.GetLong(), static_cast<int32_t>(*i));
        } else {
            // Reached when folding gives neither a float nor an integer, which would otherwise
            // pass without any comparison.
            ADD_FAILURE() << "the editor folds a constant statement to a number";
        }
    }

    RunUnitRegistry registry;
    CRunData data;
    RunContext ctx;
};

TEST_P(EditorMathStatements, TheRuntimeComputesWhatTheEditorFolds)
{
    {
        CUnitActConvert convert;
        convert.m_nValue = 33;
        convert.m_nDstMax = 1000;
        ExpectSameAnswer("convert 33", convert);
        // Fields keep their values from call to call, so the upper bound of 1000 still holds for
        // 150 here.
        convert.m_nValue = 150;
        ExpectSameAnswer("convert 150 clamped", convert);
        // With format 2 the destination bounds are read as float bits, so both are set anew
        // through Bits while the source value stays a plain integer.
        convert.m_nDstFormat = 2;
        convert.m_nDstMax = Bits(1000.0f);
        convert.m_nDstMin = Bits(0.0f);
        convert.m_nValue = 33;
        ExpectSameAnswer("convert to a float", convert);
    }
    {
        CUnitActConvertEx convert;
        convert.m_nDstMax = 1000;
        convert.m_nValue = 150;
        ExpectSameAnswer("ratio 100 outside", convert);
        // Only the ratio and the value change; the destination maximum of 1000 stays from the call
        // before.
        convert.m_nRatio = 110;
        convert.m_nValue = 50;
        ExpectSameAnswer("ratio 110", convert);
    }
    {
        CUnitActTriangle sine;
        sine.m_nValue = 30;
        ExpectSameAnswer("sine of 30, kind 0", sine);
        sine.m_nFormat = 2;
        sine.m_nValue = Bits(30.0f);
        ExpectSameAnswer("sine of 30, kind 2", sine);
        // Format 2 is still set from the sine before, so 45 has to be passed as float bits too.
        sine.m_byFunction = 3;
        sine.m_nValue = Bits(45.0f);
        ExpectSameAnswer("cotangent of 45", sine);
    }
    {
        CUnitActATriangle arc;
        // Unit 0 gives degrees and unit 1 radians: the arc sine of -0.5 is -30 degrees, that of 1
        // is half of pi, about 1.5708. The argument is float bits in both.
        arc.m_byUnit = 0;
        arc.m_nValue = Bits(-0.5f);
        ExpectSameAnswer("arc sine of -0.5 in degrees", arc);
        arc.m_byUnit = 1;
        arc.m_nValue = Bits(1.0f);
        ExpectSameAnswer("arc sine of 1 in radians", arc);
    }
    {
        CUnitActExponentPow power;
        power.m_nValue = 2;
        // The second value is the exponent here, 2 to the 10th being 1024, and the degree of the
        // root below, where the cube root of 27 is 3.
        power.m_nValueY = 10;
        ExpectSameAnswer("2 to the power 10", power);
        CUnitActExponentSqrt root;
        root.m_nValue = 27;
        root.m_nValueY = 3;
        ExpectSameAnswer("root 3 of 27", root);
    }
}

// GoogleTest allows no hyphen in a parameter name, so only the first four characters are used,
// QC20 and QD10. They must stay distinct if a form is added.
INSTANTIATE_TEST_SUITE_P(CataloguePanels, EditorMathStatements, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<Form>& info) { return std::string(info.param.panel).substr(0, 4); });

} // namespace
