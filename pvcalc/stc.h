#pragma once
#include "pvcalc/pvtypes.h"

// Translation to standard test conditions (1000 W/m2, 25 C) with the
// reference module's coefficients, cell temperature and pass/fail tests.
// Irradiance and temperature are passed unrounded; each function rounds them.

// Unused parameters are kept so that the calls read the same everywhere.
float compensazione_pto_corrente(float I, float Isc, float G, float T, const _panelFeature* feature);
float compensazione_pto_tensione(float V, float Voc, float I, float Istc, float G, float T,
                                 const _panelFeature* feature);
float compensazione_potenza_secondo_qk(float P, float G, float T, const _panelFeature* feature);
float compensazione_vmpp_secondo_qk(float Impp, float Pmax);
// Translates every point of in into out (they may be the same curve) and
// gives the first maximum-power point from the open-circuit end and the
// largest voltage and current.
void compensazione_curva(const _ramp_iv* in, _ramp_iv* out, float Isc, float Voc, float G, float T,
                         const _panelFeature* feature, float* Vmpp, float* Impp, float* Pmax, float* Vmax,
                         float* Imax);

// Cell temperature from the reading T of the source probe (a _probeTemp
// value; any other acts as PROBE_MODULE); Voc is that of the n modules in
// series.
float calcola_temperatura(int probe, int n, float T, float G, float Voc, const _panelFeature* feature);
// The ambient temperature behind a cell temperature derived from it.
float calcola_temperatura_ambiente_da_modulo(float Tmodule, float G, const _panelFeature* feature);

// 1 pass, 0 fail. d is the ageing fraction of the rated power.
int evaluateTest(int n, float P, const _panelFeature* feature, float d);
int evaluateTestPannello(float P, const _panelFeature* feature, float d);
// deltaP is the deviation from the expected power in percent.
int evaluateTestStringa(float deltaP, const _panelFeature* feature, float d);

// Unrounded forms of the translation.
float currentOPCtoSTC(float I, float G, float T, const _panelFeature* feature);
float powerOPCtoSTC(int n, float P, float G, float T, const _panelFeature* feature);
float voltageOPCtoSTC(float a, float b);
