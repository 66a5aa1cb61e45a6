/*
 * Declares a list view for gate-test records and three subclasses that each supply one static
 * Kind. The base class does the listing and saving, and reaches the right file writer through the
 * function pointer in the Kind.
 */
#pragma once
#include "debugquintor/dataview.h"
#include "drivers/powerdevice.h"

// The 128 rows of one gate-test reply as raw counts, saved with the run's
// target and temperatures. The three views differ only by their kind.
class DialogViewGateTest : public DebugDataView {
    Q_OBJECT
public:
    struct Kind {
        const char* title;
        const char* gateImpTitle;
        const char* gateEffTitle;
        // Handed to the DebugDataView constructor unchanged.
        bool flatSave;
        // All three writers share this signature, which is what lets one write() serve every kind.
        int (*writer)(char* date, char* time, char* comment, _tstQuintor* record, int target, float tempStart,
                      float tempStop);
    };

    DialogViewGateTest(QWidget* parent, const Kind& kind, _tstQuintor* record, int target, float tempStart,
                       float tempStop);

    void addValueOnList();

    // A copy taken in the constructor, independent of the opener's record.
    _tstQuintor tstRecord;
    int target;
    float tempStart;
    float tempStop;

protected:
    int write(char* date, char* time, char* comment) override;

private:
    // A reference, so the Kind must outlive the view; the static members of the subclasses do.
    const Kind& kind;
};

class DialogViewSweepQuintor : public DialogViewGateTest {
    Q_OBJECT
public:
    DialogViewSweepQuintor(QWidget* parent, _tstQuintor* record, int target, float tempStart, float tempStop);
    static const Kind Sweep;
};

class DialogViewZKillDataQuintor : public DialogViewGateTest {
    Q_OBJECT
public:
    DialogViewZKillDataQuintor(QWidget* parent, _tstQuintor* record, int target, float tempStart, float tempStop);
    static const Kind ZKill;
};

class DialogViewZTstDataQuintor : public DialogViewGateTest {
    Q_OBJECT
public:
    DialogViewZTstDataQuintor(QWidget* parent, _tstQuintor* record, int target, float tempStart, float tempStop);
    static const Kind ZTst;
};
