// One contract, checked for every class the editor registers: its ports,
// its saved record and its download record. A class added to the registry
// later is checked here without a test of its own.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "editor/model/DownloadBuild.h"
#include "editor/model/DownloadContext.h"
#include "editor/model/Unit.h"
#include "editor/model/UnitRegistry.h"
#include "editor/model/UnitServices.h"
#include "editor/panel/PanelSettings.h"
#include "editor/parts/UnitText.h"
#include "editor/shell/EditorSeams.h"
#include "editor/variables/UnitVarRead.h"
#include "platform/Bytes.h"
#include "support/ClassContract.h"
#include "support/TestParts.h"

namespace {

using Bytes = std::vector<uint8_t>;

const UnitRegistry& EditorClasses()
{
    static const UnitRegistry registry = [] {
        UnitRegistry r;
        RegisterEditorClasses(r);
        return r;
    }();
    return registry;
}

// The instances of a class the contract is checked on: as constructed, and
// (for a class with ports) with every port linked to a variable attached to it.
std::vector<std::unique_ptr<CUnit>> Instances(const UnitClassDescriptor& d)
{
    const UnitClassDescriptor::Factory& make = d.sample ? d.sample : d.factory;
    std::vector<std::unique_ptr<CUnit>> units;
    units.push_back(make());
    if (units.back()->GetPortCount() == 0)
        return units;
    auto linked = make();
    auto var = std::make_unique<CUnitVarRead>();
    var->m_addr.UnitType = kUnitRegister;
    var->m_addr.ObjectType = kObjectPSW;
    var->m_addr.DataType = kDataWord;
    var->m_addr.SegValue = {5};
    var->SyncFieldLinks();
    CUnit* target = linked->AppendAttached(std::move(var));
    for (int port = 0; port < linked->GetPortCount(); ++port) {
        LinkRecord* link = nullptr;
        if (linked->GetPort(port, nullptr, &link) && link)
            link->var = target;
    }
    units.push_back(std::move(linked));
    return units;
}

TEST(ClassContract, TheRegistryKnowsTheEditorsClasses)
{
    EXPECT_GE(EditorClasses().Classes().size(), 5u);
    for (int type : {CUnitText::kClassType, CUnitVarRead::kType, records::PartType::VarWrite,
                     records::StatementType::Jump, records::StatementType::Code})
        EXPECT_TRUE(EditorClasses().Knows(type)) << type;
}

TEST(ClassContract, EveryRegisteredClassKeepsIt)
{
    for (const UnitClassDescriptor* d : EditorClasses().Classes()) {
        SCOPED_TRACE("class " + std::to_string(d->classType) + " (" + d->runtimeClassName + ")");
        ASSERT_TRUE(d->factory);
        auto probe = d->factory();
        EXPECT_EQ(probe->GetType(), d->classType);
        EXPECT_EQ(d->ports.data(), probe->GetPortTable().data());
        if (!d->fieldPorts) {
            EXPECT_EQ(static_cast<int>(d->ports.size()), probe->GetPortCount());
        }

        for (const auto& unit : Instances(*d)) {
            SCOPED_TRACE(unit->m_attachList.empty() ? "as constructed" : "every port linked");
            for (const std::string& failure : PortContractFailures(*unit))
                ADD_FAILURE() << failure;

            // Saved record: its size as counted (UnitToBytes refuses another),
            // read back to the same bytes.
            Bytes saved;
            ASSERT_NO_THROW(saved = UnitToBytes(*unit));
            size_t position = 0;
            std::string error;
            auto back = BytesToUnit(saved, position, EditorClasses(), &error);
            ASSERT_NE(back, nullptr) << error;
            EXPECT_EQ(position, saved.size());
            EXPECT_EQ(UnitToBytes(*back), saved);

            // Every shorter record fails cleanly and consumes nothing.
            for (size_t cut = 0; cut < saved.size(); ++cut) {
                size_t at = 0;
                EXPECT_EQ(BytesToUnit(std::span<const uint8_t>(saved.data(), cut), at, EditorClasses()), nullptr)
                    << "cut at " << cut;
                EXPECT_EQ(at, 0u);
            }

            // Download record: the size counted is the bytes written
            // (WritePartDownload refuses another) at every coordinate width.
            for (int bits : {8, 16, 32}) {
                panel::PanelSettings settings;
                settings.SetCoordBits(bits);
                settings.SetColorBits(24);
                settings.SetScreenSize(320, 240);
                DownloadBuild build;
                DownloadContext ctx{PanelFormat(settings), build};
                ctx.images = &build.images;
                platform::ByteWriter out;
                EXPECT_NO_THROW(WritePartDownload(*unit, out, ctx)) << bits << " bits";
                EXPECT_GT(out.size(), 0u);
            }
        }
    }
}

TEST(ClassContract, APortCountOtherThanTheTableIsCaught)
{
    MiscountedPortsPart part;
    const std::vector<std::string> failures = PortContractFailures(part);
    EXPECT_FALSE(failures.empty());
}

} // namespace
