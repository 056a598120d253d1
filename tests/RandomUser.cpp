#include "RandomUser.h"

#include "QStringPrinting.h"

#include "framework/Desktop.h"
#include "framework/FormWidget.h"
#include "framework/Twips.h"
#include "framework/WindowGeometry.h"
#include "printing/PrintCopies.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace {

const QString mainWindow = QStringLiteral("Form1");
const ControlKey quitButton{QStringLiteral("Command1")};
const QString quitConfirmation = QStringLiteral("Form6");
const ControlKey quitConfirmationOk{QStringLiteral("Command1")};

// The two drawing pages whose bare background, clicked, closes drawings they
// opened; nothing else closes a window but its own buttons and the quit.
const std::map<QString, QStringList> backgroundClosings = {
    {QStringLiteral("Form22"), {QStringLiteral("Form23")}},
    {QStringLiteral("Form24"), {QStringLiteral("Form9"), QStringLiteral("Form25")}},
};

// The shown pages whose bare background, clicked, would close a page now open.
QStringList backgroundsClosingOpenPages(const Desktop& desktop)
{
    QStringList pages;
    for (const auto& [page, closes] : backgroundClosings)
        if (desktop.isShown(page) &&
            std::any_of(closes.begin(), closes.end(), [&desktop](const QString& p) { return desktop.exists(p); }))
            pages << page;
    return pages;
}

// The buttons that close their own window, by the caption a user reads: every
// "Fermer", the notice's "OK", and the confirmations' "OK" and "Annuler" (the
// quit confirmation's "OK" closes every window).
const QStringList closeCaptions = {QStringLiteral("Fermer"), QStringLiteral("OK"), QStringLiteral("Annuler")};

// The one "Fermer" bound to nothing: the step-height page's second, stored
// below its inner area, where a window made larger shows it.
const QString stepHeightPage = QStringLiteral("Form13");
const ControlKey unboundFermer{QStringLiteral("Command1"), 0};

// The windows the program writes and prints but never shows.
QStringList printCopyWindows()
{
    QStringList names;
    for (const PrintCopySpec& copy : printCopies())
        names << copy.window;
    return names;
}

// The status the user ends the program with at the first broken rule.
constexpr int stoppedAtFailure = 99;

// What the user types, one key at a time: mostly what the sheets' boxes
// take, some of what they must shrug off, and the keys that move or act.
struct Key {
    Qt::Key key;
    char text; // 0 for keys that type nothing
    int weight;
};
const Key keys[] = {
    {Qt::Key_0, '0', 6},     {Qt::Key_1, '1', 6},       {Qt::Key_2, '2', 6},      {Qt::Key_3, '3', 5},
    {Qt::Key_4, '4', 5},     {Qt::Key_5, '5', 5},       {Qt::Key_6, '6', 4},      {Qt::Key_7, '7', 4},
    {Qt::Key_8, '8', 4},     {Qt::Key_9, '9', 6},       {Qt::Key_Period, '.', 5}, {Qt::Key_Comma, ',', 3},
    {Qt::Key_Minus, '-', 2}, {Qt::Key_Plus, '+', 1},    {Qt::Key_E, 'E', 2},      {Qt::Key_A, 'a', 1},
    {Qt::Key_Z, 'z', 1},     {Qt::Key_Space, ' ', 4},   {Qt::Key_Return, 0, 10},  {Qt::Key_Tab, 0, 5},
    {Qt::Key_Escape, 0, 2},  {Qt::Key_Backspace, 0, 3},
};

// Where a point of a window's inner area lies in the window that holds it.
QPoint inWindow(const FormWidget& window, QPoint innerPixel)
{
    return window.surface()->mapTo(&window, innerPixel);
}

// The click area of one of the window's controls, in pixels of its inner area.
QRect clickArea(const WindowGeometry::Node& node)
{
    const QRect seen = node.rect.intersected(node.clip);
    return seen.isEmpty() ? node.rect : seen;
}

} // namespace

