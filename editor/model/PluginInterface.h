// The contract between the editor and a part property plug-in: the entry
// points a plug-in library exports, what the editor passes them, and the
// service table through which a plug-in reaches the editor.
//
// A plug-in is a shared library in the program folder, named by SoftWare.ini
// section [TempDLL] key "DLLName<template type>" (a bare file name; "x",
// "x.dll" and "x.so" all load "x.so"). The editor loads it for one call and
// unloads it right after. Entry points are exported with VELT_STDCALL
// (platform/Library.h) under their decorated names:
//
//   _SetPluginServices@4   (optional) called first after loading with the
//                          editor's services, and with null before unloading.
//   _OnShowProperty@16     plain template kinds: runs the part's sheet modally
//                          and writes the edits into the part and its sub-parts.
//   _OnShowProperty@20     the five kinds with a PickSave data partner (31, 68,
//                          80, 138, 144): the same, with the PickSave screen's
//                          unit list, to which the plug-in may add units and
//                          from which it may remove (and delete) units.
//   _UpGradeTo<n>@8        one template-version step to version n.
//
// What a plug-in may do with the parts it is given:
// - read and write their public fields and call their virtual operations
//   (deleting a unit through its virtual destructor included);
// - move units in and out of the child lists (UnitList is a list of owning
//   pointers: a unit taken out must be kept in another list or deleted);
// - copy parts, turn them into bytes and back, read template files and ask
//   for the program folder only through PluginServices.
// A plug-in links nothing of the editor's model into itself: a second copy of
// the model would have a class registry of its own that knows no part class.
// It may link the shared libraries of the program folder (the platform with
// its gui and resources, common/, the outside page libraries) and use what
// their headers export: in the editor's process it gets the editor's copies,
// so its sheets run on the editor's application, take their strings from the
// editor's resource module and put the outside pages on a CProperty of its
// own.
//
// Texts (paths) are the editor's copies, valid only during the call; a plug-in
// keeps no pointer to them, to the parts, to the lists or to the services
// after its entry point returns.
//
// Template upgrade: for each step n from the part's template version + 1 up
// to the current template's version, the editor reads the template of that
// step (an intermediate one, or the current one for the last step) and calls
// _UpGradeTo<n>@8(&oldUnit, &newTemplate). The step carries the user's
// settings over and answers non-zero. Afterwards the editor deletes the unit
// the first pointer holds and keeps the one the second holds. A step that
// keeps the user's edited part swaps the two pointers; it may do nothing else
// with them (no other unit, no null, not both the same). A step that answers
// 0 or breaks that rule fails the whole upgrade: the part stays as it was and
// the editor frees everything the steps made.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "editor/model/Unit.h"
#include "outside/devopt/DeviceObject.h"

// A bitmap's pixels as DitherBitmap reduces them: rows of `stride` bytes, 24
// or 32 bits per pixel in memory order blue, green, red (a fourth byte is
// left as it is).
struct PluginBitmap {
    uint8_t* bits = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
    int bitsPerPixel = 0;
};

// The editor's services for plug-ins, in the order plug-ins are built
// against. Colours are COLORREF values (red in the low byte).
class PluginServices {
public:
    virtual ~PluginServices() = default;

