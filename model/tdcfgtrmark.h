#pragma once

// Marks a text that the interface shows in the user's language: the text
// itself here, and for lupdate a (context, text) pair, found through the
// alias QT_TRANSLATE_NOOP+=TD_TR. The marked tables stay free of Qt; the
// interface translates a text in its context when it shows it. Texts left
// bare (names, addresses, the file's comments) are shown as they stand.
#define TD_TR(context, text) text
