#include "drawings/PageHandlers.h"

#include "framework/Desktop.h"
#include "ui/CloseButton.h"
#include "ui/LinkLabel.h"

#include <QStringList>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The drawing pages. Each closes by its Command1, except Form13, whose close
// button is Command2 (its Command1(0) lies out of sight and does nothing).
QStringList drawingPages()
{
    return {u"Form9"_s,  u"Form11"_s, u"Form12"_s, u"Form13"_s, u"Form14"_s, u"Form15"_s, u"Form16"_s,
            u"Form22"_s, u"Form23"_s, u"Form24"_s, u"Form25"_s, u"Form26"_s, u"Form27"_s, u"Form28"_s,
            u"Form29"_s, u"Form30"_s, u"Form31"_s, u"Form33"_s, u"Form34"_s, u"Form35"_s, u"Form36"_s,
            u"Form40"_s, u"Form41"_s, u"Form45"_s, u"Form46"_s, u"Form47"_s, u"Form49"_s, u"Form50"_s,
            u"Form51"_s, u"Form52"_s, u"Form53"_s, u"Form54"_s, u"Form55"_s, u"Form56"_s, u"Form57"_s,
            u"Form58"_s, u"Form59"_s, u"Form60"_s, u"Form61"_s, u"Form62"_s, u"Form63"_s};
}

QString closeButtonOf(const QString& page)
{
    return page == u"Form13"_s ? u"Command2"_s : u"Command1"_s;
}

// A link label of a drawing page and the window it opens. A control array of
// links is bound once, whatever member is clicked.
struct DrawingLink {
    QString page;
    QString label;
    QString target;
};

std::vector<DrawingLink> drawingLinks()
{
    // clang-format off
    return {
        {u"Form22"_s, u"Label2"_s, u"Form23"_s}, {u"Form22"_s, u"Label5"_s, u"Form23"_s}, {u"Form22"_s, u"Label4"_s, u"Form46"_s},
        {u"Form24"_s, u"Label2"_s, u"Form31"_s}, {u"Form24"_s, u"Label4"_s, u"Form9"_s},  {u"Form24"_s, u"Label7"_s, u"Form25"_s},
        {u"Form24"_s, u"Label6"_s, u"Form35"_s},
        {u"Form35"_s, u"Label9"_s, u"Form25"_s}, {u"Form35"_s, u"Label10"_s, u"Form45"_s},
        {u"Form26"_s, u"Label5"_s, u"Form27"_s}, {u"Form26"_s, u"Label6"_s, u"Form27"_s}, {u"Form26"_s, u"Label4"_s, u"Form12"_s},
        {u"Form28"_s, u"Label2"_s, u"Form29"_s}, {u"Form28"_s, u"Label5"_s, u"Form29"_s}, {u"Form28"_s, u"Label4"_s, u"Form16"_s},
        {u"Form15"_s, u"Label3"_s, u"Form30"_s},
        {u"Form33"_s, u"Label2"_s, u"Form34"_s}, {u"Form33"_s, u"Label7"_s, u"Form11"_s},
        {u"Form41"_s, u"Label2"_s, u"Form36"_s}, {u"Form41"_s, u"Label5"_s, u"Form36"_s}, {u"Form41"_s, u"Label4"_s, u"Form40"_s},
        {u"Form47"_s, u"Label2"_s, u"Form50"_s}, {u"Form47"_s, u"Label7"_s, u"Form49"_s},
        {u"Form51"_s, u"Label2"_s, u"Form52"_s}, {u"Form51"_s, u"Label7"_s, u"Form53"_s},
        {u"Form54"_s, u"Label2"_s, u"Form55"_s}, {u"Form54"_s, u"Label7"_s, u"Form56"_s},
        {u"Form57"_s, u"Label2"_s, u"Form58"_s},
        {u"Form59"_s, u"Label2"_s, u"Form60"_s},
        {u"Form61"_s, u"Label2"_s, u"Form62"_s},
    };
    // clang-format on
}

// A click on the bare background of a page closes these pages, in this order.
struct BackgroundClick {
    QString page;
    QStringList closes;
};

std::vector<BackgroundClick> backgroundClicks()
{
    return {
        {u"Form22"_s, {u"Form23"_s}},
        {u"Form24"_s, {u"Form9"_s, u"Form25"_s}},
    };
}

} // namespace

void bindPageHandlers(Desktop& desktop)
{
    for (const QString& page : drawingPages())
        bindCloseButton(desktop, page, closeButtonOf(page));
    for (const DrawingLink& link : drawingLinks())
        bindLink(desktop, link.page, link.label, link.target);
    for (const BackgroundClick& click : backgroundClicks())
        desktop.on(click.page, QString(), EventKind::Click, [&desktop, closes = click.closes](const Event&) {
            for (const QString& page : closes)
                desktop.close(page);
        });
}
