// CRunData: what the PC runtime knows of the built project and of the panel
// it simulates. The panel half comes from the runtime's panel ini (sizes,
// coordinate width, colour depth, palette and 16-bit colour model) and turns
// the colour and coordinate codes of the run data into colours and numbers,
// and panel pictures into canvas bitmaps, exactly as the editor wrote them.
// The project half is the payload of RunData.kmd: the editor's run-data
// image (screens, windows, fonts, pictures, rules blocks), the 512-byte
// system-parameter block and the PFW initial values; it owns the register
// areas, every screen, window, font, picture and rules block, and the ports.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/Register.h"

#include "common/records/RecordForm.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Color.h"
#include "platform/gui/Geometry.h"
#include "runtime/RunCommRules.h"
#include "runtime/RunDrivers.h"
#include "runtime/RunFont.h"
#include "runtime/RunImage.h"
#include "runtime/RunPanelIni.h"
#include "runtime/RunPort.h"
#include "runtime/RunScreen.h"

namespace platform {
class ByteReader;
}

class RunRecordBudget;
class RunUnitRegistry;
struct ReadBlockSizes;

// Areas larger than this many elements are refused: no panel has them, and a
// damaged size must not map a file of gigabytes.
inline constexpr uint32_t kMaxRegisterElements = uint32_t{1} << 24;
// PFW words 0 to 255 are the system-parameter block.
inline constexpr uint32_t kLeastPfwWords = 256;

// What GetScreenOrDefault looks in.
enum RunScreenKind { kRunScreen = 0, kRunWindow = 1 };

using platform::gui::ColorRef;

// The settings of one serial port of the runtime.
struct PortSettings {
    int baud = 0;
    int dataBits = 0;
    int parity = 0;
    int stopBits = 0;    // the stop-bit code
    uint16_t delay = 0;  // before every attempt, ms
    uint16_t station = 0;
    int comNumber = 1;   // SoftWare.ini [ComPort]
    int attempts = 0;    // per request
};

// The 16-bit colour model: where each component lies in a colour word and
// what one step of it is worth in an 8-bit component.
struct ColorModel16 {
    uint16_t redMask = 0, greenMask = 0, blueMask = 0;
    int redShift = 0, greenShift = 0, blueShift = 0;
    double redScale = 0, greenScale = 0, blueScale = 0;
};

class CRunData {
public:
    CRunData();
    CRunData(const CRunData&) = delete;
    CRunData& operator=(const CRunData&) = delete;
    virtual ~CRunData();

    // ---- The run data ----------------------------------------------------------

    // Reads the payload (everything of RunData.kmd behind its header) with
    // the units of `registry`. The whole payload is checked before anything
    // touches the disk; then PFW is mapped on PFW.dat of the program folder
    // (a new file takes the system-parameter block), PSB and PSW are made,
    // the port settings, the default colour and the window sizes are taken
    // and the initial values are written. False, with why in one line that
    // names the check and its offset, after Clear.
    bool Load(std::span<const uint8_t> payload, const RunUnitRegistry& registry, std::string& why);
    // The same with the runtime's own unit classes.
    bool Load(std::span<const uint8_t> payload, std::string& why);
    // Deletes the ports (their poll threads stopped), lets the device
    // libraries go (CRunDrivers::Release), deletes the rules blocks,
    // fonts, screens, windows and pictures, frees the register areas and
    // empties the palette.
    void Clear();

