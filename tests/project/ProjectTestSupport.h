// Small part classes, a recording prompt and file helpers for the project tests.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/SavedPart.h"
#include "editor/model/FixupList.h"
#include "editor/model/Unit.h"
#include "editor/model/UnitRegistry.h"
#include "editor/project/MessagePrompt.h"
#include "editor/project/Pic.h"
#include "platform/Bytes.h"

// Registers the test classes once (the test part and a trend map stand-in).
inline void RegisterTestParts()
{
    static const bool done = [] {
        UnitRegistry::Global().Register<TestPart>(kTypeTestPart);
        UnitRegistry::Global().Register(32973, [] { return std::unique_ptr<CUnit>(new TestPart(32973)); });
        return true;
    }();
    (void)done;
}

inline std::unique_ptr<TestPart> MakePart(int value, int kind = CUnit::kNoKind, int linkId = 0)
{
    auto part = std::make_unique<TestPart>();
    part->value = value;
    part->m_nKind = kind;
    part->m_nLinkId = linkId;
    part->m_rect = {value, value + 1, 10, 20};
    return part;
}

inline int ValueOf(const CUnit& unit)
{
    return static_cast<const TestPart&>(unit).value;
}

inline std::vector<int> ValuesOf(const CPic& pic)
{
    std::vector<int> values;
    for (const auto& unit : pic.m_units)
        values.push_back(ValueOf(*unit));
    return values;
}

// Records every message and answers from a script (Ok when it runs out).
class RecordingPrompt : public MessagePrompt {
public:
    struct Shown {
        std::vector<MessageText> text;
        MessageText caption;
        MessageIcon icon;
        MessageButtons buttons;
    };
    MessageAnswer ShowMessage(const std::vector<MessageText>& text, const MessageText& caption, MessageIcon icon,
                              MessageButtons buttons) override
    {
        shown.push_back({text, caption, icon, buttons});
        if (answers.empty())
            return MessageAnswer::Ok;
        MessageAnswer a = answers.front();
        answers.erase(answers.begin());
        return a;
    }
    std::vector<Shown> shown;
    std::vector<MessageAnswer> answers;
};

// A fresh folder below the test build folder, removed at the end. The process
// id keeps tests that run at the same time out of each other's folders.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name)
        : m_path(std::string(VELT_TEST_BUILD_DIR) + "/scratch/" + std::to_string(::getpid()) + "/" + name)
    {
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~ScratchFolder() { std::filesystem::remove_all(m_path); }
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void WriteText(const std::string& path, const std::string& text)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}
