#pragma once
#include "storage/ramp.h"

// Rounding of every shown or stored value, conversion of the power board's
// counts, the power deviation and the plot scales. Single precision, with
// double steps only where the result depends on them.

float rndVoltage(float x);      // one decimal, halves up
float rndTemperature(float x);  // as rndVoltage
float rndCurrent(float x);      // two decimals, up only from 0.95 of the last digit
float rndPower(float x);        // whole number, halves up
float rndIrradiation(float x);  // as rndPower
// Truncation toward zero to n decimals; x itself when the scaled value is
// not finite or does not fit a 32-bit integer.
float rndf(float x, int n);
float rndDPmax(float x);  // one decimal in double

// The maximum-power point of a curve: the first point of strictly greatest
// power (each product v i passed through power) from the open-circuit end;
// all 0 when no power is positive.
void maximumPowerPoint(const _ramp_iv& curve, float* impp, float* vmpp, float* pmax,
                       float (*power)(float) = rndPower);

// Raw counts to amperes (offset in counts, before scaling) and to volts
// (offset in volts, after scaling); never negative.
float correzCorrente(int raw, float gain, int offset);
float correzTensione(int raw, float gain, float offset);

// Percentage by which measured exceeds expected; 0 within 0.001.
float DELTAPMAX(float measured, float expected);

// Full scales of the plot axes for the largest voltage and current.
float panelVScale(double maxV);
float panelIScale(double maxI);
float stringVScale(double maxV);
float stringIScale(double maxI);