    // The screen or window of an id; none without one.
    CRunScreen* FindScreen(uint16_t id) const;
    CRunScreen* FindWindow(uint16_t id) const;
    // The first screen (kind 0) or window (kind 1) of the id; without one,
    // the second of the list when it holds two or more, else the first;
    // none for an empty list or another kind.
    CRunScreen* GetScreenOrDefault(int kind, uint16_t id) const;
    // The font at that place of the font list; none past it.
    CRunFont* GetFont(int index) const;
    // The picture of an index of the picture table and its mask; none past
    // the table (and no mask for a picture without one).
    const platform::gui::Bitmap* GetImageBitmap(int index);
    const platform::gui::Bitmap* GetImageMask(int index);
    // Its width and height; 0 by 0 past the table.
    platform::gui::Size GetImageSize(int index) const;
    int GetImageCount() const { return static_cast<int>(m_images.size()); }
    // The delay of port 1 or 2 in ms; 0 for another number.
    uint16_t GetPortDelay(int port) const;
    // Appends a port, which then takes its settings and registers from here.
    void AddPort(std::unique_ptr<CRunPort> port);
    // Starts every port's poll thread, which runs until `*stop` is non-zero;
    // waits for them to end.
    void StartPorts(const std::atomic<int>* stop);
    void WaitPorts();
    // The port of number 1 or 2; none without it.
    CRunPort* FindPort(int number) const;
    // The device libraries of an on-line run (the ports' drivers and Device/Common).
    CRunDrivers& Drivers() { return m_drivers; }
    // The bytes of the rules block of port id 0 (port 1) or 1 (port 2); none without one.
    const std::vector<uint8_t>* GetCommRules(int portId) const;

    // The register areas (PSB bits, PSW and PFW words).
    CRegister& Psb() { return m_psb; }
    CRegister& Psw() { return m_psw; }
    CRegister& Pfw() { return m_pfw; }
    const std::vector<std::unique_ptr<CRunScreen>>& Screens() const { return m_screens; }
    const std::vector<std::unique_ptr<CRunScreen>>& Windows() const { return m_windows; }
    const std::vector<std::unique_ptr<CRunFont>>& Fonts() const { return m_fonts; }

    // ---- Panel settings ------------------------------------------------------

    // Finds the panel ini of the model code (FindPanelIni) and loads it with
    // LoadPanelSettings; false, with why in `why`, when no ini has the code.
    bool LoadPanelOf(uint16_t modelCode, platform::gui::Size screen, std::string& why);
    // The COM numbers of both ports from SoftWare.ini [ComPort] (Slave port
    // 1, Main port 2, default 1), then the panel ini at `iniPath` through
    // SetPanel. `screen` is the size of the screen the window is centred on.
    bool LoadPanelSettings(const std::string& iniPath, platform::gui::Size screen, std::string& why);
    // Takes the panel's settings: the window rectangle centred on the screen
    // (moved back on it when larger), the LCD rectangle centred in the window,
    // the palette, the 16-bit colour model and the record form. Refuses, with
    // a line that names the value, a coordinate width other than 8, 16 or 32
    // bits, a colour depth other than 1 to 8, 16 or 24 bits, a palette of
    // more than 256 entries and 16-bit component lengths that do not fit a
    // colour word. `name` names the ini in the messages.
    bool SetPanel(const RunPanelIni& panel, platform::gui::Size screen, std::string& why,
                  const std::string& name = "the panel ini");

    // ---- Colours, coordinates and pictures -----------------------------------

    // A colour of the run data: up to 8 bits the palette entry of its byte,
    // 16 bits the word through the colour model, 24 bits red, green, blue.
    ColorRef ReadColor(platform::ByteReader& in) const;
    // A coordinate in the panel's width: 8 bits unsigned, 16 bits as the
    // panel reads them (see records::ReadCoordField), 32 bits signed.
    int ReadCoord(platform::ByteReader& in) const;
    // The colour of a colour code the run data holds (a palette index up to 8
    // bits, a colour word at 16, the colour itself at 24).
    ColorRef DecodeColor(uint32_t code) const;
    // The palette entry at `index`; black past the palette.
    ColorRef PaletteColor(uint32_t index) const;
    // A 32-bit bitmap of a picture in the panel's pixel rows: top row first,
    // (width x depth + 7) / 8 bytes a row; up to 8 bits palette indices (most
    // significant bits leftmost), 16 bits little-endian colour words, 24 bits
    // blue, green, red. A null bitmap for an empty size or too few bytes.
    platform::gui::Bitmap CreateDIB(std::span<const uint8_t> pixels, int width, int height) const;
    // The default colour as a colour: its palette entry up to 8 bits.
    ColorRef GetBackColor() const;
    // The palette entry opposite the colour's (the entry 2^depth - 1 - i for
    // the first entry i equal to it), entry 0 for a colour not in the
    // palette, black past the palette; 0xFFFFFF - colour with no palette.
    ColorRef GetInverseColor(ColorRef color) const;

