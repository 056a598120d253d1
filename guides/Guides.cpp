#include "guides/Guides.h"

std::vector<GuidePage> guidePages()
{
    return {
        // Slab on ground: each link word opens the drawing that explains its step.
        {QStringLiteral("Form20"), QStringLiteral("Command1"),
         {{QStringLiteral("Label10"), QStringLiteral("Form22")},  // "terrasser": plan of the excavation
          {QStringLiteral("Label11"), QStringLiteral("Form24")},  // "Coffrer": plan of the formwork
          {QStringLiteral("Label12"), QStringLiteral("Form26")},  // "treillis soudé": plan of the welded mesh
          {QStringLiteral("Label13"), QStringLiteral("Form28")},  // "plots de béton": plan of the concrete pads
          {QStringLiteral("Label14"), QStringLiteral("Form15")},  // "1 cm/m de pente": slope on the first rule
          {QStringLiteral("Label15"), QStringLiteral("Form14")}}, // "Aligner les autres règles"
         {{QStringLiteral("Command2"), QStringLiteral("Form3")}}}, // "Astuce": the slab-on-ground tips
    };
}

void bindGuides(Desktop& desktop)
{
    for (const GuidePage& page : guidePages())
        bindGuidePage(desktop, page);
}
