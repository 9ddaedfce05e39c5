#pragma once

// Spin controls report steps only (CTdDlgBase::OnSpinDelta): up -1, down +1,
// larger while an arrow is held. The page applies them to its number.

// nNumber after a reported step nDelta (subtracted, so that up raises it),
// limited to nMin..nMax. A typed number at the ends of the int range does not
// overflow.
int StepTdNumber(int nNumber, int nDelta, int nMin, int nMax);
