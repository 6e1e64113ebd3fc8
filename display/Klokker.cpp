#include "display/Klokker.h"

void VisKlokkeR() {}
void VisKlokkeB() {}
void VisFellesKlokke() {}
