/*
 * Polls for an active message box from a timer, since a modal box runs its own event loop while
 * the code that opened it waits for the answer.
 */
#include "tests/kit/boxlog.h"

#include <QAbstractButton>
#include <QApplication>

namespace testkit {

BoxLog::BoxLog()
{
    connect(&timer, &QTimer::timeout, this, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == answering || !box->isVisible())
            return;
        // onBox or the click may open a further box, whose loop runs this slot again. Skipping the
        // box in hand stops a second answer to it, and outer restores it afterwards.
        QMessageBox* outer = answering;
        answering = box;
        texts << box->text();
        icons << box->icon();
        if (onBox)
            onBox(box);
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->done(-1);
        answering = outer;
    });
    timer.start(2);
}

BoxLog::~BoxLog() { timer.stop(); }

}  // namespace testkit
