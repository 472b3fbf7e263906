// The screen template file ".stp": the parts of one screen or window, kept so
// that system-template screens can be refilled and a screen saved as a
// template. Layout: 16-byte magic, u16 template id, u16 record version, then
// the screen's PicRecord of that version. CPic::SaveTemplate and
// CPic::LoadTemplate write and read it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// "korvoScreenTemp" with its terminating NUL.
inline constexpr char kScreenTemplateMagic[16] = "korvoScreenTemp";
inline constexpr size_t kScreenTemplateMagicSize = 16;
inline constexpr size_t kScreenTemplateIdOffset = 16;
inline constexpr size_t kScreenTemplateVersionOffset = 18;
inline constexpr size_t kScreenTemplateHeadSize = 20;
inline constexpr uint16_t kNoScreenTemplateId = 0xFFFF;

// The template id of <name>.stp (name without the extension); kNoScreenTemplateId
// when the file cannot be read or is too short to hold one.
uint16_t GetScreenTemplateId(const std::string& name);
