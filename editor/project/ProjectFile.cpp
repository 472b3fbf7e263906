/*
 * Turns a project held in memory into the bytes of a project file and back, as 41 numbered fields
 * in a fixed order. WriteProjectBytes writes the newest layout, while ProjectReader walks the same
 * sequence and lets the stored format version decide which fields exist, how wide they are and
 * what replaces the absent ones. Nothing marks where a field begins, so both sides must agree byte
 * for byte, and a field read wrongly shifts all that follow. CheckProjectHeader runs before a full
 * read; ReadHead, ReadTrees and ReadTail must then run in that order on one reader.
 * ReadTemplateTrees stops after field 32 and keeps just the two system-template folders.
 */
#include "editor/project/ProjectFile.h"

#include <algorithm>
#include <cstring>

#include "editor/panel/LoadPanelIni.h"
#include "editor/panel/SystemFont.h"
#include "editor/project/RecordError.h"
#include "editor/project/ScreenTemplateFile.h"
#include "platform/Bytes.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"

namespace {

constexpr size_t kMaxIniValue = 260;
constexpr size_t kMaxShortText = 254;        // u8 length holds the text and its NUL
// Caps the zero-filled area made for files below version 10, where no stored values back up the
// word count. 1 << 20 is 1,048,576 words, or 2 MiB.
constexpr uint32_t kMaxPfwWords = 1u << 20;  // more than any panel's PFW area
constexpr size_t kReservedSize = 12;

// ---- Paths -----------------------------------------------------------------------------

std::string HmiIniPath(const std::string& programDir, const std::string& panelFolder)
{
    // The parts are joined as they are, with no separator put between programDir and panelFolder,
    // so one of the two has to supply it. The stored backslash form is converted for the running
    // platform last.
    return platform::StoredToNative(programDir + panelFolder + "\\hmi.ini");
}

// The program folder cut from the front of a path that starts with it.
std::string RelativeToProgram(const std::string& path, const std::string& programDir)
{
    // The match is byte for byte, so a different case or separator leaves the path whole. With
    // programDir "C:\Ed\" the path "C:\Ed\Device\a.ini" becomes "Device\a.ini"; ReadPaths later
    // puts programDir back in front by plain concatenation.
    if (!programDir.empty() && path.compare(0, programDir.size(), programDir) == 0)
        return path.substr(programDir.size());
    return path;
}

// Both sides go through the same case-insensitive lookup before they are compared, so a stored
// path whose case differs from the disk is still matched against the real folder.
bool IsInsideProgramFolder(const std::string& programDir, const char* folder, const std::string& stored)
{
    const std::string base = platform::ResolveCaseInsensitive(platform::JoinPath(programDir, folder));
    const std::string path = platform::ResolveCaseInsensitive(platform::JoinPath(programDir, stored));
    return platform::IsInsideFolder(base, path);
}

// ---- Counted texts -----------------------------------------------------------------------

void WriteText32(platform::ByteWriter& out, const std::string& text)
{
    // The count includes the closing NUL: "abc" is stored as 4 followed by four bytes, and an
    // empty text as 1 followed by a single 0.
    out.u32(static_cast<uint32_t>(text.size() + 1));
    out.bytes(text.data(), text.size());
    out.u8(0);
}

// Longer texts are cut silently, because the length has to fit in one byte together with the NUL.
// A 300-byte name keeps its first 254 bytes and is stored with length 255. The cut counts bytes,
// so it can split a multi-byte character.
void WriteText8(platform::ByteWriter& out, const std::string& text)
{
    const size_t n = std::min(text.size(), kMaxShortText);
    out.u8(static_cast<uint8_t>(n + 1));
    out.bytes(text.data(), n);
    out.u8(0);
}

// The bytes up to the first NUL.
std::string TextOf(const std::vector<uint8_t>& bytes)
{
    // Without a NUL the whole range is taken, and an empty range gives an empty string. A stored
    // length of 0 is therefore accepted and reads the same as a length of 1 with just the NUL.
    const auto end = std::find(bytes.begin(), bytes.end(), uint8_t{0});
    return std::string(bytes.begin(), end);
}

std::string ReadText32(platform::ByteReader& in)
{
    // The stored count covers the NUL, so the reader moves past it too, and TextOf then drops it
    // together with whatever follows it inside the counted bytes.
    return TextOf(in.bytes(in.u32()));
}

std::string ReadText8(platform::ByteReader& in)
{
    return TextOf(in.bytes(in.u8()));
}

// ---- Fixed records ------------------------------------------------------------------------

void WriteFont(platform::ByteWriter& out, const SystemFont& f) { f.Write(out); }

SystemFont ReadFont(platform::ByteReader& in)
{
    SystemFont f = SystemFont::Read(in);
    // The name comes from a fixed-size field that a file may fill to the last character. Forcing
    // the last element to 0 guarantees an end for code that treats faceName as a C string.
    f.faceName.back() = 0;
    return f;
}

// The download port's settings, newest layout.
void WriteDownloadPort(platform::ByteWriter& out, const ComInfo& c)
{
    // ReadDownloadPort must mirror this order and these widths. The record takes 38 bytes: 2 for
    // the station, 16 for the four line settings, 2 + 2 for wait time and station, and 16 for the
    // last four values.
    out.u16(c.StationNo);      // station
    out.u32(c.BaudRate);       // baud rate
    out.u32(c.DataBits);       // data bits
    out.u32(c.Parity);         // parity
    out.u32(c.StopBits);       // stop bits
    out.u16(c.WaitTime);       // wait time (from 17)
    // The reader skips this second copy and takes the station from the start of the record, but
    // the two bytes must stay or the fields after them shift.
    out.u16(c.StationNo);      // station again (from 17)
    out.u32(c.IsSend);         // send flag (from 25)
    out.u32(c.ExchangeWord);   // word exchange (from 37)
    out.u32(c.Retry);          // retries (from 25)
    out.u32(c.VirtualStation); // virtual station (from 27)
}

// The PLC port's settings, newest layout.
void WritePlcPort(platform::ByteWriter& out, const ComInfo& c)
{
    // Unlike the download record this one does not begin with a station; the number appears once,
    // after the wait time. The record is 36 bytes long, and ReadPlcPort depends on this order.
    out.u32(c.BaudRate);       // baud rate
    out.u32(c.DataBits);       // data bits
    out.u32(c.Parity);         // parity
    out.u32(c.StopBits);       // stop bits
    out.u16(c.WaitTime);       // wait time (from 17)
    out.u16(c.StationNo);      // station (from 9)
    out.u32(c.IsSend);         // send flag (from 25)
    out.u32(c.ExchangeWord);   // word exchange (from 37)
    out.u32(c.Retry);          // retries (from 25)
    out.u32(c.VirtualStation); // virtual station (from 27)
}

// Finds the template's path under a key of the panel's hmi.ini and returns the id of that template
// file. The value is cut to kMaxIniValue bytes before it is appended to programDir.
uint16_t TemplateIdOf(const platform::IniFile& hmi, const char* key, const std::string& programDir)
{
    std::string value = hmi.GetString("EtcTempPath", key);
    if (value.size() > kMaxIniValue)
        value.resize(kMaxIniValue);
    return GetScreenTemplateId(platform::StoredToNative(programDir + value));
}

// Writes the screen alone, without the name or other data of its tree node. That is why
// ReadFixedLeaf loads a bare CPic and gets the node name from its caller. A missing node or screen
// is a caller's error, hence logic_error and not ProjectFileError.
void SaveFixedScreen(platform::ByteWriter& out, const std::unique_ptr<CTreeNode>& node)
{
    if (!node || !node->m_pPic)
        throw std::logic_error("a fixed screen of the project is missing");
    node->m_pPic->Save(out);
}

// Writes the whole node, the counterpart of ReadNode. The two forms are not interchangeable:
// fields 34, 36 and 37 hold bare screens, the other tree fields hold nodes.
void SaveRoot(platform::ByteWriter& out, const std::unique_ptr<CTreeNode>& node)
{
    if (!node)
        throw std::logic_error("a root of the project tree is missing");
    node->Save(out);
}

ProjectFileError Corrupt(const std::string& why)
{
    return ProjectFileError(ProjectFileError::Kind::Corrupt, "the project file cannot be read: " + why);
}

// ---- Reader --------------------------------------------------------------------------------

// Reads the fields in file order, each by the rules of the file's version.
class ProjectReader {
public:
    ProjectReader(std::span<const uint8_t> bytes, const ProjectFileEnv& env, ProjectData& d)
        : m_in(bytes), m_env(env), m_d(d), m_s(d.settings)
    {
    }

