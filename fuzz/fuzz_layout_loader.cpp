// Any stored layout either loads or fails with a LayoutError that names the
// window, and, when one of its controls is at fault, that control.
#include "drawings/Figures.h"
#include "framework/LayoutLoader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

const QString sourceName = QStringLiteral("Form99");

[[noreturn]] void fail(const char* what, const QString& message)
{
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(message));
    std::abort();
}

// The error of loading a layout, if it fails; any other exception is a fault.
std::optional<QString> loadError(const LayoutLoader& loader, const QJsonObject& layout)
{
    try {
        loader.load(layout, sourceName);
        return std::nullopt;
    } catch (const LayoutError& e) {
        return QString::fromStdString(e.what());
    }
}

// The window's name as the layout gives it, or the name it was loaded under.
QString windowName(const QJsonObject& layout)
{
    const QJsonValue name = layout.value(QLatin1String("name"));
    return name.isString() && !name.toString().isEmpty() ? name.toString() : sourceName;
}

// An error message is a C string: it cannot tell a name past a NUL
// character. No real layout has one; such inputs are left out.
bool hasNul(const QJsonValue& name)
{
    return name.toString().contains(QChar(0));
}

bool namesWindow(const QString& message, const QJsonObject& layout)
{
    return message.startsWith(QStringLiteral("layout %1").arg(sourceName)) ||
           message.startsWith(QStringLiteral("layout %1").arg(windowName(layout)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const FigureExpanders figures = [] {
        FigureExpanders f;
        addDrawingFigures(f);
        return f;
    }();
    const LayoutLoader loader(&figures);
    const QByteArray json(reinterpret_cast<const char*>(data), qsizetype(size));

    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject()) {
        try {
            loader.load(json, sourceName);
        } catch (const LayoutError& e) {
            if (!QString::fromStdString(e.what()).startsWith(QStringLiteral("layout %1:").arg(sourceName)))
                fail("a text that is no layout fails without the window's name", QString::fromStdString(e.what()));
            return 0;
        }
        fail("a text that is no layout loaded", QString());
    }

    const QJsonObject layout = document.object();
    if (hasNul(layout.value(QLatin1String("name"))))
        return 0;
    const std::optional<QString> error = loadError(loader, layout);
    if (!error)
        return 0;
    if (!namesWindow(*error, layout))
        fail("the error does not name the window", *error);

    // A control that cannot load even alone, in a window that loads without
    // controls, must be named by its own error.
    QJsonObject bare = layout;
    bare.remove(QLatin1String("controls"));
    if (loadError(loader, bare))
        return 0;
    for (const QJsonValue& control : layout.value(QLatin1String("controls")).toArray()) {
        const QJsonObject c = control.toObject();
        const QJsonValue name = c.value(QLatin1String("name"));
        if (!name.isString() || name.toString().isEmpty() || hasNul(name) ||
            c.value(QLatin1String("kind")) == QLatin1String("figure"))
            continue;
        QJsonObject alone = bare;
        alone.insert(QLatin1String("controls"), QJsonArray{c});
        const std::optional<QString> own = loadError(loader, alone);
        if (own && !(namesWindow(*own, layout) && own->contains(QStringLiteral("control %1").arg(name.toString()))))
            fail("a control's error does not name the control", *own);
    }
    return 0;
}
