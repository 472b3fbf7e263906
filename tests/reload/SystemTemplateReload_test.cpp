// The main frame's reload of the system-template screens and windows: the
// template's parts of the system screen come from the template file, the
// user's own parts come back in their order and where they were, and the
// nodes, screens and an open view stay the same objects.
#include <QWidget>

#include "editor/model/UnitRegistry.h"
#include "editor/panel/LoadPanelIni.h"
#include "editor/parts/UnitText.h"
#include "editor/project/PicView.h"
#include "editor/shell/DocTemplate.h"
#include "shell/ShellFixture.h"

namespace {

constexpr int kSystemScreen = 0xFFFF;
constexpr int kSystemWindow = 60101;
constexpr int kOtherSystemScreen = 60001;
constexpr const char* kNg = "Call_Commu_NG_Window";

// What the tests compare of a part: its name, its text and its rectangle.
struct TextPartCase {
    std::string name;
    std::string text;
    UnitRect rect;
    bool operator==(const TextPartCase&) const = default;
};

void PrintTo(const TextPartCase& p, std::ostream* os)
{
    *os << p.name << " '" << p.text << "' (" << p.rect.x << ", " << p.rect.y << ", " << p.rect.w << ", " << p.rect.h
        << ")";
}

std::unique_ptr<CUnit> MakeText(const TextPartCase& part)
{
    auto text = std::make_unique<CUnitText>();
    text->m_strName = part.name;
    text->m_strText = part.text;
    text->m_rect = part.rect;
    text->CommitRect();
    return text;
}

std::vector<TextPartCase> PartsOf(const UnitList& units)
{
    std::vector<TextPartCase> out;
    for (const auto& unit : units) {
        const auto* text = dynamic_cast<const CUnitText*>(unit.get());
        out.push_back({unit->m_strName, text ? text->m_strText : std::string("?"), unit->m_rect});
    }
    return out;
}

std::vector<CUnit*> Pointers(const UnitList& units)
{
    std::vector<CUnit*> out;
    for (const auto& unit : units)
        out.push_back(unit.get());
    return out;
}

// A part of a class the registry does not know: it cannot be copied
// through its record.
class UncopiablePart : public CUnit {
public:
    UncopiablePart() : CUnit(9157) {}
    int GetPortCount() const override { return kBasePortCount; }
    void GetPortInfo(std::vector<PortInfo>& out) const override { AppendBasePortInfo(out); }
    std::string GetName() const override { return "Uncopiable"; }
    void Draw(platform::gui::Canvas&, int) override {}
};

// A screen document with a selection of its own, as the screen editor keeps one.
class SelectingDoc : public CPicDoc {
public:
    using CPicDoc::CPicDoc;
    void ClearSelection() override
    {
        selection.clear();
        ++cleared;
    }
    void Repaint() override
    {
        ++repaints;
        CPicDoc::Repaint();
    }
    std::vector<CUnit*> selection;
    int cleared = 0;
    int repaints = 0;
};

// The template's own parts of the system screen.
const std::vector<TextPartCase> kTemplateParts = {{kNg, "ng-a", {4, 4, 80, 20}}, {kNg, "ng-b", {90, 4, 60, 20}}};

class SystemTemplateReloadTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        frame = Start();
        ASSERT_NE(frame, nullptr) << app->StartupError();
        hmiIni = panel::PanelIniPath(dir.path(), kClassicPanel);
        std::ofstream(hmiIni, std::ios::app) << "\n[EtcTempPath]\nSysTemplatePath=\\Panel\\QC20\\QC20-57\\Language\\\n";
        templates = dir / ("Panel/QC20/QC20-57/" + app->LanguageFolder());
        std::filesystem::create_directories(templates);
        WriteTemplate("Window", kSystemWindow, 200, 100, {{"", "window", {8, 8, 100, 20}}});
        WriteTemplate("Screen", kOtherSystemScreen, 320, 240, {{"", "other", {30, 40, 50, 20}}});
    }

    void WriteTemplate(const std::string& prefix, int id, int width, int height,
                       const std::vector<TextPartCase>& parts) const
    {
        CPic pic(PicDefaults{width, height, 0x00FFFFFF});
        pic.m_nId = id;
        for (const TextPartCase& part : parts)
            pic.m_units.push_back(MakeText(part));
        ASSERT_TRUE(pic.SaveTemplate(templates, prefix, 0, kProjectFormatVersion));
    }

    static std::unique_ptr<CTreeNode> Leaf(const std::string& name, int id, const std::vector<TextPartCase>& parts)
    {
        auto pic = std::make_unique<CPic>(PicDefaults{320, 240, 0x00FFFFFF});
        pic->m_nId = id;
        for (const TextPartCase& part : parts)
            pic->m_units.push_back(MakeText(part));
        return CTreeNode::MakeLeaf(name, std::move(pic));
    }

    // Opens the sample project with a system screen 60001, one system
    // window, and a system screen 0xFFFF of `systemParts` unless none.
    void OpenProject(const std::optional<std::vector<TextPartCase>>& systemParts)
    {
        ProjectData d = SampleProject();
        d.roots.screen->m_children.front()->m_pPic->m_units.push_back(MakeText({"", "main", {1, 2, 30, 10}}));
        d.roots.sysScreen->m_children.push_back(Leaf("Other", kOtherSystemScreen, {{"", "before", {0, 0, 9, 9}}}));
        if (systemParts)
            d.roots.sysScreen->m_children.push_back(Leaf("System", kSystemScreen, *systemParts));
        d.roots.sysWindow->m_children.push_back(Leaf("Window", kSystemWindow, {{"", "before", {0, 0, 9, 9}}}));
        frame->Project().Open(std::move(d));
    }

    void Reload()
    {
        ProjectRoots& roots = frame->Project().Roots();
        frame->ReloadSystemTemplates(hmiIni, roots.sysScreen.get(), roots.sysWindow.get());
    }

    CPic& SystemPic(int id) const
    {
        for (const auto& child : frame->Project().Roots().sysScreen->m_children)
            if (child->m_pPic->m_nId == id)
                return *child->m_pPic;
        ADD_FAILURE() << "no system screen " << id;
        return *frame->Project().Roots().sysScreen->m_children.front()->m_pPic;
    }
    CPic& SystemWindow() const { return *frame->Project().Roots().sysWindow->m_children.front()->m_pPic; }
    CPic& MainScreen() const { return *frame->Project().Roots().screen->m_children.front()->m_pPic; }

    static std::vector<TextPartCase> TemplateThen(const std::vector<TextPartCase>& user)
    {
        std::vector<TextPartCase> out = kTemplateParts;
        out.insert(out.end(), user.begin(), user.end());
        return out;
    }

    CMainFrame* frame = nullptr;
    std::string hmiIni;
    std::string templates;
};

