// The entry points of the function library (function.so in the program
// folder) and the plain structures they pass.
//
// Callers (the editor and the plug-ins) load the library by absolute path
// from the program folder and bind each entry point by its decorated
// standard-call name (platform::Library::Symbol("_LoadDib@20")). A missing
// library or entry point means the step is skipped; FunctionLibrary.h wraps
// exactly that.
//
// Conventions of every entry point:
// - Colours are COLORREF values: red in the low byte, green in the second,
//   blue in the third, the top byte 0.
// - Texts are bytes as the caller keeps them (zero-terminated); paths may use
//   '\' or '/' and are looked up without regard to case.
// - Output lists are filled through the caller's callbacks, so that the
//   caller keeps its own containers (combo box, string array, unit list).
// - Parts are the editor's units, passed as opaque FunctionUnit pointers;
//   the library walks them only through the FunctionUnitAccess table the
//   editor registers with FunctionSetUnitAccess, and never owns or frees one.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// A rectangle by its edges; right and bottom lie one past the last pixel.
struct FunctionRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

// A text the library fills in: at most capacity - 1 bytes and a zero are
// written to buffer; length receives the whole text's length, so a length
// of capacity or more means the text was cut.
struct FunctionText {
    char* buffer;
    int32_t capacity;
    int32_t length;
};

// A list of texts the library fills: `clear` (may be null) empties the
// list first, then `add` is called once per text in order. A combo box and
// a string array both take this form.
struct FunctionTextList {
    void* context;
    void (*clear)(void* context);
    void (*add)(void* context, const char* text);
};

// A list of colours the library appends to, in order.
struct FunctionColorList {
    void* context;
    void (*add)(void* context, uint32_t color);
};

// A palette the library reads: `count` COLORREF values.
struct FunctionPalette {
    const uint32_t* colors;
    int32_t count;
};

// The 40-byte header that starts a device-independent bitmap's info block;
// the colour table (blue, green, red, 0 per entry) follows it in the same
// buffer, after the three colour masks when `compression` is 3 (bit fields).
struct FunctionBitmapInfoHeader {
    uint32_t size;        // 40
    int32_t width;
    int32_t height;       // positive: rows bottom-up
    uint16_t planes;      // 1
    uint16_t bitCount;    // 1, 4, 8, 16, 24 or 32
    uint32_t compression; // 0 plain, 3 bit fields
    uint32_t sizeImage;
    int32_t xPelsPerMeter;
    int32_t yPelsPerMeter;
    uint32_t clrUsed;
    uint32_t clrImportant;
};
static_assert(sizeof(FunctionBitmapInfoHeader) == 40);

// A decoded picture held by the caller until it calls `release`. Pixels are
// rows top-down, `stride` bytes apart, 4 bytes per pixel: blue, green, red, 255.
struct FunctionPicture {
    int32_t width;
    int32_t height;
    int32_t stride;
    uint8_t* pixels;
    void (*release)(FunctionPicture* self);
};

// The settings of one serial port, byte for byte the editor's 36-byte ComInfo.
struct FunctionComInfo {
    uint32_t baudRate;
    uint32_t dataBits;
    uint32_t parity; // 0 none, 1 odd, 2 even
    uint32_t stopBits;
    uint16_t waitTime;
    uint16_t stationNo;
    uint32_t isSend;
    uint32_t exchangeWord;
    uint32_t retry;
    uint32_t virtualStation;
};
static_assert(sizeof(FunctionComInfo) == 36);
static_assert(offsetof(FunctionComInfo, waitTime) == 16);
static_assert(offsetof(FunctionComInfo, isSend) == 20);
static_assert(offsetof(FunctionComInfo, virtualStation) == 32);

// The editor's unit (CUnit), opaque to the library.
struct FunctionUnit;