    // The panel colour nearest to the inverse of the colour.
    virtual ColorRef GetInverseColor(ColorRef color) = 0;
    // Reduces the bitmap to the panel's colours by error diffusion, in place.
    virtual void DitherBitmap(PluginBitmap bitmap) = 0;
    // A deep copy of a part (references inside it point inside the copy);
    // none when the part's class cannot be read back. The caller owns it.
    virtual std::unique_ptr<CUnit> CloneUnit(const CUnit& unit) = 0;
    // The screen view that has the focus, or none.
    virtual UnitView* GetActiveView() = 0;
    // The saved record of a part, every reference local to it.
    virtual std::vector<uint8_t> UnitToBytes(const CUnit& unit) = 0;
    // Reads one part record at `position` and advances it; none (position
    // unchanged) for a bad or truncated record. The caller owns the part.
    virtual std::unique_ptr<CUnit> BytesToUnit(std::span<const uint8_t> data, size_t& position) = 0;
    // Reads a part template file (.kmt); none when it is missing, unreadable
    // or not a template file.
    virtual std::unique_ptr<CUnit> LoadTemplateFile(const std::string& path) = 0;
    // The open project's panel palette (empty when the panel has none).
    virtual std::vector<ColorRef> GetColorArray() = 0;
    // The slave device's ini file; empty when none is chosen.
    virtual std::string GetSlaveDeviceIniPath() = 0;
    // The folder of the project's panel template.
    virtual std::string GetPanelPath() = 0;
    // The main device's ini file.
    virtual std::string GetMainDeviceIniPath() = 0;
    // The panel's colour depth in bits, and the bits of each channel of a
    // 16-bit panel colour.
    virtual int GetColorBits() = 0;
    virtual int GetRedLength() = 0;
    virtual int GetGreenLength() = 0;
    virtual int GetBlueLength() = 0;
    // The program folder, without a trailing separator.
    virtual std::string GetProgramDir() = 0;
    // The device-object lists: the slave device's (none when it is empty),
    // the main device's (always a list) and the panel's own registers.
    virtual const devopt::DeviceObjectList* GetSlaveDeviceObjects() = 0;
    virtual const devopt::DeviceObjectList* GetMainDeviceObjects() = 0;
    virtual const devopt::DeviceObjectList* GetPanelObjects() = 0;
    // Replaces the colour by its panel colour.
    virtual void QuantizeColor(ColorRef* color) = 0;
    // Each channel to its nearest 16-bit panel level; the level indices go
    // to ri, gi, bi. Answers 1 when computed.
    virtual int NearestLevels16(uint8_t* r, uint8_t* g, uint8_t* b, uint8_t* ri, uint8_t* gi, uint8_t* bi) = 0;
    // The user mode; 0 is an ordinary user.
    virtual int GetUserMode() = 0;
    // A new picture part holding the picture of a bitmap file, at the
    // picture's size at (0, 0); none when the file gives no picture. The
    // caller owns it.
    virtual std::unique_ptr<CUnit> LoadPictureFile(const std::string& path) = 0;
};

// ---- Entry points, as the editor binds them --------------------------------

extern "C" {
// "_SetPluginServices@4": the services for the calls that follow; null
// before the library is unloaded.
typedef void PluginSetServicesFn(PluginServices* services);
// "_OnShowProperty@16": (part, hmi.ini path, device ini path, parent window).
typedef int32_t PluginShowPropertyFn(CUnit* unit, const char* hmiIniPath, const char* deviceIniPath,
                                     void* parent);
// "_OnShowProperty@20": (part, PickSave unit list, hmi.ini path, device ini
// path, parent window).
typedef int32_t PluginShowPropertyPickFn(CUnit* unit, UnitList* pickSaveUnits, const char* hmiIniPath,
                                         const char* deviceIniPath, void* parent);
// "_UpGradeTo<n>@8": (address of the old unit pointer, address of the new
// template unit pointer); non-zero when the step is done.
typedef int32_t PluginUpGradeToFn(CUnit** oldUnit, CUnit** newTemplate);
}

namespace plugin_api {

inline constexpr const char* kSetServices = "_SetPluginServices@4";
inline constexpr const char* kOnShowProperty = "_OnShowProperty@16";
inline constexpr const char* kOnShowPropertyPick = "_OnShowProperty@20";

// "_UpGradeTo<version>@8".
inline std::string UpGradeToName(int version)
{
    return "_UpGradeTo" + std::to_string(version) + "@8";
}

// The template types whose parts pair with a data part of the PickSave
// screen and so get "_OnShowProperty@20".
inline constexpr int kPickSaveTypes[] = {31, 68, 80, 138, 144};
inline bool HasPickSavePartner(int templateType)
{
    for (int t : kPickSaveTypes)
        if (t == templateType)
            return true;
    return false;
}

} // namespace plugin_api