    // ---- What the panel settings give ------------------------------------------

    platform::gui::Size GetLcdSize() const { return {m_lcdWidth, m_lcdHeight}; }
    // The window on the desktop and the LCD in the window's client area.
    const platform::gui::Rect& GetWindowRect() const { return m_windowRect; }
    const platform::gui::Rect& GetLcdRect() const { return m_lcdRect; }
    int GetColorBits() const { return m_colorBits; }
    int GetCoordBits() const { return m_coordBits; }
    const std::vector<ColorRef>& GetPalette() const { return m_palette; }
    const ColorModel16& GetColorModel16() const { return m_color16; }
    // The form the run data's records are read with.
    const records::RecordForm& Form() const { return m_form; }
    // The settings of port 1 or 2; none for another number.
    const PortSettings* GetPortSettings(int port) const;
    // A palette index up to 8 bits, else a colour.
    uint32_t GetDefaultColor() const { return m_defaultColor; }

private:
    struct Parsed;
    struct InitialBlock;
    // An entry of the image's root table: the entries of one table and its offset.
    struct RootEntry {
        uint16_t count = 0;
        uint32_t offset = 0;
    };
    void ClearProject();
    void Parse(std::span<const uint8_t> payload, const RunUnitRegistry& registry, Parsed& parsed) const;
    void ParseTail(std::span<const uint8_t> payload, Parsed& parsed) const;
    void ParseScreens(std::span<const uint8_t> image, RootEntry screens, RootEntry windows,
                      const RunUnitRegistry& registry, RunRecordBudget& budget, Parsed& parsed) const;
    void LoadScreen(CRunScreen& screen, std::span<const uint8_t> image, uint32_t offset, const char* kind,
                    const RunUnitRegistry& registry, RunRecordBudget& budget, ReadBlockSizes& sizes) const;
    void ParseFonts(std::span<const uint8_t> image, RootEntry fonts, RunRecordBudget& budget, Parsed& parsed) const;
    void ParseImages(std::span<const uint8_t> image, RootEntry images, RunRecordBudget& budget,
                     Parsed& parsed) const;
    void ParseRules(std::span<const uint8_t> image, RootEntry rules, RunRecordBudget& budget, Parsed& parsed) const;
    bool MapPfw(const Parsed& parsed, bool& newFile, std::string& why);
    bool MakeAreas(std::string& why);
    PortSettings PortFromPfw(size_t group, int comNumber) const;
    void TakeSystemWords(bool newFile);
    void WriteWindowSizes();
    void WriteInitialValues(std::span<const uint8_t> payload, const Parsed& parsed);
    bool CheckPanel(const RunPanelIni& panel, const std::string& name, std::string& why) const;
    void PlaceWindow(const RunPanelIni& panel, platform::gui::Size screen);
    void SetColorModel16(const RunPanelIni& panel);
    void DecodeRow(const uint8_t* row, int width, uint32_t* out) const;

    CRegister m_psb{1};
    CRegister m_psw{16};
    CRegister m_pfw{16};
    std::vector<std::unique_ptr<CRunScreen>> m_screens;
    std::vector<std::unique_ptr<CRunScreen>> m_windows;
    std::vector<std::unique_ptr<CRunFont>> m_fonts;
    std::vector<std::unique_ptr<CRunCommRules>> m_rules;
    CRunDrivers m_drivers; // outlives the ports, whose devices call into its libraries
    std::vector<std::unique_ptr<CRunPort>> m_ports;
    PortSettings m_port1, m_port2;
    std::vector<ColorRef> m_palette;
    uint32_t m_defaultColor = 0;
    int m_colorBits = 0;
    std::vector<std::unique_ptr<CRunImage>> m_images;
    ColorModel16 m_color16;
    int m_coordBits = 0;
    int m_lcdWidth = 0;
    int m_lcdHeight = 0;
    platform::gui::Rect m_windowRect;
    platform::gui::Rect m_lcdRect;
    records::RecordForm m_form = records::RecordForm::Of(0, 0);
};
