/*
 * Holds the worked examples of the four quantity sheets as plain data. Each SheetExample names a
 * window, the texts to type into its boxes, and the texts that some result cells must show
 * afterwards. sheetExamples() hands out one shared list of them, grouped by sheet. Nothing here
 * types or checks anything.
 */
#pragma once

#include <QString>
#include <utility>
#include <vector>

// The worked examples of the four quantity sheets. Each types its texts into
// the sheet's boxes, presses Enter in the quantity box and then in every
// price box it typed into, and lists what some result cells then show.
struct SheetExample {
    // A short description of the case, such as "screed, 20 m2". It also says what the case shows,
    // such as swapping length and width changing only the hardcore.
    const char* what;
    // The window the example works in; every entry below uses one of Form18, Form37, Form17 and
    // Form64.
    QString window;
    // An empty list types nothing, so every box keeps its starting text. Texts need not be clean
    // numbers. In the "typed texts" case, the shown cells imply that "1 0" reads as 10 (11.25 = 10
    // × 1.125), "12,5" as 12 (135.00 = 11.25 × 12), "abc" as 0 and "2E1" as 20 (22.00 = 1.10 ×
    // 20).
    std::vector<std::pair<QString, QString>> typed; // box, text; in typing order
    // Lists some cells, not all of them. Every expected text has two decimals and keeps its sign,
    // as -4.50 for a surface of -4. A total need not be the sum of the shown costs: on Form64 the
    // costs add up to 436.60, while the total shows 436.59.
    std::vector<std::pair<QString, QString>> shown; // result cell, text
};

