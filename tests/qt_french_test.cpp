// Qt's own texts speak French as the program does, whatever the system's
// language: tests/CMakeLists.txt runs these tests again under the C locale.
#include "QStringPrinting.h"

#include "DesktopFixture.h"

#include "app/QtFrench.h"

#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

class QtFrenchTest : public DesktopTest {
protected:
    // Right-clicks a sheet's text box as a user does, through the window
    // system, and reads the items of the menu that opens.
    QStringList editMenuItems()
    {
        open(QStringLiteral("Form18"));
        QWidget* box = control(QStringLiteral("Form18"), QStringLiteral("txtsurf"));
        if (!box)
            return {QStringLiteral("no text box txtsurf")};
        QWidget* window = box->window();
        QTest::mousePress(window->windowHandle(), Qt::RightButton, {}, box->mapTo(window, box->rect().center()));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return {QStringLiteral("no menu")};
        QStringList items;
        for (const QAction* item : menu->actions())
            if (!item->isSeparator())
                items << item->text().section(QLatin1Char('\t'), 0, 0); // less the shortcut
        menu->close();
        QTest::mouseRelease(window->windowHandle(), Qt::RightButton);
        settle();
        return items;
    }
};

// The items as Qt's French translation words them.
const QStringList frenchEditMenu = {
    QStringLiteral("&Annuler"),          QStringLiteral("&Rétablir"), QStringLiteral("Co&uper"),
    QStringLiteral("Cop&ier"),           QStringLiteral("Co&ller"),   QStringLiteral("Supprimer"),
    QStringLiteral("Tout sélectionner"),
};

TEST_F(QtFrenchTest, ATextBoxsEditMenuAndTheStandardButtonsReadInFrench)
{
    const std::unique_ptr<QTranslator> qtFrench = installQtFrench();
    ASSERT_TRUE(qtFrench) << qPrintable(qtFrenchMissingNotice());

    EXPECT_EQ(editMenuItems(), frenchEditMenu);
    const QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annuler"));
}

// Without the translation the program runs all the same, in Qt's English.
TEST_F(QtFrenchTest, WithoutTheTranslationQtsTextsStayInEnglish)
{
    const QTemporaryDir empty;
    const std::unique_ptr<QTranslator> qtFrench = installQtFrench(empty.path());
    EXPECT_FALSE(qtFrench);
    EXPECT_TRUE(qtFrenchMissingNotice(empty.path()).contains(QStringLiteral("qt6-translations-l10n")));
    EXPECT_EQ(editMenuItems().value(0), QStringLiteral("&Undo"));
}

} // namespace
