// The password and spell statements: their records worked out by hand, the
// spell block and its item count, a damaged count, their ports and values,
// and their pages driven as a user would.
#include "editor/statements/UnitActSpell.h"

#include <gtest/gtest.h>

#include "SheetRunFixture.h"
#include "RecordCheck.h"
#include "StatementTestSupport.h"
#include "editor/model/FixupList.h"
#include "editor/model/UnitServices.h"
#include "editor/statements/PagePassword.h"
#include "editor/statements/UnitActOnePort.h"
#include "platform/gui/testing/Drive.h"
#include "platform/resources/ResourceModule.h"

namespace {

using namespace record_check;
using platform::gui::PropertyPage;
using platform::gui::testing::Check;
using platform::gui::testing::Click;
using platform::gui::testing::Select;
using platform::gui::testing::SetText;


// Gives each port's caption as shown to the user. A captionArg of 0 or more replaces the first
// "%d", so argument 2 on "Item%d" gives "Item2"; a negative one leaves the text as it is. A
// caption with an argument but no "%d" makes replace throw, which fails the calling test.
std::vector<std::string> Captions(const CUnit& unit)
{
    std::vector<PortInfo> infos;
    unit.GetPortInfo(infos);
    std::vector<std::string> out;
    for (const PortInfo& info : infos) {
        std::string text = platform::res::ResString(info.captionId);
        if (info.captionArg >= 0)
            text.replace(text.find("%d"), 2, std::to_string(info.captionArg));
        out.push_back(text);
    }
    return out;
}

// ---- Password ---------------------------------------------------------------------

TEST(UnitActPassword, RecordsByHandCarryTheLevelAndNoReference)
{
    // The two ends of the range the page can store: 0 with the box unchecked, 9 for the last list
    // entry.
    for (int level : {0, 9}) {
        SCOPED_TRACE(level);
        CUnitActPassword p;
        p.m_nValue = level;
        ExpectRecord(p, 2, Join({{0x20, 0xFF}, kNoChildren, {static_cast<uint8_t>(level)}}));
    }
    // A level linked to a variable: still no reference (the download check refuses it).
    CUnitActPassword p;
    // The attached variable changes the children part from kNoChildren to kOneVar, yet the level
    // byte stays the stored 3 and no reference follows it. The linked Spell record below does
    // carry kVarRef, which is why this link has to be reported separately.
    p.m_nValue = 3;
    p.m_linkValue.var = p.AppendAttached(std::make_unique<TestVar>());
    ExpectRecord(p, 2, Join({{0x20, 0xFF}, kOneVar, {0x03}}));
    std::vector<UncarriedLink> found;
    p.CheckDownloadLinks(found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].port, CUnitAct::kPortValue);

    // The stored level survives saving although a link overrides it.
    auto back = SavedAndLoaded(p, {});
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(static_cast<CUnitActPassword&>(*back).m_nValue, 3);
}

TEST(UnitActPassword, PortValueAndWhatItGivesAsAVariable)
{
    CUnitActPassword p;
    EXPECT_EQ(p.GetName(), "Password");
    EXPECT_EQ(Captions(p), std::vector<std::string>{"Password Class"});
    std::vector<PortInfo> infos;
    p.GetPortInfo(infos);
    EXPECT_EQ(infos[0].kind, PortKind::Integer);

    struct Case {
        int level;
        bool linked;
        int kind;
    };
    // Level 0 without a link gives an Input value of 1. A link gives NoValue even though the
    // stored level is still 0, so the link is looked at as well as the number, and a level such as
    // 4 gives NoValue by itself.
    for (const Case c : {Case{0, false, ValueKind::Input}, Case{0, true, ValueKind::NoValue},
                         Case{4, false, ValueKind::NoValue}}) {
        SCOPED_TRACE(std::to_string(c.level) + (c.linked ? " linked" : ""));
        p.m_nValue = c.level;
        TestVar var;
        var.value = Value::Integer(ValueKind::Int, 0);
        p.m_linkValue.var = c.linked ? &var : nullptr;
        const Value v = p.GetVarValue();
        EXPECT_EQ(v.kind, c.kind);
        if (c.kind == ValueKind::Input) {
            ASSERT_NE(v.AsInteger(), nullptr);
            EXPECT_EQ(*v.AsInteger(), 1);
        }
        // The variable lives for one pass while p outlives the loop, so the link is cleared before
        // its target is destroyed.
        p.m_linkValue.var = nullptr;
    }
}

// ---- Spell ------------------------------------------------------------------------