int RandomUser::runProgram(Desktop& desktop, int actionBudget)
{
    m_budget = actionBudget;
    m_ended = false;
    m_resized.clear();
    desktop.show(mainWindow);
    m_loaded = desktop.loadedNames();
    m_opened.insert(mainWindow, 0);
    checkStoredTexts(desktop, mainWindow);

    // Two hands: one acts, one answers a modal box. A modal box is opened
    // from inside an action, which waits until it is answered.
    QTimer actor;
    QObject::connect(&actor, &QTimer::timeout, [this, &desktop] { act(desktop); });
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [this] { answerModalBox(); });
    actor.start(0);
    answerer.start(0);
    const int status = QApplication::exec();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (status == stoppedAtFailure)
        return status;

    EXPECT_TRUE(m_ended) << "the program ended without being quit";
    EXPECT_EQ(desktop.loadedCount(), 0) << "after a quit: " << qPrintable(desktop.loadedNames().join(' '));
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<FormWidget*>(w) && w->isVisible())
            << "after a quit " << qPrintable(w->objectName()) << " is still shown";
    return status;
}

void RandomUser::act(Desktop& desktop)
{
    if (m_ended)
        return;
    if (::testing::Test::HasFailure()) {
        QApplication::exit(stoppedAtFailure); // what follows would only repeat the broken rule
        return;
    }
    // A person acts on the screen as it stands: the window the last action
    // brought to the front is in front. (Its activation, arriving between
    // the press and the release of a key or a click, would cancel them.)
    QApplication::processEvents();
    ++m_done;
    m_presses.clear();
    if (m_done > m_budget) {
        quit(desktop, true);
    } else {
        const int pick = below(1000); // per mille
        if (pick < 100)
            chooseMenuItem(desktop);
        else if (pick < 800)
            clickSomewhere(desktop);
        else if (pick < 950)
            typeSomething(desktop);
        else if (pick < 997)
            resizeSomething(desktop);
        else
            quit(desktop, chance(50));
    }
    // A closed window's widget goes once its handlers have returned, which they have.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_ended = desktop.loadedCount() == 0;
    checkClosings(desktop);
    if (m_ended)
        ++m_quits;
    else
        checkWindowRules(desktop);
    if (m_done > m_budget + 1 && !m_ended)
        ADD_FAILURE() << "\"Quitter\" then \"OK\" did not end the program";
    if (m_onAction)
        m_onAction();
}

void RandomUser::answerModalBox()
{
    QWidget* box = QApplication::activeModalWidget();
    if (!box || !box->isVisible())
        return;
    const QList<QAbstractButton*> buttons = box->findChildren<QAbstractButton*>();
    if (buttons.isEmpty())
        return;
    QAbstractButton* answer = buttons.at(below(int(buttons.size())));
    m_lastAction += QStringLiteral(", then answers the message box with \"%1\"").arg(answer->text());
    QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, answer->mapTo(box, answer->rect().center()));
}

void RandomUser::chooseMenuItem(Desktop& desktop)
{
    FormWidget* main = formWidget(desktop, mainWindow);
    if (!main)
        return;
    QList<QAction*> items;
    for (QMenu* menu : main->findChildren<QMenu*>())
        for (QAction* item : menu->actions())
            if (!item->isSeparator())
                items << item;
    std::sort(items.begin(), items.end(), [](QAction* a, QAction* b) { return a->objectName() < b->objectName(); });
    if (items.isEmpty())
        return;
    QAction* item = items.at(below(int(items.size())));
    m_lastAction = QStringLiteral("chooses the menu item %1").arg(item->objectName());
    item->trigger();
}

// How likely the user is to aim at a control: the words that open other
// windows draw the eye most, those not tried yet above all; then buttons and
// text boxes; "Quitter" and the static texts and pictures least. (Relative
// weights.)
int RandomUser::appeal(const QString& window, const ControlSpec& control) const
{
    if (control.linkCursor)
        return m_triedLinks.contains(window + u' ' + control.key.toString()) ? 6 : 24;
    if (window == mainWindow && control.key == quitButton)
        return 1;
    if (control.kind == ControlKind::TextBox || control.kind == ControlKind::Button)
        return 4;
    return 1;
}

