/*
 * Turns stored paths into native ones, finds the files they mean on a file system that
 * distinguishes case, and decides whether a path lies under a folder. Separator conversion and
 * joining are plain text work, while the lookups ask the file system anew on each call.
 * ResolveCaseInsensitive builds on FindCaseInsensitive, and IsInsideFolder compares two paths
 * after its own walk through their links. The one piece of shared state is the test folder, kept
 * under a lock.
 */
#include "platform/Paths.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <mutex>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

namespace {
// Guards g_testDir, where an empty string means the real program folder.
std::mutex g_dirLock;
std::string g_testDir;

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values other than EOF, so bytes above 127 need
               // the cast first.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string StripTrailing(std::string s)
{
    // Stops at one character so that the root "/" is not turned into an empty path.
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}
} // namespace

std::string GetProgramDir()
{
    {
        std::lock_guard lock(g_dirLock);
        if (!g_testDir.empty())
            return g_testDir;
    }
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return StripTrailing(fs::current_path().string());
    return StripTrailing(exe.parent_path().string());
}

void SetProgramDirForTesting(const std::string& dir)
{
    std::lock_guard lock(g_dirLock);
    g_testDir = dir.empty() ? std::string() : StripTrailing(dir);
}

std::string StoredToNative(std::string_view stored)
{
    std::string out(stored);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

// "a\b/" and "/c" give "a/b/c". An empty left side drops the leading separators of the right: ""
// and "/c" give "c", a relative path.
std::string JoinPath(std::string_view a, std::string_view b)
{
    std::string left = StoredToNative(a);
    std::string right = StoredToNative(b);
    while (!left.empty() && left.back() == '/' && left.size() > 1)
        left.pop_back();
    size_t start = 0;
    while (start < right.size() && right[start] == '/')
        ++start;
    if (left.empty())
        return right.substr(start);
    if (left == "/")
        return "/" + right.substr(start);
    if (start == right.size())
        return left;
    return left + "/" + right.substr(start);
}

std::optional<std::string> FindCaseInsensitive(const std::string& path)
{
    std::string native = StoredToNative(path);
    std::error_code ec;
    // An exact match wins at once and comes back as given apart from its separators, so the folder
    // scans below run for misspelt paths only.
    if (fs::exists(native, ec))
        return native;
    fs::path p(native);
    fs::path current = p.is_absolute() ? fs::path("/") : fs::path(".");
    bool relative = !p.is_absolute();
    for (const auto& piece : p.relative_path()) {
        std::string name = piece.string();
        if (name.empty() || name == ".")
            continue;
        fs::path exact = current / name;
        // ".." is taken as it stands, because a directory listing does not contain it. An exact
        // name is also preferred here over one that differs in case.
        if (name == ".." || fs::exists(exact, ec)) {
            current = exact;
            continue;
        }
        // The first match in listing order is taken; when two names differ only in case, which one
        // that is depends on the file system.
        std::optional<fs::path> match;
        for (fs::directory_iterator it(current, ec), end; !ec && it != end; it.increment(ec)) {
            if (SameIgnoringCase(it->path().filename().string(), name)) {
                match = it->path();
                break;
            }
        }
        if (!match)
            return std::nullopt;
        current = *match;
    }
    std::string out = current.lexically_normal().string();
    if (relative && out.rfind("./", 0) == 0)
        out = out.substr(2);
    return StripTrailing(out);
}

std::string ResolveCaseInsensitive(const std::string& path)
{
    if (auto found = FindCaseInsensitive(path))
        return *found;
    // The longest part that exists in its own spelling, then the rest as given.
    std::string native = StripTrailing(StoredToNative(path));
    fs::path head(native), rest;
    // Moves one name at a time from `head` to `rest`. With only "/data" existing,
    // "/DATA/new/x.txt" first tries "/DATA/new", then finds "/data" for "/DATA" and returns
    // "/data/new/x.txt".
    while (head.has_relative_path()) {
        rest = rest.empty() ? head.filename() : head.filename() / rest;
        head = head.parent_path();
        if (!head.has_relative_path())
            break;
        if (auto found = FindCaseInsensitive(head.string()))
            return JoinPath(*found, rest.string());
    }
    return native;
}

namespace {
// `path` made absolute with "." and ".." taken in order and every symbolic
// link followed, also one whose target does not exist yet (creating a file
// through it would land at the target); nothing for a loop of links.
std::optional<fs::path> ResolveLinks(const std::string& path)
{
    std::error_code ec;
    fs::path absolute = fs::absolute(StoredToNative(path), ec);
    if (ec)
        return std::nullopt;
    fs::path start = absolute.relative_path();
    std::deque<fs::path> todo(start.begin(), start.end());
    fs::path done("/");
    int links = 0;
    while (!todo.empty()) {
        fs::path name = todo.front();
        todo.pop_front();
        if (name.empty() || name == ".")
            continue;
        if (name == "..") {
            // `done` holds no links, so this is the real parent; at "/" it stays "/".
            done = done.parent_path();
            continue;
        }
        fs::path next = done / name;
        // A name that does not exist is no link either and is kept as it is.
        if (!fs::is_symlink(fs::symlink_status(next, ec))) {
            done = next;
            continue;
        }
        fs::path target = fs::read_symlink(next, ec);
        // The cap ends a loop of links: the 41st link followed gives up.
        if (ec || ++links > 40)
            return std::nullopt;
        if (target.is_absolute())
            done = "/";
        fs::path pieces = target.relative_path();
        // The target's pieces go before the names still to come. A relative target continues from
        // `done`, which is still the folder holding the link.
        todo.insert(todo.begin(), pieces.begin(), pieces.end());
    }
    return done;
}
} // namespace

bool IsInsideFolder(const std::string& folder, const std::string& path)
{
    auto base = ResolveLinks(folder);
    auto target = ResolveLinks(path);
    if (!base || !target)
        return false;
    // Compares whole components, so "/a/bc" is not inside "/a/b". The second condition rules out
    // the folder itself.
    auto [b, t] = std::mismatch(base->begin(), base->end(), target->begin(), target->end());
    return b == base->end() && t != target->end();
}

bool IsBareFileName(std::string_view name)
{
    // The backslash counts too, since StoredToNative would turn it into a separator.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos
        && name.find('\\') == std::string_view::npos;
}

} // namespace platform
