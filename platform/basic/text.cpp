#include "platform/basic/text.h"
