#include "printing/Mirroring.h"

#include "app/framework/Desktop.h"
#include "printing/MirrorTables.h"

void bindMirroring(Desktop& desktop)
{
    for (const MirrorTable& table : mirrorTables()) {
        for (const QString& control : table.boundControls()) {
            desktop.on(table.sheet, control, EventKind::Change,
                       [&desktop, sheet = table.sheet, copy = table.copy](const Event& event) {
                           desktop.setText(copy, event.control, desktop.text(sheet, event.control));
                       });
        }
    }
}
