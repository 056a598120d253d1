/*
 * Installs the whole program into a desktop: the icons and the "house" picture go into its picture
 * book, then each subsystem binds its handlers.
 */
#include "app/Program.h"

#include "app/Shell.h"
#include "app/StoredHousePicture.h"
#include "drawings/Drawings.h"
#include "framework/Desktop.h"
#include "guides/Guides.h"
#include "printing/Printing.h"
#include "sheets/Sheets.h"
#include "ui/Icons.h"

void installProgram(Desktop& desktop)
{
    addIcons(desktop.pictures());
    desktop.pictures().addImage(QStringLiteral("house"), housePicture());
    bindShell(desktop);
    bindGuides(desktop);
    bindSheets(desktop);
    bindPrinting(desktop);
    bindDrawings(desktop);
}
