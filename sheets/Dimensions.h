#pragma once

#include "sheets/Sheet.h"

// The three dimension boxes of the sheets measured by length, width and
// height: length and width in metres, height in centimetres.
namespace dimensions {

inline double L(const ReadBox& box)
{
    return box(QStringLiteral("txtlong"));
}
inline double W(const ReadBox& box)
{
    return box(QStringLiteral("txtlarg"));
}
inline double H(const ReadBox& box)
{
    return box(QStringLiteral("txthaut"));
}

} // namespace dimensions
