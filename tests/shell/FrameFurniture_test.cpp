// The main frame's furniture: the zoom and state toolbars with their flat
// combo boxes, the splash window and the rule that closing the last child
// frame leaves the software name alone in the title.
#include <filesystem>

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScreen>
#include <QToolBar>

#include "ShellFixture.h"
#include "editor/screen/PicDoc.h"
#include "editor/shell/ComboToolBars.h"
#include "editor/shell/DocTemplate.h"
#include "editor/shell/SplashWnd.h"
#include "platform/gui/Application.h"

namespace {

// The texts come back in list order, so a whole list can be compared with one expectation, order
// included.
std::vector<std::string> Items(const QComboBox& box)
{
    std::vector<std::string> items;
    for (int i = 0; i < box.count(); ++i)
        items.push_back(box.itemText(i).toStdString());
    return items;
}

} // namespace

TEST_F(ShellTest, BothToolbarsCarryTheirFlatCombosInPlaceOfTheSecondButton)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr) << app->StartupError();
    struct Case {
        int toolbar;
        int control;
        int width;
        bool editable;
        int selected;
    };
    // The selected index is a position in the lists checked below: index 3 of the zoom list is
    // "100%", and index 0 of the state list is "0".
    for (const Case& c : {Case{194, 32865, 80, true, 3}, Case{9023, 32795, 40, false, 0}}) {
        SCOPED_TRACE(c.toolbar);
        CFlatComboBox* combo = FlatComboOf(*frame, c.toolbar);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->ControlId(), c.control);
        EXPECT_EQ(frame->FindToolBar(c.toolbar)->Combo()->Id(), c.control);
        EXPECT_EQ(combo->width(), c.width);
        EXPECT_EQ(combo->isEditable(), c.editable);
        EXPECT_EQ(combo->currentIndex(), c.selected);
        EXPECT_FALSE(combo->isEnabled());
        EXPECT_FALSE(combo->isHidden());
        EXPECT_EQ(combo->Look(), FlatLook::Flat);
        // The second item is the combo; the other buttons keep their places.
        EXPECT_EQ(frame->FindToolBar(c.toolbar)->ButtonIds().at(1), 0);
    }
    EXPECT_EQ(Items(*FlatComboOf(*frame, 194)),
              (std::vector<std::string>{"25%", "50%", "75%", "100%", "125%", "150%", "200%", "350%", "500%"}));
    std::vector<std::string> states;
    for (int i = 0; i < 32; ++i)
        states.push_back(std::to_string(i));
    EXPECT_EQ(Items(*FlatComboOf(*frame, 9023)), states);
    // The dropped list of the 32 states is at most 200 pixels high.
    CFlatComboBox* state = FlatComboOf(*frame, 9023);
    // The loop above found the combo disabled, so it is enabled before its list is dropped.
    state->setEnabled(true);
    state->showPopup();
    // Qt puts the dropped list in a top-level popup of its own. The height is therefore taken from
    // the view's window and covers the popup's frame as well as its rows.
    QWidget* list = state->view()->window();
    EXPECT_TRUE(list->isVisible());
    EXPECT_LE(list->height(), 200);
    // The lower bound keeps a list that collapsed to almost nothing from passing the upper one.
    EXPECT_GT(list->height(), 40);
    state->hidePopup();
}

TEST_F(ShellTest, AComboThatCannotBeCreatedStopsTheFrameWithItsTrace)
{
    ASSERT_NE(Start(), nullptr) << app->StartupError();
    // A resource library whose zoom toolbar has no second item.
    const auto good = platform::res::GetResourceModule();
    // This is a copy, so cutting the toolbar down leaves the good module as it was and it can be
    // put back afterwards.
    platform::res::ResourceSet set = good->Set();
    // One button remains, at index 0. The combo's place is index 1, which no longer exists.
    set.toolbars.at(194).buttons.resize(1);
    platform::res::SetResourceModule(platform::res::ResourceModule::FromSet(std::move(set)));
    ::testing::internal::CaptureStderr();
    // Starts as true so that the expectation below can only hold if LoadFrame itself returned
    // false.
    bool created = true;
    {
        // The inner scope destroys the half-built frame while stderr is still captured and the
        // cut-down resources are still set.
        CMainFrame frame(*app);
        created = frame.LoadFrame(kMainFrameResource);
    }
    const std::string trace = ::testing::internal::GetCapturedStderr();
    // The module is set for the whole process, so the good one goes back before anything else asks
    // for resources.
    platform::res::SetResourceModule(good);
    EXPECT_FALSE(created);
    EXPECT_NE(trace.find("Failed to create combo-box\n"), std::string::npos) << trace;
    EXPECT_NE(trace.find("Failed to create toolbar"), std::string::npos) << trace;
}

