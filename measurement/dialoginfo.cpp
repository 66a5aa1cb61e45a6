#include "measurement/dialoginfo.h"

#include "platform/screen.h"

#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdio>
#include <cstring>

namespace {

// The 8-bit local form of text in a result buffer, cut to its size.
template <size_t N>
void copyLocal8Bit(const QString& text, char (&buffer)[N])
{
    std::snprintf(buffer, N, "%s", text.toLocal8Bit().constData());
}

}  // namespace

DialogInfo::DialogInfo(QWidget* parent, _typeDialog type, const QString& comment)
    : ScreenDialog(parent, platform::PopupFlags), initialComment(comment)
{
    setObjectName(QStringLiteral("DialogInfo"));
    setWindowTitle(type == DIALOG_STRING ? tr("Salvataggio Misure Stringhe") : tr("Salvataggio Misure Modulo"));
    std::memset(dateText, 0, sizeof dateText);
    std::memset(timeText, 0, sizeof timeText);
    std::memset(commentText, 0, sizeof commentText);

    dateEdit = newField();
    timeEdit = newField();
    commentEdit = newField();
    commentEdit->setText(initialComment);
    auto* form = new QFormLayout;
    form->addRow(tr("Data"), dateEdit);
    form->addRow(tr("Ora"), timeEdit);
    form->addRow(tr("Commento"), commentEdit);

    saveButton = newButton(tr("Salva"), ":/icon/save.png");
    resetButton = newButton(tr("Reset"), ":/icon/view-refresh.png");
    exitButton = newButton(tr("Exit"), ":/icon/exit.png");
    exitButton->setAutoDefault(true);
    exitButton->setDefault(true);
    connect(saveButton, &QPushButton::clicked, this, &DialogInfo::goToFinalizeParam);
    connect(resetButton, &QPushButton::clicked, this, &DialogInfo::resetParameters);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveButton);
    buttons->addWidget(resetButton);
    buttons->addWidget(exitButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    addTextField(dateEdit, tr("Data"), true, DateLength);
    addTextField(timeEdit, tr("Ora"), true, TimeLength);
    addTextField(commentEdit, tr("Commento"), false, screenkit::MaxTextLength);
    resetParameters();
}

QLineEdit* DialogInfo::newField()
{
    auto* edit = new QLineEdit(this);
    edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return edit;
}

QPushButton* DialogInfo::newButton(const QString& text, const char* icon)
{
    auto* button = new QPushButton(QIcon(QString::fromLatin1(icon)), text, this);
    button->setIconSize(QSize(16, 16));
    return button;
}

void DialogInfo::addTextField(QLineEdit* edit, const QString& title, bool keypad, int limit)
{
    addEntryField({edit, title, keypad, [this, edit, limit](const QString& entered) {
                       if (screenkit::acceptLength(this, entered, limit))
                           edit->setText(entered);
                   }});
}

QString DialogInfo::proposedDate(const QDateTime& now) { return now.toString(QStringLiteral("yyyy/MM/dd")); }

QString DialogInfo::proposedTime(const QDateTime& now) { return now.toString(QStringLiteral("HH:mm:ss")); }

void DialogInfo::resetParameters()
{
    const QDateTime now = QDateTime::currentDateTime();
    copyLocal8Bit(proposedDate(now), dateText);
    copyLocal8Bit(proposedTime(now), timeText);
    dateEdit->setText(QString::fromLocal8Bit(dateText));
    timeEdit->setText(QString::fromLocal8Bit(timeText));
    commentEdit->setText(initialComment);
    refreshSave();
}

void DialogInfo::editLineObject(QObject* lineObject)
{
    ScreenDialog::editLineObject(lineObject);
    refreshSave();
}

void DialogInfo::refreshSave() { saveButton->setEnabled(!dateEdit->text().isEmpty() && !timeEdit->text().isEmpty()); }

void DialogInfo::goToFinalizeParam()
{
    copyLocal8Bit(dateEdit->text(), dateText);
    copyLocal8Bit(timeEdit->text(), timeText);
    if (!commentEdit->text().isEmpty())
        copyLocal8Bit(commentEdit->text(), commentText);
    accept();
}
