#pragma once

#include "sheets/Sheet.h"

// The dimension boxes of the sheets: the surface in square metres, or the
// length and width in metres and a height typed in centimetres.
namespace dimensions {

inline double surface(const ReadBox& box)
{
    return box(QStringLiteral("txtsurf"));
}

inline double length(const ReadBox& box)
{
    return box(QStringLiteral("txtlong"));
}

inline double width(const ReadBox& box)
{
    return box(QStringLiteral("txtlarg"));
}

// The height box holds centimetres; every formula takes it in metres, as this
// one division, before anything else is done with it.
inline double heightInMetres(const ReadBox& box)
{
    return box(QStringLiteral("txthaut")) / 100;
}

} // namespace dimensions
