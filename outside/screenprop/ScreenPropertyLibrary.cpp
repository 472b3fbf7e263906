// The screen-property library: a dialog built in code over the values of
// ScreenProperties. A new screen (id -1) is proposed the smallest id from 1
// that no screen uses; an id another screen uses is refused.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "outside/screenprop/ScreenPropertyApi.h"
#include "platform/Library.h"
#include "platform/Text.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/Prompt.h"
#include "platform/resources/DialogControlLine.h"

namespace {

namespace res = platform::res;

enum : int { kId = 1001, kName = 1002, kMessage = 1003, kWidth = 1004, kHeight = 1005, kBack = 1006 };

res::DialogTemplate ScreenTemplate()
{
    res::DialogTemplate t;
    t.caption = "Screen";
    t.style = res::style::Popup | res::style::Caption;
    t.fontName = "MS Sans Serif";
    t.fontSize = 8;
    t.cx = 180;
    t.cy = 130;
    const char* labels[] = {"ID", "Name", "Message", "Width", "Height", "Back Color"};
    for (int i = 0; i < 6; ++i) {
        t.controls.push_back(res::ControlLine(res::ControlKind::Static, -1, labels[i], 7, 9 + 17 * i, 45, 8));
        t.controls.push_back(res::ControlLine(res::ControlKind::Edit, kId + i, "", 55, 7 + 17 * i, 118, 12,
                                     res::style::TabStop | res::style::Border));
    }
    t.controls.push_back(
        res::ControlLine(res::ControlKind::DefPushButton, 1, "OK", 67, 110, 50, 14, res::style::TabStop));
    t.controls.push_back(
        res::ControlLine(res::ControlKind::PushButton, 2, "Cancel", 123, 110, 50, 14, res::style::TabStop));
    return t;
}

std::vector<int> IdsOf(const uint16_t* ids)
{
    std::vector<int> v;
    for (const uint16_t* p = ids; p && *p != 0; ++p)
        v.push_back(*p);
    return v;
}

class ScreenDialog : public platform::gui::Dialog {
public:
    ScreenDialog(ScreenProperties& screen, std::vector<int> inUse, platform::gui::Window* owner)
        : Dialog(ScreenTemplate(), owner), m_screen(screen), m_inUse(std::move(inUse))
    {
    }

    bool OnInitDialog() override
    {
        int id = m_screen.id;
        if (id == -1)
            for (id = 1; std::find(m_inUse.begin(), m_inUse.end(), id) != m_inUse.end(); ++id) {
            }
        SetItemInt(kId, id);
        SetItemText(kName, platform::GbkToUtf8(m_screen.name));
        SetItemText(kMessage, platform::GbkToUtf8(m_screen.message));
        SetItemInt(kWidth, m_screen.width);
        SetItemInt(kHeight, m_screen.height);
        SetItemInt(kBack, m_screen.background);
        return true;
    }

    void OnOK() override
    {
        const auto id = GetItemInt(kId);
        const auto width = GetItemInt(kWidth), height = GetItemInt(kHeight), back = GetItemInt(kBack);
        if (!id || *id < 1 || *id > 0xFFFF || !width || *width < 1 || *width > 0xFFFF || !height || *height < 1
            || *height > 0xFFFF || !back || *back < 0 || *back > 0xFFFFFF) {
            Refuse("Please enter an id from 1 to 65535, a size from 1 to 65535 and a colour from 0 to 16777215.");
            return;
        }
        const bool own = *id == m_screen.id;
        if (!own && std::find(m_inUse.begin(), m_inUse.end(), *id) != m_inUse.end()) {
            Refuse("Screen " + std::to_string(*id) + " exists already.");
            return;
        }
        const std::string name = platform::Utf8ToGbk(GetItemText(kName));
        const std::string message = platform::Utf8ToGbk(GetItemText(kMessage));
        if (name.size() >= kScreenTextSize || message.size() >= kScreenTextSize) {
            Refuse("The name and the message take at most 255 bytes.");
            return;
        }
        m_screen.id = static_cast<int32_t>(*id);
        std::memset(m_screen.name, 0, sizeof m_screen.name);
        std::memcpy(m_screen.name, name.data(), name.size());
        std::memset(m_screen.message, 0, sizeof m_screen.message);
        std::memcpy(m_screen.message, message.data(), message.size());
        m_screen.width = static_cast<int32_t>(*width);
        m_screen.height = static_cast<int32_t>(*height);
        m_screen.background = static_cast<uint32_t>(*back);
        EndDialog(platform::gui::result::Ok);
    }

private:
    static void Refuse(const std::string& text)
    {
        platform::gui::MessageBox(text, {}, platform::gui::prompt_style::Ok | platform::gui::prompt_style::IconWarning);
    }

    ScreenProperties& m_screen;
    std::vector<int> m_inUse;
};

} // namespace

VELT_STDCALL(int, OnScreen, 16, (ScreenProperties * screen, const uint16_t* idsInUse, int reserved, void* owner))
{
    (void)reserved;
    if (!screen)
        return kScreenPropertyCancel;
    // Edited on a copy: Cancel writes nothing.
    ScreenProperties edited = *screen;
    edited.name[kScreenTextSize - 1] = '\0';
    edited.message[kScreenTextSize - 1] = '\0';
    ScreenDialog dialog(edited, IdsOf(idsInUse), static_cast<platform::gui::Window*>(owner));
    if (dialog.DoModal() != platform::gui::result::Ok)
        return kScreenPropertyCancel;
    *screen = edited;
    return kScreenPropertyOk;
}
