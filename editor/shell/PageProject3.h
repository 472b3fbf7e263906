// The last page of the project wizard: the project's name, author and
// remark, beside the picture of the chosen panel model.
#pragma once

#include <string>

#include "editor/shell/WizardPageSupport.h"
#include "platform/gui/PropertySheet.h"

class CPageProject1;

class CPageProject3 : public platform::gui::PropertyPage {
public:
    static constexpr int kTemplateId = 193;
    static constexpr int kIdName = 1000;
    static constexpr int kIdAuthor = 1001;
    static constexpr int kIdRemark = 1002;
    static constexpr int kStrNameEmpty = 1;   // "Name Is Empty!"
    static constexpr int kStrNewProject = 2;  // "New Project"

    // `panelPage` gives the picture of the chosen model.
    explicit CPageProject3(const CPageProject1* panelPage = nullptr);

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnWizardFinish() override;

    // The texts as typed (UTF-8), once the wizard finished.
    const std::string& GetName() const { return m_name; }
    const std::string& GetAuthor() const { return m_author; }
    const std::string& GetRemark() const { return m_remark; }
    const platform::gui::Bitmap& GetShownPicture() const { return m_picture.Shown(); }

private:
    const CPageProject1* m_panelPage;
    PagePicture m_picture;
    std::string m_name;
    std::string m_author;
    std::string m_remark;
};
