/*
 * Evaluates a port's link and lets one shared template decide whether the value moves into the
 * field, the link is only cleared, or both stay untouched.
 */
#include "editor/parts/FoldLinks.h"

namespace {

template <class T> void Fold(T& field, LinkRecord& link, int kind, int foldingKind, T value)
{
    if (kind == foldingKind) {
        field = value;
        link.Clear();
    } else if (kind == ValueKind::None || kind == ValueKind::Invalid) {
        link.Clear();
    }
}

} // namespace

void FoldIntLink(CUnit& unit, int& field, LinkRecord& link)
{
    // Starting from None means an unreported kind clears the link.
    int kind = ValueKind::None;
    const int v = unit.GetLinkInt(link, &kind);
    Fold(field, link, kind, ValueKind::Int, v);
}

void FoldColorLink(CUnit& unit, ColorRef& field, LinkRecord& link)
{
    int kind = ValueKind::None;
    const ColorRef c = unit.GetLinkColor(link, &kind);
    Fold(field, link, kind, ValueKind::Color, c);
}
