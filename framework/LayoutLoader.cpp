#include "framework/LayoutLoader.h"

#include "framework/Colour.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <cmath>
#include <limits>

namespace {

struct Context {
    QString window;
    QString control;

    [[noreturn]] void fail(const QString& what) const
    {
        QString where = window;
        if (!control.isEmpty())
            where += QStringLiteral(", control %1").arg(control);
        throw LayoutError(QStringLiteral("layout %1: %2").arg(where, what).toStdString());
    }
};

void checkKeys(const QJsonObject& o, const QSet<QString>& allowed, const Context& ctx)
{
    for (auto it = o.begin(); it != o.end(); ++it)
        if (!allowed.contains(it.key()))
            ctx.fail(QStringLiteral("unknown property \"%1\"").arg(it.key()));
}

QString string(const QJsonObject& o, const char* key, const Context& ctx, bool required = false)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined()) {
        if (required)
            ctx.fail(QStringLiteral("missing \"%1\"").arg(QLatin1String(key)));
        return {};
    }
    if (!v.isString())
        ctx.fail(QStringLiteral("\"%1\" must be a string").arg(QLatin1String(key)));
    return v.toString();
}

bool boolean(const QJsonObject& o, const char* key, bool fallback, const Context& ctx)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        return fallback;
    if (!v.isBool())
        ctx.fail(QStringLiteral("\"%1\" must be true or false").arg(QLatin1String(key)));
    return v.toBool();
}

int integer(const QJsonValue& v, const QString& what, const Context& ctx)
{
    const std::optional<int> n = layoutValue::wholeNumber(v);
    if (!n)
        ctx.fail(QStringLiteral("%1 must be a whole number").arg(what));
    return *n;
}

std::vector<int> numbers(const QJsonObject& o, const char* key, int count, const Context& ctx)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isArray() || v.toArray().size() != count)
        ctx.fail(QStringLiteral("\"%1\" must be %2 whole numbers").arg(QLatin1String(key)).arg(count));
    std::vector<int> out;
    for (const QJsonValue n : v.toArray())
        out.push_back(integer(n, QStringLiteral("\"%1\"").arg(QLatin1String(key)), ctx));
    return out;
}

QRect rect(const QJsonObject& o, const char* key, const Context& ctx)
{
    const auto n = numbers(o, key, 4, ctx);
    return QRect(n[0], n[1], n[2], n[3]);
}

std::optional<QColor> colourOf(const QJsonObject& o, const char* key, const Context& ctx)
{
    const QString text = string(o, key, ctx);
    if (text.isEmpty())
        return std::nullopt;
    auto c = colour::parse(text);
    if (!c)
        ctx.fail(QStringLiteral("\"%1\" is not a colour like &H00BBGGRR&: %2").arg(QLatin1String(key), text));
    return c;
}

ControlKind kindOf(const QString& kind, const Context& ctx)
{
    static const std::map<QString, ControlKind> kinds = {
        {QStringLiteral("label"), ControlKind::Label},   {QStringLiteral("textbox"), ControlKind::TextBox},
        {QStringLiteral("button"), ControlKind::Button}, {QStringLiteral("picture"), ControlKind::Picture},
        {QStringLiteral("line"), ControlKind::Line},     {QStringLiteral("image"), ControlKind::Image},
        {QStringLiteral("menu"), ControlKind::Menu},
    };
    const auto it = kinds.find(kind);
    if (it == kinds.end())
        ctx.fail(QStringLiteral("unknown kind \"%1\"").arg(kind));
    return it->second;
}

QSet<QString> allowedKeys(ControlKind kind)
{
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
    return common;
}

