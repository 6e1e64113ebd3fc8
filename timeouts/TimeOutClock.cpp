#include "timeouts/TimeOutClock.h"

void VisTimeOutTid() {}
void VisTimeOutTidR() {}
void VisTimeOutTidB() {}
void VisTimeOutTidForKode(const QString&) {}
