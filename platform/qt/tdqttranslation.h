#pragma once

#include <QString>

// TranslateTd as Qt text, for the backend's own widgets.
QString TranslateTdQ(const char* pszContext, const char* pszText);
