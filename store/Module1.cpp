#include "store/Module1.h"

#include "platform/Database.h"

Module1 M;
