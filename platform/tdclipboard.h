#pragma once

#include <string>

// The system clipboard's text, UTF-8; empty when it holds no text.
std::string GetTdClipboardText();
void SetTdClipboardText(const std::string& strText);
