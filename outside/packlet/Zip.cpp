/*
 * Packs one file into a new zip archive and unpacks an archive's first entry, using minizip. Both
 * directions hold the whole content in memory: packing reads the source before WriteArchive feeds
 * it to the archive, and unpacking gathers and checks the entry before it writes the target.
 * Failures of the two public methods go through Fail, which accepts a null `error` and supplies
 * the false they return.
 */
#include "outside/packlet/Zip.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include <unzip.h>
#include <zip.h>

#include "platform/Files.h"

namespace {

bool Fail(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
    return false;
}

zip_fileinfo FileInfoNow()
{
    // The zeroed struct leaves dosDate at 0, which makes minizip take the time from tmz_date.
    zip_fileinfo info{};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    info.tmz_date.tm_sec = static_cast<uInt>(local.tm_sec);
    info.tmz_date.tm_min = static_cast<uInt>(local.tm_min);
    info.tmz_date.tm_hour = static_cast<uInt>(local.tm_hour);
    info.tmz_date.tm_mday = static_cast<uInt>(local.tm_mday);
    info.tmz_date.tm_mon = static_cast<uInt>(local.tm_mon);
    // std::tm counts years from 1900, so 124 becomes 2024; months run from 0 to 11 on both sides
    // and pass unchanged.
    info.tmz_date.tm_year = static_cast<uInt>(local.tm_year + 1900);
    return info;
}

// Writes `data` as the only entry of a new archive; false on any write failure.
bool WriteArchive(const std::string& zipPath, const std::string& entryName, const std::vector<uint8_t>& data)
{
    zipFile zip = zipOpen64(zipPath.c_str(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    const zip_fileinfo info = FileInfoNow();
    bool ok = zipOpenNewFileInZip64(zip, entryName.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                    Z_BEST_COMPRESSION, data.size() >= 0xFFFFFFFFu ? 1 : 0)
              == ZIP_OK;
    // An empty file skips the loop and still gets its entry. 2,500,000 bytes go out as 1,048,576,
    // 1,048,576 and 402,848, so each length fits minizip's unsigned parameter.
    size_t done = 0;
    while (ok && done < data.size()) {
        const size_t chunk = std::min<size_t>(data.size() - done, 1u << 20);
        ok = zipWriteInFileInZip(zip, data.data() + done, static_cast<unsigned>(chunk)) == ZIP_OK;
        done += chunk;
    }
    if (ok)
        ok = zipCloseFileInZip(zip) == ZIP_OK;
    // zipClose stands before `ok` in the test so that the handle is released even after an earlier
    // step failed.
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

} // namespace

bool CZip::PackFile(const std::string& sourcePath, const std::string& zipPath, const std::string& entryName,
                    std::string* error)
{
    std::string readError;
    const auto data = platform::ReadWholeFile(sourcePath, &readError);
    if (!data)
        return Fail(error, "Cannot read " + sourcePath + ": " + readError);
    // The source is in memory by now, so an unreadable one leaves an existing archive in place.
    platform::DeleteFileIfExists(zipPath);
    if (!WriteArchive(zipPath, entryName, *data)) {
        platform::DeleteFileIfExists(zipPath);
        return Fail(error, "Cannot write the archive " + zipPath);
    }
    return true;
}

bool CUnzip::UnpackFirst(const std::string& zipPath, const std::string& targetPath, std::string* error,
                         uint64_t limit)
{
    unzFile unz = unzOpen64(zipPath.c_str());
    if (!unz)
        return Fail(error, "The archive " + zipPath + " cannot be opened or is not a zip archive");
    // Closes the archive on each return below, early ones included.
    struct Closer {
        unzFile f;
        ~Closer() { unzClose(f); }
    } closer{unz};

    if (unzGoToFirstFile(unz) != UNZ_OK)
        return Fail(error, "The archive holds no entry");
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(unz, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return Fail(error, "The archive's entry cannot be read");
    // Tested before the reserve below, so the stated size cannot claim more memory than `limit`;
    // an entry of exactly `limit` bytes passes.
    if (info.uncompressed_size > limit)
        return Fail(error, "The archive's entry is larger than " + std::to_string(limit) + " bytes");
    if (unzOpenCurrentFile(unz) != UNZ_OK)
        return Fail(error, "The archive's entry cannot be opened");

    std::vector<uint8_t> data;
    data.reserve(static_cast<size_t>(info.uncompressed_size));
    uint8_t chunk[65536];
    for (;;) {
        const int n = unzReadCurrentFile(unz, chunk, sizeof chunk);
        if (n < 0) {
            unzCloseCurrentFile(unz);
            return Fail(error, "The archive's entry is damaged");
        }
        if (n == 0)
            break;
        if (data.size() + static_cast<size_t>(n) > info.uncompressed_size) {
            unzCloseCurrentFile(unz);
            return Fail(error, "The archive's entry is longer than its stated size");
        }
        data.insert(data.end(), chunk, chunk + n);
    }
    // minizip compares the check sum on this call, and only for an entry read to its end; the size
    // test below covers a short one.
    if (unzCloseCurrentFile(unz) != UNZ_OK)
        return Fail(error, "The archive's entry fails its check sum");
    if (data.size() != info.uncompressed_size)
        return Fail(error, "The archive's entry is shorter than its stated size");

    const platform::FileResult written = platform::WriteFileAtomic(targetPath, data);
    if (!written)
        return Fail(error, "Cannot write " + targetPath + ": " + written.error);
    return true;
}
