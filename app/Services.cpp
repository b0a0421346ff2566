#include "app/Services.h"

#include "app/Options.h"

Services::Services(const Options&) {}
