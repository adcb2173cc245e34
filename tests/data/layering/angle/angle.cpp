#include <base/base.h>
