/*
 * Reads and writes the font text form: face words, a size, then any of "bold", "w600" and
 * "italic". For example, "MS Sans Serif 8.25 bold" gives face "MS Sans Serif", 8.25 points and
 * weight 700. toString writes the same order back.
 */
#include "framework/FontSpec.h"

#include <QStringList>

std::optional<FontSpec> FontSpec::parse(const QString& text)
{
    const QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    FontSpec spec;
    QStringList face;
    bool sizeSeen = false;
    for (const QString& w : words) {
        bool isNumber = false;
        const double n = w.toDouble(&isNumber);
        // The first number ends the face. Any other word after it, including a second number,
        // rejects the whole text.
        if (!sizeSeen && isNumber) {
            spec.points = n;
            sizeSeen = true;
        } else if (sizeSeen && w == QLatin1String("bold")) {
            spec.weight = 700;
        } else if (sizeSeen && w == QLatin1String("w600")) {
            spec.weight = 600;
        } else if (sizeSeen && w == QLatin1String("italic")) {
            spec.italic = true;
        } else if (!sizeSeen) {
            face << w;
        } else {
            return std::nullopt;
        }
    }
    if (!sizeSeen || face.isEmpty() || spec.points <= 0)
        return std::nullopt;
    spec.face = face.join(QLatin1Char(' '));
    return spec;
}

QString FontSpec::toString() const
{
    QString s = face + QLatin1Char(' ') + QString::number(points);
    // Weights below 600, or between 600 and 700, write no weight word.
    if (weight == 600)
        s += QLatin1String(" w600");
    else if (weight >= 700)
        s += QLatin1String(" bold");
    if (italic)
        s += QLatin1String(" italic");
    return s;
}