ControlSpec control(const QJsonObject& o, Context ctx)
{
    ctx.control = string(o, "name", ctx, true);
    if (o.contains(QLatin1String("index")))
        ctx.control += QStringLiteral("(%1)").arg(integer(o.value(QLatin1String("index")), "\"index\"", ctx));
    ControlSpec c;
    c.kind = kindOf(string(o, "kind", ctx, true), ctx);
    checkKeys(o, allowedKeys(c.kind), ctx);
    c.key.name = string(o, "name", ctx, true);
    if (o.contains(QLatin1String("index")))
        c.key.index = integer(o.value(QLatin1String("index")), QStringLiteral("\"index\""), ctx);
    if (o.contains(QLatin1String("container")))
        c.container = ControlKey::parse(string(o, "container", ctx));

    if (c.kind == ControlKind::Line) {
        const auto from = numbers(o, "from", 2, ctx);
        const auto to = numbers(o, "to", 2, ctx);
        c.line = QLine(from[0], from[1], to[0], to[1]);
        c.foreColor = colourOf(o, "color", ctx);
        if (o.contains(QLatin1String("width")))
            c.lineWidth = integer(o.value(QLatin1String("width")), QStringLiteral("\"width\""), ctx);
        if (c.lineWidth < 1 || c.lineWidth > layoutValue::widestLine)
            ctx.fail(QStringLiteral("line width must be 1 to %1 pixels").arg(layoutValue::widestLine));
        const QString style = string(o, "style", ctx);
        const std::optional<LineStyle> lineStyle = layoutValue::lineStyle(style);
        if (!lineStyle)
            ctx.fail(QStringLiteral("unknown line style \"%1\"").arg(style));
        c.lineStyle = *lineStyle;
        return c;
    }

    if (c.kind == ControlKind::Menu) {
        c.caption = string(o, "caption", ctx, true);
        const QJsonValue items = o.value(QLatin1String("items"));
        if (!items.isArray())
            ctx.fail(QStringLiteral("a menu needs \"items\""));
        for (const QJsonValue v : items.toArray()) {
            const QJsonObject item = v.toObject();
            checkKeys(item, {QStringLiteral("name"), QStringLiteral("caption")}, ctx);
            c.items.push_back({string(item, "name", ctx, true), string(item, "caption", ctx, true)});
        }
        return c;
    }

    c.rect = rect(o, "rect", ctx);
    c.caption = string(o, "caption", ctx);
    c.foreColor = colourOf(o, "foreColor", ctx);
    c.backColor = colourOf(o, "backColor", ctx);
    c.transparent = boolean(o, "transparent", false, ctx);
    c.picture = string(o, "picture", ctx);
    if (o.contains(QLatin1String("tab")))
        c.tabIndex = integer(o.value(QLatin1String("tab")), QStringLiteral("\"tab\""), ctx);

    // Borders: pictures and text boxes have one unless told otherwise, labels none.
    const QString border = string(o, "border", ctx);
    if (border.isEmpty())
        c.border = (c.kind == ControlKind::Picture || c.kind == ControlKind::TextBox);
    else if (border == QLatin1String("none"))
        c.border = false;
    else if (border == QLatin1String("single") || border == QLatin1String("sunken"))
        c.border = true;
    else
        ctx.fail(QStringLiteral("unknown border \"%1\"").arg(border));

    const QString align = string(o, "align", ctx);
    if (align.isEmpty())
        c.centred = (c.kind == ControlKind::TextBox);
    else if (align == QLatin1String("center"))
        c.centred = true;
    else if (align != QLatin1String("left"))
        ctx.fail(QStringLiteral("unknown alignment \"%1\"").arg(align));

    const QString font = string(o, "font", ctx);
    if (!font.isEmpty()) {
        auto f = FontSpec::parse(font);
        if (!f)
            ctx.fail(QStringLiteral("bad font \"%1\"").arg(font));
        c.font = *f;
    }
    const QString cursor = string(o, "cursor", ctx);
    if (cursor == QLatin1String("link"))
        c.linkCursor = true;
    else if (!cursor.isEmpty())
        ctx.fail(QStringLiteral("unknown cursor \"%1\"").arg(cursor));
    return c;
}

