// CColorComboBox: a combo box that lists colours as swatches. It takes over
// a combo box of a created dialog (SubclassDlgItem) and lists the colours of
// its source (the panel palette); the chosen colour is set and read with
// SetCurColor and GetCurColor. A current colour that the source lacks is
// listed after the source's colours, so that showing it never changes it.
// The chosen colour stays readable after the dialog's windows are gone.
#pragma once

#include <vector>

#include <QPointer>

#include "platform/gui/Color.h"
#include "platform/Export.h"

VELT_API_BEGIN

class QComboBox;

namespace platform::gui {
class ComboBox;
class Dialog;
} // namespace platform::gui

class CColorComboBox {
public:
    using ColorRef = platform::gui::ColorRef;

    CColorComboBox();
    ~CColorComboBox();
    CColorComboBox(const CColorComboBox&) = delete;
    CColorComboBox& operator=(const CColorComboBox&) = delete;

    // The colours to list (copied); null lists none.
    void SetColorList(const std::vector<ColorRef>* colors);
    void SetCurColor(ColorRef color);
    ColorRef GetCurColor() const;

    // Takes over the combo box `id` of the created dialog `parent` (or the
    // control itself); false when there is no combo box of that id.
    bool SubclassDlgItem(int id, platform::gui::Dialog& parent);
    bool Attach(platform::gui::ComboBox& combo);
    bool IsAttached() const { return !m_combo.isNull(); }

    // The listed colours, in list order (the source's, then the extra one).
    const std::vector<ColorRef>& ListedColors() const { return m_listed; }
    // The list index of the chosen colour.
    int GetCurSel() const;

private:
    void Refill();
    void Chosen(int index);

    std::vector<ColorRef> m_source;
    std::vector<ColorRef> m_listed;
    ColorRef m_current = platform::gui::kBlack;
    QPointer<QComboBox> m_combo;
};

VELT_API_END
