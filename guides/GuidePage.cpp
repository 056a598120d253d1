#include "guides/GuidePage.h"

#include "framework/Desktop.h"
#include "ui/CloseButton.h"
#include "ui/LinkLabel.h"

void bindGuidePage(Desktop& desktop, const GuidePage& page)
{
    bindCloseButton(desktop, page.window, page.closeButton);
    // A link label and any other opener do the same thing: show the target,
    // which comes to the front if it is already open.
    for (const auto* links : {&page.linkLabels, &page.otherOpeners})
        for (const WindowOpener& link : *links)
            bindLink(desktop, page.window, link.control, link.target);
}
