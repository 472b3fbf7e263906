// Statements in the download copy: a data queue statement whose
// constant-only field keeps a link to a value only the panel knows refuses
// the build, naming the statement and the port; a LOG statement keeps the
// variable of its content link.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DownloadRefusal.h"

#include "editor/image/PicDownload.h"
#include "editor/model/DownloadCopy.h"
#include "editor/project/Pic.h"
#include "editor/statements/UnitActQueue.h"
#include "editor/statements/UnitLog.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/resources/ResourceModule.h"
#include "support/PicImageUnits.h"

namespace {

TEST(StatementDownloadCopy, ALinkedLengthOrPickingCountRefusesTheBuild)
{
    RegisterPicImageUnits();
    ASSERT_EQ(platform::gui::testing::UseLanguageResources(VELT_BIN_DIR), ""); // the names in the message
    struct DropResources {
        ~DropResources() { platform::res::SetResourceModule(nullptr); }
    } drop;
    struct Case {
        const char* port;
        bool pick;
        bool constant;
    };
    for (const Case c : {Case{"Data Length", false, false}, Case{"Picking Count", true, false},
                         Case{"Data Length", false, true}}) {
        SCOPED_TRACE(std::string(c.port) + (c.constant ? " to a constant" : " to a panel value"));
        CPic pic(PicDefaults{320, 240, 0});
        pic.m_nId = 3;
        std::unique_ptr<CUnitActQueue> queue;
        auto var = std::make_unique<VarUnit>();
        var->m_nLinkId = c.constant ? 1 : 0;
        var->m_nOption = 12;
        if (c.pick) {
            auto pick = std::make_unique<CUnitActQueuePick>();
            pick->m_linkPickingCount.var = pick->AppendAttached(std::move(var));
            queue = std::move(pick);
        } else {
            queue = std::make_unique<CUnitActQueueRecord>();
            queue->m_linkDataLength.var = queue->AppendAttached(std::move(var));
        }
        pic.m_units.push_back(std::move(queue));
        std::vector<uint16_t> windows;
        if (c.constant) {
            auto copy = MakeDownloadCopy(pic, windows, true);
            ASSERT_EQ(copy->m_units.size(), 1u);
            auto& folded = static_cast<CUnitActQueue&>(*copy->m_units.front());
            EXPECT_EQ(folded.m_nDataLength, 12);
            EXPECT_FALSE(folded.m_linkDataLength.IsBound());
            continue;
        }
        ExpectDownloadRefused(pic, {"Screen 3", c.pick ? "\"Pick\"" : "\"Record\"", c.port});
    }
}

} // namespace

namespace {

// The LOG statement's content link is no port: the download copy keeps the
// variable it names, and the record's reference points at it.
TEST(StatementDownloadCopy, ALogContentLinkKeepsItsVariableInTheCopy)
{
    RegisterPicImageUnits();
    auto log = std::make_unique<CUnitLog>();
    log->m_strContent = "x";
    log->m_linkContent.var = log->AppendAttached(std::make_unique<VarUnit>());
    std::vector<std::unique_ptr<CUnit>> copy = MakePartDownloadCopy(*log, true);
    ASSERT_EQ(copy.size(), 1u);
    auto& folded = static_cast<CUnitLog&>(*copy.front());
    ASSERT_EQ(folded.m_attachList.size(), 1u);
    EXPECT_EQ(folded.m_linkContent.var, folded.m_attachList.front().get());
}

} // namespace
