#include "timeouts/TimeOut.h"

void TimeOut::Command1_Click() {}
void TimeOut::Command2_Click() {}
void TimeOut::Command3_Click() {}
void TimeOut::Command4_Click() {}
void TimeOut::Command6_Click() {}
void TimeOut::Command10_Click() {}
void TimeOut::Command11_Click() {}
void TimeOut::Command12_Click() {}
void TimeOut::Command13_Click() {}
void TimeOut::Command5_Click() {}
