#include "outside/swatchbox/CColorComboBox.h"

#include <algorithm>

#include <QComboBox>
#include <QIcon>
#include <QPixmap>
#include <QSignalBlocker>

#include "platform/gui/Dialog.h"

namespace gui = platform::gui;

namespace {

constexpr int kSwatchWidth = 40;
constexpr int kSwatchHeight = 12;

QIcon Swatch(gui::ColorRef c)
{
    QPixmap pixmap(kSwatchWidth, kSwatchHeight);
    pixmap.fill(gui::ToQColor(c));
    return QIcon(pixmap);
}

QString ColorText(gui::ColorRef c)
{
    return QString("%1, %2, %3").arg(gui::RedOf(c)).arg(gui::GreenOf(c)).arg(gui::BlueOf(c));
}

} // namespace

CColorComboBox::CColorComboBox() = default;
CColorComboBox::~CColorComboBox() = default;

void CColorComboBox::SetColorList(const std::vector<ColorRef>* colors)
{
    m_source = colors ? *colors : std::vector<ColorRef>{};
    Refill();
}

void CColorComboBox::SetCurColor(ColorRef color)
{
    m_current = color;
    Refill();
}

bool CColorComboBox::SubclassDlgItem(int id, gui::Dialog& parent)
{
    gui::ComboBox* combo = parent.GetCombo(id);
    return combo && Attach(*combo);
}

bool CColorComboBox::Attach(gui::ComboBox& combo)
{
    auto* w = qobject_cast<QComboBox*>(combo.Widget());
    if (!w)
        return false;
    m_combo = w;
    w->setIconSize(QSize(kSwatchWidth, kSwatchHeight));
    // Follows the user's choice; the connection ends with the widget.
    QObject::connect(w, &QComboBox::currentIndexChanged, w, [this](int index) { Chosen(index); });
    Refill();
    return true;
}

CColorComboBox::ColorRef CColorComboBox::GetCurColor() const
{
    // While the combo box exists its selection is the truth: a handler of the
    // dialog may ask before this object has heard of the change.
    if (!m_combo.isNull()) {
        const int index = m_combo->currentIndex();
        if (index >= 0 && index < static_cast<int>(m_listed.size()))
            return m_listed[index];
    }
    return m_current;
}

int CColorComboBox::GetCurSel() const
{
    if (!m_combo.isNull() && m_combo->currentIndex() >= 0)
        return m_combo->currentIndex();
    const auto at = std::find(m_listed.begin(), m_listed.end(), m_current);
    return at == m_listed.end() ? -1 : static_cast<int>(at - m_listed.begin());
}

void CColorComboBox::Refill()
{
    m_listed = m_source;
    if (std::find(m_listed.begin(), m_listed.end(), m_current) == m_listed.end())
        m_listed.push_back(m_current);
    if (m_combo.isNull())
        return;
    // A change made by the code tells no one.
    const QSignalBlocker quiet(m_combo.data());
    m_combo->clear();
    for (ColorRef c : m_listed)
        m_combo->addItem(Swatch(c), ColorText(c));
    const auto at = std::find(m_listed.begin(), m_listed.end(), m_current);
    m_combo->setCurrentIndex(static_cast<int>(at - m_listed.begin()));
}

void CColorComboBox::Chosen(int index)
{
    if (index >= 0 && index < static_cast<int>(m_listed.size()))
        m_current = m_listed[index];
}
