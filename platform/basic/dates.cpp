#include "platform/basic/dates.h"
