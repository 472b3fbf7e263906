// The user functions the user has seen and confirmed: the SHA-256 digests of
// the name and code of every Code statement confirmed, kept in a file of the
// user's configuration folder, one digest in hexadecimal a line. Code that
// came from anywhere else (a project file, an upload, a template, a pasted
// part) is compiled only once its digest is here.
#pragma once

#include <set>
#include <string>

class ConfirmedCode {
public:
    // The digests of `path`; none when the file is missing or unreadable.
    explicit ConfirmedCode(std::string path);

    // ConfirmedCode.txt beside the editor's settings file.
    static std::string DefaultPath();

    bool Contains(const std::string& name, const std::string& code) const;
    // Adds the digest and writes the file by atomic replace; false when it
    // could not be written (the digest is known for this run all the same).
    bool Add(const std::string& name, const std::string& code);

    // The digest of one statement's name and code: SHA-256 over the name, a
    // NUL and the code, in lower-case hexadecimal.
    static std::string Digest(const std::string& name, const std::string& code);

private:
    bool Save() const;

    std::string m_path;
    std::set<std::string> m_digests;
};
