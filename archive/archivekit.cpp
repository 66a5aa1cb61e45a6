/*
 * Builds the shared widgets and one-line record texts of the archive screens. Stored fields are
 * 8-bit C strings that may be null: the company label and the captions decode them one at a time
 * through fieldText, while the list rows join the raw bytes and decode the whole row once in
 * rowText. No state is kept between calls, and new widgets belong to the parent passed in.
 */
#include "archive/archivekit.h"

#include "screenkit/pictures.h"
#include "storage/company.h"
#include "storage/installation.h"
#include "storage/measures.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QWidget>
#include <cstring>

namespace archive {

namespace {
constexpr int LabelSurnameLength = 20;
constexpr int LabelNinLength = 5;
}  // namespace

QPushButton* newIconButton(QWidget* parent, const QString& text, const char* icon, int iconSize)
{
    auto* button = new QPushButton(text, parent);
    button->setFlat(true);
    button->setIcon(screenkit::resourceIcon(QLatin1String(icon)));
    button->setIconSize(QSize(iconSize, iconSize));
    return button;
}

QPushButton* newExitButton(QWidget* parent, const QString& text, int iconSize)
{
    QPushButton* button = newIconButton(parent, text, ":/icon/exit.png", iconSize);
    button->setAutoDefault(true);
    button->setDefault(true);
    // The parent is also the connection's context object, so the connection ends with it and the
    // captured pointer is not used afterwards. With a parent that is not a QDialog the click does
    // nothing.
    QObject::connect(button, &QPushButton::clicked, parent, [parent] {
        if (auto* dialog = qobject_cast<QDialog*>(parent))
            dialog->reject();
    });
    return button;
}

QFrame* newSunkenLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

void layoutListScreen(QWidget* screen, QWidget* infoBar, QWidget* list, QPushButton* action, QPushButton* exit)
{
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(action);
    buttons->addWidget(exit);
    // Passing the screen installs the layout on it, so the screen must not have one yet.
    auto* layout = new QVBoxLayout(screen);
    layout->addWidget(infoBar);
    layout->addStretch();
    layout->addWidget(list);
    layout->addStretch();
    layout->addLayout(buttons);
}

QString fieldText(const char* value) { return value ? QString::fromLocal8Bit(value) : QString(); }

QString installationLabel(const QString& id, const QString& nstri, const QString& npowe)
{
    if (nstri.isEmpty() && npowe.isEmpty())
        return id;
    // The slash stands only between two values, so a lone value does not show which of the two
    // fields it came from.
    QString label = id + QLatin1String(" (") + nstri;
    if (!nstri.isEmpty() && !npowe.isEmpty())
        label += QLatin1Char('/');
    return label + npowe + QLatin1String(" )");
}

QString installationLabel(const _listInstallation* node)
{
    return installationLabel(fieldText(node->id), fieldText(node->nstri), fieldText(node->npowe));
}

QString companyLabel(const char* surn, const char* nin, const char* code)
{
    const QString nins = fieldText(nin);
    const QString codes = fieldText(code);
    // The cut follows decoding, so it counts characters and not bytes. The nin is shortened only
    // beside a code: "Alfa", "ABCDEFGH" and "123" give "Alfa (123 / ABCDE)", but without the code
    // "Alfa (ABCDEFGH)". With neither, the brackets stay empty.
    QString label = fieldText(surn).left(LabelSurnameLength) + QLatin1String(" (");
    if (codes.isEmpty())
        label += nins;
    else if (nins.isEmpty())
        label += codes;
    else
        label += codes + QLatin1String(" / ") + nins.left(LabelNinLength);
    return label + QLatin1Char(')');
}

QString measureLabel(const QString& date, const QString& time, const QString& comment)
{
    return date + QLatin1Char(' ') + time + QLatin1Char(' ') + comment;
}

QString rowText(std::initializer_list<RowField> fields)
{
    static constexpr char Bom[] = "\xef\xbb\xbf";
    QByteArray bytes;
    bool first = true;
    for (const RowField& field : fields) {
        // A 0 is skipped because appending it would put a NUL byte into the row.
        if (field.separator)
            bytes += field.separator;
        const char* value = field.value ? field.value : "";
        // Decoded on its own, a field would lose a byte order mark at its
        // start; the decoder takes only the one that begins the row.
        if (!first && std::strncmp(value, Bom, 3) == 0)
            value += 3;
        bytes += value;
        first = false;
    }
    return QString::fromLocal8Bit(bytes);
}

// The comment follows a tab here but a blank in measureLabel, so the two texts of one measurement
// differ and cannot serve as the same map key.
QString measureRowText(const _listMeasures* node)
{
    return rowText({{0, node->mdata}, {' ', node->mtime}, {'\t', node->mcom}});
}

QString installationRowText(const _installation* installation)
{
    return rowText({{0, installation->id}, {'\t', installation->city}});
}

QString companyRowText(const _company* company)
{
    // An absent field passes 0 as its separator, which leaves no stray tab: "Alfa" without nin and
    // with code "123" has a single tab. An empty but non-null nin still gets its tab.
    return rowText({{0, company->surn},
                    {company->nin ? '\t' : '\0', company->nin},
                    {company->code ? '\t' : '\0', company->code}});
}

QString captionText(const QString& caption, const char* value)
{
    return caption + QLatin1String(" : ") + fieldText(value);
}

QString powerCaptionText(const QString& caption, const char* npowe)
{
    const QString power = fieldText(npowe);
    return caption + QLatin1String(" : ") + (power.isEmpty() ? power : power + QLatin1String(" kW"));
}

}  // namespace archive
