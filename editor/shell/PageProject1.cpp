/*
 * Fills a two-level tree from the panel catalogue and keeps the picture, the description and the
 * Next button in step with the selected item. Each model item carries an index into m_models,
 * which leads back to its series and model in m_catalogue, so the three must be filled together.
 * OnSelectionChanged refreshes what the page shows, while OnKillActive copies the choice into the
 * members that the getters return. Those getters therefore give the current choice only once the
 * page has been left.
 */
#include "editor/shell/PageProject1.h"

#include <QImage>
#include <QPainter>

#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/gui/ResourcePicture.h"
#include "platform/resources/ResourceModule.h"

namespace gui = platform::gui;

namespace {

// A picture of the resource library fitted into 16 x 16 on white (the panel
// picture 246 is 120 x 90); empty when the library lacks it.
gui::Bitmap TreePicture(int bitmapId)
{
    constexpr int kSide = 16;
    const auto resources = platform::res::GetResourceModule();
    const platform::res::Bitmap* picture = resources ? resources->FindBitmap(bitmapId) : nullptr;
    if (!picture)
        return {};
    const QImage source = gui::PictureImage(*picture);
    // A picture of 120 x 90 shrinks by 7.5 to 16 x 12; the white fill shows in the remaining rows.
    const gui::Rect fitted = gui::FitRectKeepAspect({0, 0, kSide, kSide}, source.width(), source.height());
    QImage out(kSide, kSide, QImage::Format_ARGB32);
    out.fill(Qt::white);
    {
        // The inner block ends the painter before the image is passed on, since a QImage should
        // not be used while a painter is still active on it.
        QPainter painter(&out);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(fitted.left, fitted.top, fitted.Width(), fitted.Height()), source);
    }
    return gui::Bitmap::FromImage(out);
}

} // namespace

CPageProject1::CPageProject1(std::string programDir, std::string languageFolder)
    : PropertyPage(WizardTemplate(kTemplateId)), m_programDir(std::move(programDir))
{
    // The parameter was moved from in the initialiser list, so the path has to be built from the
    // member.
    m_notePath = platform::JoinPath(platform::JoinPath(m_programDir, languageFolder), "Note.ini");
}

bool CPageProject1::OnInitDialog()
{
    // The catalogue, background and picture must be ready before FillTree, which ends by showing
    // the current selection.
    m_catalogue = LoadPanelCatalogue(m_programDir);
    m_background = LoadPictureFile(platform::JoinPath(m_programDir, "bkImage.bmp"));
    m_picture.Attach(*this);
    OnSelChange(kIdTree, [this] { OnSelectionChanged(); });
    FillTree();
    return true;
}

void CPageProject1::FillTree()
{
    gui::TreeView* tree = GetTree(kIdTree);
    if (!tree)
        return;
    // The series count is passed because serialExpand is read by series index below.
    const WizardChoices stored = ReadWizardChoices(m_programDir, m_catalogue.size());
    m_models.clear();
    const gui::Bitmap seriesPicture = TreePicture(kSeriesBitmap);
    const gui::Bitmap modelPicture = TreePicture(kModelBitmap);
    // Stays empty when the stored pair matches no model of the catalogue; then no model is
    // selected and Next stays off.
    gui::TreeItem remembered;
    for (size_t s = 0; s < m_catalogue.size(); ++s) {
        const PanelSeriesEntry& series = m_catalogue[s];
        gui::TreeItem seriesItem = tree->InsertItem(platform::GbkToUtf8(series.name));
        tree->SetItemImage(seriesItem, seriesPicture);
        for (size_t m = 0; m < series.models.size(); ++m) {
            gui::TreeItem item = tree->InsertItem(platform::GbkToUtf8(series.models[m].name), seriesItem);
            // The index is taken before the push_back below, so it is the position the new entry
            // gets.
            tree->SetItemData(item, static_cast<intptr_t>(m_models.size()));
            tree->SetItemImage(item, modelPicture);
            m_models.push_back({static_cast<int>(s), static_cast<int>(m)});
            if (static_cast<int>(s) == stored.serialId && static_cast<int>(m) == stored.panelId)
                remembered = item;
        }
        if (stored.serialExpand[s] == 1)
            tree->Expand(seriesItem);
    }
    tree->Select(remembered);
    OnSelectionChanged();
}

const PanelModelEntry* CPageProject1::SelectedModel() const
{
    const gui::TreeView* tree = GetTree(kIdTree);
    if (!tree)
        return nullptr;
    const gui::TreeItem item = tree->GetSelected();
    // An item without a parent is a series. It was given no item data, so it must not reach the
    // lookup in m_models.
    if (!item || !tree->GetParent(item))
        return nullptr;
    const ModelRef ref = m_models[static_cast<size_t>(tree->GetItemData(item))];
    return &m_catalogue[ref.series].models[ref.model];
}

std::string CPageProject1::Description(const PanelModelEntry& model) const
{
    const std::string text = platform::ReadIniString(m_notePath, "Panel_Descript", model.folder);
    return platform::GbkToUtf8(text.substr(0, kMaxDescription));
}

void CPageProject1::OnSelectionChanged()
{
    SetItemText(kIdDescription, "");
    m_preview = {};
    if (const PanelModelEntry* model = SelectedModel()) {
        // panelPath brings its own leading separator, so it is appended directly and the whole
        // path converted afterwards.
        const std::string folder = platform::StoredToNative(m_programDir + model->panelPath);
        m_preview = LoadPictureFile(platform::JoinPath(folder, "preview.bmp"));
        SetItemText(kIdDescription, Description(*model));
    }
    m_picture.Show(ComposePagePicture(m_background, m_preview));
    UpdateButtons();
}

void CPageProject1::UpdateButtons()
{
    if (Sheet())
        Sheet()->SetWizardButtons(SelectedModel() ? gui::wizard_buttons::Next : 0u);
}

bool CPageProject1::OnSetActive()
{
    UpdateButtons();
    return true;
}

bool CPageProject1::OnKillActive()
{
    const gui::TreeView* tree = GetTree(kIdTree);
    if (!tree)
        return true;
    m_expand.clear();
    // Top-level items stand in catalogue order, so entry i is the state of series i, 1 for
    // expanded.
    for (int i = 0; i < tree->GetChildCount({}); ++i)
        m_expand.push_back(tree->IsExpanded(tree->GetChild({}, i)) ? 1 : 0);
    // Without a selected model the ids and the path keep their earlier values.
    if (const PanelModelEntry* model = SelectedModel()) {
        const ModelRef ref = m_models[static_cast<size_t>(tree->GetItemData(tree->GetSelected()))];
        m_serialId = ref.series;
        m_panelId = ref.model;
        m_panelPath = model->panelPath;
    }
    return true;
}
