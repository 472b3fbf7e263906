// The lookups of CRunData and its clearing.
#include "runtime/RunData.h"

#include <algorithm>

#include "runtime/RunUnit.h"

namespace {

// With duplicate ids the first entry wins. Entries are dereferenced unchecked, so a list must hold
// no null.
CRunScreen* FindIn(const std::vector<std::unique_ptr<CRunScreen>>& list, uint16_t id)
{
    for (const auto& screen : list)
        if (screen->GetID() == id)
            return screen.get();
    return nullptr;
}

} // namespace

CRunData::CRunData() = default;

CRunData::~CRunData()
{
    // Left to themselves, the members would go in reverse order of declaration, the pictures
    // before the ports.
    Clear();
}

// The ports go first: their poll threads stop, and no node keeps a pointer
// into a read block that is freed.
void CRunData::Clear()
{
    m_ports.clear();
    // Only now is no port left to call into a library.
    m_drivers.Release();
    ClearProject();
    m_palette.clear();
}

// Leaves the ports and the palette alone, so a caller that has ports must delete them first, as
// Clear does.
void CRunData::ClearProject()
{
    m_rules.clear();
    m_fonts.clear();
    m_screens.clear();
    m_windows.clear();
    m_images.clear();
    m_pfw.Free();
    m_psb.Free();
    m_psw.Free();
}

CRunScreen* CRunData::FindScreen(uint16_t id) const
{
    return FindIn(m_screens, id);
}

CRunScreen* CRunData::FindWindow(uint16_t id) const
{
    return FindIn(m_windows, id);
}

CRunScreen* CRunData::GetScreenOrDefault(int kind, uint16_t id) const
{
    if (kind != kRunScreen && kind != kRunWindow)
        return nullptr;
    const auto& list = kind == kRunScreen ? m_screens : m_windows;
    if (CRunScreen* screen = FindIn(list, id))
        return screen;
    if (list.empty())
        return nullptr;
    // Asked for 99, a list of 10, 20, 30 gives 20 and a list of 10 alone gives 10; a caller can
    // tell this from a hit only by the screen's own id.
    return list.size() >= 2 ? list[1].get() : list[0].get();
}

CRunFont* CRunData::GetFont(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_fonts.size() ? m_fonts[static_cast<size_t>(index)].get()
                                                                      : nullptr;
}

const platform::gui::Bitmap* CRunData::GetImageBitmap(int index)
{
    if (index < 0 || index >= GetImageCount())
        return nullptr;
    // GetBitmap answers a reference, so a picture in the table gives a pointer that is not null,
    // whereas GetMask may answer null.
    return &m_images[static_cast<size_t>(index)]->GetBitmap(*this);
}

const platform::gui::Bitmap* CRunData::GetImageMask(int index)
{
    if (index < 0 || index >= GetImageCount())
        return nullptr;
    return m_images[static_cast<size_t>(index)]->GetMask();
}

platform::gui::Size CRunData::GetImageSize(int index) const
{
    if (index < 0 || index >= GetImageCount())
        return {};
    const CRunImage& image = *m_images[static_cast<size_t>(index)];
    return {image.m_nWidth, image.m_nHeight};
}

uint16_t CRunData::GetPortDelay(int port) const
{
    const PortSettings* settings = GetPortSettings(port);
    return settings ? settings->delay : 0;
}

void CRunData::AddPort(std::unique_ptr<CRunPort> port)
{
    // Set before the port is listed, so that StartPorts and FindPort never meet one without its
    // run data.
    port->SetRunData(this);
    m_ports.push_back(std::move(port));
}

void CRunData::StartPorts(const std::atomic<int>* stop)
{
    // All ports watch the same flag, which must therefore outlive their threads.
    for (const auto& port : m_ports)
        port->Start(stop);
}

void CRunData::WaitPorts()
{
    // Blocks until the last thread has ended, so the stop flag has to be set by then.
    for (const auto& port : m_ports)
        port->Wait();
}

CRunPort* CRunData::FindPort(int number) const
{
    for (const auto& port : m_ports)
        if (port->GetNumber() == number)
            return port.get();
    return nullptr;
}

const std::vector<uint8_t>* CRunData::GetCommRules(int portId) const
{
    // The first block of the port id wins. An empty block still gives a pointer, to an empty
    // vector; the pointer holds until ClearProject.
    for (const auto& rules : m_rules)
        if (rules->m_wPort == portId)
            return &rules->m_data;
    return nullptr;
}
