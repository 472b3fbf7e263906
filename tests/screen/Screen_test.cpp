// The screen document, view and child frame with a fake host in place of
// the shell: opening and closing a screen, what the view shows and what it
// tells its host.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QImage>

#include "support/FakeScreenHost.h"
#include "editor/project/Pic.h"
#include "platform/gui/testing/GuiTest.h"

namespace {

class ScreenTest : public ::testing::Test {
protected:
    // The host's combos and the template's client area are widgets: the
    // application object comes first.
    static void SetUpTestSuite() { platform::gui::testing::InitGuiTesting(); }
    void SetUp() override { pic.m_nId = 1; }
    // As a user closes a window: it goes once its close is over.
    static void CloseAsUser(QMdiSubWindow* window)
    {
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    CPic pic{PicDefaults{320, 240, 0xFFFFFF}};
    FakeHost host;
    FakeTemplate docs{host};
};

} // namespace

TEST_F(ScreenTest, AScreenOpensInADocumentAndViewThatReachTheHost)
{
    PicViewLink* link = pic.OpenView(docs, nullptr);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(pic.m_pView, link);
    ASSERT_EQ(host.Documents().size(), 1u);
    CPicDoc* doc = host.Documents().front();
    EXPECT_EQ(doc, link);
    EXPECT_EQ(doc->GetDocTemplate(), &docs);
    EXPECT_EQ(doc->Host(), &host);
    ASSERT_NE(doc->GetView(), nullptr);
    EXPECT_EQ(doc->GetView()->Host(), &host);
    EXPECT_EQ(host.GetActiveView(), doc->GetView());
    EXPECT_EQ(doc->GetFrame()->Window()->windowTitle().toStdString(), "1");
    // A second open of the same screen gives its open document.
    EXPECT_EQ(pic.OpenView(docs, nullptr), link);
    EXPECT_EQ(host.Documents().size(), 1u);
}

TEST_F(ScreenTest, ClosingTheViewClearsTheScreensViewPointer)
{
    struct Case {
        const char* how;
        void (*close)(CPicDoc& doc);
    };
    const Case cases[] = {
        {"the user closes the window", [](CPicDoc& doc) { CloseAsUser(doc.GetFrame()->Window()); }},
        {"the document closes its frame", [](CPicDoc& doc) { doc.CloseFrame(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ASSERT_NE(pic.OpenView(docs, nullptr), nullptr);
        ASSERT_EQ(host.Documents().size(), 1u);
        c.close(*host.Documents().front());
        EXPECT_EQ(pic.m_pView, nullptr);
        EXPECT_TRUE(host.Documents().empty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(host.GetActiveView(), nullptr);
    }
}

TEST_F(ScreenTest, NoDocumentIsMadeWhereNoChildWindowCanBe)
{
    docs.windowsPossible = false;
    EXPECT_EQ(pic.OpenView(docs, nullptr), nullptr);
    EXPECT_EQ(pic.m_pView, nullptr);
    EXPECT_TRUE(host.Documents().empty());
}

TEST_F(ScreenTest, TheViewShowsTheWhiteScreenAndTakesTheEditFocus)
{
    ASSERT_NE(pic.OpenView(docs, nullptr), nullptr);
    CPicView* view = host.Documents().front()->GetView();
    EXPECT_EQ(view->GetScrollSizes(), (platform::gui::Size{320, 240}));
    view->resize(340, 260);
    const QImage shown = view->grab().toImage();
    EXPECT_EQ(shown.pixelColor(10, 10), QColor(Qt::white));

    ASSERT_EQ(host.focus, EditFocus::None);
    QFocusEvent focusIn(QEvent::FocusIn);
    QCoreApplication::sendEvent(view, &focusIn);
    EXPECT_EQ(host.focus, EditFocus::ScreenView);
}
