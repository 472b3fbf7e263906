#include "editor/image/ProjectSource.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "editor/project/ProjectFile.h"
#include "outside/packlet/Zip.h"
#include "platform/Bytes.h"
#include "platform/Files.h"
#include "platform/Paths.h"

namespace {

bool Fail(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
    return false;
}

std::string WithExtension(const std::string& path, const char* extension)
{
    return std::filesystem::path(path).replace_extension(extension).string();
}

bool EndsWithZip(const std::string& path)
{
    if (path.size() < 3)
        return false;
    std::string tail = path.substr(path.size() - 3);
    for (char& c : tail)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == "zip";
}

// <program folder>/UpLoad, made when missing; none when it cannot be made.
std::optional<std::string> UploadFolder(const ProjectFileEnv& env, std::string* error)
{
    const std::string program = env.programDir.empty() ? platform::GetProgramDir() : env.programDir;
    const std::string folder = platform::ResolveCaseInsensitive(platform::JoinPath(program, kUploadFolderName));
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        Fail(error, "Cannot make the folder " + folder + ": " + ec.message());
        return std::nullopt;
    }
    return folder;
}

} // namespace

bool ZipProject(const std::string& source, std::string* result, bool pack, std::string* error,
                std::optional<uint64_t> limit)
{
    if (pack) {
        const std::string zipPath = WithExtension(source, ".zip");
        if (result)
            *result = zipPath;
        return CZip::PackFile(source, zipPath, std::filesystem::path(source).filename().string(), error);
    }
    if (!EndsWithZip(source))
        return Fail(error, "Not a zip file: " + source);
    const std::string projectPath = WithExtension(source, ".vqj");
    if (result)
        *result = projectPath;
    return CUnzip::UnpackFirst(source, projectPath, error, limit.value_or(CUnzip::kDefaultLimit));
}

std::optional<std::string> UnpackUploadedSource(std::span<const uint8_t> zip, const std::string& programDir,
                                                uint64_t limit, std::string* error)
{
    ProjectFileEnv env;
    env.programDir = programDir;
    const auto folder = UploadFolder(env, error);
    if (!folder)
        return std::nullopt;
    const std::string zipPath = platform::JoinPath(*folder, kUploadZipName);
    platform::TempFileGuard zipFile(zipPath);
    if (const platform::FileResult written = platform::WriteFileAtomic(zipPath, zip); !written) {
        Fail(error, "Cannot write " + zipPath + ": " + written.error);
        return std::nullopt;
    }
    std::string projectPath;
    std::string why;
    const bool unpacked = ZipProject(zipPath, &projectPath, false, &why, limit);
    platform::TempFileGuard projectFile(projectPath);
    if (!unpacked) {
        Fail(error, "The uploaded project source cannot be unpacked: " + why);
        return std::nullopt;
    }
    const auto bytes = platform::ReadWholeFile(projectPath, &why);
    if (!bytes) {
        Fail(error, "Cannot read " + projectPath + ": " + why);
        return std::nullopt;
    }
    try {
        CheckProjectHeader(*bytes);
    } catch (const ProjectFileError& e) {
        Fail(error, std::string("The uploaded project source holds no project file: ") + e.what());
        return std::nullopt;
    }
    projectFile.release();
    return projectPath;
}

std::vector<uint8_t> PackProjectSource(const ProjectData& project, const ProjectFileEnv& env, std::string* error)
{
    const auto folder = UploadFolder(env, error);
    if (!folder)
        return {};
    const std::string projectPath = platform::JoinPath(*folder, kUploadProjectName);
    platform::TempFileGuard projectFile(projectPath);
    try {
        const platform::FileResult written = platform::WriteFileAtomic(projectPath, WriteProjectBytes(project, env));
        if (!written) {
            Fail(error, "Cannot write " + projectPath + ": " + written.error);
            return {};
        }
    } catch (const std::exception& e) {
        Fail(error, std::string("The project cannot be written: ") + e.what());
        return {};
    }

    std::string zipPath;
    const bool packed = ZipProject(projectPath, &zipPath, true, error);
    platform::TempFileGuard zipFile(zipPath);
    if (!packed)
        return {};
    std::string readError;
    const auto zip = platform::ReadWholeFile(zipPath, &readError);
    if (!zip) {
        Fail(error, "Cannot read " + zipPath + ": " + readError);
        return {};
    }

    const ProjectSettings& settings = project.settings;
    platform::ByteWriter out;
    if (settings.secureCodeOn)
        out.u32(settings.secureCodeValue);
    out.u32(static_cast<uint32_t>(zip->size()));
    out.bytes(*zip);
    return out.take();
}

UnpackedSource UnpackProjectSource(std::span<const uint8_t> packed, bool hasUploadCode, const ProjectFileEnv& env)
{
    UnpackedSource source;
    std::vector<uint8_t> zip;
    try {
        platform::ByteReader in(packed);
        if (hasUploadCode)
            source.uploadCode = in.u32();
        const uint32_t zipLength = in.u32();
        if (zipLength > in.remaining())
            throw PackedSourceError("The project source is damaged: its zip claims " + std::to_string(zipLength)
                                    + " bytes, " + std::to_string(in.remaining()) + " remain");
        zip = in.bytes(zipLength);
    } catch (const platform::TruncatedInput&) {
        throw PackedSourceError("The project source is damaged: it ends before its length word");
    }

    std::string error;
    const auto folder = UploadFolder(env, &error);
    if (!folder)
        throw PackedSourceError(error);
    const std::string zipPath = platform::JoinPath(*folder, kUploadZipName);
    platform::TempFileGuard zipFile(zipPath);
    if (const platform::FileResult written = platform::WriteFileAtomic(zipPath, zip); !written)
        throw PackedSourceError("Cannot write " + zipPath + ": " + written.error);
    std::string projectPath;
    const bool unpacked = ZipProject(zipPath, &projectPath, false, &error);
    platform::TempFileGuard projectFile(projectPath);
    if (!unpacked)
        throw PackedSourceError("The project source is damaged: " + error);
    auto bytes = platform::ReadWholeFile(projectPath, &error);
    if (!bytes)
        throw PackedSourceError("Cannot read " + projectPath + ": " + error);
    try {
        CheckProjectHeader(*bytes);
    } catch (const ProjectFileError& e) {
        throw PackedSourceError(std::string("The project source holds no project file: ") + e.what());
    }
    source.projectBytes = std::move(*bytes);
    return source;
}