    // Fields 1 to 28; `withDefaults` false skips what only older versions take
    // from ini files (the template-tree reader needs none of it).
    void ReadHead(bool withDefaults);
    // Fields 29 to 41.
    void ReadTrees();
    // Fields 39 to 41, which follow the trees and are absent from older files.
    void ReadTail();
    // For the template-tree reader: the Screen and Window folders are read and
    // dropped, the two system-template folders kept.
    void ReadTemplateTrees(std::unique_ptr<CTreeNode>& screens, std::unique_ptr<CTreeNode>& windows,
                           const PicDefaults& defaults);

private:
    void ReadPaths(bool check);
    void ReadFontField(bool withDefaults);
    void ReadDownloadPort(bool withDefaults);
    void ReadRegisterSizes(bool withDefaults);
    void ReadPfwValues();
    void ReadPlcPort(bool withDefaults);
    void LoadPanel();
    std::unique_ptr<CTreeNode> ReadNode(const PicDefaults& defaults);
    std::unique_ptr<CTreeNode> ReadFixedLeaf(const char* name, const PicDefaults& defaults);
    std::unique_ptr<CTreeNode> FixedLeaf(const char* name, int id, const PicDefaults& defaults) const;
    void AssignIds();
    // True from the given version on, including that version: At(36) holds for 36 and 37 but not
    // for 35. It means nothing before ReadHead has read field 2, since m_v is still 0 then.
    bool At(uint16_t from) const { return m_v >= from; }

