#include "console/Vemrik.h"

void Vemrik::connectClockAndEndHandlers() {}
