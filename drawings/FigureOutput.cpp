#include "drawings/FigureOutput.h"

#include "app/framework/WindowSpec.h"
#include "drawings/FigureParams.h"

LineLook LineLook::overriddenBy(const FigureParams& params) const
{
    LineLook look = *this;
    look.color = params.text("color", look.color);
    look.width = params.number("width", look.width);
    look.style = params.text("style", look.style);
    return look;
}

FigureOutput::FigureOutput(const QJsonObject& figure)
    : m_lines(figure.value(QLatin1String("name")).toString()),
      m_container(figure.value(QLatin1String("container")).toString())
{
}

void FigureOutput::line(const QLine& twips, const LineLook& look, const QString& container)
{
    if (m_lines.isEmpty())
        FigureParams::fail(QStringLiteral("needs a \"name\" for its lines"));
    QJsonObject o{{QStringLiteral("kind"), QStringLiteral("line")},
                  {QStringLiteral("name"), m_lines},
                  {QStringLiteral("index"), m_next++},
                  {QStringLiteral("from"), QJsonArray{twips.x1(), twips.y1()}},
                  {QStringLiteral("to"), QJsonArray{twips.x2(), twips.y2()}}};
    if (!look.color.isEmpty())
        o.insert(QStringLiteral("color"), look.color);
    if (look.width != 1)
        o.insert(QStringLiteral("width"), look.width);
    if (!look.style.isEmpty())
        o.insert(QStringLiteral("style"), look.style);
    if (!container.isEmpty())
        o.insert(QStringLiteral("container"), container);
    control(o);
}

void FigureOutput::control(QJsonObject c)
{
    if (!m_container.isEmpty() && !c.contains(QLatin1String("container")))
        c.insert(QStringLiteral("container"), m_container);
    m_controls.append(c);
}

QJsonObject FigureOutput::label(const QString& nameAndIndex, const QRect& rect, const QString& caption)
{
    const ControlKey key = ControlKey::parse(nameAndIndex);
    QJsonObject o{{QStringLiteral("kind"), QStringLiteral("label")},
                  {QStringLiteral("name"), key.name},
                  {QStringLiteral("rect"), rectArray(rect)},
                  {QStringLiteral("caption"), caption},
                  {QStringLiteral("transparent"), true}};
    if (key.index >= 0)
        o.insert(QStringLiteral("index"), key.index);
    return o;
}

QJsonArray rectArray(const QRect& r)
{
    return QJsonArray{r.left(), r.top(), r.width(), r.height()};
}

QString sansSerif(double points, bool bold, bool italic)
{
    return QStringLiteral("MS Sans Serif %1%2%3")
        .arg(points)
        .arg(bold ? QStringLiteral(" bold") : QString())
        .arg(italic ? QStringLiteral(" italic") : QString());
}

void FigureOutput::sides(const Corners& r, const Sides& which, const LineLook& look)
{
    if (which.top)
        line(r.left, r.top, r.right, r.top, look);
    if (which.right)
        line(r.right, r.top, r.right, r.bottom, look);
    if (which.bottom)
        line(r.left, r.bottom, r.right, r.bottom, look);
    if (which.left)
        line(r.left, r.top, r.left, r.bottom, look);
}
