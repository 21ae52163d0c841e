#pragma once
// The system clipboard (write a text). With a video subsystem up the text goes to the desktop's clipboard;
// without one (headless runs, tests) it is kept in memory, where text() reads it back.
#include <string>

namespace engine {

class Clipboard {
public:
    static void SetText(const std::string& text);
    // The clipboard's text: the desktop's when a video subsystem is up and holds text, otherwise the last text set.
    static std::string text();
};

} // namespace engine
