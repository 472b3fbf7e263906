/*
 * Draws the bitmaps and icons of the resource set from text, and builds the picture strip of each
 * toolbar. ReadPictures makes one pass over the lines and fills a PictureSource, so a statement
 * can use only palette letters and icons that stand above it. ButtonStrip later takes a picture
 * for each command from that source, through ButtonPicture, which falls back on a label drawn with
 * the small built-in font. Pixels are written through Put, which drops those outside the bitmap,
 * so the drawing helpers need no bounds checks of their own.
 */
#include "Language/tool/Pictures.h"

#include <cctype>
#include <cstdlib>

namespace language {

using platform::res::Bitmap;

namespace {

// Zero alpha in the 0xAARRGGBB layout that ParseColour builds. Blank uses it by default, so pixels
// not drawn stay transparent.
constexpr uint32_t kTransparent = 0x00000000;

// 3 x 5 glyphs, one row a digit of three bits (left bit first).
struct Glyph {
    char c;
    uint8_t rows[5];
};
// Letters are listed in upper case only, which is why FindGlyph converts first. The '?' entry must
// stay: DrawLabel uses it for unknown characters and does not test for null a second time.
constexpr Glyph kGlyphs[] = {
    {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}}, {'C', {3, 4, 4, 4, 3}}, {'D', {6, 5, 5, 5, 6}},
    {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}}, {'G', {3, 4, 5, 5, 3}}, {'H', {5, 5, 7, 5, 5}},
    {'I', {7, 2, 2, 2, 7}}, {'J', {1, 1, 1, 5, 2}}, {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}},
    {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}}, {'O', {2, 5, 5, 5, 2}}, {'P', {6, 5, 6, 4, 4}},
    {'Q', {2, 5, 5, 6, 3}}, {'R', {6, 5, 6, 5, 5}}, {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}},
    {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}}, {'W', {5, 5, 7, 7, 5}}, {'X', {5, 5, 2, 5, 5}},
    {'Y', {5, 5, 2, 2, 2}}, {'Z', {7, 1, 2, 4, 7}}, {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}},
    {'2', {6, 1, 2, 4, 7}}, {'3', {6, 1, 2, 1, 6}}, {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 6, 1, 6}},
    {'6', {3, 4, 7, 5, 7}}, {'7', {7, 1, 2, 2, 2}}, {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 6}},
    {'+', {0, 2, 7, 2, 0}}, {'-', {0, 0, 7, 0, 0}}, {'*', {5, 2, 7, 2, 5}}, {'/', {1, 1, 2, 4, 4}},
    {'<', {1, 2, 4, 2, 1}}, {'>', {4, 2, 1, 2, 4}}, {'=', {0, 7, 0, 7, 0}}, {'.', {0, 0, 0, 0, 2}},
    {'?', {6, 1, 2, 0, 2}},
};

const Glyph* FindGlyph(char c)
{
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Glyph& g : kGlyphs)
        if (g.c == c)
            return &g;
    return nullptr;
}

Bitmap Blank(int w, int h, uint32_t colour = kTransparent)
{
    // Pixels are stored row by row, and the cast makes the product a size_t rather than an int.
    return Bitmap{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, colour)};
}

void Put(Bitmap& b, int x, int y, uint32_t colour)
{
    // Clipping here is relied on: a label wider than its button starts at a negative x, and its
    // outer columns are dropped.
    if (x >= 0 && y >= 0 && x < b.width && y < b.height)
        b.pixels[static_cast<size_t>(y) * b.width + x] = colour;
}

void Fill(Bitmap& b, int x0, int y0, int x1, int y1, uint32_t colour)
{
    // Both corners are included. When the second lies before the first, as with a frame on a very
    // small button, nothing is drawn.
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            Put(b, x, y, colour);
}

uint32_t ParseColour(const SourceLine& line, const std::string& hex)
{
    char* end = nullptr;
    unsigned long value = std::strtoul(hex.c_str(), &end, 16);
    if (hex.size() != 6 || *end != 0)
        line.Fail("expected a colour RRGGBB, found \"" + hex + "\"");
    // Forces full opacity: "3060C0" becomes 0xFF3060C0, and "000000" is solid black, distinct from
    // the transparent '.'.
    return 0xFF000000u | static_cast<uint32_t>(value);
}

Bitmap Enlarge(const Bitmap& from, int n)
{
    // Each source pixel becomes an n by n block through integer division: with n = 2, target pixel
    // (5, 3) is taken from (2, 1).
    Bitmap b = Blank(from.width * n, from.height * n);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            Put(b, x, y, from.pixel(x / n, y / n));
    return b;
}

