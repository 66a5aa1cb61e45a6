#pragma once
#include "drivers/powerdevice.h"

#include <string>

// The debug files of the service tools in DIR_DEBUG, named from the date and
// time given (debugFileName). Each writer returns 0 when the file was
// written, -3 when it could not be written in full or a file of that name is
// already there (an existing file is never replaced, and nothing
// half-written is left under the name), -4 when the debug directory cannot
// be entered.
int saveMeasureSweepQuintor(char* date, char* time, char* comment, _tstQuintor* record, int target,
                            float tempStart, float tempStop);
int saveMeasureZTstDatQuintor(char* date, char* time, char* comment, _tstQuintor* record, int target,
                              float tempStart, float tempStop);
int saveMeasureZKillDataQuintor(char* date, char* time, char* comment, _tstQuintor* record, int target,
                                float tempStart, float tempStop);
int saveMeasureMeaQuintorDebug(char* date, char* time, char* comment, _raw_ramp_vgate* record, _info_last* info,
                               float tempStart, float tempStop);
int saveMeasureMeaQuintor(char* date, char* time, char* comment, _raw_ramp_iv* record, _info_last* info,
                          float tempStart, float tempStop);
// As saveMeasureZTstDatQuintor, but a name already taken (runs of one
// series within one second) is kept too: the file then gets the first free
// name with "-2", "-3", ... after it.
int saveSeriesZTstDatQuintor(char* date, char* time, char* comment, _tstQuintor* record, int target,
                             float tempStart, float tempStop);

// "date-time" (at most 255 bytes), lower case, only a-z, 0-9 and '-' kept.
std::string debugFileName(const char* date, const char* time);