TEST(UnitActSpell, ThreeItemsMakeFivePortsWithTheirCaptions)
{
    // Ports 0 and 1 are the status and the content, and item i is port i + 2. Three items
    // therefore end at port 4, and 5 is the first number out of range.
    CUnitActSpell s;
    s.ResetItems(3);
    EXPECT_EQ(s.GetName(), "SPELL");
    EXPECT_EQ(s.GetPortCount(), 5);
    EXPECT_EQ(Captions(s),
              (std::vector<std::string>{"Input Status", "Input Content", "Item0", "Item1", "Item2"}));
    std::vector<PortInfo> infos;
    s.GetPortInfo(infos);
    EXPECT_EQ(infos[0].kind, PortKind::Choice);
    for (size_t i = 1; i < infos.size(); ++i)
        EXPECT_EQ(infos[i].kind, PortKind::Integer);
    EXPECT_EQ(s.PortIndexOf(&s.m_items[2].value), 4);
    EXPECT_EQ(s.PortIndexOf(&s.m_nContent), 1);
    EXPECT_FALSE(s.GetPort(5, nullptr, nullptr));

    s.m_nValue = 2;
    struct Case {
        int port;
        int kind;
    };
    // The status port gives its stored number, while the content and an unlinked item exist but
    // have no value to give. Numbers on either side of the range, -1 and 5, give Invalid instead,
    // so callers can tell the two cases apart.
    for (const Case c : {Case{0, ValueKind::Int}, Case{1, ValueKind::NoValue}, Case{4, ValueKind::NoValue},
                         Case{5, ValueKind::Invalid}, Case{-1, ValueKind::Invalid}}) {
        const Value v = s.GetPortValue(c.port);
        EXPECT_EQ(v.kind, c.kind) << c.port;
    }
    EXPECT_EQ(*s.GetPortValue(0).AsInteger(), 2);
}

TEST(UnitActSpell, RecordsByHandUnlinkedAndLinked)
{
    // After the two code bytes and the children come the status 2, its reference and the item
    // count 3. Linking the status swaps the single 0x00 for kVarRef and leaves the rest in place.
    // Nothing is written per item.
    CUnitActSpell s;
    s.m_nValue = 2;
    s.ResetItems(3);
    ExpectRecord(s, 2, Join({{0x3F, 0xFF}, kNoChildren, {0x02, 0x00, 0x03}}));
    s.m_linkValue.var = s.AppendAttached(std::make_unique<TestVar>());
    ExpectRecord(s, 2, Join({{0x3F, 0xFF}, kOneVar, {0x02}, kVarRef, {0x03}}));
}

TEST(UnitActSpell, ItsBlockKeepsTheCountAndLoadingClearsTheItems)
{
    CUnitActSpell s;
    s.m_nValue = 1;
    s.ResetItems(3);
    TestVar var;
    // Item 1 gets a value and a link so that the checks on the loaded items prove something:
    // freshly reset items would be zero and unbound anyway.
    s.m_items[1].value = 7;
    s.m_items[1].link.var = &var;
    // The block: version 0, u32 count 3.
    auto back = SavedAndLoaded(s, {0x00, 0x00, 0x03, 0x00, 0x00, 0x00});
    ASSERT_NE(back, nullptr);
    auto& loaded = static_cast<CUnitActSpell&>(*back);
    EXPECT_EQ(loaded.m_nValue, 1);
    ASSERT_EQ(loaded.m_items.size(), 3u);
    for (const SpellItem& item : loaded.m_items) {
        EXPECT_EQ(item.value, 0);
        EXPECT_FALSE(item.link.IsBound());
    }
}