std::vector<ControlSpec> expandFigure(const FigureExpanders* figures, const QJsonObject& figure, const Context& ctx)
{
    const QString kind = figure.value(QLatin1String("figure")).toString();
    if (!figures || !figures->count(kind))
        ctx.fail(QStringLiteral("unknown figure \"%1\"").arg(kind));
    QString which = QStringLiteral("figure \"%1\"").arg(kind);
    if (const QString name = figure.value(QLatin1String("name")).toString(); !name.isEmpty())
        which += QStringLiteral(" %1").arg(name);
    try {
        return figures->at(kind)(figure);
    } catch (const LayoutError& e) {
        ctx.fail(QStringLiteral("%1: %2").arg(which, QString::fromStdString(e.what())));
    }
}

} // namespace

std::optional<int> layoutValue::wholeNumber(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    // The range first: converting a number beyond it to an integer is undefined.
    if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()) || d != std::trunc(d))
        return std::nullopt;
    return int(d);
}

std::optional<LineStyle> layoutValue::lineStyle(const QString& name)
{
    static const std::map<QString, LineStyle> styles = {{QString(), LineStyle::Solid},
                                                        {QStringLiteral("solid"), LineStyle::Solid},
                                                        {QStringLiteral("dash"), LineStyle::Dash},
                                                        {QStringLiteral("dot"), LineStyle::Dot},
                                                        {QStringLiteral("dashdot"), LineStyle::DashDot}};
    const auto it = styles.find(name);
    if (it == styles.end())
        return std::nullopt;
    return it->second;
}

WindowSpec LayoutLoader::load(const QByteArray& json, const QString& sourceName) const
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (doc.isNull() || !doc.isObject())
        throw LayoutError(QStringLiteral("layout %1: not a JSON object (%2 at offset %3)")
                              .arg(sourceName, error.errorString())
                              .arg(error.offset)
                              .toStdString());
    return load(doc.object(), sourceName);
}

WindowSpec LayoutLoader::load(const QJsonObject& o, const QString& sourceName) const
{
    Context ctx{sourceName, {}};
    checkKeys(o,
              {"name", "caption", "inner", "backColor", "frame", "maximisable", "taskbar", "icon", "picture",
               "controls", "comment"},
              ctx);
    WindowSpec w;
    w.name = string(o, "name", ctx, true);
    ctx.window = w.name;
    w.caption = string(o, "caption", ctx);
    w.inner = rect(o, "inner", ctx);
    w.backColor = colourOf(o, "backColor", ctx);
    const QString frame = string(o, "frame", ctx);
    if (frame != QLatin1String("none") && frame != QLatin1String("sizable") && !frame.isEmpty())
        ctx.fail(QStringLiteral("unknown frame \"%1\"").arg(frame));
    w.framed = frame != QLatin1String("none");
    w.maximisable = boolean(o, "maximisable", true, ctx);
    w.inTaskbar = boolean(o, "taskbar", true, ctx);
    w.icon = string(o, "icon", ctx);
    w.picture = string(o, "picture", ctx);

    // Read every control, each figure replaced in place by the controls it makes.
    const QJsonValue controls = o.value(QLatin1String("controls"));
    if (controls.isUndefined())
        ctx.fail(QStringLiteral("missing \"controls\""));
    if (!controls.isArray())
        ctx.fail(QStringLiteral("\"controls\" must be a list"));
    QSet<QString> seen;
    auto add = [&](ControlSpec c) {
        const QString key = c.key.toString();
        if (seen.contains(key))
            ctx.fail(QStringLiteral("duplicate control %1").arg(key));
        seen.insert(key);
        w.controls.push_back(std::move(c));
    };
    for (const QJsonValue v : controls.toArray()) {
        if (!v.isObject())
            ctx.fail(QStringLiteral("every control must be an object"));
        const QJsonObject c = v.toObject();
        if (c.value(QLatin1String("kind")).toString() != QLatin1String("figure")) {
            add(control(c, ctx));
            continue;
        }
        for (ControlSpec& part : expandFigure(m_figures, c, ctx))
            add(std::move(part));
    }
    for (const ControlSpec& c : w.controls) {
        if (!c.container)
            continue;
        const ControlSpec* box = w.find(*c.container);
        if (!box || box->kind != ControlKind::Picture)
            Context{w.name, c.key.toString()}.fail(
                QStringLiteral("container %1 is not a picture box of this window").arg(c.container->toString()));
    }
    return w;
}
