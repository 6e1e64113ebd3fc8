#include "timeouts/TimeOut.h"

void TimeOut::Command7_Click() {}
void TimeOut::Command8_Click() {}
void TimeOut::Command9_Click() {}
void TimeOut::Timer3_Timer() {}
