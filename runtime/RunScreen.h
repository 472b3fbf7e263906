// CRunScreen: one screen or window of the run data: its background colour,
// its top-level parts and the cyclic read blocks through which the parts
// see device registers. The run-data loader makes one per entry of the
// screen and window tables and reads its record:
//   colour           background
//   u16 n            top-level parts, each: u16 units in its tree (skipped), its unit record
//   u16 m1, m1 x 9   read blocks of port 1 (the download port)
//   u16 m2, m2 x 9   read blocks of port 2 (the PLC port)
// A read-block entry: u8 virtual station, u8 station, u8 object, u16 first
// register, u16 second field, u16 register count.
//
// Every display cycle a screen refreshes its read blocks and runs its parts
// (Run); a window draws itself through a memory picture of its own (Draw),
// or, while it is prepared for printing, into a picture kept for the
// printer. Run and Draw belong to the display thread; the read blocks and
// their request nodes are shared with the poll threads under the ports' locks.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "common/RunReadBlock.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Color.h"

namespace platform {
class ByteReader;
}
namespace platform::gui {
class Canvas;
class Printer;
}

class CRunData;
class CRunUnit;
class CRunValue;
class RunUnitRegistry;
struct RunContext;
struct RunPrintPicture;

// How the read blocks of a load are sized: the bits of one register of each
// object id of the device of port 1 and of port 2 (16 bits for an object the
// device does not list), and the bytes all read blocks of the load may still
// take (a damaged record cannot ask for more memory than that).
inline constexpr int kUnlistedObjectBits = 16;

struct ReadBlockSizes {
    std::map<int, int> objectBits[2];
    size_t budget = size_t{256} << 20;

    int BitsOf(int port, uint8_t object) const
    {
        if (port != 1 && port != 2)
            return kUnlistedObjectBits;
        const std::map<int, int>& bits = objectBits[port - 1];
        const auto found = bits.find(object);
        return found == bits.end() ? kUnlistedObjectBits : found->second;
    }
};

// Stores a value read for the block into its buffer: a byte buffer only when
// its length is the block's byte length; any other value by the block's
// byte length as a byte, a word or a dword (little-endian); nothing for an
// empty value or another length.
void StoreReadValue(CRunReadBlock& block, const CRunValue& value);

class CRunScreen {
public:
    CRunScreen(uint16_t id, int width, int height);
    ~CRunScreen();
    CRunScreen(const CRunScreen&) = delete;
    CRunScreen& operator=(const CRunScreen&) = delete;

    // Reads the record at the reader's position: each top-level part through
    // CreateRunUnit with its operands resolved by their index in the part's
    // tree and its units pointed at this screen, then the read blocks with
    // their byte lengths from `sizes`. A part that fails, an operand
    // index past its tree or a record cut short raise
    // records::RecordFormatError or platform::TruncatedInput.
    void Load(platform::ByteReader& in, const CRunData& data, const RunUnitRegistry& registry,
              ReadBlockSizes& sizes);

    // Refreshes every read block in list order from its port's cyclic read
    // (the node's latest value; a block without a node asks the port for
    // one, which subscribes it), then executes the top-level parts in order
    // into `dc` with no result value. 0 as soon as a part answers 0 (the rest
    // are not run), else 1. Without run data in the context no block is
    // refreshed.
    int Run(RunContext* ctx, platform::gui::Canvas* dc);
    // A window on `target`: the background, the run and, with frame flag 1,
    // a frame in the canvas's default pen, into a memory picture of the
    // window's rectangle, which is copied to the same place of the target
    // only when the run answered non-zero. In print mode the run goes into
    // the print picture instead and nothing reaches the target. Run's answer.
    int Draw(RunContext* ctx, platform::gui::Canvas& target);
    // Fills (left, top, left + width, top + height) with the background colour.
    void FillBackground(platform::gui::Canvas& dc) const;
    // Prepares the window for printing: print flag 1, the read-pass latch of
    // every port and PSB16 cleared.
    void StartPrint(CRunData& data);
    // While the window is being printed (from its first print-mode draw until
    // its print flag is cleared): the picture of the window's width and
    // height whose pixel (0, 0) is the window's origin, and its printer (none
    // without a printer).
    const platform::gui::Bitmap* PrintPicture() const;
    platform::gui::Printer* PrintPrinter() const;

    uint16_t GetID() const { return m_wID; }
    // The n-th read block (from 0) of the port; none past them.
    CRunReadBlock* FindReadBlock(int n, int port) const;
    // The read block of the same port that follows `block`; none after the last.
    CRunReadBlock* NextReadBlock(const CRunReadBlock* block) const;

    std::atomic<int> m_nPrint{0};                     // 1 while prepared for printing
    int m_nFrame = 0;                                 // windows: 1 draws a frame
    platform::gui::ColorRef m_crBackground = 0xFFFFFFFF; // none until loaded
    uint16_t m_wID;
    std::vector<std::unique_ptr<CRunUnit>> m_parts;
    std::vector<std::unique_ptr<CRunReadBlock>> m_readBlocks; // port 1's, then port 2's
    int m_nWidth;
    int m_nHeight;
    int m_nLeft = 0;                                  // origin on the LCD; 0 for screens
    int m_nTop = 0;
    CRunUnit* m_pOpener = nullptr;                    // the unit that opened the window

private:
    void RefreshReadBlocks(CRunData& data);
    int DrawForPrint(RunContext* ctx);
    void ReleasePrint();

    platform::gui::Bitmap m_drawPicture;              // the window's memory picture, kept between cycles
    std::unique_ptr<RunPrintPicture> m_pPrint;

    void LoadPart(platform::ByteReader& in, const CRunData& data, const RunUnitRegistry& registry);
    void LoadReadBlocks(platform::ByteReader& in, int port, ReadBlockSizes& sizes);
};
