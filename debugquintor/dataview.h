#pragma once
#include "debugquintor/servicetool.h"

#include <QStringList>

class QListWidget;

// A read-only full screen that lists the raw data of one run, one text
// item per row after a header, and saves the run as a debug file under the
// date and time the save dialog returns.
class DebugDataView : public ServiceTool {
    Q_OBJECT
public:
    // columns: of the list's rows, which share its width.
    DebugDataView(QWidget* parent, const QString& name, const QString& title, bool flatSave, int columns);

    QString initialComment;
    QListWidget* dataList;
    QPushButton* saveButton;
    QPushButton* exitButton;

    // Item 0: the column titles joined by a tab and a blank.
    static QString headerText(const QStringList& titles);

public slots:
    void goToSave();

protected:
    // Writes the view's copy of the run; a debug writer's result.
    virtual int write(char* date, char* time, char* comment) = 0;
};
