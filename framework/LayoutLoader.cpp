/*
 * Turns a window layout written as JSON into a WindowSpec, and rejects any key, kind or value it
 * does not know with a message that says where it is. load(json) parses the bytes and hands the
 * object to load(object). That method reads the window's own fields, then walks the controls list.
 * A plain control goes through control(), and a figure goes through the expander registered under
 * its name. Each result is added in stored order after a check for a repeated key. Containers are
 * checked only once every control is read, so a control may name a picture box stored after it.
 * Messages are located by where(), which is refined as a control's name and index become known.
 */
#include "framework/LayoutLoader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <limits>

namespace {

// Where a message of the loader points: "layout Form22, control Label2".
QString where(const QString& window, const QString& control = {})
{
    QString at = QStringLiteral("layout %1").arg(window);
    // An empty control name leaves the location at the window, as it is for the window's own
    // fields.
    if (!control.isEmpty())
        at += QStringLiteral(", control %1").arg(control);
    return at;
}

ControlKind kindOf(const LayoutFields& fields)
{
    // Built once, on the first call. The keys are exact lower-case spellings, so "Label" is an
    // unknown kind. "figure" is absent because load sends figures elsewhere before they reach
    // here.
    static const std::map<QString, ControlKind> kinds = {
        {QStringLiteral("label"), ControlKind::Label},   {QStringLiteral("textbox"), ControlKind::TextBox},
        {QStringLiteral("button"), ControlKind::Button}, {QStringLiteral("picture"), ControlKind::Picture},
        {QStringLiteral("line"), ControlKind::Line},     {QStringLiteral("image"), ControlKind::Image},
        {QStringLiteral("menu"), ControlKind::Menu},
    };
    const QString kind = fields.text("kind");
    const auto it = kinds.find(kind);
    if (it == kinds.end())
        fields.fail(QStringLiteral("unknown kind \"%1\"").arg(kind));
    return it->second;
}

QSet<QString> allowedKeys(ControlKind kind)
{
    // Every kind accepts these keys, and each kind adds just those that control() reads for it. So
    // allowOnly refuses, say, a "rect" on a line or a "caption" on a text box.
    QSet<QString> common = {QStringLiteral("kind"), QStringLiteral("name"), QStringLiteral("index"),
                            QStringLiteral("container"), QStringLiteral("comment")};
    switch (kind) {
    case ControlKind::Label:
        return common + QSet<QString>{"rect",   "caption", "foreColor", "backColor", "transparent",
                                      "border", "align",   "font",      "cursor"};
    case ControlKind::TextBox:
        return common + QSet<QString>{"rect", "foreColor", "backColor", "border", "align", "font", "tab"};
    case ControlKind::Button:
        return common + QSet<QString>{"rect", "caption", "font", "tab"};
    case ControlKind::Picture:
        return common + QSet<QString>{"rect", "backColor", "border", "picture", "tab"};
    case ControlKind::Line:
        return common + QSet<QString>{"from", "to", "color", "width", "style"};
    case ControlKind::Image:
        return common + QSet<QString>{"rect", "picture"};
    case ControlKind::Menu:
        return common + QSet<QString>{"caption", "items"};
    }
    // Reached only for a kind value outside the listed cases.
    return common;
}

// A member of a control array is numbered from 0; a control without "index"
// is no member of any.
constexpr WholeRange memberIndexes{0, std::numeric_limits<int>::max()};

ControlSpec control(const QJsonObject& o, const QString& window)
{
    // The name is read first, with a location naming the window alone, since the control cannot be
    // named before its name is known.
    const QString name = LayoutFields(o, where(window), pageTwips).text("name");
    ControlSpec c;
    c.key.name = name;
    if (o.contains(QLatin1String("index")))
        c.key.index = LayoutFields(o, where(window, name), pageTwips).number("index", memberIndexes);
    // From here on, messages carry the full key, name and index together.
    const LayoutFields fields(o, where(window, c.key.toString()), pageTwips);
    c.kind = kindOf(fields);
    // Keys are checked as soon as the kind is known, before any value is read.
    fields.allowOnly(allowedKeys(c.kind));
    if (fields.has("container"))
        c.container = ControlKey::parse(fields.text("container"));

    // A line has no rect. Its geometry is its two end points, and it returns before the rect-based
    // fields below are read.
    if (c.kind == ControlKind::Line) {
        const QPoint from = fields.point("from");
        const QPoint to = fields.point("to");
        c.line = QLine(from, to);
        c.foreColor = fields.colour("color", std::nullopt);
        c.lineWidth = fields.number("width", 1);
        // The width is checked after its default is applied: an absent width is 1 and passes,
        // while 0 or one past widestLine fails.
        if (c.lineWidth < 1 || c.lineWidth > layoutValue::widestLine)
            fields.fail(QStringLiteral("line width must be 1 to %1 pixels").arg(layoutValue::widestLine));
        c.lineStyle = fields.lineStyle("style", LineStyle::Solid);
        return c;
    }

    if (c.kind == ControlKind::Menu) {
        // No default is given, so a menu's caption is required. Its items keep their stored order.
        c.caption = fields.text("caption");
        for (const QJsonValue v : fields.list("items")) {
            // Each item is located at the menu control. An item that is not an object becomes an
            // empty object here, so it is read as having no keys at all.
            const LayoutFields item(v.toObject(), where(window, c.key.toString()));
            item.allowOnly({QStringLiteral("name"), QStringLiteral("caption")});
            c.items.push_back({item.text("name"), item.text("caption")});
        }
        return c;
    }

    // Every remaining kind needs a rect. The fields after it are optional: a kind whose allowed
    // keys lack one, such as a button's foreColor, simply gets the default.
    c.rect = fields.rect("rect");
    c.caption = fields.text("caption", {});
    c.foreColor = fields.colour("foreColor", std::nullopt);
    c.backColor = fields.colour("backColor", std::nullopt);
    c.transparent = fields.flag("transparent", false);
    c.picture = fields.text("picture", {});
    c.tabIndex = fields.number("tab", -1);

    // Borders: pictures and text boxes have one unless told otherwise, labels none.
    const QString border = fields.text("border", {});
    // An absent or empty border keeps the kind's default. "single" and "sunken" both mean a
    // border, so a label gets one only when told.
    if (border.isEmpty())
        c.border = (c.kind == ControlKind::Picture || c.kind == ControlKind::TextBox);
    else if (border == QLatin1String("none"))
        c.border = false;
    else if (border == QLatin1String("single") || border == QLatin1String("sunken"))
        c.border = true;
    else
        fields.fail(QStringLiteral("unknown border \"%1\"").arg(border));

    const QString align = fields.text("align", {});
    // With no align, text boxes are centred and the other kinds are not. "center" centres any
    // kind, and "left" is accepted without assigning centred at all.
    if (align.isEmpty())
        c.centred = (c.kind == ControlKind::TextBox);
    else if (align == QLatin1String("center"))
        c.centred = true;
    else if (align != QLatin1String("left"))
        fields.fail(QStringLiteral("unknown alignment \"%1\"").arg(align));

    const QString font = fields.text("font", {});
    if (!font.isEmpty()) {
        // A font is parsed only when given; one that does not parse is reported with its text.
        auto f = FontSpec::parse(font);
        if (!f)
            fields.fail(QStringLiteral("bad font \"%1\"").arg(font));
        c.font = *f;
    }
    const QString cursor = fields.text("cursor", {});
    // The only cursor known is "link"; an empty value sets none.
    if (cursor == QLatin1String("link"))
        c.linkCursor = true;
    else if (!cursor.isEmpty())
        fields.fail(QStringLiteral("unknown cursor \"%1\"").arg(cursor));
    return c;
}

// Looks the figure's kind up among the registered expanders, treating a missing map like an
// unknown kind, and runs the expander on the whole figure object. A LayoutError from the expander
// is reported again at the window, prefixed with the figure: a figure "clock" named "c1" puts
// figure "clock" c1: before the expander's own message.
std::vector<ControlSpec> expandFigure(const FigureExpanders* figures, const QJsonObject& figure,
                                      const LayoutFields& window)
{
    const QString kind = figure.value(QLatin1String("figure")).toString();
    if (!figures || !figures->count(kind))
        window.fail(QStringLiteral("unknown figure \"%1\"").arg(kind));
    QString which = QStringLiteral("figure \"%1\"").arg(kind);
    if (const QString name = figure.value(QLatin1String("name")).toString(); !name.isEmpty())
        which += QStringLiteral(" %1").arg(name);
    try {
        return figures->at(kind)(figure);
    } catch (const LayoutError& e) {
        window.fail(QStringLiteral("%1: %2").arg(which, QString::fromStdString(e.what())));
    }
}

} // namespace