// Built once, on the first call, as a function-local static and returned by reference, so every
// caller sees the same list for the whole run. The values hang together. On Form18 the mesh is
// 1.125 per m2, so 12.5 m2 gives 14.0625, shown as 14.06. The cement is 0.77 per m2, so 12.5 m2
// gives 9.625, shown as 9.63. Each cost is quantity times price, as in 22.50 × 3.5 = 78.75, and
// the total 411.83 adds the five costs.
inline const std::vector<SheetExample>& sheetExamples()
{
    // clang-format off
    static const std::vector<SheetExample> examples = {
        // Slab on ground: mesh, cement, concrete mix, sand, gravel.
        {"slab on ground, 20 m2", "Form18", {{"txtsurf", "20"}},
         {{"Label2", "22.50"}, {"Label3", "15.40"}, {"Label4", "2.20"}, {"Label5", "0.88"}, {"Label6", "1.32"}}},
        {"slab on ground, 12.5 m2: halves go away from zero", "Form18", {{"txtsurf", "12.5"}},
         {{"Label2", "14.06"}, {"Label3", "9.63"}, {"Label4", "1.38"}, {"Label5", "0.55"}, {"Label6", "0.83"}}},
        {"slab on ground, 1 m2", "Form18", {{"txtsurf", "1"}},
         {{"Label2", "1.13"}, {"Label3", "0.77"}, {"Label4", "0.11"}, {"Label5", "0.04"}, {"Label6", "0.07"}}},
        {"slab on ground, empty surface", "Form18", {},
         {{"Label2", "0.00"}, {"Label3", "0.00"}, {"Label4", "0.00"}, {"Label5", "0.00"}, {"Label6", "0.00"}}},
        {"slab on ground, negative surface", "Form18", {{"txtsurf", "-4"}},
         {{"Label2", "-4.50"}, {"Label3", "-3.08"}, {"Label4", "-0.44"}, {"Label5", "-0.18"}, {"Label6", "-0.26"}}},
        {"slab on ground, 20 m2 and five prices", "Form18",
         {{"txtsurf", "20"}, {"txttrei", "3.5"}, {"txtcim", "6.2"}, {"txtmél", "80"}, {"txtsab", "25"}, {"txtgra", "30"}},
         {{"Label21", "78.75"}, {"Label22", "95.48"}, {"Label23", "176.00"}, {"Label24", "22.00"}, {"Label25", "39.60"},
          {"Label26", "411.83"}}},
        {"slab on ground, prices with an empty surface", "Form18", {{"txttrei", "3.5"}, {"txtcim", "6.2"}},
         {{"Label21", "0.00"}, {"Label22", "0.00"}, {"Label26", "0.00"}}},
        {"slab on ground, typed texts read as numbers", "Form18",
         {{"txtsurf", "1 0"}, {"txttrei", "12,5"}, {"txtcim", "abc"}, {"txtmél", "2E1"}},
         {{"Label2", "11.25"}, {"Label21", "135.00"}, {"Label22", "0.00"}, {"Label23", "22.00"}, {"Label26", "157.00"}}},

        // Screed: sand, then cement, both on the 0.05 m layer of mortar.
        {"screed, 20 m2", "Form37", {{"txtsurf", "20"}}, {{"Label5", "1.10"}, {"Label3", "7.70"}}},
        {"screed, 12.5 m2", "Form37", {{"txtsurf", "12.5"}}, {{"Label5", "0.69"}, {"Label3", "4.81"}}},
        {"screed, 1 m2", "Form37", {{"txtsurf", "1"}}, {{"Label5", "0.06"}, {"Label3", "0.39"}}},
        {"screed, empty surface", "Form37", {}, {{"Label5", "0.00"}, {"Label3", "0.00"}}},
        {"screed, 20 m2 and both prices", "Form37", {{"txtsurf", "20"}, {"txtsab", "30"}, {"txtcim", "6.2"}},
         {{"Label24", "33.00"}, {"Label22", "47.74"}, {"Label26", "80.74"}}},

        // Slab on fill: mesh, cement, concrete mix, sand, gravel, hardcore.
        {"slab on fill, 5 x 4 m, 30 cm", "Form17", {{"txtlong", "5"}, {"txtlarg", "4"}, {"txthaut", "30"}},
         {{"Label8", "22.50"}, {"Label9", "20.94"}, {"Label10", "2.99"}, {"Label13", "1.20"}, {"Label1", "1.80"},
          {"Label21", "3.85"}}},
        {"slab on fill, length and width swapped: only the hardcore changes", "Form17",
         {{"txtlong", "4"}, {"txtlarg", "5"}, {"txthaut", "30"}},
         {{"Label8", "22.50"}, {"Label9", "20.94"}, {"Label10", "2.99"}, {"Label13", "1.20"}, {"Label1", "1.80"},
          {"Label21", "3.80"}}},
        {"slab on fill, empty height: the band depth is negative", "Form17", {{"txtlong", "5"}, {"txtlarg", "4"}},
         {{"Label9", "12.63"}, {"Label21", "-1.92"}}},
        {"slab on fill, all empty", "Form17", {},
         {{"Label8", "0.00"}, {"Label9", "0.00"}, {"Label10", "0.00"}, {"Label13", "0.00"}, {"Label1", "0.00"},
          {"Label21", "-0.01"}}},
        {"slab on fill, height alone", "Form17", {{"txthaut", "30"}},
         {{"Label8", "0.00"}, {"Label9", "0.00"}, {"Label10", "0.00"}, {"Label13", "0.00"}, {"Label1", "0.00"},
          {"Label21", "0.02"}}},
        {"slab on fill, 10 x 10 m, 10 cm: no band and no hardcore", "Form17",
         {{"txtlong", "10"}, {"txtlarg", "10"}, {"txthaut", "10"}},
         {{"Label8", "112.50"}, {"Label9", "77.00"}, {"Label10", "11.00"}, {"Label13", "4.40"}, {"Label1", "6.60"},
          {"Label21", "0.00"}}},
        {"slab on fill, all dimensions empty and prices everywhere", "Form17",
         {{"txttrei", "100"}, {"txtcim", "100"}, {"txtmél", "100"}, {"txtsab", "100"}, {"txtgra", "100"}, {"txttou", "10"}},
         {{"Label33", "0.00"}, {"Label34", "0.00"}, {"Label38", "-0.09"}, {"Label39", "-0.09"}}},
        {"slab on fill, 5 x 4 m, 30 cm and six prices", "Form17",
         {{"txtlong", "5"}, {"txtlarg", "4"}, {"txthaut", "30"}, {"txttrei", "2"}, {"txtcim", "7"}, {"txtmél", "90"},
          {"txtsab", "35"}, {"txtgra", "40"}, {"txttou", "20"}},
         {{"Label33", "45.00"}, {"Label34", "146.61"}, {"Label35", "269.28"}, {"Label36", "41.89"}, {"Label37", "71.81"},
          {"Label38", "76.91"}, {"Label39", "651.50"}}},

        // Pavers: pavers, border, cement, sand, gravel.
        {"pavers, all empty: the foundation keeps its 0.2 m", "Form64", {},
         {{"Label8", "0.00"}, {"Label7", "0.00"}, {"Label9", "0.02"}, {"Label13", "0.00"}, {"Label1", "0.00"}}},
        {"pavers, 5 x 3 m, 5 cm", "Form64", {{"txtlong", "5"}, {"txtlarg", "3"}, {"txthaut", "5"}},
         {{"Label8", "15.45"}, {"Label7", "11.00"}, {"Label9", "0.86"}, {"Label13", "0.87"}, {"Label1", "0.07"}}},
        {"pavers, five prices: the total adds the unrounded costs", "Form64",
         {{"txtlong", "5"}, {"txtlarg", "3"}, {"txthaut", "5"}, {"txtpavé", "20"}, {"txtbord", "8"}, {"txtcim", "7"},
          {"txtsab", "35"}, {"txtgra", "40"}},
         {{"Label33", "309.00"}, {"Label16", "88.00"}, {"Label34", "6.04"}, {"Label36", "30.60"}, {"Label37", "2.96"},
          {"Label39", "436.59"}}},
        {"pavers, length and width swapped", "Form64", {{"txtlong", "3"}, {"txtlarg", "5"}, {"txthaut", "5"}},
         {{"Label8", "15.45"}, {"Label7", "13.00"}, {"Label9", "1.02"}, {"Label13", "0.88"}, {"Label1", "0.09"}}},
        {"pavers, empty height: the foundation's sand alone", "Form64", {{"txtlong", "5"}, {"txtlarg", "3"}},
         {{"Label13", "0.05"}}},
        {"pavers, a sand quantity that a fused multiply-add would show 5.43", "Form64",
         {{"txtlong", "15"}, {"txtlarg", "4"}, {"txthaut", "8.0650303030302943"}}, {{"Label13", "5.42"}}},
        {"pavers, empty dimensions and 100 in every price box", "Form64",
         {{"txtpavé", "100"}, {"txtbord", "100"}, {"txtcim", "100"}, {"txtsab", "100"}, {"txtgra", "100"}},
         {{"Label39", "1.76"}}},
    };
    // clang-format on
    return examples;
}
