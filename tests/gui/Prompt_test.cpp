/*
 * Answers message boxes and file dialogs from a script instead of a user. A ScriptedPrompts object
 * takes over as responder while it lives, records each request and hands out its answers in the
 * order they were added. When the answers run out, a message box takes its default button, a file
 * dialog is cancelled, and the request counts as unanswered. The string lookup and the application
 * caption are shared by the whole program, so the test that changes them sets them again at its
 * end.
 */
#include <gtest/gtest.h>

#include "platform/gui/ModalWindow.h"
#include "platform/gui/Prompt.h"
#include "platform/gui/testing/ScriptedPrompts.h"

using namespace platform::gui;
using platform::gui::testing::ScriptedPrompts;

namespace {

// What code does with a Yes/No/Cancel question: save, discard or stay.
std::string CloseProject()
{
    switch (MessageBox("Save changes?", "Velt", prompt_style::YesNoCancel | prompt_style::IconQuestion)) {
    case result::Yes: return "saved";
    case result::No: return "discarded";
    default: return "kept open";
    }
}

TEST(Prompt, YesNoCancelIsAnsweredAsScripted)
{
    ScriptedPrompts prompts;
    prompts.Answer(result::Yes).Answer(result::No).Answer(result::Cancel);
    EXPECT_EQ(CloseProject(), "saved");
    EXPECT_EQ(CloseProject(), "discarded");
    EXPECT_EQ(CloseProject(), "kept open");
    ASSERT_EQ(prompts.Messages().size(), 3u);
    EXPECT_EQ(prompts.Messages()[0].text, "Save changes?");
    EXPECT_EQ(prompts.Messages()[0].caption, "Velt");
    // The style also carries the icon bits, so the mask singles out the buttons before comparing.
    EXPECT_EQ(prompts.Messages()[0].style & prompt_style::ButtonsMask, prompt_style::YesNoCancel);
    EXPECT_EQ(prompts.Unanswered(), 0);
}

TEST(Prompt, UnscriptedBoxesTakeTheirDefaultButton)
{
    ScriptedPrompts prompts;
    // Without a DefaultButton flag the first button is the default, here Yes; DefaultButton3 of
    // Yes, No, Cancel gives Cancel.
    EXPECT_EQ(MessageBox("x", "", prompt_style::YesNo), result::Yes);
    EXPECT_EQ(MessageBox("x", "", prompt_style::YesNoCancel | prompt_style::DefaultButton3), result::Cancel);
    EXPECT_EQ(MessageBox("x", "", prompt_style::OkCancel | prompt_style::DefaultButton2), result::Cancel);
    EXPECT_EQ(MessageBox("x"), result::Ok);
    EXPECT_EQ(prompts.Unanswered(), 4);
}

TEST(Prompt, TextsByIdComeFromTheStringLookup)
{
    ScriptedPrompts prompts;
    // No lookup is set yet, so the text falls back to "#" and the id.
    MessageBoxById(57922);
    SetStringLookup([](int id) { return id == 57922 ? std::string("None") : std::string(); });
    SetApplicationCaption("Editor");
    // The empty caption is replaced by the application caption, "Editor" at this point.
    MessageBoxById(57922, "", prompt_style::IconWarning);
    SetStringLookup({});
    SetApplicationCaption("Velt");
    ASSERT_EQ(prompts.Messages().size(), 2u);
    EXPECT_EQ(prompts.Messages()[0].text, "#57922");
    EXPECT_EQ(prompts.Messages()[1].text, "None");
    EXPECT_EQ(prompts.Messages()[1].textId, 57922);
    EXPECT_EQ(prompts.Messages()[1].caption, "Editor");
}

TEST(Prompt, FileDialogsAreRecordedAndAnswered)
{
    ScriptedPrompts prompts;
    prompts.AnswerFile("/tmp/a.vqj").CancelFile();
    FileRequest open;
    open.kind = FileRequest::Kind::Open;
    open.title = "Open";
    open.filter = "Project (*.vqj)|*.vqj|All files|*.*||";
    open.flags = file_flags::FileMustExist;
    const FileResult first = AskFile(open);
    EXPECT_TRUE(first.ok);
    EXPECT_EQ(first.Path(), "/tmp/a.vqj");
    EXPECT_FALSE(AskFile(open).ok);
    EXPECT_FALSE(AskFile(open).ok); // nothing scripted: cancelled
    // A scripted cancel counts as an answer; only the third dialog had none.
    EXPECT_EQ(prompts.Unanswered(), 1);
    ASSERT_EQ(prompts.Files().size(), 3u);
    EXPECT_EQ(prompts.Files()[0].filter, open.filter);
    EXPECT_EQ(prompts.Files()[0].flags, file_flags::FileMustExist);
}

TEST(Prompt, ResponderIsRestoredWhenTheScriptEnds)
{
    ScriptedPrompts outer;
    {
        // The inner script takes over from the outer one and gives the place back when its block
        // ends, so scripts must nest.
        ScriptedPrompts inner;
        MessageBox("inner");
        EXPECT_EQ(inner.Messages().size(), 1u);
    }
    MessageBox("outer");
    EXPECT_EQ(outer.Messages().size(), 1u);
    EXPECT_EQ(outer.Messages()[0].text, "outer");
}

TEST(Prompt, FiltersSplitIntoNamedPatterns)
{
    // "Project (*.vqj)" already shows its pattern and stays as it is. "Pictures" gets its pattern
    // added in brackets, with the semicolon turned into a space.
    const std::vector<std::string> expected = {"Project (*.vqj)", "Pictures (*.bmp *.jpg)", "All (*.*)"};
    EXPECT_EQ(SplitFilter("Project (*.vqj)|*.vqj|Pictures|*.bmp;*.jpg|All|*.*||"), expected);
    EXPECT_TRUE(SplitFilter("").empty());
}

} // namespace
