// The build's own configuration values.
#include "platform/QoAppHooks.h"

std::string QoAppHooks::bundleAppId() { return TAMSEL_BUNDLE_APP_ID; }