TEST(UnitActSpell, ACountNoPortCanNumberFailsTheLoadCleanly)
{
    CUnitActSpell s;
    // The largest permitted count has to load first, so that the failures below come from the
    // count alone.
    s.ResetItems(CUnitActSpell::kMaxItems);
    ASSERT_NE(SavedAndLoaded(s, {}), nullptr);
    // The first count past the limit and the largest a u32 can hold. With the two leading ports,
    // 253 items make 255 ports, numbered 0 to 254.
    for (uint32_t count : {254u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(count);
        Bytes bytes = UnitToBytes(s);
        // The count is the last four bytes of the saved unit, low byte first, so 254 is written as
        // FE 00 00 00.
        for (int i = 0; i < 4; ++i)
            bytes[bytes.size() - 4 + i] = static_cast<uint8_t>(count >> (8 * i));
        size_t position = 0;
        std::string error;
        EXPECT_EQ(BytesToUnit(bytes, position, &error), nullptr);
        // A failed load leaves the caller's position where it was, at 0, and the message names the
        // limit.
        EXPECT_EQ(position, 0u);
        EXPECT_NE(error.find("253"), std::string::npos) << error;
    }
}

TEST(UnitActSpell, TheStateFoldsOnlyAConstantThatFitsItsByte)
{
    struct Case {
        Value constant;
        bool folds;
        int stored;
    };
    // The constant 1 replaces the stored 9 and empties the link. 256 needs more than a byte, and a
    // NoValue has no integer to take, so both keep the link and the 9. The 9 differs from every
    // constant here, which makes an unwanted write visible.
    for (const Case& c : {Case{Value::Integer(ValueKind::Int, 1), true, 1},
                          Case{Value::Integer(ValueKind::Int, 256), false, 9},
                          Case{Value::None(ValueKind::NoValue), false, 9}}) {
        CUnitActSpell s;
        s.m_nValue = 9;
        TestVar var;
        var.value = c.constant;
        s.m_linkValue.var = &var;
        s.FoldConstantLinks();
        EXPECT_EQ(s.m_linkValue.IsBound(), !c.folds);
        EXPECT_EQ(s.m_nValue, c.stored);
    }
}

// ---- Pages ------------------------------------------------------------------------

class PasswordPages : public StatementPages {};

TEST_F(PasswordPages, TheLevelListFollowsItsCheckBox)
{
    // The three runs share p, and each starts from what the one before stored: 4 becomes 9, then
    // 0, then 1.
    CUnitActPassword p;
    p.m_nValue = 4;
    Run(p, [](PropertyPage& page) {
        using P = CPagePassword;
        EXPECT_EQ(page.IsButtonChecked(P::kIdPassword), 1);
        auto* list = page.GetCombo(P::kIdLevel);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetCount(), 9);
        EXPECT_EQ(list->GetLBText(0), "Level1");
        EXPECT_EQ(list->GetLBText(8), "Level9");
        // List index i stands for level i + 1, since level 0 has no entry. Level 4 is index 3, and
        // choosing index 8 stores 9.
        EXPECT_EQ(list->GetCurSel(), 3);
        EXPECT_TRUE(list->IsEnabled());
        Select(page, P::kIdLevel, 8);
    }, false);
    EXPECT_EQ(caption, "Password");
    EXPECT_EQ(p.m_nValue, 9);
    EXPECT_TRUE(modifiedAfter);
    ASSERT_FALSE(view.repaints.empty());

    Run(p, [](PropertyPage& page) {
        using P = CPagePassword;
        // Unchecking stores 0 whatever the list still shows, so the disabled list must not supply
        // the level.
        Click(page, P::kIdPassword);
        EXPECT_FALSE(page.GetCombo(P::kIdLevel)->IsEnabled());
    }, false);
    EXPECT_EQ(p.m_nValue, 0);

    Run(p, [](PropertyPage& page) {
        using P = CPagePassword;
        EXPECT_EQ(page.IsButtonChecked(P::kIdPassword), 0);
        EXPECT_FALSE(page.GetCombo(P::kIdLevel)->IsEnabled());
        // Level 0 would map to index -1, so the list falls back to its first entry. Checking the
        // box without touching the list then stores level 1.
        EXPECT_EQ(page.GetCombo(P::kIdLevel)->GetCurSel(), 0);
        Click(page, P::kIdPassword);
        EXPECT_TRUE(page.GetCombo(P::kIdLevel)->IsEnabled());
    }, false);
    EXPECT_EQ(p.m_nValue, 1);
}

TEST_F(PasswordPages, ApplyOnTheSpellPageClearsEveryItem)
{
    CUnitActSpell s;
    s.m_nValue = 1;
    s.ResetItems(2);
    TestVar var;
    s.m_items[0].value = 5;
    s.m_items[0].link.var = &var;
    // This run changes no control, yet accepting the page still resets the items: the count stays
    // 2 while the value 5 and the link of item 0 are gone.
    Run(s, [](PropertyPage& page) {
        EXPECT_EQ(page.GetRadioIndex(CPageSpell::kIdChinese), 1);
        EXPECT_EQ(page.GetItemText(CPageSpell::kIdCount), "2");
    });
    EXPECT_EQ(caption, "Spell");
    EXPECT_FALSE(stayedOpen);
    ASSERT_EQ(s.m_items.size(), 2u);
    EXPECT_EQ(s.m_items[0].value, 0);
    EXPECT_FALSE(s.m_items[0].link.IsBound());

    // Status and count change together here. Four items plus the two leading ports give 6.
    Run(s, [](PropertyPage& page) {
        Click(page, CPageSpell::kIdNormal);
        SetText(page, CPageSpell::kIdCount, "4");
    });
    EXPECT_EQ(s.m_nValue, 2);
    EXPECT_EQ(s.GetPortCount(), 6);
}

TEST_F(PasswordPages, TheSpellPageRefusesMoreItemsThanPortsCanNumber)
{
    CUnitActSpell s;
    s.ResetItems(1);
    // One above the limit. The refusal keeps the page open, leaves the single item alone and shows
    // one message with the permitted range.
    Run(s, [](PropertyPage& page) { SetText(page, CPageSpell::kIdCount, "254"); });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(s.m_items.size(), 1u);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_NE(prompts.Messages().back().text.find("Invalid Value"), std::string::npos);
    EXPECT_NE(prompts.Messages().back().text.find("0~253"), std::string::npos);

    // The limit itself is accepted, which fixes the edge between 253 and 254.
    Run(s, [](PropertyPage& page) { SetText(page, CPageSpell::kIdCount, "253"); });
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(s.m_items.size(), 253u);
}

} // namespace