void RandomUser::clickSomewhere(Desktop& desktop)
{
    // Now and then the user goes back to a page whose background closes pages
    // now open, and clicks that background.
    const QStringList closing = backgroundsClosingOpenPages(desktop);
    const bool atBackground = !closing.isEmpty() && chance(10);
    FormWidget* window =
        atBackground ? formWidget(desktop, closing.at(below(int(closing.size())))) : windowToUse(desktop);
    if (!window)
        return;
    const QString name = window->window().name();
    if (name == mainWindow && chance(70)) {
        chooseMenuItem(desktop); // its menus are what the main window offers
        return;
    }
    // Only what can be seen of the window can be clicked: it may have been made smaller.
    const QRect inner(QPoint(0, 0), window->surface()->size());
    QPoint at(below(inner.width()), below(inner.height()));
    const WindowGeometry geometry(window->window().spec());
    std::vector<std::pair<const WindowGeometry::Node*, QRect>> targets;
    int totalAppeal = 0;
    for (const WindowGeometry::Node& node : geometry.nodes()) {
        const QRect area = clickArea(node).intersected(inner);
        if (node.control->takesClicks() && !area.isEmpty()) {
            targets.emplace_back(&node, area);
            totalAppeal += appeal(name, *node.control);
        }
    }
    QString what = QStringLiteral("somewhere");
    const std::optional<QPoint> bare = atBackground ? bareSpot(geometry, inner) : std::nullopt;
    if (bare) {
        at = *bare;
        what = QStringLiteral("the background");
    } else if (!targets.empty() && chance(80)) {
        int pick = below(totalAppeal);
        auto target = targets.begin();
        while (pick >= appeal(name, *target->first->control))
            pick -= appeal(name, *(target++)->first->control);
        const QRect area = target->second;
        at = area.topLeft() + QPoint(below(area.width()), below(area.height()));
        what = target->first->control->key.toString();
        if (target->first->control->linkCursor)
            m_triedLinks.insert(name + u' ' + what);
    }
    m_lastAction = QStringLiteral("clicks %1 in %2 at (%3, %4)").arg(what, name).arg(at.x()).arg(at.y());
    click(*window, at);
}

// A point of the window where no control takes the click, if a few tries find one.
std::optional<QPoint> RandomUser::bareSpot(const WindowGeometry& geometry, QRect inner)
{
    for (int tries = 0; tries < 50; ++tries) {
        const QPoint at(below(inner.width()), below(inner.height()));
        if (!geometry.controlAt(at))
            return at;
    }
    return std::nullopt;
}

void RandomUser::typeSomething(Desktop& desktop)
{
    const FormWidget* chosen = windowToUse(desktop);
    if (!chosen)
        return;
    const QString name = chosen->window().name();
    int total = 0;
    for (const Key& k : keys)
        total += k.weight;
    const int count = 1 + below(6);
    QString typed;
    for (int i = 0; i < count; ++i) {
        int pick = below(total);
        const Key* key = keys;
        while (pick >= key->weight)
            pick -= (key++)->weight;
        typed += key->text ? QString(QChar(key->text)) : QKeySequence(key->key).toString();
        typed += u' ';
        m_lastAction = QStringLiteral("types %1in %2").arg(typed, name);
        QApplication::processEvents(); // the same between two keys
        FormWidget* window = formWidget(desktop, name);
        if (!window)
            return; // a key closed it (Enter on a "Fermer" that has the focus)
        noteKeyPress(*window, key->key);
        if (key->text)
            QTest::keyClick(window->windowHandle(), key->text);
        else
            QTest::keyClick(window->windowHandle(), key->key);
    }
}

void RandomUser::resizeSomething(Desktop& desktop)
{
    FormWidget* window = anyShownWindow(desktop);
    if (!window)
        return;
    // A person can make a window as small as a pixel, no smaller.
    const QSize size = (window->size() + QSize(below(400) - 100, below(300) - 100)).expandedTo(QSize(1, 1));
    m_lastAction =
        QStringLiteral("resizes %1 to %2x%3").arg(window->window().name()).arg(size.width()).arg(size.height());
    window->resize(size);
    m_resized.insert(window->window().name());
}

