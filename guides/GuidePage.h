#pragma once

#include <QString>
#include <vector>

class Desktop;

// A control of a guide page and the window that a click on it shows.
struct WindowOpener {
    QString control;
    QString target;
};

// A guide, a tips window or the notice: stored content whose only behaviour
// is to show other windows and to close itself. Its look (step labels, the
// blue link labels stored above the gaps they fill, the NB line, the buttons)
// lies entirely in its layout; this is the rest of it.
struct GuidePage {
    QString window;
    QString closeButton;                    // closes this window and nothing else
    std::vector<WindowOpener> linkLabels;   // the blue link words
    std::vector<WindowOpener> otherOpeners; // "Astuce", and the rare black label that shows a window
};

// Binds a page's clicks. Every other click on the page does nothing.
void bindGuidePage(Desktop& desktop, const GuidePage& page);
