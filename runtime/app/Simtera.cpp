// Simtera, the PC runtime: runs RunData.kmd of its program folder in a
// window that imitates the panel, until the window is closed or the
// process gets SIGTERM or SIGINT (how the editor ends a runtime it started).
//
// Two aids for running it without anyone at the screen, read from the
// environment (see the README):
//   SIMTERA_ANSWER_PROMPTS=1   every message box answers its default button
//                              at once and prints its text on standard error;
//   SIMTERA_LCD_PICTURE=<file> the last picture shown on the LCD is written
//                              to <file> (PNG) at shutdown.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/gui/Application.h"
#include "platform/gui/Prompt.h"
#include "platform/gui/StopSignals.h"
#include "runtime/RunApp.h"
#include "runtime/RunResources.h"

namespace {

// Answers every box with its default button and prints its text.
class DefaultAnswers : public platform::gui::PromptResponder {
public:
    int Message(const platform::gui::MessageRequest& request) override
    {
        std::fprintf(stderr, "simtera: %s\n", request.text.c_str());
        return platform::gui::DefaultMessageResult(request.style);
    }
    platform::gui::FileResult File(const platform::gui::FileRequest&) override { return {}; }
};

bool SavePicture(const platform::gui::Bitmap& picture, const char* path)
{
    return !picture.IsNull() && picture.ToImage().save(QString::fromLocal8Bit(path), "PNG");
}

} // namespace

int main()
{
    platform::gui::EnsureApplication();
    const auto resources = LoadRuntimeResources();
    const auto strings = [&resources](int id) {
        return resources && resources->HasString(id) ? resources->String(id) : "#" + std::to_string(id);
    };
    platform::gui::SetStringLookup(strings);
    platform::gui::SetApplicationCaption(kRunWindowTitle);
    DefaultAnswers answers;
    if (const char* aid = std::getenv("SIMTERA_ANSWER_PROMPTS"); aid && *aid && std::string(aid) != "0")
        platform::gui::SetPromptResponder(&answers);
    const char* picturePath = std::getenv("SIMTERA_LCD_PICTURE");

    RunServices services;
    services.strings = strings;
    CRunApp app(services);
    bool clean = true;
    bool started = false;
    bool stopAsked = false;
    bool stopped = false;
    const auto stop = [&] {
        if (!started) {
            stopAsked = true; // a prompt's own loop saw it during start-up
            return;
        }
        if (stopped)
            return;
        stopped = true;
        clean = app.MainWnd()->StopRun();
        if (picturePath && *picturePath && !SavePicture(app.MainWnd()->LastShownPicture(), picturePath))
            std::fprintf(stderr, "simtera: no LCD picture was written to %s\n", picturePath);
        platform::gui::QuitEventLoop();
    };
    // Taken before the run starts: a SIGTERM that comes while the run data
    // is still loading waits in the pipe for the event loop instead of
    // killing the process with the run's files half written.
    platform::gui::OnStopSignal(stop);
    if (!app.InitInstance()) {
        app.ExitInstance();
        return 1;
    }
    started = true;
    app.MainWnd()->Window().OnClose(stop);
    if (stopAsked)
        stop();
    else
        platform::gui::RunEventLoop();
    if (!clean) {
        // A thread that did not end still uses the run's objects: leave at once.
        std::fflush(nullptr);
        std::_Exit(3);
    }
    return app.ExitInstance();
}
