#include "printing/PrintFailureNotice.h"

#include "printing/ProgramIdentity.h"

#include <QAbstractButton>

std::unique_ptr<QMessageBox> makePrintFailureBox()
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, QLatin1String(programTitle),
                                             QStringLiteral("Impossible d'imprimer la feuille."), QMessageBox::Ok);
    box->setWindowModality(Qt::ApplicationModal);
    // Some platform themes give dialog buttons an icon; this box shows none at all.
    box->button(QMessageBox::Ok)->setIcon(QIcon());
    return box;
}

void PrintFailureMessageBox::tell()
{
    makePrintFailureBox()->exec();
}
