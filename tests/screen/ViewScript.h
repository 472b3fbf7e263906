// The screen view driven as a user drives it: a project whose screens open
// in a client area large enough for them, and scripted presses, moves,
// releases, clicks and bands at device points of the view, worked out from
// logical points at the zoom and scroll of the test's parameter.
#pragma once

#include <QMdiSubWindow>

#include "screen/ScreenProject.h"
#include "editor/model/UnitRegistry.h"
#include "editor/shapes/ShapeParts.h"
#include "editor/shapes/UnitPaintRect.h"
#include "platform/gui/RubberBand.h"
#include "platform/gui/testing/Drive.h"

using platform::gui::MouseAction;
using platform::gui::MouseButton;
using platform::gui::Point;
using platform::gui::Rect;

inline std::unique_ptr<CUnitPaintRect> RectAt(UnitRect r)
{
    auto rect = std::make_unique<CUnitPaintRect>();
    rect->m_rect = r;
    return rect;
}

class PicViewEditTest : public ScreenProjectTest {
protected:
    static void SetUpTestSuite()
    {
        ScreenProjectTest::SetUpTestSuite();
        RegisterShapeParts(UnitRegistry::Global());
    }
    void SetUp() override
    {
        ScreenProjectTest::SetUp();
        docs.clientArea.resize(1400, 1000);
        docs.clientArea.show();
    }
};

struct ViewPlace {
    int zoomPercent;
    Point scroll;
};

class PicViewScriptTest : public PicViewEditTest, public ::testing::WithParamInterface<ViewPlace> {
protected:
    void SetUp() override
    {
        PicViewEditTest::SetUp();
        host.options.viewRatio = GetParam().zoomPercent;
    }

    // Opens `pic` in a window of 1000 x 700 pixels, scrolled as the parameter says.
    CPicView& OpenAt(CPic& pic)
    {
        CPicDoc& doc = Open(pic);
        CPicView& view = *doc.GetView();
        QMdiSubWindow* window = doc.GetFrame()->Window();
        window->resize(window->size() - view.size() + QSize(1000, 700));
        view.ScrollToPosition(GetParam().scroll);
        m_scroll = view.GetScrollPosition(); // a window smaller than the view does not scroll
        return view;
    }

    // The device point of a logical one.
    Point Device(Point p) const
    {
        const double zoom = GetParam().zoomPercent / 100.0;
        return {static_cast<int>(p.x * zoom) - m_scroll.x, static_cast<int>(p.y * zoom) - m_scroll.y};
    }
    Point m_scroll;

    void Press(CPicView& v, Point p, unsigned keys = 0)
    {
        platform::gui::testing::SendMouseTo(v, MouseAction::Down, Device(p), MouseButton::Left, keys);
    }
    void Drag(CPicView& v, Point p) { platform::gui::testing::SendMouseTo(v, MouseAction::Move, Device(p)); }
    void Hover(CPicView& v, Point p)
    {
        platform::gui::testing::SendMouseTo(v, MouseAction::Move, Device(p), MouseButton::None);
    }
    void Release(CPicView& v, Point p) { platform::gui::testing::SendMouseTo(v, MouseAction::Up, Device(p)); }
    void DoubleClick(CPicView& v, Point p)
    {
        platform::gui::testing::SendMouseTo(v, MouseAction::DoubleClick, Device(p));
    }
    void RightClick(CPicView& v, Point p, unsigned keys = 0)
    {
        platform::gui::testing::SendMouseTo(v, MouseAction::Down, Device(p), MouseButton::Right, keys);
        platform::gui::testing::SendMouseTo(v, MouseAction::Up, Device(p), MouseButton::Right, keys);
    }
    void Click(CPicView& v, Point p, unsigned keys = 0)
    {
        Press(v, p, keys);
        Release(v, p);
    }
    // A press on empty space that draws a band to `to` and lets go there.
    void Band(CPicView& v, Point from, Point to, unsigned keys = 0)
    {
        const platform::gui::RubberBandHook previous =
            platform::gui::SetRubberBandHook([&](QWidget& widget) {
                platform::gui::testing::SendMouseTo(widget, MouseAction::Move, Device(to));
                platform::gui::testing::SendMouseTo(widget, MouseAction::Up, Device(to));
            });
        Press(v, from, keys);
        platform::gui::SetRubberBandHook(previous);
    }

    CPicDoc& Doc(CPicView& v) { return *v.GetDocument(); }
    int UndoDepth(CPic& pic) const { return pic.GetUndoDepth(); }
};