    platform::ByteReader m_in;
    const ProjectFileEnv& m_env;
    ProjectData& m_d;
    ProjectSettings& m_s;
    uint16_t m_v = 0;
    // Both ini files are loaded by ReadPaths(true) and stand in for fields that older versions did
    // not store: m_hmi for the download port and register sizes, m_plc for the PLC port.
    platform::IniFile m_hmi;
    platform::IniFile m_plc;
    // Set by LoadPanel from the panel's size and background, and needed by ReadTrees for loading
    // nodes and for making absent fixed screens. The template-tree path does not run LoadPanel and
    // passes its own defaults instead.
    PicDefaults m_defaults;
};

// The order of calls matters beyond the byte layout. ReadPaths loads the ini files that the later
// Read methods fall back on, ReadRegisterSizes sets the word count that ReadPfwValues uses, and
// LoadPanel needs the panel folder.
void ProjectReader::ReadHead(bool withDefaults)
{
    m_in.skip(kProjectMagicSize);                              // 1 magic (checked before)
    m_v = m_in.u16();                                          // 2 format version
    m_d.formatVersion = m_v;
    m_d.editorVersion = ReadText32(m_in);                      // 3 editor version text
    if (At(4)) {                                               // 4 template version
        m_s.templateVersion = m_in.u16();
        // A stored 0 is replaced for exactly two format versions, 13 and 38. In other versions the
        // 0 stays as read, and below version 4 the setting keeps its initial value.
        if (m_s.templateVersion == 0 && m_v == 13)
            m_s.templateVersion = 6;
        if (m_s.templateVersion == 0 && m_v == 38)
            m_s.templateVersion = 10;
    }
    // Three u16 ids make the 6 bytes. The writer works them out anew from hmi.ini on each save, so
    // nothing is lost by dropping them here.
    if (At(6))                                                 // 5-7 template ids, not used
        m_in.skip(6);
    ReadPaths(withDefaults);                                   // 8-10 panel folder, device ini files
    ReadFontField(withDefaults);                               // 11 system font
    ReadDownloadPort(withDefaults);                            // 12 download port
    ReadRegisterSizes(withDefaults);                           // 13 register sizes
    ReadPfwValues();                                           // 14 PFW initial values
    // Consumes nothing from the file, so leaving it out does not disturb the fields that follow.
    if (withDefaults)
        LoadPanel();
    m_s.startScreen = m_in.u32();                              // 15 start screen
    // Below version 30 the levels after the third keep the value ProjectSettings gave them.
    // Reading kPasswordLevels there would swallow the screen-saver fields.
    const size_t passwords = At(30) ? kPasswordLevels : 3;     // 16 passwords: 3 below version 30
    for (size_t i = 0; i < passwords; ++i)
        m_s.passwords[i] = m_in.u32();
    m_s.screenSaverMinutes = m_in.u16();                       // 17 screen-saver minutes
    m_s.screenSaverScreen = m_in.u16();                        // 18 screen-saver screen
    m_s.backgroundColor = m_in.u32();                          // 19 background colour
    if (At(30))                                                // 20 merge switch
        m_s.mergeTemplateGroups = m_in.u32();
    if (At(36))                                                // 21 undo switch
        m_s.undoEnabled = m_in.u32();
    if (At(38)) {                                              // 22, 23 options A and B
        m_s.showMouseCursor = m_in.u32();
        m_s.hitKeyErrorLimit = m_in.u32();
    }
    ReadPlcPort(withDefaults);                                 // 24 PLC port
    m_s.projectName = ReadText8(m_in);                         // 25 project name
    m_s.author = ReadText8(m_in);                              // 26 author
    m_s.remark = At(2) ? ReadText32(m_in) : ReadText8(m_in);   // 27 remark: u8 length in version 1
    if (At(34))                                                // 28 reserved
        m_in.bytes(m_s.reserved.data(), kReservedSize);
}

void ReplaceModelName(std::string& folder)
{
    // Only these three spellings are changed; "qC22" would stay. Each replacement has the same
    // length as the match, so the search can go on 4 characters later, and "QC22\QC22" becomes
    // "QC20\QC20". The new name is what the settings keep and what the next save writes.
    for (const auto& [from, to] : {std::pair{"QC22", "QC20"}, {"qc22", "qc20"}, {"Qc22", "Qc20"}})
        for (size_t at = folder.find(from); at != std::string::npos; at = folder.find(from, at + 4))
            folder.replace(at, 4, to);
}

// Reads the three stored paths. With `check` false it only moves past them and keeps the panel
// folder; no ini file is opened and the device paths stay unset.
void ProjectReader::ReadPaths(bool check)
{
    m_s.panelFolder = ReadText32(m_in);                        // 8 panel folder
    ReplaceModelName(m_s.panelFolder);
    const std::string plc = ReadText32(m_in);                  // 9 PLC-port device ini
    std::string slave;
    if (At(22))                                                // 10 download-port device ini
        slave = ReadText32(m_in);
    if (!check)
        return;
    // The path tests come before the two Load calls below, so a stored path that leads out of its
    // folder ends the read before it is used to open a file.
    if (!IsSafePanelFolder(m_env.programDir, m_s.panelFolder))
        throw ProjectFileError(ProjectFileError::Kind::UnsafePath,
                               "the panel folder lies outside the program's Panel folder", m_s.panelFolder);
    for (const std::string* path : {&plc, static_cast<const std::string*>(&slave)})
        if (!IsSafeDeviceIni(m_env.programDir, *path))
            throw ProjectFileError(ProjectFileError::Kind::UnsafePath,
                                   "a device file lies outside the program's Device folder", *path);
    // Settings hold full device paths while the file holds them relative to the program folder. An
    // empty text means no device file and has to stay empty; with the prefix added it would name
    // the program folder itself.
    m_s.plcDeviceIni = plc.empty() ? std::string() : m_env.programDir + plc;
    m_s.downloadDeviceIni = slave.empty() ? std::string() : m_env.programDir + slave;
    m_hmi.Load(HmiIniPath(m_env.programDir, m_s.panelFolder));
    if (!m_s.plcDeviceIni.empty())
        m_plc.Load(platform::StoredToNative(m_s.plcDeviceIni));
}

void ProjectReader::ReadFontField(bool withDefaults)
{
    if (At(12)) {
        m_s.systemFont = ReadFont(m_in);
        return;
    }
    if (!withDefaults)
        return;
    // Older projects take the panel model's font from the language folder's Note.ini.
    const std::string noteIni = platform::JoinPath(platform::JoinPath(m_env.programDir, m_env.languageFolder), "Note.ini");
    SystemFont font;
    // The font is read into a local first, so when the section cannot be read the settings keep
    // the font they already had.
    if (panel::ReadLogFont(noteIni, panel::SystemFontSection(m_s.panelFolder), font))
        m_s.systemFont = font;
}

// Below version 7 the record takes no bytes from the file at all. From 7 on it grows: 18 bytes at
// first, 22 from version 17, 30 from 25, 34 from 27 and 38 from 37. Values that the version lacks
// come from hmi.ini, or stay at their defaults where the code gives no key.
void ProjectReader::ReadDownloadPort(bool withDefaults)
{
    ComInfo& c = m_s.downloadPort;
    auto ini = [&](const char* key, uint32_t def) {
        // Without ini defaults the built-in value is returned and m_hmi is not consulted. GetInt
        // works with int, so a negative entry turns into a large unsigned number here.
        return withDefaults ? static_cast<uint32_t>(m_hmi.GetInt("panel", key, static_cast<int>(def))) : def;
    };
    if (!At(7)) {
        // Below version 7 the whole record comes from the panel template.
        c.StationNo = static_cast<uint16_t>(ini("Com1_StationNO", 0));
        c.BaudRate = ini("Com1_BaudRate", 9600);
        c.DataBits = ini("Com1_DataBits", 8);
        c.Parity = ini("Com1_Parity", 2);
        c.StopBits = ini("Com1_StopBits", 1);
        c.WaitTime = static_cast<uint16_t>(ini("Com1_WaitTime", 0));
        c.IsSend = ini("Com1_IsSend", 1);
        c.ExchangeWord = ini("Com1_ExchangeWord", 0);
        c.Retry = ini("Com1_RetryTime", 3);
        c.VirtualStation = 0;
        return;
    }
    c.StationNo = m_in.u16();                                  // station
    c.BaudRate = m_in.u32();                                   // baud rate
    c.DataBits = m_in.u32();                                   // data bits
    c.Parity = m_in.u32();                                     // parity
    c.StopBits = m_in.u32();                                   // stop bits
    if (At(17)) {                                              // wait time, station again (ignored)
        c.WaitTime = m_in.u16();
        m_in.skip(2);
    } else {
        c.WaitTime = static_cast<uint16_t>(ini("Com1_WaitTime", 0));
    }
    c.IsSend = At(25) ? m_in.u32() : ini("Com1_IsSend", 1);    // send flag
    if (At(37))                                                // word exchange; 25..36 keep the default
        c.ExchangeWord = m_in.u32();
    else if (!At(25))
        c.ExchangeWord = ini("Com1_BigIsHighWord", 0);
    c.Retry = At(25) ? m_in.u32() : ini("Com1_RetryTime", 3);  // retries
    if (At(27))                                                // virtual station
        c.VirtualStation = m_in.u32();
}

// Three layouts exist: five u32 values (20 bytes) from version 36, a 12-byte mix of widths from 28
// to 35, and below that at most the PFW word count. The sizes left out come from hmi.ini.
void ProjectReader::ReadRegisterSizes(bool withDefaults)
{
    RegisterSizes& r = m_s.registerSizes;
    auto ini = [&](const char* key, uint32_t def) {
        return withDefaults ? static_cast<uint32_t>(m_hmi.GetInt("panel", key, static_cast<int>(def))) : def;
    };
    if (At(36)) {
        r.pfwWords = m_in.u32();
        r.pswVisible = m_in.u32();
        r.pswHidden = m_in.u32();
        r.cacheNumber = m_in.u32();
        r.psbSize = m_in.u32();
    } else if (At(28)) {
        r.pfwWords = m_in.u32();
        r.pswVisible = m_in.u16();
        r.pswHidden = m_in.u16();
        r.cacheNumber = m_in.u16();
        // These two bytes round the record up to 12: 4 for the PFW words, 3 × 2 for the next sizes
        // and 2 unused. Without the skip the PFW values would start 2 bytes early.
        m_in.skip(2);
        r.psbSize = ini("PSB_Size", 1024);
    } else {
        r.pfwWords = At(7) ? m_in.u32() : ini("PFW_Number", 1024);
        r.pswVisible = ini("PSW_Visible", 1024);
        r.pswHidden = ini("PSW_Invisible", 1024);
        r.cacheNumber = ini("CACHE_Number", 1);
        r.psbSize = ini("PSB_Size", 1024);
    }
}

// From version 10 the file holds one u16 for each PFW word. Older files hold none, so the area is
// filled with zeros to the size just read and pfwInitialValues still matches pfwWords.
void ProjectReader::ReadPfwValues()
{
    const uint32_t words = m_s.registerSizes.pfwWords;
    if (At(10)) {
        // The word count comes from the file and passes through m_in.count with the 2-byte size of
        // a value before it sets the size of the vector.
        m_s.pfwInitialValues.resize(m_in.count(words, 2, "PFW initial values"));
        for (uint16_t& value : m_s.pfwInitialValues)
            value = m_in.u16();
        return;
    }
    // Here the count may come from hmi.ini as well as from the file. A -1 returned by GetInt
    // arrives as 4,294,967,295, exceeds the limit and is reported instead of being allocated.
    if (words > kMaxPfwWords)
        throw Corrupt("a PFW area of " + std::to_string(words) + " words");
    m_s.pfwInitialValues.assign(words, 0);
}

// The four line settings are stored in every version; what follows depends on it. Version 8, for
// example, stores just those 16 bytes: the station is then 0 and the wait time, send flag, word
// exchange and retries come from the device ini.
void ProjectReader::ReadPlcPort(bool withDefaults)
{
    ComInfo& c = m_s.plcPort;
    auto ini = [&](const char* key, uint32_t def) {
        return withDefaults ? static_cast<uint32_t>(m_plc.GetInt("Communication", key, static_cast<int>(def)))
                            : def;
    };
    c.BaudRate = m_in.u32();                                   // baud rate
    c.DataBits = m_in.u32();                                   // data bits
    c.Parity = m_in.u32();                                     // parity
    c.StopBits = m_in.u32();                                   // stop bits
    c.WaitTime = At(17) ? m_in.u16() : static_cast<uint16_t>(ini("WaitTime", 0)); // wait time
    c.StationNo = At(9) ? m_in.u16() : 0;                      // station
    c.IsSend = At(25) ? m_in.u32() : ini("IsSend", 1);         // send flag
    if (At(37))                                                // word exchange; 25..36 keep the default
        c.ExchangeWord = m_in.u32();
    else if (!At(25))
        c.ExchangeWord = ini("ExchangeWord", 0);
    c.Retry = At(25) ? m_in.u32() : ini("RetryTime", 3);       // retries
    c.VirtualStation = At(27) ? m_in.u32() : 0;                // virtual station
}

// The report is stored in ProjectData and not examined here. m_defaults is taken from the panel
// only after loading, so it reflects the panel's own ini values.
void ProjectReader::LoadPanel()
{
    m_d.panelIniReport = panel::LoadPanelIni(HmiIniPath(m_env.programDir, m_s.panelFolder), m_d.panel);
    m_defaults = PicDefaults{m_d.panel.GetScreenWidth(), m_d.panel.GetScreenHeight(), m_d.panel.GetBackground()};
}

std::unique_ptr<CTreeNode> ProjectReader::ReadNode(const PicDefaults& defaults)
{
    auto node = std::make_unique<CTreeNode>();
    node->Load(m_in, m_v, defaults, nullptr); // the parts wait for the project they will belong to
    return node;
}

// Builds a fixed screen that the file's version does not contain, with its id already set.
// AssignIds therefore leaves it alone.
std::unique_ptr<CTreeNode> ProjectReader::FixedLeaf(const char* name, int id, const PicDefaults& defaults) const
{
    auto pic = std::make_unique<CPic>(defaults);
    pic->m_nId = id;
    return CTreeNode::MakeLeaf(std::string(name), std::move(pic));
}

std::unique_ptr<CTreeNode> ProjectReader::ReadFixedLeaf(const char* name, const PicDefaults& defaults)
{
    auto pic = std::make_unique<CPic>(defaults);
    pic->Load(m_in, m_v, nullptr);
    return CTreeNode::MakeLeaf(std::string(name), std::move(pic));
}

// Folders and fixed screens that older versions lack are created here, so after this call all ten
// roots exist whatever the version. AssignIds comes last because it needs them all in place.
void ProjectReader::ReadTrees()
{
    ProjectRoots& r = m_d.roots;
    r.screen = ReadNode(m_defaults);                           // 29 Screen folder
    r.window = ReadNode(m_defaults);                           // 30 Window folder
    r.sysScreen = ReadNode(m_defaults);                        // 31 system-template screens
    r.sysWindow = ReadNode(m_defaults);                        // 32 system-template windows
    if (At(5)) {                                               // 33 Alarm folder, 34 alarm screen
        r.alarm = ReadNode(m_defaults);
        r.alarmScreen = ReadFixedLeaf(kAlarmScreenName, m_defaults);
    } else {
        r.alarm = CTreeNode::MakeFolder(std::string("Alarm"));
        r.alarmScreen = FixedLeaf(kAlarmScreenName, CPic::kAlarmScreenId, m_defaults);
    }
    if (At(7)) {                                               // 35 Print folder, 36 print screen
        r.print = ReadNode(m_defaults);
        r.printScreen = ReadFixedLeaf(kPrintScreenName, m_defaults);
    } else {
        r.print = CTreeNode::MakeFolder(std::string("Print"));
        r.printScreen = FixedLeaf(kPrintScreenName, CPic::kPrintScreenId, m_defaults);
    }
    r.pickSave = At(8) ? ReadFixedLeaf(kPickSaveName, m_defaults)           // 37 PickSave screen
                       : FixedLeaf(kPickSaveName, CPic::kPickSaveId, m_defaults);
    r.publicNode = At(6) ? ReadNode(m_defaults)                             // 38 public screen
                         : FixedLeaf("", CPic::kPublicId, m_defaults);
    // FixedLeaf gives its node a name, if only an empty one. The public node is to have none, as
    // in ProjectRoots::CreateEmpty, so the name is removed again.
    if (!At(6))
        r.publicNode->m_name.reset();
    AssignIds();
}

// Screens stored with id -1 take a free id of their own id space once the
// whole tree is there; the fixed screens take their fixed ids.
void ProjectReader::AssignIds()
{
    ProjectRoots& r = m_d.roots;
    // Folders passed together share one id space, so normal and system-template screens cannot be
    // given the same free id. Windows, alarms and print pages are numbered separately and may
    // repeat those ids.
    AssignFreePicIds({r.screen.get(), r.sysScreen.get()});
    AssignFreePicIds({r.window.get(), r.sysWindow.get()});
    AssignFreePicIds({r.alarm.get()});
    AssignFreePicIds({r.print.get()});
    const std::pair<CTreeNode*, int> fixed[] = {{r.alarmScreen.get(), CPic::kAlarmScreenId},
                                                {r.printScreen.get(), CPic::kPrintScreenId},
                                                {r.pickSave.get(), CPic::kPickSaveId}};
    for (const auto& [node, id] : fixed)
        if (node->m_pPic->m_nId == CPic::kUnassignedId)
            node->m_pPic->m_nId = id;
    std::vector<CPic*> pics;
    r.publicNode->CollectPics(pics);
    for (CPic* pic : pics)
        if (pic->m_nId == CPic::kUnassignedId)
            pic->m_nId = CPic::kPublicId;
}

// Below version 32 nothing is read, and at version 32 just the ranges. Fields 40 and 41 came in
// together, so one test covers both.
void ProjectReader::ReadTail()
{
    if (At(32))                                                // 39 PFW ranges
        m_d.pfwRanges = ReadPfwRanges(m_in);
    if (At(33)) {
        m_s.networkMode = m_in.u32();                          // 40 network mode
        m_s.hostNetStation = ReadText32(m_in);                 // 41 host-net station
    }
}

void ProjectReader::ReadTemplateTrees(std::unique_ptr<CTreeNode>& screens, std::unique_ptr<CTreeNode>& windows,
                                      const PicDefaults& defaults)
{
    ReadHead(false);
    // The dropped folders still have to be loaded in full: only loading them moves m_in to field
    // 31. Their nodes are destroyed at the end of each statement.
    ReadNode(defaults);                                        // 29 Screen folder, dropped
    ReadNode(defaults);                                        // 30 Window folder, dropped
    auto sysScreens = ReadNode(defaults);                      // 31
    auto sysWindows = ReadNode(defaults);                      // 32
    // The caller's pointers are set after both folders have loaded, so a failure in field 32 does
    // not leave screens without windows.
    screens = std::move(sysScreens);
    windows = std::move(sysWindows);
}

// Runs a read and turns every way it can fail into one ProjectFileError.
template <class Fn>
void Guarded(Fn&& fn)
{
    try {
        fn();
    } catch (const platform::TruncatedInput& e) {
        throw Corrupt(std::string("it ends early (") + e.what() + ")");
    } catch (const RecordError& e) {
        throw Corrupt(e.what());
    } catch (const std::length_error& e) {
        throw Corrupt(e.what());
    } catch (const std::bad_alloc&) {
        throw Corrupt("it claims more data than can be held");
    }
}

} // namespace

