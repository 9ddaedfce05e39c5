#pragma once

#include <functional>

// Runs fnCall once the event loop runs again, after the handler that posted
// it has returned, in the order posted.
void PostTdCall(std::function<void()> fnCall);
