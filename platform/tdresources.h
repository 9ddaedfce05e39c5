#pragma once

#include "tdcfgformat.h"

#include <initializer_list>
#include <string>

// Registers the compiled-in artwork; call once before the first window.
void InitTdResources();

// String nId of the string table (255-character limit), in the language in
// force, as UTF-8; a comment template of the generated file always as it
// stands. (LoadTdString of res/ gives the English text.)
std::string LoadTdText(int nId);

// String nId in the language in force with its %d, %s, %x conversions
// filled from args in order.
std::string FormatTdText(int nId, std::initializer_list<CTdArg> args);