// ---- Roots -----------------------------------------------------------------------------------

ProjectRoots ProjectRoots::CreateEmpty(const PicDefaults& defaults)
{
    auto leaf = [&](const char* name, int id) {
        auto pic = std::make_unique<CPic>(defaults);
        pic->m_nId = id;
        // A null name becomes nullopt, that is a node without a name, which differs from a node
        // with an empty one. Only the public node uses this.
        return CTreeNode::MakeLeaf(name ? std::optional<std::string>(name) : std::nullopt, std::move(pic));
    };
    ProjectRoots r;
    r.screen = CTreeNode::MakeFolder(std::string("Screen"));
    r.window = CTreeNode::MakeFolder(std::string("Window"));
    r.sysScreen = CTreeNode::MakeFolder(std::string("System Screen"));
    r.sysWindow = CTreeNode::MakeFolder(std::string("System Window"));
    r.alarm = CTreeNode::MakeFolder(std::string("Alarm"));
    r.alarmScreen = leaf(kAlarmScreenName, CPic::kAlarmScreenId);
    r.print = CTreeNode::MakeFolder(std::string("Print"));
    r.printScreen = leaf(kPrintScreenName, CPic::kPrintScreenId);
    r.pickSave = leaf(kPickSaveName, CPic::kPickSaveId);
    r.publicNode = leaf(nullptr, CPic::kPublicId);
    return r;
}

