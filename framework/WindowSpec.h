#pragma once

#include "framework/FontSpec.h"

#include <QColor>
#include <QLine>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

// The stored layout of a window: what it looks like when it is created.
// Pure data; nothing here knows about widgets.

enum class ControlKind { Label, TextBox, Button, Picture, Line, Image, Menu };

enum class LineStyle { Solid, Dash, Dot, DashDot };

// Names a control within its window; index is -1 for a control that is not a
// member of a control array.
struct ControlKey {
    QString name;
    int index = -1;

    bool operator==(const ControlKey&) const = default;
    bool operator<(const ControlKey& o) const { return name != o.name ? name < o.name : index < o.index; }
    QString toString() const { return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index); }
    static ControlKey parse(const QString& text);
};

struct MenuItemSpec {
    QString name;
    QString caption;
};

struct ControlSpec {
    ControlKind kind = ControlKind::Label;
    ControlKey key;
    std::optional<ControlKey> container; // a picture box of the same window

    QRect rect; // twips, relative to the container; unused by lines
    QLine line; // twips, lines only

    QString caption; // labels, buttons, menus
    std::optional<QColor> foreColor;
    std::optional<QColor> backColor;
    bool transparent = false; // labels: background style
    bool border = false;      // labels: single line; text boxes: single sunken; pictures: sunken
    bool centred = false;     // text alignment
    FontSpec font;
    bool linkCursor = false;
    int tabIndex = -1; // -1: not focusable or no stored tab index
    QString picture;   // name in the picture book

    int lineWidth = 1; // pixels
    LineStyle lineStyle = LineStyle::Solid;

    std::vector<MenuItemSpec> items; // menus

    bool takesFocus() const
    {
        return kind == ControlKind::TextBox || kind == ControlKind::Button || kind == ControlKind::Picture;
    }
    bool takesClicks() const { return kind != ControlKind::Line && kind != ControlKind::Menu; }
};

struct WindowSpec {
    QString name;
    QString caption;
    QRect inner; // twips: screen position and size of the inner area
    std::optional<QColor> backColor;
    bool framed = true;
    bool maximisable = true;
    QString icon;                      // picture name, empty for none
    QString picture;                   // background picture, empty for none
    std::vector<ControlSpec> controls; // stored order: the first lies on top

    const ControlSpec* find(const ControlKey& key) const;
    ControlSpec* find(const ControlKey& key);
};
