#include "platform/basic/format.h"
