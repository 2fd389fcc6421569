#include "core/namespaces.h"
