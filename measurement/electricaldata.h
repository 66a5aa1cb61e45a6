#pragma once
#include <QString>

// Fill factor of a curve, in single precision: Pmax / (Voc x Isc).
float fillFactor(float pmax, float voc, float isc);

// Text of one value of the electrical-data table: fixed, two decimals;
// "----" for a value that is not a finite number. A fill factor also shows
// its percentage: "0.75 (75 %)".
QString electricalValueText(float value, bool isFillFactor);
