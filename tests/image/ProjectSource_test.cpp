#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "ImageTestSupport.h"
#include "editor/image/ProjectSource.h"
#include "editor/project/ProjectFile.h"
#include "outside/packlet/Zip.h"
#include "platform/Files.h"

namespace {

using Vec = std::vector<uint8_t>;

class ProjectSourceTest : public testing::Test {
protected:
    void SetUp() override
    {
        project.roots = ProjectRoots::CreateEmpty(PicDefaults{320, 240, 0xFFFFFF});
        project.settings.panelFolder = "\\Panel\\T";
        project.settings.projectName = "packed";
        project.settings.pfwInitialValues.assign(project.settings.registerSizes.pfwWords, 7);
        env.programDir = folder.path();
    }

    std::string UploadFolder() const { return folder.file(kUploadFolderName); }
    bool UploadFolderIsEmpty() const { return std::filesystem::is_empty(UploadFolder()); }

    ImageScratch folder{"source"};
    ProjectData project;
    ProjectFileEnv env;
};

TEST_F(ProjectSourceTest, PackedSourceUnpacksToTheProjectFileByteForByte)
{
    std::string error;
    const Vec packed = PackProjectSource(project, env, &error);
    ASSERT_FALSE(packed.empty()) << error;
    // Without the secure code: the zip length first, then the zip.
    EXPECT_EQ(U32At(packed, 0) + 4u, packed.size());
    EXPECT_EQ(packed[4], 'P');
    EXPECT_EQ(packed[5], 'K');
    EXPECT_TRUE(UploadFolderIsEmpty());

    const UnpackedSource back = UnpackProjectSource(packed, false, env);
    EXPECT_FALSE(back.uploadCode);
    EXPECT_EQ(back.projectBytes, WriteProjectBytes(project, env));
    EXPECT_TRUE(UploadFolderIsEmpty());
}

TEST_F(ProjectSourceTest, SecureCodeHeadsThePackedSource)
{
    project.settings.secureCodeOn = 1;
    project.settings.secureCodeValue = 0xA1B2C3D4;
    const Vec packed = PackProjectSource(project, env);
    ASSERT_GT(packed.size(), 8u);
    EXPECT_EQ(U32At(packed, 0), 0xA1B2C3D4u);
    EXPECT_EQ(U32At(packed, 4) + 8u, packed.size());
    const UnpackedSource back = UnpackProjectSource(packed, true, env);
    EXPECT_EQ(back.uploadCode, 0xA1B2C3D4u);
    EXPECT_EQ(back.projectBytes, WriteProjectBytes(project, env));
}

TEST_F(ProjectSourceTest, DamagedSourcesAreRefusedWithAClearError)
{
    const Vec packed = PackProjectSource(project, env);
    ASSERT_GT(packed.size(), 40u);

    struct Case {
        const char* what;
        Vec bytes;
        const char* message;
    };
    Vec longer = packed;
    longer[0] = static_cast<uint8_t>(longer[0] + 1); // claims one byte more than follows
    Vec flipped = packed;
    flipped[packed.size() / 2] ^= 0xFF; // inside the deflated data
    Vec crc = packed;
    crc[4 + 14] ^= 0x01; // the local header's check sum
    Vec notZip = packed;
    for (size_t i = 4; i < notZip.size(); ++i)
        notZip[i] = 0x20;
    const Case cases[] = {
        {"empty", {}, "length word"},
        {"three bytes", {1, 0, 0}, "length word"},
        {"length past the end", longer, "claims"},
        {"cut short", Vec(packed.begin(), packed.end() - 10), "claims"},
        {"deflated data damaged", flipped, "damaged"},
        {"check sum damaged", crc, "damaged"},
        {"not a zip", notZip, "damaged"},
    };
    for (const Case& c : cases) {
        try {
            UnpackProjectSource(c.bytes, false, env);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const PackedSourceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
        EXPECT_TRUE(UploadFolderIsEmpty()) << c.what;
    }
}

TEST_F(ProjectSourceTest, ZipOfSomethingElseIsNoProjectSource)
{
    const std::string file = folder.file("note.txt");
    ASSERT_TRUE(platform::WriteFileAtomic(file, std::string_view("not a project")));
    std::string zip;
    ASSERT_TRUE(ZipProject(file, &zip, true));
    const auto bytes = platform::ReadWholeFile(zip);
    ASSERT_TRUE(bytes);
    Vec packed{0, 0, 0, 0};
    packed[0] = static_cast<uint8_t>(bytes->size());
    packed[1] = static_cast<uint8_t>(bytes->size() >> 8);
    packed.insert(packed.end(), bytes->begin(), bytes->end());
    EXPECT_THROW(UnpackProjectSource(packed, false, env), PackedSourceError);
}

// Packing puts "x.zip" beside "x.vqj"; unpacking puts "x.vqj" beside
// "x.zip", replacing an older file of that name.
TEST_F(ProjectSourceTest, ZipProjectPacksAndUnpacksBesideTheSource)
{
    const std::string source = folder.file("Velt.vqj");
    const Vec content = WriteProjectBytes(project, env);
    ASSERT_TRUE(platform::WriteFileAtomic(source, content));
    std::string zip;
    std::string error;
    ASSERT_TRUE(ZipProject(source, &zip, true, &error)) << error;
    EXPECT_EQ(zip, folder.file("Velt.zip"));

    ASSERT_TRUE(platform::WriteFileAtomic(source, std::string_view("older file")));
    std::string unpacked;
    ASSERT_TRUE(ZipProject(zip, &unpacked, false, &error)) << error;
    EXPECT_EQ(unpacked, source);
    EXPECT_EQ(platform::ReadWholeFile(unpacked), content);

    EXPECT_FALSE(ZipProject(source, &unpacked, false, &error)); // not a zip name
    EXPECT_FALSE(ZipProject(folder.file("missing.vqj"), &zip, true, &error));
    EXPECT_FALSE(std::filesystem::exists(folder.file("missing.zip")));
}

TEST_F(ProjectSourceTest, UnpackRefusesAnEntryLargerThanTheLimit)
{
    const std::string source = folder.file("big.bin");
    ASSERT_TRUE(platform::WriteFileAtomic(source, Vec(100000, 0)));
    ASSERT_TRUE(CZip::PackFile(source, folder.file("big.zip"), "big.bin"));
    std::string error;
    EXPECT_FALSE(CUnzip::UnpackFirst(folder.file("big.zip"), folder.file("out.bin"), &error, 99999));
    EXPECT_NE(error.find("larger"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.file("out.bin")));
    EXPECT_TRUE(CUnzip::UnpackFirst(folder.file("big.zip"), folder.file("out.bin"), &error, 100000)) << error;
}

// A program folder where UpLoad cannot be made gives no source.
TEST_F(ProjectSourceTest, PackingFailureGivesNoSource)
{
    ASSERT_TRUE(platform::WriteFileAtomic(folder.file(kUploadFolderName), std::string_view("a file")));
    std::string error;
    EXPECT_TRUE(PackProjectSource(project, env, &error).empty());
    EXPECT_FALSE(error.empty());
}

} // namespace