WindowSpec LayoutLoader::load(const QByteArray& json, const QString& sourceName) const
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    // A parse failure names the source, the parser's message and its offset. JSON that parses but
    // is not an object, such as an array, is refused here too.
    if (doc.isNull() || !doc.isObject())
        throw LayoutError(QStringLiteral("layout %1: not a JSON object (%2 at offset %3)")
                              .arg(sourceName, error.errorString())
                              .arg(error.offset)
                              .toStdString());
    return load(doc.object(), sourceName);
}

WindowSpec LayoutLoader::load(const QJsonObject& o, const QString& sourceName) const
{
    WindowSpec w;
    // As for controls, the name is read with the source name as its location; every later message
    // uses the window's name.
    w.name = LayoutFields(o, where(sourceName), pageTwips).text("name");
    const LayoutFields fields(o, where(w.name), pageTwips);
    fields.allowOnly(
        {"name", "caption", "inner", "backColor", "frame", "maximisable", "icon", "picture", "controls", "comment"});
    w.caption = fields.text("caption", {});
    w.inner = fields.rect("inner");
    w.backColor = fields.colour("backColor", std::nullopt);
    const QString frame = fields.text("frame", {});
    // Only "none", "sizable" or nothing are accepted. Anything but "none" gives a framed window,
    // so an absent frame is framed.
    if (frame != QLatin1String("none") && frame != QLatin1String("sizable") && !frame.isEmpty())
        fields.fail(QStringLiteral("unknown frame \"%1\"").arg(frame));
    w.framed = frame != QLatin1String("none");
    w.maximisable = fields.flag("maximisable", true);
    w.icon = fields.text("icon", {});
    w.picture = fields.text("picture", {});

    // Read every control, each figure replaced in place by the controls it makes.
    QSet<QString> seen;
    // The check uses the key's string form, so a figure's controls collide with plain controls and
    // with other figures' controls alike.
    auto add = [&](ControlSpec c) {
        const QString key = c.key.toString();
        if (seen.contains(key))
            fields.fail(QStringLiteral("duplicate control %1").arg(key));
        seen.insert(key);
        w.controls.push_back(std::move(c));
    };
    for (const QJsonValue v : fields.list("controls")) {
        if (!v.isObject())
            fields.fail(QStringLiteral("every control must be an object"));
        const QJsonObject c = v.toObject();
        // A missing or non-string kind reads as an empty string, so it goes to control(), where
        // kindOf reports it.
        if (c.value(QLatin1String("kind")).toString() != QLatin1String("figure")) {
            add(control(c, w.name));
            continue;
        }
        // The figure's controls take its place, in the order the expander returns them.
        for (ControlSpec& part : expandFigure(m_figures, c, fields))
            add(std::move(part));
    }
    // Runs only after all controls are read, so a container may be stored after what it holds. The
    // container must exist and be a picture box.
    for (const ControlSpec& c : w.controls) {
        if (!c.container)
            continue;
        const ControlSpec* box = w.find(*c.container);
        if (!box || box->kind != ControlKind::Picture)
            LayoutFields({}, where(w.name, c.key.toString()))
                .fail(QStringLiteral("container %1 is not a picture box of this window").arg(c.container->toString()));
    }
    return w;
}
