#include "ShellFixture.h"

#include "editor/shell/DlgPfwData.h"
#include "platform/gui/testing/Drive.h"

namespace gui = platform::gui;

// File/PFW Set edits the open project's ranges: the dialog's Add stays when
// it closes, File/Close then asks to save, and the saved file reads back
// with the range. Closing the project empties the list.
TEST_F(ShellTest, FilePfwSetEditsTheRangesThatTheProjectFileKeeps)
{
    const std::string path = WriteSample();
    CMainFrame* frame = Start({path});
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->Project().IsOpen());
    const uint32_t pfwWords = frame->Project().Settings().registerSizes.pfwWords;
    ASSERT_GT(pfwWords, 320u);
    {
        gui::testing::ModalScript script;
        script.ThenDialog([&](gui::Dialog& dlg) {
            EXPECT_EQ(dlg.Template().caption, "PFW Data");
            gui::testing::SetText(dlg, CDlgPfwData::kStartEdit, "300");
            gui::testing::SetText(dlg, CDlgPfwData::kEndEdit, "310");
            gui::testing::Click(dlg, CDlgPfwData::kAddButton);
            // The project's own size bounds the ranges.
            gui::testing::SetText(dlg, CDlgPfwData::kStartEdit, std::to_string(pfwWords - 1));
            gui::testing::SetText(dlg, CDlgPfwData::kEndEdit, std::to_string(pfwWords));
            gui::testing::Click(dlg, CDlgPfwData::kAddButton);
            dlg.PressCancel();
        });
        EXPECT_TRUE(frame->SendCommand(32857));
        EXPECT_EQ(script.Pending(), 0);
        EXPECT_TRUE(script.Errors().empty());
    }
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_NE(prompts.Messages()[0].text.find(std::to_string(pfwWords)), std::string::npos);
    const PfwRangeList expected{PfwRange{300, 310, std::vector<uint16_t>(11, 0)}};
    EXPECT_EQ(frame->Project().Data().pfwRanges, expected);

    // Cancel to the close prompt keeps the project open.
    prompts.Answer(gui::result::Cancel);
    EXPECT_TRUE(frame->SendCommand(32846));
    ASSERT_EQ(prompts.Messages().size(), 2u);
    EXPECT_EQ(prompts.Messages()[1].text.rfind("Project has been changed", 0), 0u) << prompts.Messages()[1].text;
    ASSERT_TRUE(frame->Project().IsOpen());

    EXPECT_TRUE(frame->SendCommand(57603)); // Save
    const ProjectData saved = ReadProjectBytes(Bytes(path), ProjectFileEnv{dir.path(), "en"});
    EXPECT_EQ(saved.pfwRanges, expected);
    EXPECT_TRUE(frame->SendCommand(32846));
    EXPECT_EQ(prompts.Messages().size(), 2u) << "saved: closes without asking";
    EXPECT_FALSE(frame->Project().IsOpen());
    EXPECT_TRUE(frame->Project().Data().pfwRanges.empty());

    // Without a project there is nothing to edit.
    gui::testing::ModalScript none;
    frame->SendCommand(32857);
    EXPECT_TRUE(none.Captions().empty());
}
