#include "drawings/PageHandlers.h"

#include "framework/Desktop.h"
#include "ui/CloseButton.h"
#include "ui/LinkLabel.h"

#include <vector>

namespace {

// The drawing pages. Each closes by its Command1, except Form13, whose close
// button is Command2 (its Command1(0) lies out of sight and does nothing).
const int pages[] = {9,  11, 12, 13, 14, 15, 16, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33, 34, 35, 36,
                     40, 41, 45, 46, 47, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63};

QString closeButtonOf(int page)
{
    return page == 13 ? QStringLiteral("Command2") : QStringLiteral("Command1");
}

// The link labels of the pages and the page each opens. A control array of
// links is bound once, whatever member is clicked.
struct PageLink {
    int page;
    const char* label;
    int target;
};

// clang-format off
const PageLink links[] = {
    {22, "Label2", 23}, {22, "Label5", 23}, {22, "Label4", 46},
    {24, "Label2", 31}, {24, "Label4", 9},  {24, "Label7", 25}, {24, "Label6", 35},
    {35, "Label9", 25}, {35, "Label10", 45},
    {26, "Label5", 27}, {26, "Label6", 27}, {26, "Label4", 12},
    {28, "Label2", 29}, {28, "Label5", 29}, {28, "Label4", 16},
    {15, "Label3", 30},
    {33, "Label2", 34}, {33, "Label7", 11},
    {41, "Label2", 36}, {41, "Label5", 36}, {41, "Label4", 40},
    {47, "Label2", 50}, {47, "Label7", 49},
    {51, "Label2", 52}, {51, "Label7", 53},
    {54, "Label2", 55}, {54, "Label7", 56},
    {57, "Label2", 58},
    {59, "Label2", 60},
    {61, "Label2", 62},
};
// clang-format on

// A click on the bare background of a page closes these pages, in this order.
struct BackgroundClick {
    int page;
    std::vector<int> closes;
};

const BackgroundClick backgroundClicks[] = {
    {22, {23}},
    {24, {9, 25}},
};

QString form(int number)
{
    return QStringLiteral("Form%1").arg(number);
}

} // namespace

void bindPageHandlers(Desktop& desktop)
{
    for (int page : pages)
        bindCloseButton(desktop, form(page), closeButtonOf(page));
    for (const PageLink& link : links)
        bindLink(desktop, form(link.page), QString::fromLatin1(link.label), form(link.target));
    for (const BackgroundClick& click : backgroundClicks) {
        std::vector<QString> closes;
        for (int page : click.closes)
            closes.push_back(form(page));
        desktop.on(form(click.page), QString(), EventKind::Click, [&desktop, closes](const Event&) {
            for (const QString& page : closes)
                desktop.close(page);
        });
    }
}
