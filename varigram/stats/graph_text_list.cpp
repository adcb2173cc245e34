// Removing a graph text: the thirteen arrays that hold one graph text move together.
#include "varigram/stats/graph_text_list.h"

namespace vg {

// Works upwards from n, so each slot is copied down before the next pass overwrites it. With 5
// texts and n = 3, text 4 goes to slot 3 and text 5 to slot 4.
void RemoveGraphText(WorkingChart& c, Integer n) {
    for (Long g = n; g < c.NumGraphText; ++g) {
        const Long from = g + 1;
        c.GraphText[g] = c.GraphText[from];
        c.ToLineX[g] = c.ToLineX[from];
        c.ToLineY[g] = c.ToLineY[from];
        c.GTextX[g] = c.GTextX[from];
        c.GTextY[g] = c.GTextY[from];
        c.GTextGType[g] = c.GTextGType[from];
        c.GraphTextIndividual_FName[g] = c.GraphTextIndividual_FName[from];
        c.GraphTextIndividual_FSize[g] = c.GraphTextIndividual_FSize[from];
        c.GraphTextIndividual_FBold[g] = c.GraphTextIndividual_FBold[from];
        c.GraphTextIndividual_FItalic[g] = c.GraphTextIndividual_FItalic[from];
        c.GraphTextIndividual_FUnder[g] = c.GraphTextIndividual_FUnder[from];
        c.GraphTextIndividual_FStrike[g] = c.GraphTextIndividual_FStrike[from];
        c.GraphTextIndividual_Col[g] = c.GraphTextIndividual_Col[from];
    }
    // Lowered only after the loop, whose bound reads it. Removing the last text copies nothing and
    // just drops the count; the old last slot keeps its values.
    c.NumGraphText = static_cast<Integer>(c.NumGraphText - 1);
}

}  // namespace vg
