#include "platform/basic/numbers.h"
