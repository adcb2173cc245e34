#include "./inner/inner.h"
