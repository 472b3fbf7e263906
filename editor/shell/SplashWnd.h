// The splash window: "logo.bmp" of the program folder over the main frame
// while the editor starts, gone after a second or at the first key or
// mouse press. Without the picture nothing is shown.
#pragma once

#include <string>

class QWidget;

// Shows the splash window unless one is showing; false when there is no picture.
bool ShowSplash(const std::string& programDir, QWidget* over);
bool IsSplashShowing();
