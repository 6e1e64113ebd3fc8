#include "console/Vemrik.h"

void Vemrik::Command11_Click() {}
void Vemrik::Option5_Click() {}
void Vemrik::Option6_Click() {}
void Vemrik::Option7_Click() {}
void Vemrik::Option8_Click() {}
void Vemrik::Option9_Click() {}
void Vemrik::Option10_Click() {}
void Vemrik::Option11_Click() {}
void Vemrik::HScroll1_Change() {}
void Vemrik::HScroll2_Change() {}
void Vemrik::Text1_LostFocus() {}
void Vemrik::Text2_LostFocus() {}
