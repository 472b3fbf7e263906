// CUnitMap: reading BMP and JPEG files, and placing a picture with the tool.
#include <cctype>
#include <cstdlib>

#include "editor/model/SharedFunctionLibrary.h"
#include "editor/parts/DibPicture.h"
#include "editor/parts/JpgPicture.h"
#include "editor/parts/UnitMap.h"
#include "platform/gui/FrameWindow.h"
#include "platform/gui/Prompt.h"

namespace {

constexpr const char* kPictureFilter = "picture file (*.bmp;*.jpg)|*.bmp;*.jpg||";
constexpr const char* kJpgError = "JPG File Data Format Error !";

struct FileBuffers {
    std::vector<uint8_t> info;
    std::vector<uint8_t> bits;
};

// The text after the last '.', in lower case.
std::string ExtensionOf(const std::string& path)
{
    // "photo.JPG" gives "jpg" and "a.b.bmp" gives "bmp". Without a dot the result is empty, which
    // LoadPictureFile accepts as neither kind.
    const size_t dot = path.find_last_of('.');
    std::string ext = dot == std::string::npos ? std::string() : path.substr(dot + 1);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // characters above 127 can have.
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

// The two buffers the library allocated, copied and freed as it asks.
std::optional<FileBuffers> ReadBmp(const std::string& path)
{
    const std::optional<function_api::LoadedDib> dib = SharedFunctionLibrary().LoadDib(path);
    if (!dib)
        return std::nullopt;
    std::optional<FileBuffers> out;
    // A negative size would put the end of a range before its start, so both sizes are checked
    // before the vectors are built.
    if (dib->info && dib->bits && dib->infoSize >= 0 && dib->bitsSize >= 0) {
        const auto* info = reinterpret_cast<const uint8_t*>(dib->info);
        out = FileBuffers{{info, info + dib->infoSize}, {dib->bits, dib->bits + dib->bitsSize}};
    }
    // Both buffers are freed whether or not they were copied; free does nothing for a null
    // pointer.
    std::free(dib->info);
    std::free(dib->bits);
    return out;
}

// The decoded picture at the display's depth (24 or 32 bits per pixel).
std::optional<FileBuffers> ReadJpg(const std::string& path)
{
    CJpgPicture jpg;
    if (!jpg.Load(path)) {
        // Only a file that fails to load brings up this message; a failed conversion below just
        // returns nothing.
        platform::gui::MessageBox(kJpgError, {}, platform::gui::prompt_style::IconStop);
        return std::nullopt;
    }
    // Any depth but 24 leads to 32, so a 16-bit display also gets 32 bits per pixel.
    const int depth = platform::gui::DisplayColorDepth() == 24 ? 24 : 32;
    std::optional<dib::Picture> picture = dib::FromBitmap(jpg.CopyBitmap(), depth);
    if (!picture)
        return std::nullopt;
    return FileBuffers{std::move(picture->info), std::move(picture->bits)};
}

} // namespace

std::string AskPictureFile()
{
    platform::gui::FileRequest request;
    request.kind = platform::gui::FileRequest::Kind::Open;
    request.filter = kPictureFilter;
    request.initialName = "*.bmp;*.jpg";
    request.flags = platform::gui::file_flags::HideReadOnly | platform::gui::file_flags::FileMustExist;
    const platform::gui::FileResult chosen = platform::gui::AskFile(request);
    // A cancelled dialog gives an empty path, which EndCreate treats like a failed load.
    return chosen.ok ? chosen.Path() : std::string();
}

int CUnitMap::LoadPictureFile(const std::string& path)
{
    const std::string ext = ExtensionOf(path);
    std::optional<FileBuffers> file;
    // The extension alone chooses the reader; anything other than "bmp" or "jpg" leaves file empty
    // and the answer is 0.
    if (ext == "bmp")
        file = ReadBmp(path);
    else if (ext == "jpg")
        file = ReadJpg(path);
    // A result other than zero from CheckPicture refuses the picture. Up to here the part is
    // unchanged, so a failed load keeps its present picture.
    if (!file || dib::CheckPicture(file->info, file->bits))
        return 0;
    TakePicture(std::move(file->info), std::move(file->bits));
    ReadPaletteColors();
    // The display bitmap is not built here: PicturePartFromFile and EndCreate call RebuildBitmap
    // themselves afterwards.
    return 1;
}

std::unique_ptr<CUnitMap> PicturePartFromFile(const std::string& path, const ProjectContext* project)
{
    auto part = std::make_unique<CUnitMap>();
    // The project is bound first because RebuildBitmap reads the panel's colour model from it.
    if (project)
        part->BindProject(project);
    if (!part->LoadPictureFile(path))
        return nullptr;
    // The rectangle takes the picture's own size, and it is set before the bitmap is built.
    part->m_rect = {0, 0, part->PictureWidth(), part->PictureHeight()};
    part->CommitRect();
    part->RebuildBitmap();
    return part;
}

void CUnitMap::EndCreate(UnitView* view, int x, int y, int* state)
{
    // The entry state is kept because *state is cleared before it is examined, and the base class
    // works on a copy of its own. State 1 asks for a file, 2 leaves the bitmap alone, and any
    // other state just rebuilds it.
    const int entry = *state;
    int base = entry;
    CUnit::EndCreate(view, x, y, &base); // commits; flag bits 1 and 2 write X and Y into the variables
    *state = 0;
    if (entry == 1) {
        const std::string path = AskPictureFile();
        // A cancelled dialog and an unreadable file both end with state -1, after the base class
        // has already committed.
        if (path.empty() || !LoadPictureFile(path)) {
            *state = -1;
            return;
        }
        RebuildBitmap();
    } else if (entry != 2) {
        RebuildBitmap();
    }
}