TEST_F(SystemTemplateReloadTest, TheUsersPartsComeBackAfterTheTemplatesInTheirOrderAndPlace)
{
    const TextPartCase oldNg{kNg, "old-ng", {0, 0, 50, 20}};
    struct Case {
        const char* what;
        std::vector<TextPartCase> before;
        int width, height; // of the system screen's template
        std::vector<TextPartCase> after;
    };
    const std::vector<Case> cases = {
        {"only the template's parts", {oldNg, {kNg, "old-ng-2", {5, 5, 5, 5}}}, 320, 240, kTemplateParts},
        {"a user part keeps its place",
         {oldNg, {"Lamp", "user", {200, 150, 40, 30}}},
         320,
         240,
         TemplateThen({{"Lamp", "user", {200, 150, 40, 30}}})},
        {"a part outside a smaller screen goes to (10, 10)",
         {{"Lamp", "user", {200, 150, 40, 30}}},
         160,
         120,
         TemplateThen({{"Lamp", "user", {10, 10, 40, 30}}})},
        {"a part across the edge of a smaller screen goes to (10, 10), one inside stays",
         {{"", "across", {140, 100, 40, 30}}, {"", "inside", {20, 30, 140, 90}}},
         160,
         120,
         TemplateThen({{"", "across", {10, 10, 40, 30}}, {"", "inside", {20, 30, 140, 90}}})},
        {"several user parts keep their order between the template's",
         {{"A", "a", {20, 20, 10, 10}}, oldNg, {"B", "b", {100, 60, 10, 10}}, {"", "c", {250, 200, 60, 30}}},
         320,
         240,
         TemplateThen({{"A", "a", {20, 20, 10, 10}}, {"B", "b", {100, 60, 10, 10}}, {"", "c", {250, 200, 60, 30}}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteTemplate("Screen", kSystemScreen, c.width, c.height, kTemplateParts);
        OpenProject(c.before);
        Reload();
        CPic& system = SystemPic(kSystemScreen);
        EXPECT_EQ(PartsOf(system.m_units), c.after);
        EXPECT_EQ(system.m_nWidth, c.width);
        EXPECT_EQ(system.m_nHeight, c.height);
        // A moved part is committed where it went: the next drag starts there.
        for (const auto& unit : system.m_units)
            EXPECT_EQ(unit->m_rcCommit, unit->m_rect);
        EXPECT_EQ(PartsOf(SystemWindow().m_units), (std::vector<TextPartCase>{{"", "window", {8, 8, 100, 20}}}));
        EXPECT_EQ(PartsOf(SystemPic(kOtherSystemScreen).m_units),
                  (std::vector<TextPartCase>{{"", "other", {30, 40, 50, 20}}}));
    }
}

TEST_F(SystemTemplateReloadTest, AMovedUserPartTakesItsMembersAlong)
{
    WriteTemplate("Screen", kSystemScreen, 160, 120, kTemplateParts);
    auto group = MakeText({"Group", "group", {200, 150, 60, 40}});
    group->m_memberList.push_back(MakeText({"", "first", {200, 150, 20, 10}}));
    group->m_memberList.push_back(MakeText({"", "second", {230, 170, 20, 10}}));
    group->CommitRect();
    OpenProject(std::vector<TextPartCase>{});
    CPic& system = SystemPic(kSystemScreen);
    system.m_units.push_back(std::move(group));
    system.m_units.push_back(MakeText({"", "after", {20, 20, 10, 10}}));

    Reload();
    ASSERT_EQ(system.m_units.size(), 4u);
    const CUnit& back = **std::next(system.m_units.begin(), 2);
    EXPECT_EQ(PartsOf(system.m_units)[2], (TextPartCase{"Group", "group", {10, 10, 60, 40}}));
    EXPECT_EQ(PartsOf(back.m_memberList), (std::vector<TextPartCase>{{"", "first", {10, 10, 20, 10}},
                                                                {"", "second", {40, 30, 20, 10}}}));
    EXPECT_EQ(PartsOf(system.m_units)[3], (TextPartCase{"", "after", {20, 20, 10, 10}}));
}

TEST_F(SystemTemplateReloadTest, WithoutASystemScreenOnlyTheTemplatesAreReloaded)
{
    WriteTemplate("Screen", kSystemScreen, 160, 120, kTemplateParts);
    OpenProject(std::nullopt);
    Reload();
    ProjectRoots& roots = frame->Project().Roots();
    ASSERT_EQ(roots.sysScreen->m_children.size(), 1u); // no system screen appears
    EXPECT_EQ(PartsOf(SystemPic(kOtherSystemScreen).m_units), (std::vector<TextPartCase>{{"", "other", {30, 40, 50, 20}}}));
    EXPECT_EQ(PartsOf(SystemWindow().m_units), (std::vector<TextPartCase>{{"", "window", {8, 8, 100, 20}}}));
    EXPECT_EQ(SystemWindow().m_nWidth, 200);
    EXPECT_EQ(PartsOf(MainScreen().m_units), (std::vector<TextPartCase>{{"", "main", {1, 2, 30, 10}}}));
}

TEST_F(SystemTemplateReloadTest, NodesScreensAndAnOpenViewStayTheSameAndTheViewDropsTheDeletedParts)
{
    WriteTemplate("Screen", kSystemScreen, 160, 120, kTemplateParts);
    SelectingDoc* doc = nullptr;
    app->GetDocTemplate()->SetFactories(
        [&doc](CPic& pic, void* item) {
            auto made = std::make_unique<SelectingDoc>(pic, item);
            doc = made.get();
            return made;
        },
        {});
    OpenProject(std::vector<TextPartCase>{{kNg, "old-ng", {0, 0, 50, 20}}, {"Lamp", "user", {20, 20, 40, 30}}});
    ProjectRoots& roots = frame->Project().Roots();
    std::vector<const void*> before;
    for (CTreeNode* folder : {roots.sysScreen.get(), roots.sysWindow.get()})
        for (const auto& child : folder->m_children)
            before.insert(before.end(), {child.get(), child->m_pPic.get()});
    CPic& system = SystemPic(kSystemScreen);
    ASSERT_NE(system.OpenView(*app->GetDocTemplate(), nullptr), nullptr);
    ASSERT_NE(doc, nullptr);
    CPicView* view = doc->GetView();
    ASSERT_NE(view, nullptr);
    const std::vector<CUnit*> old = Pointers(system.m_units);
    doc->selection = old;

    Reload();
    std::vector<const void*> after;
    for (CTreeNode* folder : {roots.sysScreen.get(), roots.sysWindow.get()})
        for (const auto& child : folder->m_children)
            after.insert(after.end(), {child.get(), child->m_pPic.get()});
    EXPECT_EQ(after, before);
    EXPECT_EQ(system.m_pView, doc);
    EXPECT_EQ(doc->GetView(), view);
    EXPECT_EQ(view->GetDocument(), doc);
    EXPECT_EQ(&doc->GetPic(), &system);
    EXPECT_TRUE(doc->selection.empty());
    EXPECT_GE(doc->cleared, 1);
    EXPECT_GE(doc->repaints, 1);
    // The view scrolls over the smaller screen.
    EXPECT_EQ(view->GetScrollSizes(), (platform::gui::Size{160, 120}));
    EXPECT_EQ(PartsOf(system.m_units), TemplateThen({{"Lamp", "user", {20, 20, 40, 30}}}));
    for (CUnit* part : Pointers(system.m_units))
        EXPECT_EQ(std::find(old.begin(), old.end(), part), old.end()); // the old parts are gone, copies came
}

TEST_F(SystemTemplateReloadTest, AMissingTemplateFileLosesNoUserPart)
{
    const std::vector<TextPartCase> parts = {
        {kNg, "old-ng", {0, 0, 50, 20}}, {"A", "a", {200, 150, 40, 30}}, {"B", "b", {20, 20, 10, 10}}};
    OpenProject(parts);
    Reload();
    CPic& system = SystemPic(kSystemScreen);
    EXPECT_EQ(PartsOf(system.m_units), parts);
    EXPECT_EQ(system.m_nWidth, 320);
    EXPECT_EQ(PartsOf(SystemWindow().m_units), (std::vector<TextPartCase>{{"", "window", {8, 8, 100, 20}}}));
}

TEST_F(SystemTemplateReloadTest, APartThatCannotBeCopiedIsKeptItself)
{
    WriteTemplate("Screen", kSystemScreen, 320, 240, kTemplateParts);
    ASSERT_EQ(UnitRegistry::Global().Create(9157), nullptr);
    OpenProject(std::vector<TextPartCase>{{"A", "a", {20, 20, 10, 10}}});
    CPic& system = SystemPic(kSystemScreen);
    auto odd = std::make_unique<UncopiablePart>();
    odd->m_strName = "Odd";
    odd->m_rect = {200, 150, 40, 30};
    odd->CommitRect();
    CUnit* kept = odd.get();
    system.m_units.push_back(std::move(odd));
    system.m_units.push_back(MakeText({"B", "b", {30, 30, 10, 10}}));

    Reload();
    ASSERT_EQ(system.m_units.size(), 5u);
    EXPECT_EQ(Pointers(system.m_units)[3], kept);
    EXPECT_EQ(PartsOf(system.m_units)[2], (TextPartCase{"A", "a", {20, 20, 10, 10}}));
    EXPECT_EQ(kept->m_rect, (UnitRect{200, 150, 40, 30}));
    EXPECT_EQ(PartsOf(system.m_units)[4], (TextPartCase{"B", "b", {30, 30, 10, 10}}));
}

} // namespace
