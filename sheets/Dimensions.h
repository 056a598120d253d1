#pragma once

#include "sheets/Sheet.h"

// The dimension boxes of the sheets: the surface in square metres, or the
// length and width in metres and the height in centimetres.
namespace dimensions {

inline double S(const ReadBox& box)
{
    return box(QStringLiteral("txtsurf"));
}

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
