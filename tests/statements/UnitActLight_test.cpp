// The LED light statement: its record and block worked out by hand, damaged
// blocks, folding from another statement's list, and its page driven as a
// user would (the in-place edit, Add, Delete, the refused items), as well as
// the LOG sheet.
#include "editor/statements/UnitActLight.h"

#include <gtest/gtest.h>

#include "RecordCheck.h"
#include "SheetRunFixture.h"
#include "editor/model/FixupList.h"
#include "editor/model/UnitServices.h"
#include "editor/statements/PageLight.h"
#include "editor/statements/PageLog.h"
#include "editor/statements/UnitActOnePort.h"
#include "editor/statements/UnitLog.h"
#include "platform/gui/testing/Drive.h"

namespace {

using Bytes = std::vector<uint8_t>;
using record_check::Join;
using record_check::ExpectRecord;
using record_check::Read;
using platform::gui::PropertyPage;
using platform::gui::testing::Click;
using platform::gui::testing::DoubleClickItem;
using platform::gui::testing::Focus;
using platform::gui::testing::Select;
using platform::gui::testing::SetText;
using P = CPageLight;

const Bytes kUnbound(8, 0xFF);

// ---- The statement ------------------------------------------------------------------

TEST(UnitActLight, AListOfThreeSavesAndDownloads)
{
    CUnitActLight fresh;
    ExpectRecord(fresh, {0x38, 0x00, 0x00, 0x00, 0x00, 0x00});

    CUnitActLight l;
    l.SetLeds({3, 7, 12});
    const Bytes bytes = UnitToBytes(l);
    EXPECT_EQ(static_cast<int>(bytes.size()), l.GetSaveSize(SaveScope(l)));
    // The CUnitAct block: version, the count 3, the port's link; then ours.
    const Bytes tail = Join({{0x01, 0x00, 0x03, 0x00, 0x00, 0x00}, kUnbound, {0x01, 0x00, 0x03, 0x07, 0x0C}});
    ASSERT_GE(bytes.size(), tail.size());
    EXPECT_EQ(Bytes(bytes.end() - static_cast<std::ptrdiff_t>(tail.size()), bytes.end()), tail);
    std::string error;
    std::unique_ptr<CUnit> back = Read(bytes, &error);
    auto* loaded = dynamic_cast<CUnitActLight*>(back.get());
    ASSERT_NE(loaded, nullptr) << error;
    EXPECT_EQ(loaded->m_ledList, (std::vector<uint8_t>{3, 7, 12}));
    ExpectRecord(*loaded, {0x38, 0x00, 0x00, 0x00, 0x00, 0x03, 0x03, 0x07, 0x0C});

    const Value v = loaded->GetPortValue(0);
    EXPECT_EQ(v.kind, ValueKind::Bytes | (3 << 16));
    EXPECT_EQ(loaded->GetPortValue(1).kind, ValueKind::Invalid);
    loaded->SetPortValue(0, 9);
    EXPECT_EQ(loaded->m_ledList.size(), 3u);
}

TEST(UnitActLight, DamagedCountsFailTheLoad)
{
    CUnitActLight l;
    l.SetLeds({1, 2});
    const Bytes good = UnitToBytes(l);
    const size_t countAt = good.size() - (2 + 2) - kUnbound.size() - 4;
    ASSERT_EQ(good[countAt], 2);
    for (uint32_t count : {0xFFFFFFFFu, 256u, 3u}) {
        SCOPED_TRACE(count);
        Bytes bad = good;
        for (int i = 0; i < 4; ++i)
            bad[countAt + static_cast<size_t>(i)] = static_cast<uint8_t>(count >> (8 * i));
        std::string error;
        EXPECT_EQ(Read(bad, &error), nullptr);
        EXPECT_FALSE(error.empty());
    }
}

TEST(UnitActLight, FoldingTakesALinkedListAndKeepsTheLink)
{
    CUnitActNot parent;
    auto* source = static_cast<CUnitActLight*>(parent.AppendMember(std::make_unique<CUnitActLight>()));
    auto* user = static_cast<CUnitActLight*>(parent.AppendMember(std::make_unique<CUnitActLight>()));
    source->SetLeds({9, 8});
    LinkToPort(user->m_linkValue, *source, 0);
    user->FoldConstantLinks();
    EXPECT_EQ(user->m_ledList, (std::vector<uint8_t>{9, 8}));
    EXPECT_EQ(user->m_nValue, 2);
    EXPECT_TRUE(user->m_linkValue.IsBound());
    TestDownload d;
    user->GetDownloadSize(d.ctx);
    EXPECT_EQ(user->m_byDownMode, 0xFF); // the reference stays in the record

    // A linked value that is no list changes nothing.
    TestVar var;
    var.value = Value::Integer(ValueKind::Int, 5);
    user->m_linkValue.Clear();
    user->m_linkValue.var = &var;
    user->FoldConstantLinks();
    EXPECT_EQ(user->m_nValue, 2);

    // A list longer than the record counts is not written.
    source->SetLeds(std::vector<uint8_t>(256, 1));
    LinkToPort(user->m_linkValue, *source, 0);
    user->FoldConstantLinks();
    EXPECT_THROW(user->GetDownloadSize(d.ctx), DownloadError);
}

// ---- The page -----------------------------------------------------------------------

class LightSheet : public SheetRunFixture {
protected:
    CUnitActLight unit;
};

std::vector<std::string> Items(PropertyPage& page)
{
    std::vector<std::string> items;
    auto* list = page.GetList(P::kIdList);
    for (int i = 0; i < list->GetCount(); ++i)
        items.push_back(list->GetItemText(i));
    return items;
}

TEST(LightPageTemplate, TemplateHoldsTheListedControls)
{
    EXPECT_EQ(P().Template().controls.size(), 4u);
}

TEST_F(LightSheet, TheInPlaceEditSitsOverTheItemAndCommitsOnFocusLoss)
{
    unit.SetLeds({3, 7, 12});
    Run(unit, {[](PropertyPage& page) {
        EXPECT_EQ(Items(page), (std::vector<std::string>{"3", "7", "12"}));
        auto* edit = page.GetEdit(P::kIdEdit);
        auto* list = page.GetList(P::kIdList);
        EXPECT_FALSE(edit->IsVisible());
        DoubleClickItem(page, P::kIdList, 1);
        Focus(page, P::kIdEdit); // the focus the edit asked for, as the window system gives it
        EXPECT_TRUE(edit->IsVisible());
        EXPECT_EQ(edit->GetText(), "7");
        const platform::gui::Rect item = list->GetItemRect(1);
        const platform::gui::Rect at = edit->GetRect();
        const platform::gui::Rect listAt = list->GetRect();
        EXPECT_EQ(at.left, listAt.left + item.left);
        EXPECT_EQ(at.top, listAt.top + item.top);
        EXPECT_EQ(at.Width(), item.Width());
        EXPECT_EQ(at.Height(), item.Height());
        EXPECT_FALSE(page.GetControl(P::kIdDelete)->IsEnabled());

        SetText(page, P::kIdEdit, "");
        Focus(page, P::kIdList);
        EXPECT_FALSE(edit->IsVisible());
        EXPECT_EQ(Items(page), (std::vector<std::string>{"3", "0", "12"}));
        EXPECT_TRUE(page.GetControl(P::kIdDelete)->IsEnabled());

        Select(page, P::kIdList, 2);
        DoubleClickItem(page, P::kIdList, 2);
        Focus(page, P::kIdEdit);
        SetText(page, P::kIdEdit, "255");
        Focus(page, P::kIdList);
    }});
    EXPECT_EQ(caption, "Light");
    EXPECT_EQ(parent, nullptr);
    EXPECT_EQ(pageTypes, (Order<CPageLight>()));
    EXPECT_EQ(modified, std::vector<bool>{true});
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(unit.m_ledList, (std::vector<uint8_t>{3, 0, 255}));
    EXPECT_EQ(unit.m_nValue, 3);
}

TEST_F(LightSheet, AddAndDeleteAndWhatIsRefused)
{
    unit.SetLeds(std::vector<uint8_t>(254, 1));
    Run(unit, {[](PropertyPage& page) {
        Click(page, P::kIdAdd);
        EXPECT_EQ(page.GetList(P::kIdList)->GetCount(), 255);
        EXPECT_FALSE(page.GetControl(P::kIdAdd)->IsEnabled()); // no 256th item
        page.GetList(P::kIdList)->SetCurSel(-1);
        Click(page, P::kIdDelete); // no selection: the last
        EXPECT_EQ(page.GetList(P::kIdList)->GetCount(), 254);
        EXPECT_TRUE(page.GetControl(P::kIdAdd)->IsEnabled());
    }});
    EXPECT_EQ(unit.m_ledList.size(), 254u);

    unit.SetLeds({5});
    Run(unit, {[](PropertyPage& page) {
        Click(page, P::kIdDelete); // the only item
        EXPECT_FALSE(page.GetControl(P::kIdDelete)->IsEnabled());
        Click(page, P::kIdAdd);
        EXPECT_EQ(Items(page), (std::vector<std::string>{"0"}));
        EXPECT_TRUE(page.GetControl(P::kIdDelete)->IsEnabled());
    }});
    EXPECT_EQ(unit.m_ledList, (std::vector<uint8_t>{0}));

    for (const char* text : {"300", "-1"}) {
        SCOPED_TRACE(text);
        unit.SetLeds({4, 6});
        const size_t before = prompts.Messages().size();
        Run(unit, {[text](PropertyPage& page) {
            DoubleClickItem(page, P::kIdList, 1);
            Focus(page, P::kIdEdit);
            SetText(page, P::kIdEdit, text);
            Focus(page, P::kIdList);
        }});
        EXPECT_TRUE(stayedOpen);
        ASSERT_EQ(prompts.Messages().size(), before + 1);
        EXPECT_NE(prompts.Messages().back().text.find(text), std::string::npos);
        EXPECT_EQ(unit.m_ledList, (std::vector<uint8_t>{4, 6}));
    }

    unit.SetLeds({4});
    Run(unit, {[](PropertyPage& page) {
        DoubleClickItem(page, P::kIdList, 0);
        Focus(page, P::kIdEdit);
        SetText(page, P::kIdEdit, "abc");
        Focus(page, P::kIdList);
    }});
    EXPECT_EQ(unit.m_ledList, (std::vector<uint8_t>{0})); // no number gives 0
}

// ---- The LOG sheet ------------------------------------------------------------------

using LogSheet = SheetRunFixture;

TEST_F(LogSheet, TheTypedContentGoesIntoTheStatement)
{
    CUnitLog log;
    log.m_strContent = "old";
    Run(log, {[](PropertyPage& page) {
        EXPECT_EQ(page.GetItemText(CPageLog::kIdContent), "old");
        SetText(page, CPageLog::kIdContent, "Pump 2 started");
    }});
    EXPECT_EQ(caption, "LOG");
    EXPECT_EQ(parent, nullptr);
    EXPECT_EQ(pageTypes, (Order<CPageLog>()));
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(log.m_strContent, "Pump 2 started");
}

} // namespace
