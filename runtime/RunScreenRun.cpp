// CRunScreen at run time: the refresh of the read blocks, the run of the
// parts, the drawing of a window and its print mode.
#include <algorithm>
#include <cstring>
#include <mutex>

#include "common/RunValue.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Printer.h"
#include "runtime/AtomicBit.h"
#include "runtime/RunContext.h"
#include "runtime/RunData.h"
#include "runtime/RunPrinter.h"
#include "runtime/RunRequest.h"
#include "runtime/RunScreen.h"
#include "runtime/RunUnit.h"

namespace gui = platform::gui;

// ---- The read blocks --------------------------------------------------------------------

void StoreReadValue(CRunReadBlock& block, const CRunValue& value)
{
    const int kind = value.GetKind();
    if (kind == kValueEmpty)
        return;
    const size_t length = static_cast<size_t>(std::max(block.m_nByteLength, 0));
    if (block.m_buffer.size() < length)
        return;
    if (kind == kValueBuffer) {
        if (static_cast<size_t>(value.GetSize()) == length && length > 0)
            std::memcpy(block.m_buffer.data(), value.GetData(), length);
        return;
    }
    uint8_t bytes[4] = {};
    switch (length) {
    case 1: bytes[0] = value.GetByte(); break;
    case 2: {
        const WORD w = value.GetWord();
        std::memcpy(bytes, &w, 2);
        break;
    }
    case 4: {
        const DWORD d = value.GetDWord();
        std::memcpy(bytes, &d, 4);
        break;
    }
    default: return;
    }
    std::memcpy(block.m_buffer.data(), bytes, length);
}

namespace {

// The cyclic read of a block: its station, object, first register, second
// field and register count.
RequestRecord CyclicRead(const CRunReadBlock& block)
{
    RequestRecord r;
    r.kind = kRequestCyclic;
    r.station = block.m_byStation;
    r.object = block.m_byObject;
    r.access = kAccessBlock;
    r.reg = block.m_wRegister;
    r.bit = block.m_wField;
    r.count = block.m_wCount;
    return r;
}

} // namespace

void CRunScreen::RefreshReadBlocks(CRunData& data)
{
    for (const auto& owned : m_readBlocks) {
        CRunReadBlock& block = *owned;
        CRunPort* port = data.FindPort(block.m_nPort);
        if (!port)
            continue;
        CRunValue value;
        bool subscribed = false;
        {
            // The port clears the block's pointer under this lock before it frees the node.
            const std::lock_guard lock(port->ValueLock());
            if (block.m_pNode) {
                block.m_pNode->GetValueLocked(value);
                block.m_pNode->Refresh();
                subscribed = true;
            }
        }
        if (!subscribed)
            port->Request(CyclicRead(block), &value, &block.m_pNode);
        StoreReadValue(block, value);
    }
}

// ---- Running and drawing ------------------------------------------------------------------

int CRunScreen::Run(RunContext* ctx, gui::Canvas* dc)
{
    if (ctx && ctx->data)
        RefreshReadBlocks(*ctx->data);
    for (const auto& part : m_parts)
        if (part->Execute(ctx, dc, nullptr) == 0)
            return 0;
    return 1;
}

void CRunScreen::FillBackground(gui::Canvas& dc) const
{
    dc.FillRect({m_nLeft, m_nTop, m_nLeft + m_nWidth, m_nTop + m_nHeight}, gui::Brush::Solid(m_crBackground));
}

// The memory picture covers the window's rectangle only, its logical origin
// moved to the window's origin: the parts draw in LCD coordinates and give
// the pixels a picture of the whole target would give in that rectangle,
// which is all that is ever copied.
int CRunScreen::Draw(RunContext* ctx, gui::Canvas& target)
{
    if (m_nPrint.load() != 0)
        return DrawForPrint(ctx);
    ReleasePrint();
    if (m_nWidth <= 0 || m_nHeight <= 0)
        return Run(ctx, nullptr);
    if (m_drawPicture.Width() != m_nWidth || m_drawPicture.Height() != m_nHeight)
        m_drawPicture = gui::Bitmap(m_nWidth, m_nHeight);
    gui::Canvas memory(m_drawPicture);
    memory.SetWindowOrg({m_nLeft, m_nTop});
    FillBackground(memory);
    const int result = Run(ctx, &memory);
    if (m_nFrame == 1) {
        memory.SelectBrush(gui::Brush::Hollow());
        memory.SelectPen(gui::Pen());
        memory.Rectangle({m_nLeft, m_nTop, m_nLeft + m_nWidth, m_nTop + m_nHeight});
    }
    if (result != 0)
        target.BitBlt(m_nLeft, m_nTop, m_nWidth, m_nHeight, memory, m_nLeft, m_nTop, gui::blit::SourceCopy);
    return result;
}

// ---- Print mode ---------------------------------------------------------------------------

void CRunScreen::StartPrint(CRunData& data)
{
    for (int number : {1, 2})
        if (CRunPort* port = data.FindPort(number))
            port->m_bReadPassLatched = false;
    SetBitAtomic(data.Psb(), kPrintReadyBit, 0);
    m_nPrint = 1;
}

namespace {

gui::ColorRef DefaultColor(const RunContext* ctx)
{
    return ctx && ctx->data ? ctx->data->GetBackColor() : gui::kWhite;
}

// Whether a poll thread has latched a pass in which every cyclic read succeeded.
bool ReadPassLatched(const CRunData& data)
{
    for (int number : {1, 2})
        if (const CRunPort* port = data.FindPort(number); port && port->m_bReadPassLatched.load())
            return true;
    return false;
}

} // namespace

int CRunScreen::DrawForPrint(RunContext* ctx)
{
    CRunData* data = ctx ? ctx->data : nullptr;
    if (!m_pPrint) {
        m_pPrint = std::make_unique<RunPrintPicture>();
        m_pPrint->printer = GetDefaultPrinterDC(ctx);
        m_pPrint->picture = gui::Bitmap(std::max(m_nWidth, 1), std::max(m_nHeight, 1));
        m_pPrint->picture.Fill(DefaultColor(ctx));
        m_pPrint->canvas = std::make_unique<gui::Canvas>(m_pPrint->picture);
        m_pPrint->canvas->SetWindowOrg({m_nLeft, m_nTop});
    } else if (!data || !GetBitAtomic(data->Psb(), kPrintReadyBit)) {
        // Until the data is ready the picture always shows one whole pass.
        m_pPrint->picture.Fill(DefaultColor(ctx));
    }
    const int result = Run(ctx, m_pPrint->canvas.get());
    if (data && ReadPassLatched(*data))
        SetBitAtomic(data->Psb(), kPrintReadyBit, 1);
    if (m_nPrint.load() == 0)
        ReleasePrint();
    return result;
}

void CRunScreen::ReleasePrint()
{
    m_pPrint.reset();
}

const gui::Bitmap* CRunScreen::PrintPicture() const
{
    return m_pPrint ? &m_pPrint->picture : nullptr;
}

gui::Printer* CRunScreen::PrintPrinter() const
{
    return m_pPrint ? m_pPrint->printer.get() : nullptr;
}