// Asks for exactly what SaveRoot and SaveFixedScreen demand, so a complete set does not make them
// throw. The public node is saved as a whole node, so it is not required to have a screen of its
// own.
bool ProjectRoots::IsComplete() const
{
    return screen && window && sysScreen && sysWindow && alarm && alarmScreen && alarmScreen->m_pPic && print
        && printScreen && printScreen->m_pPic && pickSave && pickSave->m_pPic && publicNode;
}

// Goes through the roots in file order and skips null ones, so it also works on a partly filled
// set. The pointers are borrowed; the tree still owns the screens, and they must not be used after
// their nodes are gone.
std::vector<CPic*> ProjectRoots::AllPics() const
{
    std::vector<CPic*> pics;
    for (const CTreeNode* root : {screen.get(), window.get(), sysScreen.get(), sysWindow.get(), alarm.get(),
                                  alarmScreen.get(), print.get(), printScreen.get(), pickSave.get(), publicNode.get()})
        if (root)
            root->CollectPics(pics);
    return pics;
}

// ---- Paths -------------------------------------------------------------------------------------

bool IsSafePanelFolder(const std::string& programDir, const std::string& stored)
{
    return IsInsideProgramFolder(programDir, "Panel", stored);
}

bool IsSafeDeviceIni(const std::string& programDir, const std::string& stored)
{
    // An empty text is accepted because it stands for a port without a device file. The panel
    // folder has no such exception.
    return stored.empty() || IsInsideProgramFolder(programDir, "Device", stored);
}

