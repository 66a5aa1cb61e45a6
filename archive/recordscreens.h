#pragma once
#include "screenkit/rowlist.h"
#include "screenkit/screenkit.h"

#include <QMap>
#include <QString>
#include <utility>
#include <vector>

class InfoBar;
class QListWidget;
class QPushButton;

// The chooser of a record kind: a combo of record labels, the chosen
// record's data below it and the action of the mode. Each combo entry is
// bound to its own record.
class RecordChooser : public ScreenDialog {
    Q_OBJECT
public:
    ~RecordChooser() override;

    InfoBar* infoBar;
    screenkit::LongCombo* combo;
    QListWidget* detailList;
    QPushButton* actionButton = nullptr;
    QPushButton* exitButton;

protected:
    RecordChooser(QWidget* parent, const QString& objectName, const QString& title);
    // The layout with the caption beside the combo; Return and Up/Down.
    void buildChooser(const QString& comboCaption, QPushButton* action, const std::function<void()>& onAction,
                      const std::function<void()>& onSelect);
    // Labels sorted by character codes, equal ones kept, the first current.
    void fillCombo(std::vector<std::pair<QString, void*>> entries);
    // The record of the current entry, or null.
    void* currentRecord() const;
    // Refills with the combo's and the details' signals blocked, then
    // selects once.
    void refill(const std::function<void()>& fill, const std::function<void()>& select);
};

// The list of every record of a kind: one row per readable record under a
// header, opening the sheet of the chosen row.
class RecordList : public ScreenDialog {
    Q_OBJECT
public:
    ~RecordList() override;

    QMap<QString, QString> fileMap;
    InfoBar* infoBar;
    QListWidget* itemList;
    QPushButton* openButton;
    QPushButton* exitButton;

protected:
    RecordList(QWidget* parent, const QString& objectName, const QString& title, const std::function<void()>& onOpen);
    // Sorted rows, a later equal text taking the file; then the header on
    // top. Without records no row at all.
    void fillRows(const std::vector<std::pair<QString, QString>>& rows, bool anyRecord, const QString& header);
    // The file of the current row; empty for the header or a row without one.
    QString currentFile() const;

    // One row per node whose record file can be read.
    template <class Node, class Record, class RowText>
    void readRows(Node* head, Record* (*read)(const char*), Record* (*release)(Record*), RowText rowText,
                  const QString& header)
    {
        std::vector<std::pair<QString, QString>> rows;
        for (Node* node = head; node; node = node->next) {
            Record* record = read(node->fileName);
            if (!record)
                continue;
            rows.emplace_back(rowText(record), QString::fromLocal8Bit(node->fileName));
            release(record);
        }
        fillRows(rows, head != nullptr, header);
    }

    // The sheet of the current row's record, run and deleted.
    template <class Sheet, class Record>
    void openSheet(Record* (*read)(const char*), Record* (*release)(Record*))
    {
        const QString file = currentFile();
        if (file.isEmpty())
            return;
        Record* record = read(file.toLocal8Bit().constData());
        if (!record)
            return;
        auto* sheet = new Sheet(this, record);
        sheet->exec();
        delete sheet;
        release(record);
    }
};

// A list widget of a sheet filled with sorted rows and their files.
void fillSortedRows(QListWidget* list, QMap<QString, QString>* fileMap,
                    const std::vector<std::pair<QString, QString>>& rows);