void RandomUser::quit(Desktop& desktop, bool confirm)
{
    const auto clickButton = [this, &desktop](const QString& name, const QString& button) {
        FormWidget* window = formWidget(desktop, name);
        if (!window)
            return;
        const WindowGeometry geometry(window->window().spec());
        const WindowGeometry::Node* node = geometry.node(ControlKey{button, -1});
        if (!node)
            return;
        // A window made smaller than stored cuts its buttons off; a person
        // enlarges it again to reach them.
        const QSize reach(node->rect.right() + 1, node->rect.bottom() + 1);
        const QSize cut = (reach - window->surface()->size()).expandedTo(QSize(0, 0));
        if (!cut.isNull()) {
            window->resize(window->size() + cut);
            m_resized.insert(name);
        }
        click(*window, node->rect.center());
    };
    m_lastAction = QStringLiteral("clicks \"Quitter\"");
    clickButton(mainWindow, quitButton.name);
    m_lastAction = confirm ? QStringLiteral("clicks \"Quitter\", then \"OK\"")
                           : QStringLiteral("clicks \"Quitter\", then \"Annuler\"");
    clickButton(quitConfirmation, confirm ? quitConfirmationOk.name : QStringLiteral("Command2"));
}

void RandomUser::click(FormWidget& window, QPoint innerPixel)
{
    m_presses.push_back(pressOf(window.window().name(), WindowGeometry(window.window().spec()).controlAt(innerPixel)));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, inWindow(window, innerPixel));
}

// Enter and the space bar press the button that has the focus.
void RandomUser::noteKeyPress(const FormWidget& window, Qt::Key key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Space)
        return;
    const QWidget* focused = window.focusWidget();
    for (const ControlSpec& control : window.window().spec().controls)
        if (control.kind == ControlKind::Button && focused && window.surface()->controlWidget(control.key) == focused)
            m_presses.push_back(pressOf(window.window().name(), &control));
}

RandomUser::Press RandomUser::pressOf(const QString& window, const ControlSpec* control)
{
    if (!control)
        return {window, std::nullopt, false, {}};
    Press press{window, control->key, control->kind == ControlKind::Button, {}};
    const bool unbound = window == stepHeightPage && control->key == unboundFermer;
    if (press.isButton && closeCaptions.contains(control->caption) && !unbound)
        press.closeCaption = control->caption;
    return press;
}

QStringList RandomUser::shownWindows(const Desktop& desktop) const
{
    QStringList shown;
    for (const QString& name : desktop.loadedNames())
        if (desktop.isShown(name))
            shown << name;
    return shown;
}

FormWidget* RandomUser::anyShownWindow(Desktop& desktop)
{
    const QStringList shown = shownWindows(desktop);
    return shown.isEmpty() ? nullptr : formWidget(desktop, shown.at(below(int(shown.size()))));
}

// Most often the window in front, the one shown last; now and then any other.
FormWidget* RandomUser::windowToUse(Desktop& desktop)
{
    const QStringList shown = shownWindows(desktop);
    if (shown.isEmpty())
        return nullptr;
    auto* front = qobject_cast<FormWidget*>(QApplication::activeWindow());
    if (!front || !shown.contains(front->window().name()))
        front = formWidget(desktop, shown.last());
    return chance(75) ? front : anyShownWindow(desktop);
}

// Closes every failure message: which action broke the rule.
QString RandomUser::afterLastAction() const
{
    return QStringLiteral(" (after action %1: %2)").arg(m_done).arg(m_lastAction);
}

void RandomUser::checkClosings(const Desktop& desktop)
{
    // The windows the action closes, each with what closes it.
    QMap<QString, QString> named;
    bool quits = false;
    for (const Press& press : m_presses) {
        if (press.isButton && press.window == quitConfirmation && press.control == quitConfirmationOk)
            quits = true;
        else if (!press.closeCaption.isEmpty())
            named.insert(press.window, QStringLiteral("\"%1\" of %2").arg(press.closeCaption, press.window));
        else if (!press.control && backgroundClosings.count(press.window))
            for (const QString& page : backgroundClosings.at(press.window))
                named.insert(page, QStringLiteral("the background of %1").arg(press.window));
    }
    if (quits)
        return;
    const QString after = afterLastAction();
    const QStringList loaded = desktop.loadedNames();
    for (const QString& name : m_loaded) {
        const bool closed = !loaded.contains(name);
        if (closed && !named.contains(name))
            ADD_FAILURE() << qPrintable(name) << " closed, though the action names "
                          << qPrintable(named.isEmpty() ? QStringLiteral("no window") : named.keys().join(' '))
                          << qPrintable(after);
        if (!closed && named.contains(name))
            ADD_FAILURE() << qPrintable(name) << " stayed open, though " << qPrintable(named.value(name))
                          << " closes it" << qPrintable(after);
    }
    EXPECT_FALSE(m_ended) << "the program ended, though the quit confirmation's \"OK\" was not pressed"
                          << qPrintable(after);
}

