#pragma once
#include <QString>
#include <initializer_list>

class QFrame;
class QPushButton;
class QWidget;
struct _listInstallation;
struct _listMeasures;
struct _company;
struct _installation;

// The pieces the archive screens share: their buttons, rules and the texts
// that name a record.
namespace archive {

// A flat button with its label and a square icon from the resource tree.
QPushButton* newIconButton(QWidget* parent, const QString& text, const char* icon, int iconSize = 16);
// The "Exit" button of a screen: auto-default, the default button, rejects.
QPushButton* newExitButton(QWidget* parent, const QString& text, int iconSize = 16);
QFrame* newSunkenLine(QWidget* parent);
// The layout of a list screen: status bar, the list between stretches,
// then the action button beside Exit.
void layoutListScreen(QWidget* screen, QWidget* infoBar, QWidget* list, QPushButton* action, QPushButton* exit);

// Null-safe text of a record field, read in the 8-bit form it is stored in.
QString fieldText(const char* value);

// The installation label: "A1", "A1 (3 )", "A1 (4.50 )", "A1 (3/4.50 )".
QString installationLabel(const QString& id, const QString& nstri, const QString& npowe);
QString installationLabel(const _listInstallation* node);
// The company label: the surname cut to 20 characters, then the code and
// fiscal code in brackets.
QString companyLabel(const char* surn, const char* nin, const char* code);
// Date, blank, time, blank, comment.
QString measureLabel(const QString& date, const QString& time, const QString& comment);
// A row of a list: each field after its separator (0 for none; a null field
// is empty), as the fields decoded one by one and joined would read.
struct RowField {
    char separator;
    const char* value;
};
QString rowText(std::initializer_list<RowField> fields);

// Date, blank, time, tab, comment: a row of the measurement list.
QString measureRowText(const _listMeasures* node);
// "id<tab>city" and "surn[<tab>nin][<tab>code]": the rows of the lists.
QString installationRowText(const _installation* installation);
QString companyRowText(const _company* company);
// Caption, " : ", value.
QString captionText(const QString& caption, const char* value);
// The same for the nominal power, in "kW" as the forms show it; an absent
// power shows nothing after " : ".
QString powerCaptionText(const QString& caption, const char* npowe);

}  // namespace archive
