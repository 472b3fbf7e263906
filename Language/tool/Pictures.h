// The pictures of a language library: hand-drawn button pictures, tree
// pictures and icons written as rows of palette letters, and the button
// pictures the tool draws itself from a short label.
#pragma once

#include "Language/tool/SourceReader.h"
#include "platform/resources/Resources.h"

#include <map>
#include <string>
#include <vector>

namespace language {

struct PictureSource {
    std::map<char, uint32_t> palette;             // by letter, '.' the clear colour 0
    std::map<int, platform::res::Bitmap> buttons; // by command id
    std::map<int, std::string> labels;            // by command id, drawn when no button picture
    std::map<int, platform::res::Bitmap> bitmaps;
    std::map<int, platform::res::Bitmap> icons;
    std::map<int, platform::res::IconGroup> iconGroups;
};

// Reads pictures.txt:
//   color <letter> <RRGGBB>                  palette entry ('.' is transparent)
//   picture button|bitmap|icon <id> <w> <h>  then <h> rows of <w> letters, then "end"
//   icon <id> scale <n> of <icon id>         an icon drawn by enlarging another
//   panel <id> <w> <h>                       the wizard's panel picture, drawn by the tool
//   group <id> <icon id>...                  an icon group
//   label <command id> "<text>"              a button drawn with up to three characters
PictureSource ReadPictures(const std::vector<SourceLine>& lines);

// The picture of one button: the hand-drawn one fitted to the size, else its
// label drawn in a frame. Fails when the command has neither.
platform::res::Bitmap ButtonPicture(const PictureSource& source, int command, int width, int height,
                                    const std::string& where);
// The strip of a toolbar: the pictures of its buttons side by side, separators left out.
platform::res::Bitmap ButtonStrip(const PictureSource& source, const platform::res::Toolbar& toolbar);
// The commands of `toolbar` that have no drawn picture (their label is drawn
// instead), in the toolbar's order.
std::vector<int> CommandsWithoutPicture(const PictureSource& source, const platform::res::Toolbar& toolbar);
// A label drawn in a frame, in the tool's small capital letters.
platform::res::Bitmap DrawLabel(const std::string& label, int width, int height);

} // namespace language
