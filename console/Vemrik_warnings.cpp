#include "console/Vemrik.h"

void Vemrik::Command12_Click() {}
void Vemrik::Command13_Click() {}
void Vemrik::Command6_Click() {}
void Vemrik::Command16_Click() {}
void Vemrik::Command14_Click() {}
void Vemrik::Command10_Click() {}
