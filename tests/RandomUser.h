#pragma once

#include "framework/WindowSpec.h"

#include <QHash>
#include <QPoint>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <vector>

class Desktop;
class FormWidget;
class WindowGeometry;

// A user who does random things to the program, the way a person would:
// menu items, clicks anywhere in the shown windows, typing into whatever has
// the focus (digits, letters, Enter, Tab, space, Escape, Backspace), resizing
// windows, "Quitter" and its answers, and answering any modal message box.
// Every input goes through the platform's window events, as a person's does.
//
// It favours what leads somewhere (link words, those it has not tried yet
// most, and the window in front) over "Quitter", so that a run goes deep into
// the guides' drawings; and now and then it goes back to a page whose
// background closes pages now open, to click that background.
//
// After every action it checks the window rules: at most one of each window;
// the loaded-window list holds the windows that exist in creation order, the
// main window first and always shown; an action closes exactly the open
// windows it names (a close button, captioned "Fermer", "OK" or "Annuler", its
// own window; the background of two drawing pages the drawings they name;
// "OK" of the quit confirmation everything), so the program ends only by that
// "OK"; a window that enters the list shown has its stored texts; a print copy
// is never shown; every live window widget shows a window of the list; every
// shown window stays at its stored place, and keeps its stored size unless it
// was resized. A run of the program ends with a quit, which must leave no
// window and end the program with status 0.
class RandomUser {
public:
    explicit RandomUser(std::uint64_t seed) : m_random(seed) {}

    // Starts the program afresh on `desktop` (its main window shown) and acts
    // until it is quit; past `actionBudget` actions in total the user quits.
    // Returns the program's exit status.
    int runProgram(Desktop& desktop, int actionBudget);

    int actionsDone() const { return m_done; }
    int quits() const { return m_quits; }
    const QString& lastAction() const { return m_lastAction; }
    // Every window shown at least once, over all runs, with the action that first showed it.
    const QHash<QString, int>& opened() const { return m_opened; }
    // Called after every action (the watchdog's sign of life).
    void setOnAction(std::function<void()> onAction) { m_onAction = std::move(onAction); }

private:
    // Something the user pressed: a control, or the bare background of a window.
    struct Press {
        QString window;
        std::optional<ControlKey> control; // none: the background
        bool isButton = false;
        QString closeCaption; // a button that closes its own window: its caption
    };
    static Press pressOf(const QString& window, const ControlSpec* control);

    void act(Desktop& desktop);
    void answerModalBox();

    void chooseMenuItem(Desktop& desktop);
    void clickSomewhere(Desktop& desktop);
    int appeal(const QString& window, const ControlSpec& control) const;
    std::optional<QPoint> bareSpot(const WindowGeometry& geometry, QRect inner);
    void typeSomething(Desktop& desktop);
    void resizeSomething(Desktop& desktop);
    void quit(Desktop& desktop, bool confirm);
    void click(FormWidget& window, QPoint innerPixel);
    void noteKeyPress(const FormWidget& window, Qt::Key key);

    QString afterLastAction() const;
    void checkClosings(const Desktop& desktop);
    void checkWindowRules(Desktop& desktop);
    void checkStoredTexts(Desktop& desktop, const QString& name);
    void checkWidgetsAlive(const Desktop& desktop);
    QStringList shownWindows(const Desktop& desktop) const;
    FormWidget* anyShownWindow(Desktop& desktop);
    FormWidget* windowToUse(Desktop& desktop);

    int below(int n) { return int(m_random() % std::uint64_t(n)); }
    bool chance(int percent) { return below(100) < percent; }

    std::mt19937_64 m_random;
    int m_done = 0;
    int m_quits = 0;
    int m_budget = 0;
    bool m_ended = false;
    QString m_lastAction;
    QStringList m_loaded; // the loaded-window list after the previous action
    QSet<QString> m_resized;
    std::vector<Press> m_presses; // during the current action
    QHash<QString, int> m_opened;
    QSet<QString> m_triedLinks; // "window control", remembered from run to run
    std::function<void()> m_onAction;
};
