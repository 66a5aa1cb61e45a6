// The USB screen and the archive copy to and from the simulated stick.
#include "catalogue/deletepanel.h"
#include "drivers/usbmount.h"
#include "screenkit/infobar.h"
#include "shell/orbel.h"
#include "shell/startup.h"
#include "shell/translator.h"
#include "sim/bootloader.h"
#include "sim/devices.h"
#include "sim/root.h"
#include "tests/kit/datatree.h"
#include "tests/kit/faultkit.h"
#include "tests/kit/screentest.h"
#include "usb/dialogcopyfrom.h"
#include "usb/dialogcopyto.h"
#include "usb/dialogfileupg.h"
#include "usb/usbdialog.h"
#include "usb/utilityusb.h"

#include <QDirIterator>
#include <QFile>
#include <QGridLayout>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QTranslator>
#include <map>
#include <memory>

using namespace screentest;

namespace {

// Lines of the program log, each "program arg1 arg2".
QStringList programCalls()
{
    // Skipping empty parts drops the piece after the last line end, and turns an empty or missing
    // log into an empty list, so a test can compare with QStringList() to say that nothing ran.
    return QString::fromStdString(sim::programLog()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Matches on the start of the whole line, so the program must be given by its full path: "/bin/rm"
// finds "/bin/rm -Rf ..." but not "/usr/bin/mrdcopyto.sh ...". The arguments stay in the returned
// lines.
QStringList callsOf(const QString& program)
{
    QStringList calls;
    for (const QString& call : programCalls())
        if (call.startsWith(program))
            calls << call;
    return calls;
}

// Called after the screen under test is built and before the touch being tested, so that calls
// logged during construction do not count among the expected ones. A log that does not exist yet
// is fine, as the result of the removal is ignored.
void clearProgramLog(const testkit::FreshRoot& root) { QFile::remove(root.path("/var/log/programs.log")); }

// An empty marker file stands for a mounted stick. Screens read the state when they are built, so
// a test that wants to start out connected calls this before making the dialog.
void mountStick(const testkit::FreshRoot& root) { root.writeFile("/var/run/usb-mounted", {}); }

// The canonical form of the mount point is the one the browsers keep in baseDir and currentPath
// and pass to the scripts. Comparing with the plain root path would break wherever the temporary
// root is itself reached through a link.
QString stick(const testkit::FreshRoot& root) { return canonicalDir(root.path(sim::StickMountPoint)); }

// The screen's opener: a window with a status bar of its own.
struct Opener {
    QWidget window;
    // Declared after window because members are built in order of declaration and the bar takes
    // the window as its parent. The window then owns the bar and deletes it.
    InfoBar* bar = new InfoBar(&window);
    Opener() { window.show(); }
};

// Every regular file below dir by its relative path, with its bytes.
std::map<QString, QByteArray> treeOf(const QString& dir)
{
    std::map<QString, QByteArray> files;
    // Hidden files are included, so leftovers such as ".x.tmp" count in a comparison. Linked
    // directories are not descended into, as FollowSymlinks is not given, and empty directories
    // leave no trace in the result.
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QString path = it.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        // The relative path is the key, so two trees at different places compare equal when they
        // hold the same names and bytes, as the archive and its copy on the stick should.
        files[QDir(dir).relativeFilePath(path)] = file.readAll();
    }
    return files;
}

// One record of each kind in the instrument's archive.
void fillArchive(const testkit::FreshRoot& root)
{
    // The five directories filled here are the five that the copy scripts are called for, one call
    // each. The brand directory solaris holds two files, its iname and one model, a number
    // hostileStickArchive relies on.
    root.writeFile("/meridodata/datapanel/solaris/iname", "Solaris\n");
    root.writeFile("/meridodata/datapanel/solaris/sx250", "#VERSION 1\nname Sx 250\nPMAX 250.00\n");
    root.writeFile("/meridodata/datacompany/rossi", "name Rossi Srl\ncity Torino\n");
    root.writeFile("/meridodata/datainstallation/tetto", "name Tetto Est\ncompany rossi\n");
    root.writeFile("/meridodata/datameapanel/m0001", "pmax 248.91\nvoc 37.20\n");
    root.writeFile("/meridodata/datameastring/s0001", "pmax 2450.10\nvoc 372.00\n");
}

// Opens a copy screen without exec(), so the test keeps control and drives it by touches. It waits
// for baseDir to be set; with no usable mount point that never happens and the whole wait runs out
// with a warning, which is why noMountPointRunsNothing builds its dialogs itself.
template <class Copy>
std::unique_ptr<Copy> openCopy(QWidget* parent)
{
    auto copy = std::make_unique<Copy>(parent);
    copy->show();
    // Filled 800 ms after it is made.
    if (!QTest::qWaitFor([&] { return !copy->baseDir.isEmpty(); }, testkit::WaitMs))
        qWarning("browser not filled");
    return copy;
}

// Acts on the next copy screen of kind Copy once its browser is filled, not
// from inside the filling.
template <class Copy>
std::shared_ptr<bool> whenBrowserFilled(const std::function<void(Copy*)>& act)
{
    // Arms a watch and returns at once; the flag it returns becomes true when act has run, so the
    // caller checks it after the touch that opened the screen. The watch must be armed before that
    // touch, which comes back only once the copy screen has closed.
    return whenModal(
        [](QWidget* w) {
            auto* copy = qobject_cast<Copy*>(w);
            // An enabled confirm button is taken as the sign that the browser is filled. On the
            // copy-from screen it also needs the archive to be the selected entry, so without an
            // archive on the stick act would not run.
            return copy && copy->confirmButton->isEnabled();
        },
        [act](QWidget* w) { act(qobject_cast<Copy*>(w)); });
}

// Lets one test body serve both directions through the common base class. The derived pointer
// converts to the base pointer on return, and the virtual destructor of QObject makes deletion
// through the base correct.
std::unique_ptr<DialogCopy> openBrowser(bool toStick, QWidget* parent)
{
    if (toStick)
        return openCopy<DialogCopyTo>(parent);
    return openCopy<DialogCopyFrom>(parent);
}

// Selects an entry by a real touch, so the list's own signals run as they do for a user. A failed
// QVERIFY leaves only this helper; the calling test function is marked as failed but carries on.
void choose(DialogCopy* copy, const QString& name)
{
    auto items = copy->dirList->findItems(name, Qt::MatchExactly);
    QVERIFY(!items.isEmpty());
    // visualItemRect gives viewport coordinates, so the touch goes to the viewport and not to the
    // list widget, whose frame would shift the point.
    touch(copy->dirList->viewport(), copy->dirList->visualItemRect(items.first()).center());
}

// Runs the upgrade with the first package of the list.
void upgradeWithFirstPackage(UsbDialog* usb)
{
    // The watch is set up first because the touch on the upgrade button below blocks in the modal
    // package list until that list closes. Whatever picks the package has to be waiting already.
    auto choose = whenModal<DialogFileUpg>([](DialogFileUpg* list) {
        list->fileList->setCurrentRow(0);
        // Setting the current row from code is not a touch on the item, so selectFile is called to
        // take over the row as the chosen package before confirming.
        list->selectFile();
        touch(list->confirmButton);
    });
    touch(usb->upgradeButton);
    // Still false if the package list never opened, for instance because the screen refused the
    // upgrade, so a test cannot pass without having gone through the list.
    QVERIFY(*choose);
}

}  // namespace

// The tests share one pattern: a fresh root, the state of the stick, an opener, the dialog, then
// armed answerers, a touch and a look at boxes, program log and files. The root is declared before
// the windows so that it is destroyed after them. Answerers and watches come before the touch that
// needs them, since a touch that opens a modal window returns only when that window is closed.
class TestUsbDialog : public QObject {
    Q_OBJECT
private slots:
    // The expected values describe the rule: fields are separated by single blanks, the first one
    // that begins with /media in either case wins and is returned as written, and a line without
    // one gives an empty result.
    void mountPointField_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("mountPoint");
        QTest::newRow("device on path, more fields") << QByteArray("/dev/sda1 on /media/usb0 type vfat\n")
                                                     << QByteArray("/media/usb0");
        QTest::newRow("last field, line end dropped") << QByteArray("/dev/sdb1 /MEDIA/Stick\n") << QByteArray("/MEDIA/Stick");
        QTest::newRow("first of two") << QByteArray("/dev/sda1 /media/a /media/b") << QByteArray("/media/a");
        // Splitting at each blank gives "/dev/sda1", "" and "/Media/x". The empty field in the
        // middle must be passed over and must not end the search.
        QTest::newRow("two blanks give an empty field") << QByteArray("/dev/sda1  /Media/x") << QByteArray("/Media/x");
        QTest::newRow("none") << QByteArray("/dev/sda1 on /mnt/usb\n") << QByteArray();
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void mountPointField()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, mountPoint);
        // Compared as QByteArray because QTest can print both values of that type when they
        // differ.
        QCOMPARE(QByteArray::fromStdString(mountPointOfLine(line.toStdString())), mountPoint);
    }

    // The rows sit on the edges of the searched range: letters a to y and numbers 0 to 19 are
    // found, while the next letter, the next number and the bare disk without a number are not.
    void deviceNodes_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<int>("found");
        QTest::newRow("sda1") << "/dev/sda1" << 1;
        QTest::newRow("sda0") << "/dev/sda0" << 1;
        QTest::newRow("last: sdy19") << "/dev/sdy19" << 1;
        QTest::newRow("whole disk only") << "/dev/sda" << 0;
        QTest::newRow("sdz0 beyond the letters") << "/dev/sdz0" << 0;
        QTest::newRow("sda20 beyond the numbers") << "/dev/sda20" << 0;
    }
    void deviceNodes()
    {
        QFETCH(QString, node);
        QFETCH(int, found);
        testkit::FreshRoot root;
        // A fresh root already has a stick node, so it goes first. The zero that follows proves
        // the starting point, and the second count can then come only from the node this row
        // creates.
        QVERIFY(QFile::remove(root.path(sim::StickNode)));
        QCOMPARE(usbCheckSD(), 0);
        root.writeFile(node, {});
        QCOMPARE(usbCheckSD(), found);
    }

    // Containment goes by whole path components. "/media/usb00" starts with the text "/media/usb0"
    // yet is a sibling, not a child. An empty base holds nothing, although each path starts with
    // the empty text.
    void canonicalBoundary_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("within");
        QTest::newRow("itself") << "/media/usb0" << "/media/usb0" << true;
        QTest::newRow("below") << "/media/usb0/a/b" << "/media/usb0" << true;
        QTest::newRow("text prefix only") << "/media/usb00" << "/media/usb0" << false;
        QTest::newRow("above") << "/media" << "/media/usb0" << false;
        QTest::newRow("root") << "/" << "/media/usb0" << false;
        QTest::newRow("no base") << "/media/usb0" << "" << false;
    }
    void canonicalBoundary()
    {
        QFETCH(QString, path);
        QFETCH(QString, base);
        QFETCH(bool, within);
        // Only texts are compared here: no root is made and none of these paths is created by the
        // test.
        QCOMPARE(liesWithin(path, base), within);
    }

    void screenLayout()
    {
        testkit::FreshRoot root;
        // Mounted before the screen is built, as the checks on mounted and on the icon below look
        // at what the constructor found, with no button touched.
        mountStick(root);
        Opener opener;
        UsbDialog usb(&opener.window);
        QCOMPARE(usb.objectName(), QString("UsbDialog"));
        QCOMPARE(usb.infoBar->titleLabel->text(), QString("Usb"));
        QVERIFY(usb.mounted);
        QVERIFY(usb.infoBar->usb);
        QVERIFY(usb.isMaximized());
        QVERIFY(usb.exitButton->isDefault());
        auto* grid = usb.findChild<QGridLayout*>();
        QCOMPARE(grid->spacing(), 25);
        // Each entry is a button, its text, and its row and column. Column 0 holds Connetti and
        // Copia In..., column 1 the other four; screenKeys expects the Up and Down keys to follow
        // the same two columns.
        const std::pair<QPushButton*, std::pair<const char*, std::pair<int, int>>> cells[] = {
            {usb.mountButton, {"Connetti", {0, 0}}},      {usb.unmountButton, {"Disconnetti", {0, 1}}},
            {usb.copyToButton, {"Copia In...", {1, 0}}},  {usb.copyFromButton, {"Copia Da...", {1, 1}}},
            {usb.upgradeButton, {"Aggiornamento", {2, 1}}}, {usb.exitButton, {"Exit", {3, 1}}},
        };
        for (const auto& [button, cell] : cells) {
            QCOMPARE(button->text(), QString(cell.first));
            QCOMPARE(grid->itemAtPosition(cell.second.first, cell.second.second)->widget(), button);
            QVERIFY(button->isFlat());
            QCOMPARE(button->iconSize(), QSize(32, 32));
            QVERIFY(!button->icon().isNull());
        }
        // Polled because the maximised size arrives through window events after construction. The
        // screenshot comes after it, so it is taken at the full 480 by 272.
        QTRY_COMPARE(usb.size(), QSize(480, 272));
        testkit::saveScreenshot(&usb, "usb-screen");
    }

    // The texts column tells how far the run got: a cancel stops after the first box, a missing
    // node adds a second box, and a present stick needs no further box.
    void connect_data()
    {
        QTest::addColumn<bool>("inserted");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("mounted");
        QTest::newRow("stick in") << true << int(QMessageBox::Ok) << QStringList{"Inserisci Usb Device."} << true;
        QTest::newRow("no node") << false << int(QMessageBox::Ok)
                                 << QStringList{"Inserisci Usb Device.", "E' disconnesso"} << false;
        QTest::newRow("cancelled") << true << int(QMessageBox::Cancel) << QStringList{"Inserisci Usb Device."}
                                   << false;
    }
    // Follows one press of Connetti through its stages: the request to insert the stick, the
    // progress, the look for the device node, and only then the two scripts. The expected box
    // texts, progress values and program calls together fix that order.
    void connect()
    {
        QFETCH(bool, inserted);
        QFETCH(int, answer);
        QFETCH(QStringList, texts);
        QFETCH(bool, mounted);
        testkit::FreshRoot root;
        if (!inserted)
            QFile::remove(root.path(sim::StickNode));
        Opener opener;
        UsbDialog usb(&opener.window);
        QVERIFY(!usb.infoBar->usb);
        clearProgramLog(root);
        auto boxes = answerBoxes(AllBoxes, {}, static_cast<QMessageBox::StandardButton>(answer));
        bool progressSeen = false;
        // The watch only records what the progress looked like and touches nothing. Its result is
        // checked only when the stick gets mounted, as a later sight of the progress could
        // overwrite it.
        auto progress = whenModal<QProgressDialog>([&](QProgressDialog* shown) {
            progressSeen = shown->labelText() == "Connessione..." && shown->maximum() == 8;
        });
        touch(usb.mountButton);
        QCOMPARE(boxes->texts(), texts);
        QCOMPARE(boxes->titles().first(), QString("Usb Device"));
        QCOMPARE(usb.mounted, mounted);
        QCOMPARE(usb.infoBar->usb, mounted);
        // The progress shows before the wait for the stick, and a missing
        // stick's box opens above it (the progress may be seen again once
        // that box has closed).
        if (mounted)
            QVERIFY(progressSeen);
        // A value of -1 means that no progress was showing when the box opened, so the first box
        // comes before any progress. The missing-stick box further down reports 0, a progress that
        // shows but has not advanced.
        QCOMPARE(boxes->boxes.front().progressValue, -1);
        if (!inserted)
            QCOMPARE(boxes->boxes.back().progressValue, 0);
        // findChild also finds hidden children, so this demands that the progress is deleted, not
        // just hidden. Otherwise each connection would leave one more behind under the screen.
        QVERIFY(!usb.findChild<QProgressDialog*>());
        // Stays empty unless the stick was mounted: after a cancel, or with no device node, not
        // even the mount script may run.
        QStringList expected;
        if (mounted)
            expected = {"/usr/bin/mountusb.sh", "/usr/bin/checkmountusb.sh"};
        QCOMPARE(programCalls(), expected);
    }

    // Each row presses a button in a state where its action makes no sense: connecting a stick
    // already connected, or using one that is not there.
    void refusedWithoutRunning_data()
    {
        QTest::addColumn<bool>("mounted");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("connect when mounted") << true << "Connetti" << "E' connesso";
        QTest::newRow("disconnect when not") << false << "Disconnetti" << "E' disconnesso";
        QTest::newRow("copy to when not") << false << "Copia In..." << "E' disconnesso";
        QTest::newRow("copy from when not") << false << "Copia Da..." << "E' disconnesso";
        QTest::newRow("upgrade when not") << false << "Aggiornamento" << "E' disconnesso";
    }
    void refusedWithoutRunning()
    {
        QFETCH(bool, mounted);
        QFETCH(QString, button);
        QFETCH(QString, text);
        testkit::FreshRoot root;
        if (mounted)
            mountStick(root);
        Opener opener;
        UsbDialog usb(&opener.window);
        clearProgramLog(root);
        auto boxes = answerBoxes(AllBoxes);
        touch(buttonWithText(&usb, button));
        QCOMPARE(boxes->texts(), QStringList{text});
        QCOMPARE(programCalls(), QStringList());
        // For the copy buttons the refusal must come before a browser is made, so none may be left
        // as a child of the screen.
        QVERIFY(usb.findChildren<DialogCopy*>().isEmpty());
    }

    // A successful disconnection is silent. The unmount script runs first and the check script
    // after it, so the icon and the mounted flag follow the state found after unmounting.
    void disconnect()
    {
        testkit::FreshRoot root;
        mountStick(root);
        Opener opener;
        UsbDialog usb(&opener.window);
        clearProgramLog(root);
        auto boxes = answerBoxes(AllBoxes);
        touch(usb.unmountButton);
        QVERIFY(!usb.mounted);
        QVERIFY(!usb.infoBar->usb);
        QCOMPARE(boxes->texts(), QStringList());
        QCOMPARE(programCalls(), (QStringList{"/usr/bin/umountusb.sh", "/usr/bin/checkmountusb.sh"}));
    }

    void closingRefreshesOpenersIcon()
    {
        testkit::FreshRoot root;
        Opener opener;
        QVERIFY(!opener.bar->usb);
        {
            UsbDialog usb(&opener.window);
            mountStick(root);  // mounted behind the screen's back
        }
        QVERIFY(opener.bar->usb);
    }

    // Runs the screen from the main window as a user would. The lambda works inside the modal loop
    // started by the touch on usbButton, and its touch on Exit is what lets that touch return.
    void mainWindowButtonOpensScreen()
    {
        testkit::FreshRoot root;
        Orbel window;
        QApplication::setActiveWindow(&window);
        QVERIFY(!window.infoBar->usb);
        bool opened = false;
        auto watch = whenModal<UsbDialog>([&](UsbDialog* usb) {
            opened = usb->parentWidget() == &window;
            // Armed inside the watch, so the answerer lives just long enough for the boxes of this
            // one connection.
            auto boxes = answerBoxes(AllBoxes);
            touch(usb->mountButton);
            touch(usb->exitButton);
        });
        touch(window.usbButton);
        QVERIFY(opened);
        QVERIFY(window.infoBar->usb);
        // The main window owns the screen while it is open. Finding none afterwards shows that it
        // is deleted on closing and does not pile up with each press.
        QVERIFY(window.findChildren<UsbDialog*>().isEmpty());
    }

    void screenKeys_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        // Each row is the starting button, the target of Up and the target of Down. Down runs
        // Disconnetti, Copia Da..., Aggiornamento, Exit and back to Disconnetti, while Connetti
        // and Copia In... swap with each other; Up takes the same rings the other way round.
        const char* const table[][3] = {
            {"Connetti", "Copia In...", "Copia In..."},     {"Copia In...", "Connetti", "Connetti"},
            {"Disconnetti", "Exit", "Copia Da..."},         {"Copia Da...", "Disconnetti", "Aggiornamento"},
            {"Aggiornamento", "Copia Da...", "Exit"},       {"Exit", "Aggiornamento", "Disconnetti"},
        };
        for (const auto& row : table) {
            QTest::addRow("%s up", row[0]) << row[0] << int(Qt::Key_Up) << row[1];
            QTest::addRow("%s down", row[0]) << row[0] << int(Qt::Key_Down) << row[2];
        }
    }
    void screenKeys()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        testkit::FreshRoot root;
        Opener opener;
        UsbDialog usb(&opener.window);
        // focusWidget reports the focus of the active window, so without this the setFocus below
        // would not show in the final comparison.
        QApplication::setActiveWindow(&usb);
        buttonWithText(&usb, from)->setFocus();
        QVERIFY(pressKey(static_cast<Qt::Key>(key), &usb));
        QCOMPARE(static_cast<QPushButton*>(QApplication::focusWidget())->text(), to);
    }

    // A result of -1 marks a key that leaves the screen open. It differs from QDialog::Rejected,
    // which is 0, and from Accepted, which is 1, so it cannot be mistaken for a closing by the key
    // itself.
    void screenReturnAndEscape_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("result");
        QTest::newRow("Return on Exit") << int(Qt::Key_Return) << "Exit" << QStringList() << int(QDialog::Rejected);
        QTest::newRow("Return on Disconnetti") << int(Qt::Key_Return) << "Disconnetti"
                                               << QStringList{"E' disconnesso"} << -1;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << "Connetti" << QStringList() << int(QDialog::Rejected);
    }
    void screenReturnAndEscape()
    {
        QFETCH(int, key);
        QFETCH(QString, focus);
        QFETCH(QStringList, texts);
        QFETCH(int, result);
        testkit::FreshRoot root;
        Opener opener;
        // The answerer and the watch are set before exec because exec does not return until the
        // screen closes; the watch then does all its work from inside that call.
        auto boxes = answerBoxes(AllBoxes);
        int closed = -1;
        auto watch = whenModal<UsbDialog>([&](UsbDialog* usb) {
            buttonWithText(usb, focus)->setFocus();
            pressKey(static_cast<Qt::Key>(key), usb);
            // If the key has not closed the screen, it is closed here with -1, or exec would go on
            // waiting. A screen the key did close is no longer visible and keeps its own result.
            if (usb->isVisible())
                usb->done(-1);
        });
        UsbDialog usb(&opener.window);
        closed = usb.exec();
        QCOMPARE(closed, result);
        QCOMPARE(boxes->texts(), texts);
    }

    // Walks down into the stick and back up again. Each step checks which buttons are enabled
    // along with the path, as those buttons are what keep the user between the mount point and the
    // deepest directory.
    void browserListing()
    {
        testkit::FreshRoot root;
        mountStick(root);
        for (const char* dir : {"/media/usb0/alpha", "/media/usb0/Zeta", "/media/usb0/.hidden", "/media/usb0/beta/inner"})
            QDir().mkpath(root.path(dir));
        root.writeFile("/media/usb0/file.txt", "x");
        QVERIFY(QFile::link(root.path("/media/usb0/alpha"), root.path("/media/usb0/linked")));
        Opener opener;
        auto copy = openCopy<DialogCopyTo>(&opener.window);
        QCOMPARE(copy->baseDir, stick(root));
        // Upper case sorts before lower case, so Zeta precedes alpha. The hidden directory and the
        // plain file are left out, while a link that stays on the stick is listed like a
        // directory. This order makes beta row 2 below.
        QCOMPARE(listTexts(copy->dirList), (QStringList{"Zeta", "alpha", "beta", "linked"}));
        QCOMPARE(copy->dirList->currentRow(), 0);
        QVERIFY(copy->openButton->isEnabled());
        QVERIFY(!copy->backButton->isEnabled());
        QVERIFY(copy->confirmButton->isEnabled());
        choose(copy.get(), "beta");
        QCOMPARE(copy->dirList->currentRow(), 2);
        touch(copy->openButton);
        QCOMPARE(copy->currentPath, stick(root) + "/beta");
        QCOMPARE(listTexts(copy->dirList), QStringList{"inner"});
        QVERIFY(copy->backButton->isEnabled());
        // No entry is chosen first: "inner" is already the selected one after entering beta. It
        // has no subdirectories, so the list becomes empty and there is nothing more to open.
        touch(copy->openButton);
        QCOMPARE(listTexts(copy->dirList), QStringList());
        QVERIFY(!copy->openButton->isEnabled());
        touch(copy->backButton);
        touch(copy->backButton);
        QCOMPARE(copy->currentPath, stick(root));
        QVERIFY(!copy->backButton->isEnabled());
        // Called directly because the disabled button would no longer pass on a touch. The
        // function itself must also stop at the mount point and not climb above it.
        copy->backDir();
        QCOMPARE(copy->currentPath, stick(root));
    }

    // Only the archive directory can be a source. It is spelled "Meridodata" here to show that the
    // case of its name does not matter, and "other" stands for any directory that must not be
    // confirmed.
    void copyFromConfirmsOnlyTheArchive()
    {
        testkit::FreshRoot root;
        mountStick(root);
        for (const char* dir : {"/media/usb0/Meridodata/datapanel", "/media/usb0/other"})
            QDir().mkpath(root.path(dir));
        Opener opener;
        auto copy = openCopy<DialogCopyFrom>(&opener.window);
        QCOMPARE(copy->objectName(), QString("Copy From"));
        QCOMPARE(copy->windowTitle(), QString("Copia Da..."));
        QCOMPARE(labelTexts(copy.get()), QStringList{"Selezionare la sorgente"});
        QCOMPARE(listTexts(copy->dirList), (QStringList{"Meridodata", "other"}));
        // Enabled without a choice being made, as the archive sorts first and the first row is
        // selected when the browser fills.
        QVERIFY(copy->confirmButton->isEnabled());
        touch(copy->openButton);  // the archive is never entered
        QCOMPARE(copy->currentPath, stick(root));
        choose(copy.get(), "other");
        QVERIFY(!copy->confirmButton->isEnabled());
        choose(copy.get(), "Meridodata");
        QVERIFY(copy->confirmButton->isEnabled());
        testkit::saveScreenshot(copy.get(), "usb-copy-from");
    }

    // Fixes the exact commands and their order. The old archive is removed first and the five
    // directories are copied afterwards; a later removal would take the new copy with it.
    void copyToStickArguments()
    {
        testkit::FreshRoot root;
        mountStick(root);
        fillArchive(root);
        // A file that exists only in the old archive. It must be gone at the end, which tells
        // replacing the archive from merging into it.
        root.writeFile("/media/usb0/meridodata/old", "stale");
        Opener opener;
        auto copy = openCopy<DialogCopyTo>(&opener.window);
        QCOMPARE(copy->objectName(), QString("Copy To"));
        QCOMPARE(labelTexts(copy.get()), QStringList{"Selezionare la destinazione"});
        testkit::saveScreenshot(copy.get(), "usb-copy-to");
        clearProgramLog(root);
        auto boxes = answerBoxes(AllBoxes);
        touch(copy->confirmButton);
        const QString mp = stick(root);
        QCOMPARE(programCalls(), (QStringList{"/bin/rm -Rf " + mp + "/meridodata",
                                              "/usr/bin/mrdcopyto.sh /datapanel " + mp,
                                              "/usr/bin/mrdcopyto.sh /datacompany " + mp,
                                              "/usr/bin/mrdcopyto.sh /datainstallation " + mp,
                                              "/usr/bin/mrdcopyto.sh /datameapanel " + mp,
                                              "/usr/bin/mrdcopyto.sh /datameastring " + mp}));
        QCOMPARE(boxes->texts(), (QStringList{"Terminato", "Disconnettere la chiavetta USB prima di scollegarla."}));
        QCOMPARE(boxes->titles().first(), QString("Copia DataBase"));
        // The progress has reached 5, one step for each data directory, and is still showing when
        // the "Terminato" box opens over it.
        QCOMPARE(boxes->boxes.front().progressValue, 5);
        QVERIFY(!QFile::exists(root.path("/media/usb0/meridodata/old")));
        // Compares names and bytes in both directions, so a missing record and a surplus one both
        // show up.
        QCOMPARE(treeOf(mp + "/meridodata"), treeOf(root.path("/meridodata")));
        QVERIFY(copy->isVisible());
    }

    // Takes the whole path through the screens: connect, copy out, lose two records, copy back.
    // The snapshot taken at the start is compared with the stick and then with the instrument.
    void roundTripRestoresEveryRecord()
    {
        testkit::FreshRoot root;
        fillArchive(root);
        const auto before = treeOf(root.path("/meridodata"));
        Opener opener;
        UsbDialog usb(&opener.window);
        auto boxes = answerBoxes(AllBoxes);
        touch(usb.mountButton);
        QVERIFY(usb.infoBar->usb);

        auto copyTo = whenBrowserFilled<DialogCopyTo>([&](DialogCopyTo* copy) {
            touch(copy->confirmButton);
            // Confirming leaves the copy screen open, so it has to be left by Exit; only then does
            // the touch on the USB screen's button return.
            touch(copy->exitButton);
        });
        touch(usb.copyToButton);
        QVERIFY(*copyTo);
        QCOMPARE(treeOf(stick(root) + "/meridodata"), before);

        // One whole directory's record and one of two files in a brand are removed, so the copy
        // back has to recreate files and not merely find them unchanged.
        QVERIFY(QFile::remove(root.path("/meridodata/datacompany/rossi")));
        QVERIFY(QFile::remove(root.path("/meridodata/datapanel/solaris/sx250")));
        auto copyFrom = whenBrowserFilled<DialogCopyFrom>([&](DialogCopyFrom* copy) {
            touch(copy->confirmButton);
            touch(copy->exitButton);
        });
        touch(usb.copyFromButton);
        QVERIFY(*copyFrom);
        QCOMPARE(callsOf("/usr/bin/mrdcopyfrom.sh").size(), 5);
        // This script takes the mount point first and the data directory second, the reverse of
        // mrdcopyto.sh.
        QCOMPARE(callsOf("/usr/bin/mrdcopyfrom.sh").first(),
                 "/usr/bin/mrdcopyfrom.sh " + stick(root) + " /datapanel");
        QCOMPARE(treeOf(root.path("/meridodata")), before);
    }

    void cancelDuringRemoval()
    {
        testkit::FreshRoot root;
        mountStick(root);
        fillArchive(root);
        root.writeFile("/media/usb0/meridodata/old", "stale");
        // Delays the removal by two seconds so that the progress can be cancelled while it is
        // still running. The real arguments are passed on, so the deletion does take place.
        sim::installStubScript("/bin/rm", "sleep 2\nexec /bin/rm \"$@\"\n");
        Opener opener;
        auto copy = openCopy<DialogCopyTo>(&opener.window);
        clearProgramLog(root);
        auto boxes = answerBoxes(AllBoxes);
        auto cancel = whenModal<QProgressDialog>([](QProgressDialog* progress) {
            if (auto* button = buttonWithText(progress, "Cancella..."))
                touch(button);
        });
        runFor(600);  // the watch acts as soon as the progress shows, while rm runs
        touch(copy->confirmButton);
        QVERIFY(*cancel);
        // The cancel takes effect between steps: the running removal is completed, as the next
        // check shows, but not one of the five copies is started. The closing box still says
        // "Terminato".
        QCOMPARE(programCalls(), QStringList{"/bin/rm -Rf " + stick(root) + "/meridodata"});
        QVERIFY(!QFile::exists(root.path("/media/usb0/meridodata")));
        QCOMPARE(boxes->texts().first(), QString("Terminato"));
    }

    // The target column holds a keyword, not a path, since the place of the fresh root is known
    // only at run time: "root" is that root, "data" its data directory, and "/" is used as it
    // stands.
    void linksNeverReachTheInstrument_data()
    {
        QTest::addColumn<bool>("toStick");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("target");
        QTest::newRow("to: entry linking to /") << true << "/media/usb0/evil" << "/";
        QTest::newRow("to: entry linking to the root") << true << "/media/usb0/evil" << "root";
        QTest::newRow("to: linked meridodata") << true << "/media/usb0/meridodata" << "data";
        QTest::newRow("from: entry linking to the root") << false << "/media/usb0/evil" << "root";
        QTest::newRow("from: linked meridodata") << false << "/media/usb0/meridodata" << "data";
    }
    void linksNeverReachTheInstrument()
    {
        QFETCH(bool, toStick);
        QFETCH(QString, link);
        QFETCH(QString, target);
        testkit::FreshRoot root;
        mountStick(root);
        fillArchive(root);
        QString to = target == "/" ? "/" : target == "root" ? root.path("") : root.path("/meridodata");
        QVERIFY(QFile::link(to, root.path(link)));
        // Taken before any dialog exists, so the comparison at the end covers the attempt to enter
        // the link, the forced path and the real copy.
        const auto before = treeOf(root.path("/meridodata"));
        Opener opener;
        std::unique_ptr<DialogCopy> copy = openBrowser(toStick, &opener.window);
        clearProgramLog(root);
        auto boxes = answerBoxes(AllBoxes);
        const QString name = QFileInfo(link).fileName();
        choose(copy.get(), name);
        copy->upDir();  // a link off the stick is not entered
        QCOMPARE(copy->currentPath, stick(root));
        choose(copy.get(), name);
        // Copying out writes to the directory being shown, so an unrelated link beside it does not
        // matter. A linked meridodata does, because the removal and the copies would act on that
        // very name. Copying in from a link is refused in both rows.
        QCOMPARE(copy->confirmButton->isEnabled(), toStick && name != "meridodata");
        // Even a browser made to stand on the link copies nothing.
        copy->currentPath = root.path(link);
        copy->copyDataBaseTo();
        // Reached with the confirm button enabled only for the two rows that copy out beside
        // "evil". With the path set back to the mount point the copy runs, and a single call of rm
        // in the log also proves that the attempt on the link ran none.
        if (copy->confirmButton->isEnabled()) {
            copy->currentPath = stick(root);
            copy->copyDataBaseTo();
            QVERIFY(callsOf("/bin/rm").size() == 1);
        } else {
            QCOMPARE(programCalls(), QStringList());
        }
        QCOMPARE(treeOf(root.path("/meridodata")), before);
        // A file of the root outside the data tree. It would be lost if a removal had followed a
        // link to the root.
        QVERIFY(QFileInfo::exists(root.path("/etc/flang")));
    }

    // A stick's archive with a brand that links to a directory of the
    // instrument and a brand seven levels deep, copied in through the copy
    // screen: the links are left out and the rest is copied. After a start-up,
    // with the linked brand as an earlier copy left it, nothing outside the
    // data tree has changed or is listed, "Cancella Marca" deletes both
    // brands, and new brands of their names can be made.
    void hostileStickArchive()
    {
        testkit::FreshRoot root;
        fillArchive(root);
        root.writeFile("/etc/inst/.x.tmp", "x");
        root.writeFile("/etc/inst/iname", "Inst\n");
        root.writeFile("/etc/inst/conf", "NAME = Conf\n");
        // The snapshot of the directory the links lead to, with its hidden file. It is compared
        // twice, after the start-up and after the brands are deleted, the two moments when a
        // followed link would change it.
        const auto outside = treeOf(root.path("/etc/inst"));
        const QString archive = "/media/usb0/meridodata/datapanel";
        QVERIFY(QDir().mkpath(root.path(archive)));
        QVERIFY(QFile::link(root.path("/etc/inst"), root.path(archive + "/evil")));
        QString deep = archive + "/deep";
        root.writeFile(deep + "/iname", "Deep\n");
        root.writeFile(deep + "/d1", "NAME = D1\n");
        // Builds deep/l1/l2 and so on down to l7, with a hidden file at each level. The link
        // planted after the loop therefore sits at the very bottom, where only a copy that checks
        // each level leaves it out.
        for (int level = 1; level <= 7; ++level) {
            deep += "/l" + QString::number(level);
            root.writeFile(deep + "/.x.tmp", "x");
        }
        QVERIFY(QFile::link(root.path("/etc/inst"), root.path(deep + "/out")));

        Opener opener;
        UsbDialog usb(&opener.window);
        auto boxes = answerBoxes(AllBoxes);
        touch(usb.mountButton);
        auto copyFrom = whenBrowserFilled<DialogCopyFrom>([&](DialogCopyFrom* copy) {
            touch(copy->confirmButton);
            touch(copy->exitButton);
        });
        touch(usb.copyFromButton);
        QVERIFY(*copyFrom);
        QVERIFY(boxes->texts().contains("Terminato"));
        // Ends the general answerer here, so that the boxes of the delete screen are left to the
        // single answerers armed for them further down.
        boxes.reset();
        const QString panel = root.path("/meridodata/datapanel");
        QCOMPARE(testkit::dirEntries(panel), (QStringList{"deep", "solaris"}));
        QString copied = panel + "/deep/l1/l2/l3/l4/l5/l6/l7";
        // The hidden file has arrived but the link "out" beside it has not, which shows that the
        // copy reached the bottom and skipped only the link.
        QCOMPARE(testkit::dirEntries(copied), QStringList{".x.tmp"});
        QCOMPARE(treeOf(root.path("/meridodata/datapanel/solaris")).size(), std::size_t(2));

        // Put straight into the data tree, since the copy just made no longer lets such a link in.
        QVERIFY(QFile::link(root.path("/etc/inst"), panel + "/evil"));
        auto window = startInstrument(*qApp);
        QCOMPARE(treeOf(root.path("/etc/inst")), outside);

        DeletePanel screen(nullptr, readListBrandPanel(nullptr));
        // The linked brand appears with an empty name: its iname, which reads "Inst", is not
        // followed. It stays in the list so that it can still be chosen and deleted.
        QCOMPARE(comboTexts(screen.brandCombo), (QStringList{"", "Deep", "Solaris"}));
        // The empty text picks the linked brand and "Deep" the nested one. The first must offer no
        // models, although the directory behind the link holds one named Conf; the second offers
        // D1.
        for (const QString& brand : QStringList{"", "Deep"}) {
            screen.brandCombo->setCurrentText(brand);
            QCOMPARE(listTexts(screen.modelListWidget), brand.isEmpty() ? QStringList() : QStringList{"D1"});
            auto confirm = answerNextBox(QMessageBox::Ok);
            touch(screen.deleteBrandButton);
            QVERIFY(confirm->shown);
        }
        QCOMPARE(comboTexts(screen.brandCombo), QStringList{"Solaris"});
        closeListBrandPanel(screen.brandList);
        QCOMPARE(testkit::dirEntries(panel), QStringList{"solaris"});
        QCOMPARE(treeOf(root.path("/etc/inst")), outside);
        // Creating directories under both names proves that nothing is left in their place,
        // neither the link itself nor a half-deleted tree.
        QCOMPARE(createDataDir("Evil", "evil"), 0);
        QCOMPARE(createDataDir("Deep", "deep"), 0);
        QCOMPARE(testkit::dirEntries(panel), (QStringList{"deep", "evil", "solaris"}));
    }

    // The column is what the check script reports after the device name. It covers no mount point
    // at all, one that is a plain file and one that does not exist.
    void noMountPointRunsNothing_data()
    {
        QTest::addColumn<bool>("toStick");
        QTest::addColumn<QString>("mountPoint");
        QTest::newRow("to: named none") << true << "";
        QTest::newRow("from: named none") << false << "";
        QTest::newRow("to: not a directory") << true << "/media/file";
        QTest::newRow("to: missing") << true << "/media/gone";
    }
    void noMountPointRunsNothing()
    {
        QFETCH(bool, toStick);
        QFETCH(QString, mountPoint);
        testkit::FreshRoot root;
        root.writeFile("/media/file", "x");
        sim::installStubProgram("/usr/bin/checkmountusb.sh", ("/dev/sda1 " + mountPoint + "\n").toStdString());
        Opener opener;
        std::unique_ptr<DialogCopy> copy;
        // Built by hand because openCopy waits for baseDir, which has to stay empty in each of
        // these rows.
        if (toStick)
            copy.reset(new DialogCopyTo(&opener.window));
        else
            copy.reset(new DialogCopyFrom(&opener.window));
        copy->show();
        // Waiting for the check script to appear in the log proves that the browser did try to
        // fill itself. The short run after it lets the dialog deal with the answer before the
        // checks, as an empty list would otherwise prove nothing.
        QTRY_VERIFY(programCalls().contains("/usr/bin/checkmountusb.sh"));
        runFor(50);
        clearProgramLog(root);
        QVERIFY(copy->baseDir.isEmpty());
        QCOMPARE(copy->dirList->count(), 0);
        QVERIFY(!copy->confirmButton->isEnabled());
        // Called directly, past the disabled button, so that the function's own refusal is tested
        // as well.
        copy->copyDataBaseTo();
        QCOMPARE(programCalls(), QStringList());
    }

    void browserKeys_data()
    {
        QTest::addColumn<bool>("toStick");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        // The two directions differ in where Up leads from the list: to Conferma when copying out,
        // to Exit when copying in. The other moves are the same on both sides.
        for (bool toStick : {true, false}) {
            const char* side = toStick ? "to" : "from";
            QTest::addRow("%s: list up", side) << toStick << "list" << int(Qt::Key_Up)
                                               << (toStick ? "Conferma" : "Exit");
            QTest::addRow("%s: list down", side) << toStick << "list" << int(Qt::Key_Down) << "Apri";
            QTest::addRow("%s: Exit up", side) << toStick << "Exit" << int(Qt::Key_Up) << "Indietro";
            QTest::addRow("%s: Exit down", side) << toStick << "Exit" << int(Qt::Key_Down) << "list";
            QTest::addRow("%s: Apri down", side) << toStick << "Apri" << int(Qt::Key_Down) << "Conferma";
        }
        QTest::newRow("to: Indietro disabled keeps focus") << true << "Exit" << int(Qt::Key_Up) << "Indietro";
    }
    void browserKeys()
    {
        QFETCH(bool, toStick);
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        testkit::FreshRoot root;
        mountStick(root);
        QDir().mkpath(root.path("/media/usb0/meridodata"));
        // The inner directory keeps the list filled once "sub" has been entered, so Apri stays
        // enabled there.
        QDir().mkpath(root.path("/media/usb0/sub/deeper"));
        Opener opener;
        std::unique_ptr<DialogCopy> copy = openBrowser(toStick, &opener.window);
        QApplication::setActiveWindow(copy.get());
        // The tag is compared as QByteArray because it is a char pointer, and comparing pointers
        // would not compare the text. The row left out here stays at the mount point, where
        // Indietro is disabled.
        if (QTest::currentDataTag() != QByteArray("to: Indietro disabled keeps focus")) {
            choose(copy.get(), "sub");
            copy->upDir();  // Indietro enabled
        }
        // Turns the names of the data table into widgets. "list" is no button's text and gets its
        // own case; the cast gives both branches one common type.
        auto widget = [&](const QString& name) -> QWidget* {
            return name == "list" ? static_cast<QWidget*>(copy->dirList) : buttonWithText(copy.get(), name);
        };
        widget(from)->setFocus();
        QVERIFY(pressKey(static_cast<Qt::Key>(key), copy.get()));
        // A move to a disabled button leaves the focus where it is.
        QString expected = widget(to)->isEnabled() ? to : from;
        QCOMPARE(QApplication::focusWidget(), widget(expected));
    }

    // A package is a regular file directly on the stick whose name starts with "merido" and
    // contains ".upg", both in either case. Files below a subdirectory, directories and links are
    // left out even when the name fits.
    void packageList()
    {
        testkit::FreshRoot root;
        mountStick(root);
        // Names that a script would read as options are not listed.
        for (const char* file : {"/merido-2.1.upg", "/MERIDO_x.UPG", "/MeRiDo.Upg.tar", "/other.upg", "/merido.txt",
                                 "/sub/merido_sub.upg", "/-merido.upg", "/--help merido.upg", "/-"})
            root.writeFile(QString(sim::StickMountPoint) + file, "package");
        QDir().mkpath(root.path("/media/usb0/merido.upg.d"));
        // Nor a link, which leads off the stick.
        root.writeFile("/etc/merido.conf", "lang = 0\n");
        QVERIFY(QFile::link(root.path("/etc/merido.conf"), root.path("/media/usb0/merido-link.upg")));
        Opener opener;
        DialogFileUpg list(&opener.window);
        list.show();
        QCOMPARE(list.objectName(), QString("Dialog File UPG"));
        QCOMPARE(list.windowTitle(), QString("Elenco file UPG"));
        QCOMPARE(list.dirUpg, stick(root));
        // "MeRiDo.Upg.tar" is listed because ".upg" need not end the name. Upper case sorts first,
        // which puts merido-2.1.upg in row 2, the one touched below.
        QCOMPARE(listTexts(list.fileList), (QStringList{"MERIDO_x.UPG", "MeRiDo.Upg.tar", "merido-2.1.upg"}));
        QVERIFY(!list.confirmButton->isEnabled());
        QVERIFY(!list.selected);
        auto* item = list.fileList->item(2);
        touch(list.fileList->viewport(), list.fileList->visualItemRect(item).center());
        QVERIFY(list.selected);
        QCOMPARE(list.fileUpg, QString("merido-2.1.upg"));
        QVERIFY(list.confirmButton->isEnabled());
        QTRY_VERIFY(list.isVisible());
        testkit::saveScreenshot(&list, "usb-upgrade-list");
    }

    void upgradeRun_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("package");
        // A name that a shell would split at the blank and the semicolon and expand at the dollar
        // sign and the backquotes. It has to reach the upgrade script as one unchanged argument.
        QTest::newRow("blanks and shell punctuation") << true << "merido 2;rm -rf $HOME`x`.upg";
        QTest::newRow("Exit in the list") << false << "merido.upg";
    }
    void upgradeRun()
    {
        QFETCH(bool, chosen);
        QFETCH(QString, package);
        testkit::FreshRoot root;
        mountStick(root);
        root.writeFile(QString(sim::StickMountPoint) + "/" + package, "package");
        // The stub writes the number of its arguments, a colon and the first argument. A package
        // passed on whole gives "1:" and its name, while a split name would give a higher number.
        sim::installStubScript("/usr/bin/mrdupgrade.sh", "printf '%s:%s' \"$#\" \"$1\" > \"$MERIDO_ROOT/tmp/args\"\n");
        // Cleared so that the check at the end sees only what the upgrade itself wrote to the
        // node.
        sim::clearNodeLog(sim::EnableNode);
        Opener opener;
        UsbDialog usb(&opener.window);
        auto boxes = answerBoxes(AllBoxes);
        auto choose = whenModal<DialogFileUpg>([&](DialogFileUpg* list) {
            if (!chosen) {
                touch(list->exitButton);
                return;
            }
            list->fileList->setCurrentRow(0);
            list->selectFile();
            touch(list->confirmButton);
        });
        touch(usb.upgradeButton);
        QVERIFY(*choose);
        // After Exit the script has not run, so there is no args file and the read gives an empty
        // result.
        QCOMPARE(root.readFile("/tmp/args"), chosen ? ("1:" + package).toLocal8Bit() : QByteArray());
        QCOMPARE(boxes->texts(), chosen ? QStringList{"Riavviare MERIDO"} : QStringList());
        if (chosen)
            QCOMPARE(boxes->titles().first(), QString("MERIDO Aggiornamento"));
        // No firmware left: the board is not touched.
        QVERIFY(sim::nodeLog(sim::EnableNode).empty());
    }

    // An upload that does not end in success (file refused, no bootloader,
    // rows refused) is told in a box before "Riavviare MERIDO".
    void upgradeWithFailedFirmware_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("restart");
        QTest::newRow("bad checksum, it") << "checksum" << int(LANG_IT)
                                          << "Firmware della scheda di potenza non aggiornato." << "Riavviare MERIDO";
        QTest::newRow("no bootloader, en") << "silent" << int(LANG_EN) << "The power board firmware was not updated."
                                           << "Restart MERIDO";
        QTest::newRow("broke off, fr") << "broken" << int(LANG_FR)
                                       << "Le firmware de la carte de puissance n'a pas été mis à jour."
                                       << "Redémarrez MERIDO";
        QTest::newRow("rows refused, de") << "refused" << int(LANG_DE)
                                          << "Die Firmware der Leistungsplatine wurde nicht aktualisiert."
                                          << "MERIDO neu starten";
        QTest::newRow("bad checksum, es") << "checksum" << int(LANG_ES)
                                          << "El firmware de la placa de potencia no se ha actualizado."
                                          << "Reinicie MERIDO";
    }
    void upgradeWithFailedFirmware()
    {
        QFETCH(QString, failure);
        QFETCH(int, language);
        QFETCH(QString, message);
        QFETCH(QString, restart);
        testkit::FreshRoot root;
        mountStick(root);
        root.writeFile("/media/usb0/merido-2.1.upg", "package");
        // An Intel HEX record: 16 bytes for address 0x0400, with the checksum still to be added.
        // Length, address and data add up to 0x18C, whose low byte 8C needs 74 to reach zero. So
        // 74 is the right checksum and 75 makes the file invalid.
        const QByteArray data = ":10040000101112131415161718191A1B1C1D1E1F";
        root.writeFile("/media/usb0/ORBELp.hex", data + (failure == "checksum" ? "75" : "74") + "\n:00000001FF\n");
        sim::BootloaderPeer board;
        // In the "silent" row the port is never opened, so nobody answers the upload. The checksum
        // row does run a board, so that its untouched flash can be checked at the end.
        if (failure != "silent") {
            QVERIFY(board.open("/dev/ttyS1"));
            board.bootloader.setRowWrites(failure == "refused" ? 1000 : 0, failure == "broken" ? 0 : -1);
            board.start();
        }
        QTranslator translator;
        QVERIFY(loadTranslation(&translator, getFileTraslator(language)));
        // Installed before the screen is built, and removed only after the inner block has
        // destroyed it, so the screen lives wholly in one language and the functions that follow
        // see the Italian texts again.
        qApp->installTranslator(&translator);
        {
            Opener opener;
            UsbDialog usb(&opener.window);
            // Two answers are expected and no more: the report of the failed firmware, then the
            // request to restart, both under the same title.
            auto boxes = answerBoxes(2, QStringLiteral("usb-firmware-not-updated-%1").arg(language));
            upgradeWithFirstPackage(&usb);
            QCOMPARE(boxes->texts(), (QStringList{message, restart}));
            QCOMPARE(boxes->titles().first(), boxes->titles().last());
            // No firmware file may stay in /home even though the upload failed.
            QVERIFY(!QFile::exists(root.path("/home/ORBELp.hex")));
        }
        qApp->removeTranslator(&translator);
        // A refused file reaches no board.
        if (failure == "checksum")
            QVERIFY(board.bootloader.flash().empty());
    }

    // The counterpart of the failing runs: the same record with its right checksum and a board
    // that accepts it. The board is opened and started before the upgrade, which needs it to
    // answer.
    void upgradeWritesTheFirmware()
    {
        testkit::FreshRoot root;
        mountStick(root);
        root.writeFile("/media/usb0/merido-2.1.upg", "package");
        root.writeFile("/media/usb0/ORBELp.hex", ":10040000101112131415161718191A1B1C1D1E1F74\n:00000001FF\n");
        sim::BootloaderPeer board;
        QVERIFY(board.open("/dev/ttyS1"));
        board.start();
        Opener opener;
        UsbDialog usb(&opener.window);
        auto boxes = answerBoxes(AllBoxes);
        upgradeWithFirstPackage(&usb);
        QCOMPARE(board.bootloader.flash().size(), std::size_t(1));
        // The record starts at file address 0x0400, and its first bytes are expected at offset
        // 0x300 of the only entry written, three quarters of that address.
        QCOMPARE(board.bootloader.flash().at(0).substr(0x300, 3), std::string("\x10\x11\x12"));
        // One reset is expected for the whole upload. The firmware file is gone afterwards here
        // too, and with no failure to tell, the restart box is the only one.
        QCOMPARE(board.bootloader.resets(), 1);
        QVERIFY(!QFile::exists(root.path("/home/ORBELp.hex")));
        QCOMPARE(boxes->texts(), QStringList{"Riavviare MERIDO"});
        // The board runs at the end.
        QCOMPARE(sim::gpioLevel(sim::EnableNode), 0);
    }
};

MERIDO_SCREEN_TEST_MAIN(TestUsbDialog)
#include "tst_usbdialog.moc"
