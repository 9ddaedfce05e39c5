#pragma once

#include <QDialog>

#include <memory>

class QWidget;

// A plain QDialog with nWidgets standard controls on a grid (labels,
// edits, buttons, check boxes, radio buttons and drop lists in turn): what
// Qt alone costs for a window of that many widgets.
std::unique_ptr<QDialog> MakeBareDialog(int nWidgets);

// Runs Qt on its offscreen platform, without its warning about fixed-size
// windows there; call before the QApplication is made.
void SetUpOffscreenQt();

// Widgets below root, at any depth.
int CountWidgets(const QWidget& root);

// Shows window and runs events until watched gets its first paint event;
// false when none came within five seconds.
bool ShowUntilPainted(QWidget& window, QWidget& watched);