// ---- Writer -------------------------------------------------------------------------------------

std::vector<uint8_t> WriteProjectBytes(const ProjectData& d, const ProjectFileEnv& env)
{
    const ProjectSettings& s = d.settings;
    const ProjectRoots& r = d.roots;
    // Needed only for the three template ids of fields 5 to 7, which are looked up at save time
    // and not kept in the settings.
    const platform::IniFile hmi(HmiIniPath(env.programDir, s.panelFolder));
    platform::ByteWriter out;
    out.bytes(kProjectMagic, kProjectMagicSize);                        // 1 magic
    out.u16(kProjectFormatVersion);                                     // 2 format version
    WriteText32(out, kEditorVersionText);                               // 3 editor version text
    out.u16(s.templateVersion);                                         // 4 template version
    out.u16(TemplateIdOf(hmi, "Screen", env.programDir));               // 5 screen template id
    out.u16(TemplateIdOf(hmi, "Window", env.programDir));               // 6 window template id
    out.u16(TemplateIdOf(hmi, "AlarmWindowName", env.programDir));      // 7 alarm-window template id
    WriteText32(out, s.panelFolder);                                    // 8 panel folder
    WriteText32(out, RelativeToProgram(s.plcDeviceIni, env.programDir));      // 9 PLC-port device ini
    WriteText32(out, RelativeToProgram(s.downloadDeviceIni, env.programDir)); // 10 download-port device ini
    WriteFont(out, s.systemFont);                                       // 11 system font
    WriteDownloadPort(out, s.downloadPort);                             // 12 download port
    out.u32(s.registerSizes.pfwWords);                                  // 13 register sizes
    out.u32(s.registerSizes.pswVisible);
    out.u32(s.registerSizes.pswHidden);
    out.u32(s.registerSizes.cacheNumber);
    out.u32(s.registerSizes.psbSize);
    // The reader expects exactly pfwWords values, so the count and not the vector sets the loop.
    // With pfwWords 4 and values {7, 8} it writes 7, 8, 0, 0; values beyond the count are left
    // out.
    for (uint32_t i = 0; i < s.registerSizes.pfwWords; ++i)             // 14 PFW initial values
        out.u16(i < s.pfwInitialValues.size() ? s.pfwInitialValues[i] : 0);
    out.u32(s.startScreen);                                             // 15 start screen
    for (uint32_t password : s.passwords)                               // 16 passwords
        out.u32(password);
    out.u16(s.screenSaverMinutes);                                      // 17 screen-saver minutes
    out.u16(s.screenSaverScreen);                                       // 18 screen-saver screen
    out.u32(s.backgroundColor);                                         // 19 background colour
    out.u32(s.mergeTemplateGroups);                                     // 20 merge switch
    out.u32(s.undoEnabled);                                             // 21 undo switch
    out.u32(s.showMouseCursor);                                         // 22 option A
    out.u32(s.hitKeyErrorLimit);                                        // 23 option B
    WritePlcPort(out, s.plcPort);                                       // 24 PLC port
    WriteText8(out, s.projectName);                                     // 25 project name
    WriteText8(out, s.author);                                          // 26 author
    // The remark has a u32 length and is not cut, unlike the project name and author above it.
    WriteText32(out, s.remark);                                         // 27 remark
    out.bytes(s.reserved.data(), kReservedSize);                        // 28 reserved
    SaveRoot(out, r.screen);                                            // 29 Screen folder
    SaveRoot(out, r.window);                                            // 30 Window folder
    SaveRoot(out, r.sysScreen);                                         // 31 system-template screens
    SaveRoot(out, r.sysWindow);                                         // 32 system-template windows
    SaveRoot(out, r.alarm);                                             // 33 Alarm folder
    SaveFixedScreen(out, r.alarmScreen);                                // 34 alarm screen
    SaveRoot(out, r.print);                                             // 35 Print folder
    SaveFixedScreen(out, r.printScreen);                                // 36 print screen
    SaveFixedScreen(out, r.pickSave);                                   // 37 PickSave screen
    SaveRoot(out, r.publicNode);                                        // 38 public screen
    WritePfwRanges(out, d.pfwRanges);                                   // 39 PFW ranges
    out.u32(s.networkMode);                                             // 40 network mode
    WriteText32(out, s.hostNetStation);                                 // 41 host-net station
    return out.take();
}

