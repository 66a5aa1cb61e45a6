#include "debugquintor/dialoginfosave.h"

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

template <size_t N>
void copyLocal8Bit(const QString& text, char (&buffer)[N])
{
    std::snprintf(buffer, N, "%s", text.toLocal8Bit().constData());
}

}  // namespace

DialogInfoSave::DialogInfoSave(QWidget* parent, QString comment)
    : ScreenDialog(parent, platform::PopupFlags), initialComment(comment)
{
    setObjectName(QStringLiteral("DialogInfoSave"));
    setWindowTitle(tr("Salvataggio"));
    std::memset(date, 0, sizeof date);
    std::memset(time, 0, sizeof time);
    std::memset(this->comment, 0, sizeof this->comment);

    auto* form = new QFormLayout;
    dateEdit = newField(tr("Data"), true, DateLength);
    form->addRow(tr("Data"), dateEdit);
    timeEdit = newField(tr("Ora"), true, TimeLength);
    form->addRow(tr("Ora"), timeEdit);
    commentEdit = newField(tr("Commento"), false, screenkit::MaxTextLength);
    form->addRow(tr("Commento"), commentEdit);

    saveButton = newButton(tr("Salva"), ":/icon/save.png");
    resetButton = newButton(tr("Reset"), ":/icon/view-refresh.png");
    exitButton = newButton(tr("Exit"), ":/icon/exit.png");
    exitButton->setAutoDefault(true);
    exitButton->setDefault(true);
    connect(saveButton, &QPushButton::clicked, this, &DialogInfoSave::goToFinalizeParam);
    connect(resetButton, &QPushButton::clicked, this, &DialogInfoSave::resetParameters);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveButton);
    buttons->addWidget(resetButton);
    buttons->addWidget(exitButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resetParameters();
}

QLineEdit* DialogInfoSave::newField(const QString& label, bool keypad, int limit)
{
    auto* edit = new QLineEdit(this);
    edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    addEntryField({edit, label, keypad, [this, edit, limit](const QString& entered) {
                       if (screenkit::acceptLength(this, entered, limit))
                           edit->setText(entered);
                   }});
    return edit;
}

QPushButton* DialogInfoSave::newButton(const QString& text, const char* icon)
{
    auto* button = new QPushButton(QIcon(QString::fromLatin1(icon)), text, this);
    button->setIconSize(QSize(16, 16));
    return button;
}

void DialogInfoSave::resetParameters()
{
    // Leaves "Salva" as it is.
    const QDateTime now = QDateTime::currentDateTime();
    copyLocal8Bit(now.toString(QStringLiteral("yyyy/MM/dd")), date);
    copyLocal8Bit(now.toString(QStringLiteral("HH:mm:ss")), time);
    dateEdit->setText(QString::fromLocal8Bit(date));
    timeEdit->setText(QString::fromLocal8Bit(time));
    commentEdit->setText(initialComment);
}

void DialogInfoSave::editLineObject(QObject* lineObject)
{
    ScreenDialog::editLineObject(lineObject);
    saveButton->setEnabled(!dateEdit->text().isEmpty() && !timeEdit->text().isEmpty());
}

void DialogInfoSave::goToFinalizeParam()
{
    copyLocal8Bit(dateEdit->text(), date);
    copyLocal8Bit(timeEdit->text(), time);
    if (!commentEdit->text().isEmpty())
        copyLocal8Bit(commentEdit->text(), comment);
    accept();
}
