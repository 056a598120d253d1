#include "printing/PrintFailureNotice.h"

std::unique_ptr<QMessageBox> makePrintFailureBox()
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, QStringLiteral("VORDEL terrasse"),
                                             QStringLiteral("Impossible d'imprimer la feuille."), QMessageBox::Ok);
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

void PrintFailureMessageBox::tell()
{
    makePrintFailureBox()->exec();
}