// ---- Reader ----------------------------------------------------------------------------------

uint16_t CheckProjectHeader(std::span<const uint8_t> bytes)
{
    // The size test must come first, or memcmp would read past the end of a file shorter than the
    // magic.
    if (bytes.size() < kProjectMagicSize || std::memcmp(bytes.data(), kProjectMagic, kProjectMagicSize) != 0)
        throw ProjectFileError(ProjectFileError::Kind::BadMagic, "the file is no project file");
    uint16_t version = 0;
    std::string text;
    Guarded([&] {
        platform::ByteReader in(bytes.subspan(kProjectMagicSize));
        version = in.u16();
        text = ReadText32(in);
    });
    // A newer layout is unknown here, so the read stops instead of guessing at the fields. The
    // current version itself is accepted.
    if (version > kProjectFormatVersion)
        throw ProjectFileError(ProjectFileError::Kind::TooNew,
                               "the project file has format version " + std::to_string(version), text);
    if (version == 0)
        throw Corrupt("format version 0");
    return version;
}

ProjectData ReadProjectBytes(std::span<const uint8_t> bytes, const ProjectFileEnv& env)
{
    CheckProjectHeader(bytes);
    ProjectData d;
    // The reader starts again from the first byte, which is why ReadHead skips the magic. All
    // three steps share one reader because the position, the version and the panel defaults carry
    // over between them.
    Guarded([&] {
        ProjectReader reader(bytes, env, d);
        reader.ReadHead(true);
        reader.ReadTrees();
        reader.ReadTail();
    });
    return d;
}

bool ReadTemplateTrees(const std::string& path, std::unique_ptr<CTreeNode>& screens,
                       std::unique_ptr<CTreeNode>& windows, const PicDefaults& defaults)
{
    // Old trees are released before anything can fail, so a false result always leaves both
    // pointers null and never the trees of an earlier call.
    screens.reset();
    windows.reset();
    const auto bytes = platform::ReadWholeFile(platform::ResolveCaseInsensitive(path));
    if (!bytes)
        return false;
    try {
        CheckProjectHeader(*bytes);
        ProjectData scratch;
        // An empty environment is enough: ReadHead(false) neither tests paths nor opens ini files.
        // The settings that it does read land in scratch and are thrown away.
        const ProjectFileEnv env;
        Guarded([&] { ProjectReader(*bytes, env, scratch).ReadTemplateTrees(screens, windows, defaults); });
    } catch (const ProjectFileError&) {
        screens.reset();
        windows.reset();
        return false;
    }
    return true;
}
