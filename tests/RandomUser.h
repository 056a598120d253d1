#pragma once

#include <QPoint>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <random>

class Desktop;
class FormWidget;

// A user who does random things to the program, the way a person would:
// menu items, clicks anywhere in the shown windows, typing into whatever has
// the focus (digits, letters, Enter, Tab, space, Escape, Backspace), resizing
// windows, "Quitter" and its answers, and answering any modal message box.
// Every input goes through the platform's window events, as a person's does.
//
// After every action it checks the window rules: at most one of each window;
// the loaded-window list holds the windows that exist in creation order, the
// main window first; every shown window stays at its stored place, and keeps
// its stored size unless it was resized. A run of the program ends with a
// quit, which must leave no window and end the program with status 0.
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
    // Called after every action (the watchdog's sign of life).
    void setOnAction(std::function<void()> onAction) { m_onAction = std::move(onAction); }

private:
    void act(Desktop& desktop);
    void answerModalBox();

    void chooseMenuItem(Desktop& desktop);
    void clickSomewhere(Desktop& desktop);
    void typeSomething(Desktop& desktop);
    void resizeSomething(Desktop& desktop);
    void quit(Desktop& desktop, bool confirm);
    void click(FormWidget& window, QPoint innerPixel);

    void checkWindowRules(Desktop& desktop);
    QStringList shownWindows(const Desktop& desktop) const;
    FormWidget* anyShownWindow(Desktop& desktop);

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
    std::function<void()> m_onAction;
};