// How the library walks units: the member list and the attached list of a
// unit, indices from 0. The editor registers one table for the whole run
// (FunctionSetUnitAccess); it must outlive every call that takes a unit.
struct FunctionUnitAccess {
    int32_t (*memberCount)(const FunctionUnit* unit);
    FunctionUnit* (*memberAt)(const FunctionUnit* unit, int32_t index);
    int32_t (*attachCount)(const FunctionUnit* unit);
    FunctionUnit* (*attachAt)(const FunctionUnit* unit, int32_t index);
};

// A list of units the library appends to, in order.
struct FunctionUnitList {
    void* context;
    void (*add)(void* context, FunctionUnit* unit);
};

// The serial-settings dialog: edits `settings` (a working copy) while it runs
// modally over `parent`; 1 when closed with OK, 0 when cancelled.
typedef int32_t (*FunctionComInfoDialog)(FunctionComInfo* settings, void* parent);

// ---- entry points, as bound by name ----------------------------------------

// "_GetVeltLanguage@4": fills `out` with the name of the language folder below
// the program folder ("en"). 1 when filled, 0 when no valid name is set.
typedef int32_t FunctionGetVeltLanguage(FunctionText* out);

// "_LoadKeyComboBox@8": clears `combo` and adds the key names of the panel
// whose template folder is `panelFolder` ("\Panel\QD", or a full path); each
// name is a text of the full key list. The number of names added.
typedef int32_t FunctionLoadKeyComboBox(FunctionTextList* combo, const char* panelFolder);

// "_LoadAllKeyCode@4": clears `out` and adds the text of every key code, in
// code order: a key code is an index into this list, and 255 (past its end)
// means none. The number of texts (255).
typedef int32_t FunctionLoadAllKeyCode(FunctionTextList* out);

// "_GetMaxRect@12": shrinks `rect` in place to the largest rectangle of the
// picture's proportions (width x height) that fits it, centred in it. 1 when
// done; 0, and `rect` unchanged, for an empty rectangle or picture size.
typedef int32_t FunctionGetMaxRect(FunctionRect* rect, int32_t width, int32_t height);

// "_LoadDib@20": reads the BMP file `path` into two new buffers allocated with
// malloc that the caller then owns and frees with free(): the info block
// (FunctionBitmapInfoHeader and colour table) and the pixel rows (bottom-up,
// each padded to 4 bytes). A plain file keeps its header, colour table and
// bits as stored; a run-length coded or top-down one is decoded to that form.
// 1 on success; 0 on failure, with the four outputs untouched.
typedef int32_t FunctionLoadDib(const char* path, int32_t* infoSize, FunctionBitmapInfoHeader** info,
                                int32_t* bitsSize, uint8_t** bits);

// "_LoadJPG@8": decodes the JPEG file `path`. *picture must be null or a
// picture of this library. On success *picture becomes the new picture (an
// old one there is released first) and the result is 1; on failure *picture
// is untouched and the result is 0.
typedef int32_t FunctionLoadJPG(const char* path, FunctionPicture** picture);

// "_TransformPixel@16": moves the colour (*red, *green, *blue) in place to the
// nearest colour of `palette` (least squared distance, the first of equals).
// 1 when moved; 0, colour unchanged, for an empty palette.
typedef int32_t FunctionTransformPixel(uint8_t* red, uint8_t* green, uint8_t* blue,
                                       const FunctionPalette* palette);

// "_OnComInfoSet@8": runs the serial-settings dialog over `parent` on a working
// copy of `settings` (values the dialog cannot offer start at its defaults:
// 9600 baud, 8 data bits, no parity, 1 stop bit). Only when the dialog is
// closed with OK, its values are valid and differ from `settings`, they are
// written back and the result is 1; else `settings` is untouched and it is 0.
typedef int32_t FunctionOnComInfoSet(FunctionComInfo* settings, void* parent);

// "_GetColorTable@8": appends the panel's colours, in the panel's colour order,
// to `table`: the palette of the panel template's hmi.ini `hmiIniPath`, or,
// for a panel without palette, the library's colour table (snapped to the
// panel's 16-bit levels when it has them). The number appended; 0 when the
// hmi.ini cannot be read.
typedef int32_t FunctionGetColorTable(const char* hmiIniPath, FunctionColorList* table);

