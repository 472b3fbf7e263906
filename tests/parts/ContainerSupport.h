// What the container tests (IF, SWITCH, group, key) share: a member that
// fills its rectangle with one colour and records how its mouse operations
// end, and a view that records its repaints and measures texts at a fixed size.
#pragma once

#include <string>
#include <vector>

#include "editor/model/Unit.h"
#include "platform/gui/Canvas.h"
#include "support/PicImageUnits.h"

class FilledMember : public TestUnitBase {
public:
    static constexpr int kType = 9522;

    struct End {
        bool withView;
        int state;
        bool operator==(const End&) const = default;
    };

    explicit FilledMember(UnitRect rect = {}, ColorRef colour = 0x0000FF) : TestUnitBase(kType), m_colour(colour)
    {
        m_rect = rect;
        CommitRect();
    }

    void Draw(platform::gui::Canvas& dc, int) override
    {
        const UnitRect r = Normalized(m_rect);
        dc.FillRect({r.x, r.y, r.x + r.w, r.y + r.h}, platform::gui::Brush::Solid(m_colour));
    }
    // Changes the state it is given, so that a container that hands out its
    // own shows it.
    void EndCreate(UnitView* view, int, int, int* state) override
    {
        ends.push_back({view != nullptr, *state});
        *state = 0;
    }

    std::vector<End> ends;

private:
    ColorRef m_colour;
};

class ContainerView : public UnitView {
public:
    static constexpr TextExtent kExtent{33, 17};

    void InvalidateRect(const UnitRect& rect) override { repainted.push_back(rect); }
    void SetCursor(int) override {}
    TextExtent MeasureText(const std::string& utf8) const override
    {
        measured.push_back(utf8);
        return kExtent;
    }

    std::vector<UnitRect> repainted;
    mutable std::vector<std::string> measured;
};

// The unit made as the list's owner wants it, appended, and handed back borrowed.
template <class T, class... Args> T* AddMember(CUnit& container, Args&&... args)
{
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    T* borrowed = made.get();
    container.AppendMember(std::move(made));
    return borrowed;
}
