#pragma once

// Entries of the ageing dialog: years of service, a finite number not
// below 0; loss per year, a finite percentage from 0 to 100.
bool validAgeingYears(float years);
bool validAgeingPercent(float percent);

// The share of the rated power lost to ageing, percent / 100 x years, kept
// within 0..1 so that an expected power never becomes negative; 0 when the
// ageing was not applied.
float ageingFraction(bool applied, float years, float percent);
