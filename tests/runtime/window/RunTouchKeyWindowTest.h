// The base of the tests that press parts of screen 1 in the stepped main
// window through the injected mouse: touch keys loaded from records made
// in the test, the points of the LCD, and the workers run on threads of
// their own.
#pragma once

#include <algorithm>
#include <thread>
#include <vector>

#include "RunMainWndTest.h"
#include "../RunRecordBuilder.h"
#include "common/records/AddressBlock.h"
#include "common/records/PanelMemory.h"
#include "common/records/RecordCodes.h"
#include "platform/gui/testing/Drive.h"
#include "runtime/RunKey.h"
#include "runtime/RunScreen.h"

namespace main_wnd_test {

using platform::gui::MouseAction;
using platform::gui::Point;
namespace drive = platform::gui::testing;

inline constexpr uint8_t kWordAccess = 3;

class RunTouchKeyWindowTest : public RunMainWndTest {
protected:
    // A write of the word `value` to PSW `word`.
    Bytes WriteWord(uint32_t word, uint16_t value)
    {
        RunRecord r(records::DownloadCode::WritePanel, false, {}, {}, window->Data().Form());
        r.U8(kWordAccess).U8(kObjectPSW).U32(word).U32(records::kNoField).U16(1).U16(2);
        return r.U8(static_cast<uint8_t>(value)).U8(static_cast<uint8_t>(value >> 8));
    }
    // A part of screen 1 from its record, the last drawn.
    CRunUnit& AddPart(const Bytes& bytes)
    {
        platform::ByteReader in(bytes);
        std::unique_ptr<CRunUnit> unit = LoadTopLevelUnit(in, fixture.registry, window->Data());
        EXPECT_EQ(in.position(), bytes.size());
        CRunScreen* screen = window->Data().FindScreen(1);
        unit->m_pScreen = screen;
        CRunUnit& part = *unit;
        screen->m_parts.push_back(std::move(unit));
        return part;
    }
    // The key at (x, y), 40 wide and 30 high, on screen 1, the last drawn:
    // its looks write 1 and 2 to PSW20, its release action 0x0202 to PSW11.
    CRunKey& AddKey(const Bytes& pressAction, int x = 10, int y = 20)
    {
        RunRecord r(records::DownloadCode::TouchKey, false,
                    {WriteWord(20, 1), WriteWord(20, 2), WriteWord(11, 0x0202), pressAction}, {},
                    window->Data().Form());
        return dynamic_cast<CRunKey&>(AddPart(r.Coord(x).Coord(y).Coord(30).Coord(40)));
    }
    Point AtLcd(int x, int y)
    {
        const platform::gui::Rect lcd = window->Data().GetLcdRect();
        return {lcd.left + x, lcd.top + y};
    }
    uint16_t Word(uint32_t n) { return static_cast<uint16_t>(Psw().GetWord(n)); }
    // Runs, on a thread of its own, what a press or release handed to a
    // worker; a slot in `aside` is left to the thread that already runs it.
    void RunWorkers(const std::vector<const WorkerSlot*>& aside = {})
    {
        for (WorkerSlot& slot : window->Context().workers) {
            if (std::find(aside.begin(), aside.end(), &slot) != aside.end())
                continue; // a worker set aside may be running on its own thread
            if (Queued(slot)) {
                std::thread worker([&] { window->RunWorker(slot); });
                worker.join();
            }
        }
    }
    bool Queued(const WorkerSlot& slot)
    {
        const std::lock_guard lock(window->Context().registerLock);
        return slot.unit != nullptr;
    }
    // A press and a release at a point of the LCD, each with its workers run.
    void Tap(Point lcd, const std::vector<const WorkerSlot*>& aside = {})
    {
        drive::SendMouseTo(window->Window(), MouseAction::Down, AtLcd(lcd.x, lcd.y));
        RunWorkers(aside);
        drive::SendMouseTo(window->Window(), MouseAction::Up, AtLcd(lcd.x, lcd.y));
        RunWorkers(aside);
    }
};

} // namespace main_wnd_test