// A panel: a grey case, a dark frame, a blue screen and four keys below it.
Bitmap DrawPanel(int w, int h)
{
    // Drawn from back to front, each rectangle covering the middle of the one before, so the order
    // of the calls matters.
    Bitmap b = Blank(w, h, 0xFFF0F0F0);
    Fill(b, 2, 2, w - 3, h - 3, 0xFF404040);
    Fill(b, 4, 4, w - 5, h - 5, 0xFFB0B0B0);
    int screenBottom = h * 3 / 4;
    Fill(b, 8, 8, w - 9, screenBottom, 0xFF202020);
    Fill(b, 10, 10, w - 11, screenBottom - 2, 0xFF3060C0);
    // For 64 x 64, screenBottom is 48, the keys span rows 52 to 56 and keyWidth is 12. The first
    // key covers columns 9 to 18 and the second 21 to 30.
    int keyTop = screenBottom + 4, keyBottom = h - 8;
    int keyWidth = (w - 16) / 4;
    // Low panels have no room for keys: at height 48, keyTop and keyBottom are both 40 and the row
    // is left out.
    for (int k = 0; k < 4 && keyBottom > keyTop; ++k)
        Fill(b, 8 + k * keyWidth + 1, keyTop, 8 + (k + 1) * keyWidth - 2, keyBottom, 0xFF606060);
    return b;
}

} // namespace

Bitmap DrawLabel(const std::string& label, int width, int height)
{
    const uint32_t frame = 0xFF505050, face = 0xFFFFFFF0, ink = 0xFF102080;
    Bitmap b = Blank(width, height);
    Fill(b, 1, 1, width - 2, height - 2, frame);
    Fill(b, 2, 2, width - 3, height - 3, face);
    // Only the first three characters are drawn. Each takes three columns plus one of space,
    // without a space after the last, hence n * 4 - 1. On a 16 x 15 button, three characters are
    // 11 wide and start at (2, 5).
    size_t n = std::min<size_t>(label.size(), 3);
    int textWidth = static_cast<int>(n) * 4 - 1;
    int x0 = (width - textWidth) / 2, y0 = (height - 5) / 2;
    for (size_t i = 0; i < n; ++i) {
        const Glyph* g = FindGlyph(label[i]);
        if (!g)
            g = FindGlyph('?');
        // 4 >> col tests the bits 4, 2 and 1 from left to right, so a row value of 6 inks the
        // first two columns.
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (g->rows[row] & (4 >> col))
                    Put(b, x0 + static_cast<int>(i) * 4 + col, y0 + row, ink);
    }
    return b;
}

