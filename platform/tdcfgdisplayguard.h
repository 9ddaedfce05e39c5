#pragma once

// While the application object is made, Qt opens the display. Without one it
// prints several lines of its own and ends the program by abort (exit 134),
// through its fatal-message path. The guard holds Qt's messages while it
// lives; when that fatal message comes, it prints the one line
// kTdCfgNoDisplayText to standard error and ends the program with exit 1.
// The messages held while all went well are passed on when it ends.
class CTdCfgDisplayGuard {
public:
    CTdCfgDisplayGuard();
    ~CTdCfgDisplayGuard();
    CTdCfgDisplayGuard(const CTdCfgDisplayGuard&) = delete;
    CTdCfgDisplayGuard& operator=(const CTdCfgDisplayGuard&) = delete;
    CTdCfgDisplayGuard(CTdCfgDisplayGuard&&) = delete;
    CTdCfgDisplayGuard& operator=(CTdCfgDisplayGuard&&) = delete;
};

inline constexpr const char* kTdCfgNoDisplayText =
    "tdwizard: no display: set DISPLAY or WAYLAND_DISPLAY, or use tdcfg\n";