TEST_F(ShellTest, ClosingTheLastChildFrameLeavesTheSoftwareNameAloneInTheTitle)
{
    CMainFrame* frame = Start({WriteSample()});
    ASSERT_NE(frame, nullptr) << app->StartupError();
    // The first screen is opened by a timer. Firing it by hand opens the screen now, without
    // waiting and without an event loop.
    ASSERT_TRUE(frame->Timers().Fire(kTimerOpenFirstScreen));
    CMultiDocTemplate* docs = app->GetDocTemplate();
    ASSERT_EQ(docs->Documents().size(), 1u);
    // A second screen of the project in a child frame of its own.
    CPic second(PicDefaults{320, 240, 0xFFFFFF});
    second.m_nId = 2;
    ASSERT_NE(docs->OpenPicView(second, nullptr), nullptr);
    // Taken while both child frames are open. It must differ from the bare software name, or the
    // title check after the last close would prove nothing.
    const std::string projectTitle = frame->GetText();
    ASSERT_NE(projectTitle, "Vistrane");

    // The windows are gathered before the first close, because closing one removes its document
    // from the list this loop walks.
    std::vector<QMdiSubWindow*> windows;
    for (CPicDoc* doc : docs->Documents())
        windows.push_back(doc->GetFrame()->Window());
    // As a user closes them: the window goes once its close is over.
    const auto closeChild = [](QMdiSubWindow* window) {
        window->close();
        // A window that deletes itself on close only posts its deletion. With no event loop
        // running here, the posted deletions have to be delivered by hand, or the document would
        // still be counted afterwards.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    closeChild(windows.front());
    // Closing one of two changes neither the title nor the other document; only the last close may
    // shorten the title.
    EXPECT_EQ(docs->Documents().size(), 1u);
    EXPECT_EQ(frame->GetText(), projectTitle);
    closeChild(windows.back());
    EXPECT_TRUE(docs->Documents().empty());
    EXPECT_EQ(frame->GetText(), "Vistrane");
    EXPECT_EQ(frame->GetActiveView(), nullptr);
}

// Counts the key presses that reach a widget.
struct KeyCounter : QObject {
    int presses = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress)
            ++presses;
        // False lets the event go on, so counting does not alter what the widget does with it.
        return false;
    }
};