// "_GetSubUnit@8": appends `part` and every unit below it (its members and
// their members, depth first, in member order) to `out`. The number appended.
typedef int32_t FunctionGetSubUnit(FunctionUnit* part, FunctionUnitList* out);

// "_SetLivographViewSaveObject@8" and the nine like it: hand the library the
// trend parts (View) or their PickSave data parts (Pick) of one trend kind
// before a download, replacing what it held for that entry; count 0 clears.
// The library keeps the pointers only and never follows them. The number held.
typedef int32_t FunctionSetSaveObject(FunctionUnit* const* parts, int32_t count);

// "FindUnit" (plain C call, variadic): follows `depth` steps from `root`, one
// int per step: n > 0 takes the n-th member (from 1), 0 stays on the unit,
// -n takes the n-th attached unit (from 1). The unit reached; null when a
// step leaves the tree, depth is negative or no FunctionUnitAccess is set.
typedef FunctionUnit* FunctionFindUnit(FunctionUnit* root, int32_t depth, ...);

// Plain seams, by these names: the editor registers how units are walked,
// and the user-interface layer registers the serial-settings dialog (without
// one, _OnComInfoSet@8 leaves the settings as they are and answers 0).
// Null unregisters.
typedef void FunctionSetUnitAccessFn(const FunctionUnitAccess* access);
typedef void FunctionSetComInfoDialogFn(FunctionComInfoDialog dialog);

} // extern "C"

namespace function_api {

// The library, by bare name in the program folder, and its data folder beside it.
inline constexpr const char* kLibraryName = "function";
inline constexpr const char* kDataFolder = "Function";

inline constexpr const char* kGetVeltLanguage = "_GetVeltLanguage@4";
inline constexpr const char* kLoadKeyComboBox = "_LoadKeyComboBox@8";
inline constexpr const char* kLoadAllKeyCode = "_LoadAllKeyCode@4";
inline constexpr const char* kGetMaxRect = "_GetMaxRect@12";
inline constexpr const char* kLoadDib = "_LoadDib@20";
inline constexpr const char* kLoadJPG = "_LoadJPG@8";
inline constexpr const char* kTransformPixel = "_TransformPixel@16";
inline constexpr const char* kOnComInfoSet = "_OnComInfoSet@8";
inline constexpr const char* kGetColorTable = "_GetColorTable@8";
inline constexpr const char* kGetSubUnit = "_GetSubUnit@8";
inline constexpr const char* kFindUnit = "FindUnit";
inline constexpr const char* kSetUnitAccess = "FunctionSetUnitAccess";
inline constexpr const char* kSetComInfoDialog = "FunctionSetComInfoDialog";

// The save-object entries, one per trend kind and side.
enum class SaveObject {
    LivographView,
    LivographPick,
    TimeTrendView,
    TimeTrendPick,
    HistroyTrendView,
    HistroyTrendPick,
    HistroyEventView,
    HistroyEventPick,
    XYTrendView,
    XYTrendPick,
};
inline constexpr int kSaveObjectCount = 10;
inline constexpr const char* kSaveObjectNames[kSaveObjectCount] = {
    "_SetLivographViewSaveObject@8",   "_SetLivographPickSaveObject@8",
    "_SetTimeTrendViewSaveObject@8",   "_SetTimeTrendPickSaveObject@8",
    "_SetHistroyTrendViewSaveObject@8", "_SetHistroyTrendPickSaveObject@8",
    "_SetHistroyEventViewSaveObject@8", "_SetHistroyEventPickSaveObject@8",
    "_SetXYTrendViewSaveObject@8",     "_SetXYTrendPickSaveObject@8",
};

// A key code that names no key.
inline constexpr int kNoKeyCode = 255;

} // namespace function_api