PictureSource ReadPictures(const std::vector<SourceLine>& lines)
{
    PictureSource source;
    std::map<char, uint32_t>& palette = source.palette;
    // Preset, and protected by the test on "color" lines, so '.' means transparent in every
    // picture.
    palette['.'] = kTransparent;
    // Ids are unique within one map only, so a button and a bitmap may share a number. The map is
    // a generic parameter because the maps hold different types.
    auto unique = [](auto& map, int id, const SourceLine& line, const char* what) {
        if (map.count(id))
            line.Fail(std::string("duplicate ") + what + " " + std::to_string(id));
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        const SourceLine& line = lines[i];
        const std::string& word = line.Word(0, "a statement");
        if (word == "color") {
            const std::string& letter = line.Word(1, "a palette letter");
            if (letter.size() != 1 || letter == ".")
                line.Fail("a palette letter is one character other than '.'");
            // A letter may be given a new colour further down. Pictures already read keep theirs,
            // as letters are turned into pixels at once.
            palette[letter[0]] = ParseColour(line, line.Word(2, "a colour"));
        } else if (word == "picture") {
            const std::string& kind = line.Word(1, "button, bitmap or icon");
            int id = line.Number(2, "the picture id");
            int w = line.Number(3, "the width"), h = line.Number(4, "the height");
            if (w <= 0 || h <= 0 || w > 512 || h > 512)
                line.Fail("picture size out of range");
            // Must come before the choice below, which would treat any unknown kind as an icon.
            if (kind != "button" && kind != "bitmap" && kind != "icon")
                line.Fail("unknown picture kind \"" + kind + "\" (button, bitmap or icon)");
            auto& target = kind == "button" ? source.buttons : kind == "bitmap" ? source.bitmaps : source.icons;
            unique(target, id, line, "picture");
            Bitmap b = Blank(w, h);
            // The rows are taken by advancing the outer index, while line still refers to the
            // opening statement for errors about the picture as a whole. Errors within a row name
            // that row.
            for (int y = 0; y < h; ++y) {
                if (++i >= lines.size())
                    line.Fail("picture ends before its last row");
                const SourceLine& row = lines[i];
                const std::string& cells = row.Word(0, "a picture row");
                if (static_cast<int>(cells.size()) != w || row.tokens.size() != 1)
                    row.Fail("a picture row holds exactly " + std::to_string(w) + " letters");
                for (int x = 0; x < w; ++x) {
                    auto colour = palette.find(cells[static_cast<size_t>(x)]);
                    if (colour == palette.end())
                        row.Fail(std::string("letter '") + cells[static_cast<size_t>(x)] + "' not in the palette");
                    Put(b, x, y, colour->second);
                }
            }
            // Accepts "end" only directly after the declared number of rows, so a surplus row is
            // reported here. The index is left on "end" for the outer loop to pass.
            if (++i >= lines.size() || !lines[i].Is(0, "end"))
                line.Fail("picture not closed by \"end\" after its rows");
            target[id] = std::move(b);
        } else if (word == "icon") {
            int id = line.Number(1, "the icon id");
            if (!line.Is(2, "scale") || !line.Is(4, "of"))
                line.Fail("expected: icon <id> scale <n> of <icon id>");
            int n = line.Number(3, "the scale");
            // The source icon must already be drawn, so an icon cannot be enlarged from itself or
            // from one further down. Inserting the new icon does not invalidate from, as std::map
            // keeps its iterators.
            auto from = source.icons.find(line.Number(5, "the icon id"));
            if (from == source.icons.end() || n < 1 || n > 8)
                line.Fail("icon to enlarge not drawn yet, or scale out of range");
            unique(source.icons, id, line, "icon");
            source.icons[id] = Enlarge(from->second, n);
        } else if (word == "panel") {
            int id = line.Number(1, "the bitmap id");
            unique(source.bitmaps, id, line, "bitmap");
            int w = line.Number(2, "the width"), h = line.Number(3, "the height");
            // The minimum keeps the nested rectangles from vanishing: at 24 x 24 the blue screen
            // is still 4 wide and 7 high.
            if (w < 24 || h < 24 || w > 512 || h > 512)
                line.Fail("panel size out of range");
            source.bitmaps[id] = DrawPanel(w, h);
        } else if (word == "group") {
            int id = line.Number(1, "the group id");
            unique(source.iconGroups, id, line, "icon group");
            platform::res::IconGroup group{id, {}};
            for (size_t k = 2; k < line.tokens.size(); ++k) {
                int icon = line.Number(k, "an icon id");
                // Icons must stand above the group that names them; their order in the line is
                // kept.
                if (!source.icons.count(icon))
                    line.Fail("icon group names icon " + std::to_string(icon) + ", which is not drawn");
                group.icons.push_back(icon);
            }
            source.iconGroups[id] = std::move(group);
        } else if (word == "label") {
            // Labels are keyed by command id, like button pictures. A command may have both, and
            // then the picture is used.
            int id = line.Number(1, "the command id");
            unique(source.labels, id, line, "label");
            source.labels[id] = line.Text(2, "the label");
        } else {
            line.Fail("unknown statement \"" + word + "\"");
        }
    }
    return source;
}

Bitmap ButtonPicture(const PictureSource& source, int command, int width, int height, const std::string& where)
{
    auto drawn = source.buttons.find(command);
    if (drawn != source.buttons.end()) {
        // The picture is placed at the top left without scaling. For a 16 x 15 button, a 20 x 10
        // picture loses its last 4 columns and leaves the lowest 5 rows transparent.
        Bitmap b = Blank(width, height);
        for (int y = 0; y < std::min(height, drawn->second.height); ++y)
            for (int x = 0; x < std::min(width, drawn->second.width); ++x)
                Put(b, x, y, drawn->second.pixel(x, y));
        return b;
    }
    auto label = source.labels.find(command);
    if (label == source.labels.end())
        throw SourceError(where + ": command " + std::to_string(command) + " has no button picture and no label");
    return DrawLabel(label->second, width, height);
}

Bitmap ButtonStrip(const PictureSource& source, const platform::res::Toolbar& toolbar)
{
    // Ids of 0 take no room in the strip, so they are left out of its width and of the slot
    // numbers. With {101, 0, 102} and 16-pixel buttons, the strip is 32 wide and 102 starts at x =
    // 16.
    int count = 0;
    for (int b : toolbar.buttons)
        count += b != 0;
    // Keeps the bitmap at least one pixel wide when the toolbar has no command at all.
    Bitmap strip = Blank(std::max(1, count * toolbar.buttonWidth), toolbar.buttonHeight);
    int slot = 0;
    for (int b : toolbar.buttons) {
        if (b == 0)
            continue;
        Bitmap picture = ButtonPicture(source, b, toolbar.buttonWidth, toolbar.buttonHeight,
                                       "toolbar " + std::to_string(toolbar.id));
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                Put(strip, slot * toolbar.buttonWidth + x, y, picture.pixel(x, y));
        ++slot;
    }
    return strip;
}

std::vector<int> CommandsWithoutPicture(const PictureSource& source, const platform::res::Toolbar& toolbar)
{
    // Looks at drawn buttons only and ignores labels. A command that stands twice on the toolbar
    // is listed twice.
    std::vector<int> missing;
    for (int b : toolbar.buttons)
        if (b != 0 && !source.buttons.count(b))
            missing.push_back(b);
    return missing;
}

} // namespace language