// In an editable combo the keyboard focus sits in the line edit, so the key is sent there; a combo
// without one gets it directly. The event is delivered before this returns, so whatever the combo
// posts in answer is still waiting in the queue.
void PressKey(CFlatComboBox& combo, Qt::Key key)
{
    QWidget* target = combo.lineEdit() ? static_cast<QWidget*>(combo.lineEdit()) : &combo;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

TEST_F(ShellTest, EnterInEachComboPostsOneMessageToTheActiveViewAndGoesNoFurther)
{
    CMainFrame* frame = Start({WriteSample()});
    ASSERT_NE(frame, nullptr) << app->StartupError();
    ASSERT_TRUE(frame->Timers().Fire(kTimerOpenFirstScreen));
    CPicView* view = frame->GetActiveView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(app->GetActiveView(), view);
    std::vector<int> got;
    // The view listens for both messages during both cases, so a combo that posted the other one's
    // message would show up in the list. The number is captured by value because the loop variable
    // is gone by the time a handler runs.
    for (int message : {2024, 2025})
        view->OnMessage(message, [&got, message](intptr_t a, intptr_t b) {
            EXPECT_EQ(a, 0);
            EXPECT_EQ(b, 0);
            got.push_back(message);
        });
    struct Case {
        int toolbar;
        int message;
    };
    for (const Case& c : {Case{194, 2024}, Case{9023, 2025}}) {
        SCOPED_TRACE(c.toolbar);
        CFlatComboBox* combo = FlatComboOf(*frame, c.toolbar);
        ASSERT_NE(combo, nullptr);
        combo->setEnabled(true); // as the view enables it
        KeyCounter bar;
        // Qt passes a key press that a widget leaves unaccepted on to its parent. A filter on the
        // bar therefore sees exactly the Enter that the combo did not keep for itself.
        frame->FindToolBar(c.toolbar)->Bar()->installEventFilter(&bar);
        got.clear();
        PressKey(*combo, Qt::Key_Return);
        EXPECT_TRUE(got.empty()); // posted: not before this event is over
        platform::gui::ProcessEvents();
        EXPECT_EQ(got, std::vector<int>{c.message});
        EXPECT_EQ(bar.presses, 0);
        // The keypad's Enter is Enter too.
        PressKey(*combo, Qt::Key_Enter);
        platform::gui::ProcessEvents();
        EXPECT_EQ(got, (std::vector<int>{c.message, c.message}));
        // Any other key is the combo's own.
        PressKey(*combo, Qt::Key_Escape);
        platform::gui::ProcessEvents();
        EXPECT_EQ(got.size(), 2u);
        frame->FindToolBar(c.toolbar)->Bar()->removeEventFilter(&bar);
    }

    // A view that is gone when the message would arrive gets nothing.
    got.clear();
    PressKey(*FlatComboOf(*frame, 194), Qt::Key_Return);
    // The message is already in the queue when its target's window is deleted, and only the next
    // line runs the queue. The view pointer is not used after this.
    delete view->GetDocument()->GetFrame()->Window();
    platform::gui::ProcessEvents();
    EXPECT_TRUE(got.empty());

    // Without an active view Enter is handled as ever and reaches the bar.
    ASSERT_EQ(app->GetActiveView(), nullptr);
    for (int toolbar : {194, 9023}) {
        SCOPED_TRACE(toolbar);
        KeyCounter bar;
        frame->FindToolBar(toolbar)->Bar()->installEventFilter(&bar);
        // By default an editable QComboBox adds the typed text to its list on Enter, which is why
        // the item count is checked once both combos have had theirs.
        PressKey(*FlatComboOf(*frame, toolbar), Qt::Key_Return);
        platform::gui::ProcessEvents();
        EXPECT_EQ(bar.presses, 1);
        frame->FindToolBar(toolbar)->Bar()->removeEventFilter(&bar);
    }
    // Nothing of it went into the zoom combo's list.
    EXPECT_EQ(FlatComboOf(*frame, 194)->count(), 9);
}

// ---- The splash window -------------------------------------------------------------

class SplashTest : public ShellTest {
protected:
    // The switch is static and so outlives a single test. Each splash test turns it on for itself
    // instead of relying on what the one before left.
    void SetUp() override
    {
        ShellTest::SetUp();
        CSplashWnd::EnableSplashScreen(true);
    }
    // A splash that a test left up is hidden and the waiting events are run before the base
    // fixture takes its own things down.
    void TearDown() override
    {
        if (CSplashWnd* splash = CSplashWnd::Showing())
            splash->HideSplashScreen();
        platform::gui::ProcessEvents();
        ShellTest::TearDown();
    }
    // The picture must be in the test's directory before Start, which is when the splash is first
    // shown.
    void ShipLogo() { CopyIn(std::string(VELT_BIN_DIR) + "/logo.bmp", "logo.bmp"); }
};

TEST_F(SplashTest, TheShippedPictureShowsCentredAtItsSizeAndGoesAfterASecond)
{
    const QImage shipped(QString::fromStdString(std::string(VELT_BIN_DIR) + "/logo.bmp"), "BMP");
    ASSERT_FALSE(shipped.isNull());
    EXPECT_GE(shipped.width(), 200);
    ShipLogo();
    ASSERT_NE(Start(), nullptr) << app->StartupError();
    CSplashWnd* splash = CSplashWnd::Showing();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->size(), shipped.size());
    const QRect screen = QApplication::primaryScreen()->geometry();
    // Halving whole pixels can put the centre one off on each axis, and 1 + 1 gives the allowed
    // distance of 2.
    EXPECT_LE((splash->geometry().center() - screen.center()).manhattanLength(), 2);
    // The window shows the picture unchanged.
    EXPECT_EQ(splash->grab().toImage().convertToFormat(QImage::Format_RGB32),
              shipped.convertToFormat(QImage::Format_RGB32));
    // Only one at a time.
    EXPECT_TRUE(CSplashWnd::ShowSplashScreen(dir.path(), nullptr));
    // The second call answers true but keeps the window that is already up.
    EXPECT_EQ(CSplashWnd::Showing(), splash);

    EXPECT_EQ(splash->Timers().Period(CSplashWnd::kHideTimer), 1000);
    // Fired by hand, so the test does not wait out the 1000 ms. The splash pointer is not used
    // after this.
    ASSERT_TRUE(splash->Timers().Fire(CSplashWnd::kHideTimer));
    EXPECT_EQ(CSplashWnd::Showing(), nullptr);
    platform::gui::ProcessEvents();
}

