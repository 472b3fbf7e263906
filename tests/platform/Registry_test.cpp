#include "platform/Registry.h"

#include "platform/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

using namespace platform;
using testing_support::TempFolder;

namespace {
const char* kKey = "SOFTWARE\\QUELMAR\\Vistrane";

// Points the configuration folder at a fresh temporary folder and puts the
// caller's settings back afterwards.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Save("XDG_CONFIG_HOME", m_xdg);
        Save("HOME", m_home);
        ::setenv("XDG_CONFIG_HOME", m_dir.path().c_str(), 1);
    }
    void TearDown() override
    {
        Restore("XDG_CONFIG_HOME", m_xdg);
        Restore("HOME", m_home);
    }
    static void Save(const char* name, std::optional<std::string>& slot)
    {
        if (const char* v = std::getenv(name))
            slot = v;
    }
    static void Restore(const char* name, const std::optional<std::string>& slot)
    {
        if (slot)
            ::setenv(name, slot->c_str(), 1);
        else
            ::unsetenv(name);
    }

    TempFolder m_dir;
    std::optional<std::string> m_xdg, m_home;
};
} // namespace

TEST_F(RegistryTest, LivesUnderTheConfigurationFolder)
{
    EXPECT_EQ(RegistryFilePath(), m_dir / "velt/registry.ini");
    ::setenv("HOME", "/home/someone", 1);
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(RegistryFilePath(), "/home/someone/.config/velt/registry.ini");
    ::setenv("XDG_CONFIG_HOME", "relative/config", 1);
    EXPECT_EQ(RegistryFilePath(), "/home/someone/.config/velt/registry.ini") << "a relative folder is ignored";
}

TEST_F(RegistryTest, WrittenValuesReadBack)
{
    EXPECT_EQ(ReadRegistryString(kKey, "DravonaPath"), std::nullopt) << "no file yet";
    ASSERT_TRUE(WriteRegistryString(kKey, "DravonaPath", "/opt/simtera"));
    EXPECT_TRUE(std::filesystem::exists(m_dir / "velt/registry.ini"));
    EXPECT_EQ(ReadRegistryString(kKey, "DravonaPath"), "/opt/simtera");
    EXPECT_EQ(ReadRegistryString("software\\quelmar\\VISTRANE", "dravonapath"), "/opt/simtera");
    EXPECT_EQ(ReadRegistryString("\\SOFTWARE\\QUELMAR\\Vistrane\\", "DravonaPath"), "/opt/simtera");
    EXPECT_EQ(ReadRegistryString(kKey, "Other"), std::nullopt);
    EXPECT_EQ(ReadRegistryString("SOFTWARE\\QUELMAR", "DravonaPath"), std::nullopt);
    ASSERT_TRUE(WriteRegistryString(kKey, "Empty", ""));
    EXPECT_EQ(ReadRegistryString(kKey, "Empty"), "") << "an empty value is there";
}

TEST_F(RegistryTest, RewritingAValueKeepsTheOthers)
{
    ASSERT_TRUE(WriteRegistryString(kKey, "DravonaPath", "/old"));
    ASSERT_TRUE(WriteRegistryString(kKey, "Version", "3"));
    ASSERT_TRUE(WriteRegistryString("HARDWARE\\DEVICEMAP\\SERIALCOMM", "Serial0", "COM1"));
    ASSERT_TRUE(WriteRegistryString(kKey, "dravonapath", "/new"));
    EXPECT_EQ(ReadRegistryString(kKey, "DravonaPath"), "/new");
    using Values = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(ReadRegistryValues(kKey), (Values{{"DravonaPath", "/new"}, {"Version", "3"}}));
    EXPECT_EQ(ReadRegistryValues("HARDWARE\\DEVICEMAP\\SERIALCOMM"), (Values{{"Serial0", "COM1"}}));
    EXPECT_TRUE(ReadRegistryValues("SOFTWARE\\Nothing").empty());
}

TEST_F(RegistryTest, TextsKeepTheirSpacesAndQuotes)
{
    for (const char* text : {" leading", "trailing ", "  both  ", "\"quoted\"", "a \"b\" c", "x=y;z"}) {
        ASSERT_TRUE(WriteRegistryString(kKey, "Text", text)) << text;
        EXPECT_EQ(ReadRegistryString(kKey, "Text"), text);
    }
}

TEST_F(RegistryTest, RefusesWhatOneLineCannotHold)
{
    ASSERT_TRUE(WriteRegistryString(kKey, "DravonaPath", "/opt/simtera"));
    struct Case {
        const char *key, *name, *value;
    };
    const Case cases[] = {
        {kKey, "DravonaPath", "/x\n[Other]\nInjected=1"},
        {kKey, "Bad\nName", "v"},
        {kKey, "a=b", "v"},
        {kKey, "", "v"},
        {kKey, "   ", "v"},
        {kKey, ";comment", "v"},
        {"SOFTWARE]\r\n[X", "Name", "v"},
        {"", "Name", "v"},
        {"\\", "Name", "v"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(WriteRegistryString(c.key, c.name, c.value)) << c.key << " / " << c.name;
    EXPECT_EQ(ReadRegistryString(kKey, "DravonaPath"), "/opt/simtera");
    EXPECT_EQ(ReadRegistryValues("Other"), (std::vector<std::pair<std::string, std::string>>{}));
}

TEST_F(RegistryTest, WriteFailsWhenTheFolderCannotBeMade)
{
    std::string blocker = m_dir.Write("a-file", "");
    ::setenv("XDG_CONFIG_HOME", blocker.c_str(), 1);
    EXPECT_FALSE(WriteRegistryString(kKey, "DravonaPath", "/opt/simtera"));
    EXPECT_EQ(ReadRegistryString(kKey, "DravonaPath"), std::nullopt);
}
