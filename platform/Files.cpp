/*
 * Reads, writes, copies, compares and deletes whole files through POSIX calls, turning errno into
 * a message that names the path. Replacing a file goes through a temporary file beside it:
 * MakePrivateTempFile creates it, WriteAll fills it, and a rename puts it in place while
 * TempFileGuard cleans up after a failure. Copying and comparing are built on ReadWholeFile, so
 * they hold the full contents in memory.
 */
#include "platform/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

namespace {
// Reads errno, so call it before anything else that may change it.
std::string Errno(const std::string& what, const std::string& path)
{
    return what + " " + path + ": " + std::strerror(errno);
}

// A single write may take fewer bytes than asked: of 10 bytes it may take 6, and the loop then
// offers the other 4. A call interrupted by a signal is simply repeated.
bool WriteAll(int fd, const uint8_t* p, size_t n)
{
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}
} // namespace

FileResult WriteFileAtomic(const std::string& path, std::span<const uint8_t> bytes)
{
    fs::path target(path);
    // A bare file name has no parent path. It must become "." here, because MakePrivateTempFile
    // takes an empty folder to mean the system's temporary one, and a rename cannot cross file
    // systems.
    std::string folder = target.parent_path().empty() ? "." : target.parent_path().string();
    std::string error;
    auto temp = MakePrivateTempFile(folder, "." + target.filename().string() + ".", &error);
    if (!temp)
        return {false, error};
    // From here on, each early return removes the temporary file.
    TempFileGuard guard(*temp);
    int fd = ::open(temp->c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return {false, Errno("cannot open", *temp)};
    // The data must reach the disk before the rename, or a power cut could leave the new name on
    // incomplete contents.
    bool good = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // The stat, fchmod and close below may overwrite errno, so the cause of a failed write is kept
    // for the message.
    int savedErrno = errno;
    // Keep the mode of a file being replaced; a new file gets the usual mode.
    struct stat st {};
    mode_t mode = ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
    ::fchmod(fd, mode);
    if (::close(fd) != 0 && good) {
        good = false;
        savedErrno = errno;
    }
    if (!good) {
        errno = savedErrno;
        return {false, Errno("cannot write", *temp)};
    }
    if (::rename(temp->c_str(), path.c_str()) != 0)
        return {false, Errno("cannot replace", path)};
    // The temporary name no longer exists after the rename, so the guard has nothing left to
    // remove.
    guard.release();
    // Make the new name itself last across a power cut.
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The file is already in place, so a folder that cannot be opened does not turn the result
    // into a failure.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return {true, {}};
}

FileResult WriteFileAtomic(const std::string& path, std::string_view text)
{
    return WriteFileAtomic(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, std::string* error)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = Errno("cannot open", path);
        return std::nullopt;
    }
    std::vector<uint8_t> out;
    uint8_t buffer[65536];
    // Reads until end of file instead of asking for the size first, so a file that grows or
    // shrinks meanwhile is still read to its end.
    for (;;) {
        ssize_t r = ::read(fd, buffer, sizeof buffer);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            if (error)
                *error = Errno("cannot read", path);
            ::close(fd);
            return std::nullopt;
        }
        if (r == 0)
            break;
        out.insert(out.end(), buffer, buffer + r);
    }
    ::close(fd);
    return out;
}

std::optional<std::string> MakePrivateTempFile(const std::string& folder, const std::string& prefix, std::string* error)
{
    std::string dir = folder.empty() ? fs::temp_directory_path().string() : folder;
    std::string pattern = dir + "/" + prefix + "XXXXXX";
    // mkstemp writes the chosen name over the six X's, so it needs a writable, zero-terminated
    // buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data()); // mode 0600
    if (fd < 0) {
        if (error)
            *error = Errno("cannot create a temporary file in", dir);
        return std::nullopt;
    }
    ::close(fd);
    return std::string(name.data());
}

// The copy does not take over the source's mode: it keeps that of an existing target, or gets
// 0644.
FileResult CopyWholeFile(const std::string& from, const std::string& to)
{
    std::string error;
    auto bytes = ReadWholeFile(from, &error);
    if (!bytes)
        return {false, error};
    return WriteFileAtomic(to, *bytes);
}

FileResult WritePrivateFile(const std::string& path, std::string_view text)
{
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return {false, Errno("cannot remove", path)};
    // With O_EXCL the open fails if something has appeared at the path since the unlink.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return {false, Errno("cannot create", path)};
    bool good = WriteAll(fd, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    if (::close(fd) != 0)
        good = false;
    if (!good) {
        ::unlink(path.c_str());
        return {false, Errno("cannot write", path)};
    }
    return {true, {}};
}

// Two empty files are equal; two missing ones are not.
bool FilesEqual(const std::string& a, const std::string& b)
{
    auto x = ReadWholeFile(a);
    auto y = ReadWholeFile(b);
    return x && y && *x == *y;
}

FileResult DeleteFileIfExists(const std::string& path)
{
    if (::unlink(path.c_str()) == 0 || errno == ENOENT)
        return {true, {}};
    return {false, Errno("cannot delete", path)};
}

TempFileGuard::~TempFileGuard()
{
    if (!m_path.empty())
        ::unlink(m_path.c_str());
}

} // namespace platform
