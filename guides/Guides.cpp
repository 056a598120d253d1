#include "guides/Guides.h"

std::vector<GuidePage> guidePages()
{
    const QString notice = QStringLiteral("Form32");     // "Voir terrasse coulée en pleine terre"
    const QString stepHeight = QStringLiteral("Form13"); // step between terrace and door sill
    // clang-format off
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

        // Slab on fill: the steps it shares with the slab-on-ground guide send
        // the reader there through the notice; only the fill has a drawing here.
        {QStringLiteral("Form4"), QStringLiteral("Command3"),
         {{QStringLiteral("Label10"), notice},                    // "Coffrer"
          {QStringLiteral("Label11"), QStringLiteral("Form33")},  // "remblayer et compacter": plan of the fill
          {QStringLiteral("Label12"), notice},                    // "treillis soudé"
          {QStringLiteral("Label13"), notice},                    // "plots de béton"
          {QStringLiteral("Label14"), notice},                    // "1 cm/m de pente sur la 1ère règle"
          {QStringLiteral("Label15"), notice}},                   // "Aligner les autres règles "
         {{QStringLiteral("Command2"), QStringLiteral("Form21")}}}, // "Astuce": the slab-on-fill tips

        // Mortar screed: its own step, the mortar pads, has a drawing, which
        // the whole of the black first step also opens.
        {QStringLiteral("Form39"), QStringLiteral("Command1"),
         {{QStringLiteral("Label2"), QStringLiteral("Form41")},   // "Plots de mortier": plan of the mortar pads
          {QStringLiteral("Label1"), notice},                     // "1 cm/m de pente"
          {QStringLiteral("Label7"), notice}},                    // "Aligner les autres règles"
         {{QStringLiteral("Command2"), QStringLiteral("Form8")},  // "Astuce": the screed tips
          {QStringLiteral("Label4"), QStringLiteral("Form41")}}}, // step 1, keeping or renailing the formwork

        // Self-locking pavers: every link opens a drawing; no tips.
        {QStringLiteral("Form48"), QStringLiteral("Command1"),
         {{QStringLiteral("Label10"), QStringLiteral("Form51")},  // " terrasser": plan of the platform excavation
          {QStringLiteral("Label3"), QStringLiteral("Form47")},   // "fondation": plan of the border foundation
          {QStringLiteral("Label5"), QStringLiteral("Form54")},   // "Poser les petites bordures": plan of the borders
          {QStringLiteral("Label7"), QStringLiteral("Form57")},   // "Mettre du sable ...": plan of the sand
          {QStringLiteral("Label9"), QStringLiteral("Form59")},   // "Mettre le sable bien de niveau."
          {QStringLiteral("Label12"), QStringLiteral("Form61")},  // "Poser les pavés auto-bloquants."
          {QStringLiteral("Label14"), QStringLiteral("Form63")}}, // "Remplir les joints.": section of the joints
         {}},

        // The notice opens nothing, not even the guide it names.
        {notice, QStringLiteral("Command1"), {}, {}},

        // Tips windows.
        {QStringLiteral("Form3"), QStringLiteral("Command1"), {{QStringLiteral("Label6"), stepHeight}}, {}},  // slab on ground
        {QStringLiteral("Form21"), QStringLiteral("Command1"), {{QStringLiteral("Label6"), stepHeight}}, {}}, // slab on fill
        {QStringLiteral("Form8"), QStringLiteral("Command1"), {}, {}},                                        // screed
    };
    // clang-format on
}

void bindGuides(Desktop& desktop)
{
    for (const GuidePage& page : guidePages())
        bindGuidePage(desktop, page);
}
