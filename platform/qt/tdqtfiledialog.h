#pragma once

#include "tdmodal.h"

class QFileDialog;

// Sets Qt's own file dialog up as request asks: the mode, the filters
// (regardless of case, the all-files filter listing every file), the
// default suffix, the folder and name offered, and no question of its own
// before a file is replaced. For the backend's handler and for tests that
// look at the dialog a request makes.
void ConfigureTdFileDialog(QFileDialog& dlg, const CTdFileRequest& request);
