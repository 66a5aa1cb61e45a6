#pragma once
#include <QString>

class QLabel;

// Fill factor of a curve, in single precision: Pmax / (Voc x Isc).
float fillFactor(float pmax, float voc, float isc);

// Text of a value on the measurement dialogs: fixed, two decimals; "----"
// for a value that is not a finite number.
QString valueText(float value);

// Text of one value of the electrical-data table: fixed, two decimals;
// "----" for a value that is not a finite number. A fill factor also shows
// its percentage: "0.75 (75 %)".
QString electricalValueText(float value, bool isFillFactor);

// Keeps room in label for the widest value text, so that a pop-up sized
// while it showed "----" still shows every later value whole.
void reserveValueWidth(QLabel* label);
