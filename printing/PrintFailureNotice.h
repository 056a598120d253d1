#pragma once

#include <QMessageBox>
#include <memory>

// Tells the user that a sheet could not be printed; returns once the user has
// dismissed it. The printing code only knows this, so that tests can answer it.
class PrintFailureNotice {
public:
    virtual ~PrintFailureNotice() = default;
    virtual void tell() = 0;
};

// The program's notice: a modal message box "Impossible d'imprimer la feuille."
// titled with the application title, with only "OK" and no icon. While it is
// open the other windows take no input.
class PrintFailureMessageBox : public PrintFailureNotice {
public:
    void tell() override;
};

std::unique_ptr<QMessageBox> makePrintFailureBox();
