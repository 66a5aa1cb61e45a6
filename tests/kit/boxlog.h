#pragma once
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace testkit {

// Answers every message box that becomes the active modal window with Ok
// while it lives, nested boxes included, and keeps what each one showed.
class BoxLog : public QObject {
public:
    BoxLog();
    ~BoxLog() override;

    QStringList texts;
    QList<QMessageBox::Icon> icons;
    // Called with each box before it is answered.
    std::function<void(QMessageBox*)> onBox;

private:
    QTimer timer;
    QMessageBox* answering = nullptr;
};

}  // namespace testkit
