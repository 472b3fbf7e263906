/*
 * Stores and fetches bytes on the system clipboard through Qt, keyed by a MIME type built from the
 * format name. The calls that touch data first check one shared flag and give up when it is off.
 * Otherwise they make sure the application object exists before asking it for the clipboard.
 */
#include "platform/gui/Clipboard.h"

#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QMimeData>

#include "platform/gui/Application.h"

namespace platform::gui {

namespace {

QString MimeOf(std::string_view format)
{
    return QStringLiteral("application/x-velt-") + QString::fromUtf8(format.data(), static_cast<int>(format.size()));
}

// One flag for the whole process, read by both IsClipboardAvailable functions and changed only
// through the testing namespace.
bool g_available = true;

} // namespace

namespace testing {

void SetClipboardAvailable(bool available)
{
    g_available = available;
}

bool IsClipboardAvailable()
{
    return g_available;
}

} // namespace testing

bool IsClipboardAvailable()
{
    return g_available;
}

bool ClipboardHasFormat(std::string_view format)
{
    if (!g_available)
        return false;
    EnsureApplication();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasFormat(MimeOf(format));
}

bool SetClipboardData(std::string_view format, const std::vector<uint8_t>& bytes)
{
    if (!g_available)
        return false;
    EnsureApplication();
    auto* data = new QMimeData;
    data->setData(MimeOf(format),
                  QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    // The clipboard takes ownership of the data object, so it is not deleted here.
    QApplication::clipboard()->setMimeData(data);
    return true;
}

std::optional<std::vector<uint8_t>> GetClipboardData(std::string_view format)
{
    if (!g_available)
        return std::nullopt;
    EnsureApplication();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // An absent format gives nullopt, which callers can tell from a format that holds no bytes.
    if (!data || !data->hasFormat(MimeOf(format)))
        return std::nullopt;
    const QByteArray bytes = data->data(MimeOf(format));
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

} // namespace platform::gui
