#pragma once
// The player display's clocks, drawn from digit pictures in the program folder: the red clock and
// the common clock of a free game from the console's red boxes, the blue clock from its blue boxes.
// Each loads the player display hidden when it is not loaded.

void VisKlokkeR();
void VisKlokkeB();
void VisFellesKlokke();
