/*
 * Collects a date, a time and a comment in three line edits and hands them over as bytes in
 * buffers that the caller supplies. Only the pointers are kept, so the buffers must outlive the
 * dialog's use of them. Reset writes the date and time buffers and then the fields, keyboard entry
 * changes the fields alone, and saving copies the fields to the buffers before accepting.
 */
#include "screenkit/savedialog.h"

#include "platform/screen.h"
#include "screenkit/pictures.h"

#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdio>

namespace {

// The 8-bit local form of text in a result buffer, cut to its size.
void copyLocal8Bit(const QString& text, char* buffer)
{
    // snprintf ends the text with a null within the size, so at most 255 bytes of it are kept.
    std::snprintf(buffer, SaveDialog::ResultSize, "%s", text.toLocal8Bit().constData());
}

}  // namespace

SaveDialog::SaveDialog(QWidget* parent, const QString& objectName, const Texts& texts, const QString& comment,
                       Results results, bool resetRefreshesSave)
    : ScreenDialog(parent, platform::PopupFlags),
      initialComment(comment),
      results(results),
      resetRefreshesSave(resetRefreshesSave)
{
    setObjectName(objectName);
    setWindowTitle(texts.title);

    auto* form = new QFormLayout;
    dateEdit = newField(texts.date, true, DateLength);
    form->addRow(texts.date, dateEdit);
    timeEdit = newField(texts.time, true, TimeLength);
    form->addRow(texts.time, timeEdit);
    commentEdit = newField(texts.comment, false, screenkit::MaxTextLength);
    form->addRow(texts.comment, commentEdit);

    saveButton = newButton(texts.save, ":/icon/save.png");
    resetButton = newButton(texts.reset, ":/icon/view-refresh.png");
    exitButton = newButton(texts.exit, ":/icon/exit.png");
    exitButton->setAutoDefault(true);
    exitButton->setDefault(true);
    connect(saveButton, &QPushButton::clicked, this, &SaveDialog::goToFinalizeParam);
    connect(resetButton, &QPushButton::clicked, this, &SaveDialog::resetParameters);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveButton);
    buttons->addWidget(resetButton);
    buttons->addWidget(exitButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

QLineEdit* SaveDialog::newField(const QString& label, bool keypad, int limit)
{
    auto* edit = new QLineEdit(this);
    edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Runs with the text the keyboard returned. One longer than limit brings up a notice and the
    // field keeps what it had.
    addEntryField({edit, label, keypad, [this, edit, limit](const QString& entered) {
                       if (screenkit::acceptLength(this, entered, limit))
                           edit->setText(entered);
                   }});
    return edit;
}

QPushButton* SaveDialog::newButton(const QString& text, const char* icon)
{
    auto* button = new QPushButton(screenkit::resourceIcon(QString::fromLatin1(icon)), text, this);
    button->setIconSize(QSize(16, 16));
    return button;
}

QString SaveDialog::proposedDate(const QDateTime& now) { return now.toString(QStringLiteral("yyyy/MM/dd")); }

QString SaveDialog::proposedTime(const QDateTime& now) { return now.toString(QStringLiteral("HH:mm:ss")); }

void SaveDialog::resetParameters()
{
    // One clock reading serves both texts, so date and time cannot fall on different sides of
    // midnight.
    const QDateTime now = QDateTime::currentDateTime();
    copyLocal8Bit(proposedDate(now), results.date);
    copyLocal8Bit(proposedTime(now), results.time);
    // Read back from the buffers, so the fields show what was stored, after the conversion to the
    // local encoding.
    dateEdit->setText(QString::fromLocal8Bit(results.date));
    timeEdit->setText(QString::fromLocal8Bit(results.time));
    // Only the field goes back to the initial comment; the comment buffer is written on saving.
    commentEdit->setText(initialComment);
    if (resetRefreshesSave)
        refreshSave();
}

void SaveDialog::editLineObject(QObject* lineObject)
{
    // Returns once the keyboard has closed and the field has its new text, so the button must be
    // judged after it. After a cancelled entry the check simply finds the same texts.
    ScreenDialog::editLineObject(lineObject);
    refreshSave();
}

// The comment has no say here: saving needs a date and a time only.
void SaveDialog::refreshSave() { saveButton->setEnabled(!dateEdit->text().isEmpty() && !timeEdit->text().isEmpty()); }

void SaveDialog::goToFinalizeParam()
{
    // Keyboard entries have changed only the fields, so the buffers are brought up to date here,
    // before accept() lets the caller go on to read them.
    copyLocal8Bit(dateEdit->text(), results.date);
    copyLocal8Bit(timeEdit->text(), results.time);
    if (!commentEdit->text().isEmpty())
        copyLocal8Bit(commentEdit->text(), results.comment);
    accept();
}