TEST_F(SplashTest, TheFirstKeyOrMousePressEndsTheSplashAndGoesNoFurther)
{
    ShipLogo();
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr) << app->StartupError();
    QWidget* target = frame->MainWindow();
    int seen = 0;
    // The filter sits on the target itself, so a press that is swallowed on its way there is never
    // counted.
    struct Counter : QObject {
        int& count;
        explicit Counter(int& c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonPress)
                ++count;
            return false;
        }
    } counter(seen);
    target->installEventFilter(&counter);

    ASSERT_NE(CSplashWnd::Showing(), nullptr);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // The press goes to the main window and not to the splash, which has to end all the same.
    QApplication::sendEvent(target, &key);
    EXPECT_EQ(CSplashWnd::Showing(), nullptr);
    EXPECT_EQ(seen, 0);
    platform::gui::ProcessEvents();

    ASSERT_TRUE(CSplashWnd::ShowSplashScreen(dir.path(), nullptr));
    const QPointF at(10, 10);
    // A mouse event carries its position both within the widget and on the screen, hence the
    // mapping.
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    EXPECT_EQ(CSplashWnd::Showing(), nullptr);
    EXPECT_EQ(seen, 0);
    // Once it is gone the presses reach the frame.
    QApplication::sendEvent(target, &key);
    EXPECT_EQ(seen, 1);
    target->removeEventFilter(&counter);
}

TEST_F(SplashTest, NothingShowsWithoutThePictureOrWithTheSwitchOff)
{
    // The logo has not been copied yet, so this start has the switch on but no picture to show.
    ASSERT_NE(Start(), nullptr) << app->StartupError();
    EXPECT_TRUE(CSplashWnd::IsSplashScreenEnabled()); // every start asks for it
    EXPECT_EQ(CSplashWnd::Showing(), nullptr);
    EXPECT_FALSE(CSplashWnd::ShowSplashScreen(dir.path(), nullptr));

    ShipLogo();
    // With the picture now in place, the switch alone decides between the two calls that follow.
    CSplashWnd::EnableSplashScreen(false);
    EXPECT_FALSE(CSplashWnd::ShowSplashScreen(dir.path(), nullptr));
    EXPECT_EQ(CSplashWnd::Showing(), nullptr);
    CSplashWnd::EnableSplashScreen(true);
    EXPECT_TRUE(CSplashWnd::ShowSplashScreen(dir.path(), nullptr));
    EXPECT_NE(CSplashWnd::Showing(), nullptr);

    // A file of that name that is no bitmap shows nothing either.
    CSplashWnd::Showing()->HideSplashScreen();
    // The splash had to be hidden first, since a call made while one is up answers true. The
    // temporary stream closes at the end of this statement, so the file is complete when the next
    // line reads it.
    std::ofstream(dir / "logo.bmp", std::ios::trunc) << "not a picture";
    EXPECT_FALSE(CSplashWnd::ShowSplashScreen(dir.path(), nullptr));
}
