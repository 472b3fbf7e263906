/*
 * Keeps a set of digests in memory that mirrors a text file. The constructor loads the file once,
 * Contains looks only at the set, and Add rewrites the whole file when the set grows.
 */
#include "editor/statements/ConfirmedCode.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <filesystem>
#include <system_error>

#include "platform/Files.h"
#include "platform/Registry.h"

ConfirmedCode::ConfirmedCode(std::string path) : m_path(std::move(path))
{
    const auto bytes = platform::ReadWholeFile(m_path);
    if (!bytes)
        return;
    std::string text(bytes->begin(), bytes->end());
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        // A SHA-256 digest is 32 bytes, so 64 hexadecimal characters. Lines of another length are
        // dropped, and the next Save writes the file without them.
        if (line.size() == 64)
            m_digests.insert(line);
        start = end + 1;
    }
}

std::string ConfirmedCode::DefaultPath()
{
    return (std::filesystem::path(platform::RegistryFilePath()).parent_path() / "ConfirmedCode.txt").string();
}

std::string ConfirmedCode::Digest(const std::string& name, const std::string& code)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray(name.data(), static_cast<qsizetype>(name.size())));
    // The separator keeps the boundary between the two texts in the hash: name "ab" with code "c"
    // differs from name "a" with code "bc".
    hash.addData(QByteArray(1, '\0'));
    hash.addData(QByteArray(code.data(), static_cast<qsizetype>(code.size())));
    return hash.result().toHex().toStdString();
}

bool ConfirmedCode::Contains(const std::string& name, const std::string& code) const
{
    return m_digests.count(Digest(name, code)) > 0;
}

bool ConfirmedCode::Add(const std::string& name, const std::string& code)
{
    // A digest already in the set needs no write.
    if (!m_digests.insert(Digest(name, code)).second)
        return true;
    return Save();
}

bool ConfirmedCode::Save() const
{
    std::string text;
    for (const std::string& digest : m_digests)
        text += digest + "\n";
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(m_path).parent_path(), ec);
    // A failure to create the folder is not examined above, because the write then fails and its
    // result is what gets reported.
    return static_cast<bool>(platform::WriteFileAtomic(m_path, text));
}