void RandomUser::checkWindowRules(Desktop& desktop)
{
    const QString after = afterLastAction();
    const QStringList loaded = desktop.loadedNames();

    // Creation order: the windows that stay keep their order, new ones come last.
    QStringList expected;
    for (const QString& name : m_loaded)
        if (loaded.contains(name))
            expected << name;
    for (const QString& name : loaded)
        if (!m_loaded.contains(name))
            expected << name;
    EXPECT_EQ(loaded.join(' '), expected.join(' ')) << "the loaded-window list is out of order" << qPrintable(after);
    QStringList distinct = loaded;
    EXPECT_EQ(distinct.removeDuplicates(), 0) << "a window is loaded twice" << qPrintable(after);
    EXPECT_EQ(loaded.value(0), mainWindow) << "the main window is not first" << qPrintable(after);
    EXPECT_TRUE(desktop.isShown(mainWindow)) << "the main window is not shown" << qPrintable(after);
    for (const QString& name : m_loaded)
        if (!loaded.contains(name))
            m_resized.remove(name); // created again, it takes its stored size again
    const QStringList printCopies = printCopyWindows();
    for (const QString& name : printCopies)
        EXPECT_FALSE(desktop.isShown(name))
            << "the print copy " << qPrintable(name) << " is shown" << qPrintable(after);
    for (const QString& name : loaded)
        if (!m_loaded.contains(name) && desktop.isShown(name) && !printCopies.contains(name))
            checkStoredTexts(desktop, name);
    m_loaded = desktop.loadedNames();
    checkWidgetsAlive(desktop);

    // The windows on screen are exactly the shown windows of the list, once each.
    QStringList onScreen;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<FormWidget*>(w); form && form->isVisible())
            onScreen << form->window().name();
    onScreen.sort();
    QStringList shown = shownWindows(desktop);
    for (const QString& name : shown)
        if (!m_opened.contains(name))
            m_opened.insert(name, m_done);
    shown.sort();
    EXPECT_EQ(onScreen.join(' '), shown.join(' ')) << "the windows on screen" << qPrintable(after);

    for (const QString& name : shownWindows(desktop)) {
        const FormWidget* window = formWidget(desktop, name);
        const QRect stored = twips::toPixels(window->window().spec().inner);
        const QPoint place = window->surface()->mapToGlobal(QPoint(0, 0));
        EXPECT_EQ(place, stored.topLeft()) << qPrintable(name) << " left its stored place" << qPrintable(after);
        if (!m_resized.contains(name)) {
            EXPECT_EQ(window->surface()->size(), stored.size())
                << qPrintable(name) << " lost its stored size" << qPrintable(after);
        }
    }
}

// A window is created afresh from its stored layout: stored captions, empty boxes.
void RandomUser::checkStoredTexts(Desktop& desktop, const QString& name)
{
    const Window* window = desktop.find(name);
    const FormWidget* widget = formWidget(desktop, name);
    const Window stored(desktop.layouts().layout(name));
    QStringList differing;
    for (const ControlSpec& control : stored.spec().controls) {
        if (control.kind != ControlKind::Label && control.kind != ControlKind::TextBox)
            continue;
        QString shown = window->text(control.key);
        if (const auto* box = qobject_cast<const QLineEdit*>(widget->surface()->controlWidget(control.key)))
            shown = box->text();
        if (shown != stored.text(control.key))
            differing << QStringLiteral("%1 \"%2\" (stored \"%3\")")
                             .arg(control.key.toString(), shown, stored.text(control.key));
    }
    EXPECT_TRUE(differing.isEmpty()) << qPrintable(name) << " opened without its stored texts: "
                                     << qPrintable(differing.join(QStringLiteral(", ")))
                                     << qPrintable(afterLastAction());
}

// A closed window's widget is freed, not kept hidden: every widget alive shows
// a window of the list.
void RandomUser::checkWidgetsAlive(const Desktop& desktop)
{
    QStringList alive;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<FormWidget*>(w))
            alive << form->window().name();
    alive.sort();
    QStringList shown = shownWindows(desktop);
    shown.sort();
    EXPECT_EQ(alive, shown) << "window widgets alive, against the windows shown" << qPrintable(afterLastAction());
}
