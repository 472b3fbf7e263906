// A project file of format version 30 written by hand from the file's field
// table: an empty Screen folder but for one screen, empty other folders.
#pragma once

#include <string>
#include <vector>

#include "editor/project/ProjectFile.h"
#include "platform/Bytes.h"

namespace handmade {

inline void Text32(platform::ByteWriter& o, const std::string& t)
{
    o.u32(static_cast<uint32_t>(t.size() + 1));
    o.bytes(t.data(), t.size());
    o.u8(0);
}

inline void Text8(platform::ByteWriter& o, const std::string& t)
{
    o.u8(static_cast<uint8_t>(t.size() + 1));
    o.bytes(t.data(), t.size());
    o.u8(0);
}

inline void Pic30(platform::ByteWriter& o, int id)
{
    o.i32(id);
    o.u32(320);
    o.u32(240);
    o.u16(0); // no parts
}

inline void Folder(platform::ByteWriter& o, const std::string& name, int children)
{
    o.u16(static_cast<uint16_t>(name.size() + 1));
    o.bytes(name.data(), name.size());
    o.u8(0);
    o.u16(0);
    o.u8(0);
    o.u16(static_cast<uint16_t>(children));
}

inline void Leaf30(platform::ByteWriter& o, const std::string& name, int id)
{
    o.u16(static_cast<uint16_t>(name.size() + 1));
    o.bytes(name.data(), name.size());
    o.u8(0);
    o.u16(0);
    o.u8(1);
    Pic30(o, id);
}

inline void Port30(platform::ByteWriter& o, bool download)
{
    if (download) {
        o.u16(1);       // station
        o.u32(9600);
        o.u32(8);
        o.u32(2);
        o.u32(1);
        o.u16(0);       // wait time
        o.u16(1);       // station again
    } else {
        o.u32(9600);
        o.u32(8);
        o.u32(2);
        o.u32(1);
        o.u16(0);       // wait time
        o.u16(1);       // station
    }
    o.u32(1);           // send flag
    o.u32(3);           // retries
    o.u32(0);           // virtual station
}

inline std::vector<uint8_t> Version30File(const std::string& panelFolder, const std::string& plcIni,
                                          uint16_t templateVersion)
{
    platform::ByteWriter o;
    o.bytes(kProjectMagic, kProjectMagicSize);
    o.u16(30);
    Text32(o, "V1.9");
    o.u16(templateVersion);
    o.u16(0);
    o.u16(0);
    o.u16(0);
    Text32(o, panelFolder);
    Text32(o, plcIni);
    Text32(o, "");
    o.zeros(60);        // system font
    Port30(o, true);
    o.u32(4);           // PFW words, then PSW visible, hidden, cache and a spare u16
    o.u16(1024);
    o.u16(1024);
    o.u16(1);
    o.u16(0);
    for (int i = 0; i < 4; ++i)
        o.u16(0);
    o.u32(1);           // start screen
    for (uint32_t level = 1; level <= 9; ++level)
        o.u32(1000 + level);
    o.u16(0);
    o.u16(0);
    o.u32(0xFFFFFF);    // background
    o.u32(1);           // merge switch
    Port30(o, false);
    Text8(o, "Old");
    Text8(o, "Me");
    Text32(o, "");
    Folder(o, "Screen", 1);
    Leaf30(o, "Main", 1);
    Folder(o, "Window", 0);
    Folder(o, "System Screen", 0);
    Folder(o, "System Window", 0);
    Folder(o, "Alarm", 0);
    Pic30(o, 0xFFFE);
    Folder(o, "Print", 0);
    Pic30(o, 0xFFFD);
    Pic30(o, 0xFFFC);
    Leaf30(o, "", 0);
    o.u32(0);           // PFW ranges
    o.u32(0);           // network mode
    Text32(o, "");
    return o.take();
}

} // namespace handmade
