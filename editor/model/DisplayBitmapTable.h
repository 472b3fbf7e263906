// The display bitmaps a download build's copies share with the parts they
// were copied from. A copy's in-memory record carries a 4-byte key into this
// table in place of a bitmap; the table holds a counted reference to each
// bitmap, so a bitmap lives as long as any part or the build needs it, and a
// copy that draws a new bitmap of its own leaves the original's alone.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform::gui {
class Bitmap;
}

class DisplayBitmapTable {
public:
    using Handle = std::shared_ptr<const platform::gui::Bitmap>;

    // The key of the bitmap (the same key each time for one bitmap); 0 for none.
    uint32_t Add(const Handle& bitmap)
    {
        if (!bitmap)
            return 0;
        for (size_t i = 0; i < m_entries.size(); ++i)
            if (m_entries[i] == bitmap)
                return static_cast<uint32_t>(i + 1);
        m_entries.push_back(bitmap);
        return static_cast<uint32_t>(m_entries.size());
    }
    // The bitmap of a key; none for 0 or a key the table never gave.
    Handle Find(uint32_t key) const
    {
        return key == 0 || key > m_entries.size() ? Handle() : m_entries[key - 1];
    }
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    // Drops the table's references; the parts keep theirs.
    void Clear() { m_entries.clear(); }

private:
    std::vector<Handle> m_entries;
};
