#pragma once
#include "measurement/measurescreen.h"

// The full screen on which a string of identical modules in series is
// measured: the count is asked before every sweep, and the string is
// judged on its deviation from the count times the rated power.
class StringIV : public MeasureScreen {
    Q_OBJECT
public:
    explicit StringIV(QWidget* parent);

    int moduleCount() const override { return numberOfPanel; }
    // The model's name in the plot title.
    const QString& titleModel() const { return titleModelName; }

public slots:
    void stringMeasure();
    void goToSaveStringAcquired();
    void goToStringMea();

protected:
    bool beforeReadings() override { return getNumberOfPanel(); }
    void showReferenceTitle(const QString& modelName) override;

private:
    static MeasureKind stringKind();
    bool getNumberOfPanel();
    void titleReferencePanel();

    int numberOfPanel = 2;
    QString titleModelName;
    QAction* stringAction;
};
