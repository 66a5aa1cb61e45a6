// The on-screen keyboard: its keys, modes, editing at the cursor, result
// and the front-panel keys on it.
#include "embkeyboard/embkeyboard.h"
#include "embkeyboard/qkeypushbutton.h"
#include "platform/screen.h"
#include "shell/startup.h"
#include "tests/kit/screentest.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <map>

namespace {

// Finds a key by its object name, which stays the same in all modes while the face changes. The
// result is null when no key has that name.
QKeyPushButton* named(EmbKeyboard& keyboard, const QString& name)
{
    return keyboard.findChild<QKeyPushButton*>(name);
}

// Shown and active, as when a screen runs it.
void open(EmbKeyboard& keyboard)
{
    // show() returns at once, unlike exec(), so the test itself goes on to send the touches. The
    // wait matters because focus depends on the window being active.
    keyboard.show();
    QVERIFY(QTest::qWaitForWindowActive(&keyboard));
}

// Looks up each label just before touching it, since an earlier touch may have changed the faces:
// "ABC" can be found only after ".?123" has switched to the keypad.
void touchAll(EmbKeyboard& keyboard, const QStringList& labels)
{
    for (const QString& label : labels) {
        QVERIFY2(screentest::keyOf(&keyboard, label), qPrintable(label));
        screentest::touchKey(&keyboard, label);
    }
}

// The letters in key order, row by row. keypadFaces relies on this order to pair each letter with
// the symbol at the same index.
const QString Letters = QStringLiteral("QWERTYUIOPASDFGHJKLZXCVBNM");

}  // namespace

// Each test, and each row of a table, builds its own keyboard, so mode, text and focus do not
// carry over from one to the next.
class TestEmbKeyboard : public QObject {
    Q_OBJECT
private slots:

    void keysHaveTheirNamesSizesAndFaces_data()
    {
        // An empty QSize in the last column marks a key that shows text instead of an icon.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("iconSize");
        QTest::newRow("Q") << "Q" << "Q" << QSize(26, 22) << QSize();
        QTest::newRow("M") << "M" << "M" << QSize(26, 22) << QSize();
        QTest::newRow("ESC") << "ESC" << "ESC" << QSize(52, 22) << QSize();
        QTest::newRow("BACK") << "BACK" << "" << QSize(52, 22) << QSize(32, 16);
        QTest::newRow("CAPS") << "CAPS" << "" << QSize(52, 22) << QSize(16, 16);
        // ENTER is three letter keys wide and two rows high. Its 78 beside the nine home letters
        // (9 * 26 = 234) gives 312, the same width as the ten top letters plus BACK (260 + 52).
        QTest::newRow("ENTER") << "ENTER" << "" << QSize(78, 44) << QSize(32, 32);
        QTest::newRow(".?123") << ".?123" << ".?123" << QSize(52, 22) << QSize();
        QTest::newRow("space") << " " << " " << QSize(234, 22) << QSize();
        QTest::newRow("LEFT") << "LEFT" << "" << QSize(26, 22) << QSize(16, 16);
        QTest::newRow("RIGHT") << "RIGHT" << "" << QSize(26, 22) << QSize(16, 16);
    }
    void keysHaveTheirNamesSizesAndFaces()
    {
        QFETCH(QString, name);
        QFETCH(QString, face);
        QFETCH(QSize, size);
        QFETCH(QSize, iconSize);
        EmbKeyboard keyboard(nullptr, QString(), QString());
        QKeyPushButton* key = named(keyboard, name);
        QVERIFY(key);
        QCOMPARE(key->text(), face);
        // Equal minimum and maximum sizes fix the key, so a layout cannot stretch or squeeze it.
        QCOMPARE(key->minimumSize(), size);
        QCOMPARE(key->maximumSize(), size);
        QCOMPARE(key->icon().isNull(), !iconSize.isValid());
        if (iconSize.isValid()) {
            QCOMPARE(key->iconSize(), iconSize);
            // An icon made from a file that cannot be read is still not null, so only asking for a
            // pixmap shows that the picture really loads.
            QVERIFY(!key->icon().pixmap(iconSize).isNull());
        }
        QCOMPARE(key->styleSheet(), QString(QKeyPushButton::NormalStyle));
        // 26 letters plus ESC, BACK, CAPS, ENTER, .?123, space, LEFT and RIGHT make 34.
        QCOMPARE(keyboard.findChildren<QKeyPushButton*>().count(), 34);
        QCOMPARE(keyboard.escKey, named(keyboard, "ESC"));
        QCOMPARE(keyboard.windowFlags(), platform::PopupFlags);
        QVERIFY(keyboard.statusCaps);
        QVERIFY(!keyboard.statusKeyPad);
    }

    void rowsTopToBottom()
    {
        EmbKeyboard keyboard(nullptr, QStringLiteral("Cognome"), QString());
        open(keyboard);
        // Gives the common y of the named widgets, or -1 when one is on another height or overlaps
        // its left neighbour. The names must be listed from left to right; a single blank between
        // commas is the space bar.
        const auto rowOf = [&](const QString& names) {
            QList<QWidget*> row;
            for (const QString& name : names.split(','))
                row << (name == "edit" ? static_cast<QWidget*>(keyboard.lineEdit) : named(keyboard, name));
            for (int k = 1; k < row.count(); ++k) {
                // right() is the last column inside a widget, so keys that touch still pass: one
                // at x 0 and 26 wide has right() 25, and its neighbour starts at 26.
                if (row[k]->y() != row[0]->y() || row[k]->x() <= row[k - 1]->geometry().right())
                    return -1;
            }
            return row[0]->y();
        };
        int top = rowOf("ESC,edit");
        int letters = rowOf("Q,W,E,R,T,Y,U,I,O,P,BACK");
        int home = rowOf("A,S,D,F,G,H,J,K,L");
        int bottomLetters = rowOf("CAPS,Z,X,C,V,B,N,M");
        int last = rowOf(".?123, ,LEFT,RIGHT");
        // Only top needs the test against -1: every later row must lie below the one before it, so
        // a -1 there breaks the chain.
        QVERIFY(top >= 0 && top < letters && letters < home && home < bottomLetters && bottomLetters < last);
        QKeyPushButton* enter = named(keyboard, "ENTER");
        // ENTER spans the two middle rows, right of them.
        QVERIFY(enter->y() >= home && enter->geometry().bottom() <= named(keyboard, "M")->geometry().bottom());
        QVERIFY(enter->x() > named(keyboard, "L")->geometry().right());
        QVERIFY(enter->x() > named(keyboard, "M")->geometry().right());
        QVERIFY(keyboard.frameGeometry().width() <= platform::ScreenWidth);
        QVERIFY(keyboard.frameGeometry().height() <= platform::ScreenHeight);
        testkit::saveScreenshot(&keyboard, "keyboard-letters");
        keyboard.toKeyPad();
        testkit::saveScreenshot(&keyboard, "keyboard-keypad");
    }

    // Touches in sequence; labels are faces, or key names where the face
    // is an icon or another mode's face.
    void modes_data()
    {
        QTest::addColumn<bool>("keypadFirst");
        QTest::addColumn<QStringList>("touches");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("caps");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<QString>("faceOfW");
        // The keyboard starts in capitals, so the first CAPS leads to "w" and the second back to
        // "W".
        QTest::newRow("CAPS toggles the case") << false << QStringList{"CAPS", "W", "CAPS", "W"} << "wW" << true
                                               << false << "W";
        QTest::newRow("lower case stays") << false << QStringList{"CAPS", "W", "E"} << "we" << false << false << "w";
        QTest::newRow("keypad digits") << false << QStringList{".?123", "Q", "W", "P"} << "120" << true << true << "2";
        // The sixteen letters of the lower two rows type sixteen symbols. The caps flag stays true
        // meanwhile, because the keypad leaves the letter case alone.
        QTest::newRow("keypad symbols") << false
                                        << QStringList{".?123", "A", "S", "D", "F", "G", "H", "J", "K", "L",
                                                       "Z", "X", "C", "V", "B", "N", "M"}
                                        << "-+*/.,;:@()_'\"<>" << true << true << "2";
        // ABC is the .?123 key under its keypad face.
        QTest::newRow("ABC back to capitals") << false << QStringList{".?123", "W", "ABC", "W"} << "2W" << true
                                              << false << "W";
        // The case chosen before the keypad comes back after it: W types "2" on the keypad, then
        // "w".
        QTest::newRow("ABC back to lower case") << false << QStringList{"CAPS", ".?123", "W", "ABC", "W"} << "2w"
                                                << false << false << "w";
        // CAPS is disabled on the keypad, so touching it changes neither the mode nor the case
        // kept for later.
        QTest::newRow("keypad ignores CAPS") << false << QStringList{".?123", "CAPS", "W"} << "2" << true << true
                                             << "2";
        QTest::newRow("space bar") << false << QStringList{"H", " ", "I"} << "H I" << true << false << "W";
        // toKeyPad does not set statusKeyPad, as keypadFaces checks, and ABC must lead back to the
        // letters even so.
        QTest::newRow("toKeyPad, then ABC") << true << QStringList{"W", "ABC", "W"} << "2W" << true << false << "W";
    }
    void modes()
    {
        QFETCH(bool, keypadFirst);
        QFETCH(QStringList, touches);
        QFETCH(QString, text);
        QFETCH(bool, caps);
        QFETCH(bool, keypad);
        QFETCH(QString, faceOfW);
        EmbKeyboard keyboard(nullptr, QString(), QString());
        open(keyboard);
        if (keypadFirst)
            keyboard.toKeyPad();
        touchAll(keyboard, touches);
        QCOMPARE(keyboard.lineEdit->text(), text);
        QCOMPARE(keyboard.statusCaps, caps);
        QCOMPARE(keyboard.statusKeyPad, keypad);
        QCOMPARE(named(keyboard, "W")->text(), faceOfW);
    }

    void keypadFaces()
    {
        EmbKeyboard keyboard(nullptr, QString(), QString());
        keyboard.toKeyPad();
        // Parallel to Letters: index 0 pairs Q with 1, and index 10, the first after the ten
        // digits, pairs A with the minus sign.
        const QString symbols = QStringLiteral("1234567890-+*/.,;:@()_'\"<>");
        for (int k = 0; k < Letters.size(); ++k) {
            QCOMPARE(named(keyboard, Letters.at(k))->text(), QString(symbols.at(k)));
            // The lookup must agree with the face, or a key would type something other than what
            // it shows.
            QCOMPARE(keyboard.alphaToNumber(Letters.at(k)), symbols.at(k));
        }
        QCOMPARE(named(keyboard, ".?123")->text(), QString("ABC"));
        QVERIFY(!named(keyboard, "CAPS")->isEnabled());
        // Calling toKeyPad directly changes the faces but not this flag, whereas a touch on .?123
        // sets it, as the modes rows expect.
        QVERIFY(!keyboard.statusKeyPad);
        // Setting a letter case also leaves the keypad: the switch key gets its own face back and
        // CAPS works again.
        keyboard.toLowerCase();
        QCOMPARE(named(keyboard, "Q")->text(), QString("q"));
        QCOMPARE(named(keyboard, ".?123")->text(), QString(".?123"));
        QVERIFY(named(keyboard, "CAPS")->isEnabled());
        keyboard.toUpperCase();
        QCOMPARE(named(keyboard, "Q")->text(), QString("Q"));
    }

    // Editing at the cursor; a typed or passed character is highlighted,
    // and the highlight is only a mark.
    void editingAtTheCursor_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QStringList>("touches");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursorAfter");
        QTest::addColumn<QString>("highlight");
        // A line edit normally replaces its selection when text is inserted. Here A is highlighted
        // when B arrives and must survive, so the result is "ABC" and not "C".
        QTest::newRow("typing never swallows") << "" << 0 << QStringList{"A", "B", "C"} << "ABC" << 3 << "C";
        // LEFT goes from 3 to 2, X makes "ABXC" with the cursor at 3, and Y makes "ABXYC" with the
        // cursor at 4.
        QTest::newRow("insert in the middle") << "ABC" << 3 << QStringList{"LEFT", "X", "Y"} << "ABXYC" << 4 << "Y";
        // The highlight covers the character just before the cursor: at position 2 of "ABC" that
        // is B.
        QTest::newRow("left") << "ABC" << 3 << QStringList{"LEFT"} << "ABC" << 2 << "B";
        // At position 0 no character stands before the cursor, so nothing is highlighted.
        QTest::newRow("left to the start") << "ABC" << 1 << QStringList{"LEFT"} << "ABC" << 0 << "";
        QTest::newRow("left at the start") << "ABC" << 0 << QStringList{"LEFT"} << "ABC" << 0 << "";
        QTest::newRow("right") << "ABC" << 0 << QStringList{"RIGHT"} << "ABC" << 1 << "A";
        // A RIGHT that cannot move leaves no highlight, although C stands before the cursor.
        QTest::newRow("right at the end") << "ABC" << 3 << QStringList{"RIGHT"} << "ABC" << 3 << "";
        QTest::newRow("back") << "ABC" << 3 << QStringList{"BACK"} << "AB" << 2 << "B";
        // Removing A leaves "BC" with the cursor after B, at 1 and not at 0, so that B can carry
        // the highlight.
        QTest::newRow("back from position 1") << "ABC" << 1 << QStringList{"BACK"} << "BC" << 1 << "B";
        QTest::newRow("back at the start") << "ABC" << 0 << QStringList{"BACK"} << "ABC" << 0 << "";
        // The second BACK meets an empty text and must do nothing.
        QTest::newRow("back to empty") << "A" << 1 << QStringList{"BACK", "BACK"} << "" << 0 << "";
    }
    void editingAtTheCursor()
    {
        QFETCH(QString, initial);
        QFETCH(int, cursor);
        QFETCH(QStringList, touches);
        QFETCH(QString, text);
        QFETCH(int, cursorAfter);
        QFETCH(QString, highlight);
        EmbKeyboard keyboard(nullptr, QString(), initial);
        open(keyboard);
        // Replaces the position the constructor left at the end of the text, and drops any
        // selection, so each row starts from its own cursor.
        keyboard.lineEdit->setCursorPosition(cursor);
        touchAll(keyboard, touches);
        QCOMPARE(keyboard.lineEdit->text(), text);
        QCOMPARE(keyboard.lineEdit->cursorPosition(), cursorAfter);
        QCOMPARE(keyboard.lineEdit->selectedText(), highlight);
    }

    void touchInTheLineEditMovesTheCursor()
    {
        EmbKeyboard keyboard(nullptr, QString(), QStringLiteral("ABCDEF"));
        open(keyboard);
        QPoint between;
        // Searches along the middle of the line edit for a pixel that belongs to cursor position
        // 2, which keeps the test independent of font and margins. A null point means not found
        // yet; a hit at x 0 still counts, since its y is not 0.
        for (int x = 0; x < keyboard.lineEdit->width() && between.isNull(); ++x)
            if (keyboard.lineEdit->cursorPositionAt(QPoint(x, keyboard.lineEdit->height() / 2)) == 2)
                between = QPoint(x, keyboard.lineEdit->height() / 2);
        QVERIFY(!between.isNull());
        screentest::touch(keyboard.lineEdit, between);
        QCOMPARE(keyboard.lineEdit->cursorPosition(), 2);
        // The typed X shows that the touch moved the real insertion point: it lands between B and
        // C.
        QVERIFY(screentest::touchKey(&keyboard, "X"));
        QCOMPARE(keyboard.lineEdit->text(), QString("ABXCDEF"));
    }

    void initialText()
    {
        EmbKeyboard preloaded(nullptr, QStringLiteral("Cognome"), QStringLiteral("Rossi"));
        QCOMPARE(preloaded.windowTitle(), QString("Cognome"));
        QCOMPARE(preloaded.lineEdit->text(), QString("Rossi"));
        QCOMPARE(preloaded.lineEdit->cursorPosition(), 5);
        // An empty string must leave the text that is already there, so this call cannot be used
        // to clear the keyboard.
        preloaded.setInitString(QString());
        QCOMPARE(preloaded.lineEdit->text(), QString("Rossi"));
        EmbKeyboard empty(nullptr, QString(), QString());
        QCOMPARE(empty.lineEdit->text(), QString());
    }

    // Outer blanks dropped, inner runs one blank; no line break survives.
    void stringEntered_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("entered");
        QTest::newRow("blanks") << "  due   parole " << "due parole";
        QTest::newRow("line break") << "riga\nnuova" << "riga nuova";
        // The tab counts as a blank between a and b, while the CR LF stands at the end and is
        // dropped.
        QTest::newRow("tab and CR LF") << "a\tb\r\n" << "a b";
        QTest::newRow("unicode line separator") << QString("a") + QChar(0x2028) + "b" << "a b";
        // Blanks alone give an empty result, which a caller cannot tell from nothing typed.
        QTest::newRow("only blanks") << "   " << "";
    }
    void stringEntered()
    {
        QFETCH(QString, text);
        QFETCH(QString, entered);
        EmbKeyboard keyboard(nullptr, QString(), text);
        QCOMPARE(keyboard.stringEntered(), entered);
    }

    void typedBlanksAreReduced()
    {
        EmbKeyboard keyboard(nullptr, QString(), QString());
        open(keyboard);
        touchAll(keyboard, {" ", "A", " ", " ", "B", " "});
        // The line edit keeps the blanks as typed; they are reduced only in what stringEntered
        // returns.
        QCOMPARE(keyboard.lineEdit->text(), QString(" A  B "));
        QCOMPARE(keyboard.stringEntered(), QString("A B"));
    }

    // Only the keyboard's own ENTER accepts it.
    void result_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("accepted");
        QTest::addColumn<int>("rejected");
        // The front-panel Return is swallowed: the keyboard stays open, with neither signal sent.
        QTest::newRow("front-panel Return") << "Return" << 0 << 0;
        QTest::newRow("front-panel Escape") << "Escape" << 0 << 1;
        QTest::newRow("ENTER") << "ENTER" << 1 << 0;
        QTest::newRow("ESC") << "ESC" << 0 << 1;
    }
    void result()
    {
        QFETCH(QString, how);
        QFETCH(int, accepted);
        QFETCH(int, rejected);
        EmbKeyboard keyboard(nullptr, QString(), QStringLiteral("testo"));
        // Both spies are attached before the keyboard opens, so no signal can be missed.
        QSignalSpy acceptedSpy(&keyboard, &QDialog::accepted);
        QSignalSpy rejectedSpy(&keyboard, &QDialog::rejected);
        open(keyboard);
        // Return and Escape stand for front-panel keys and go in as key events; any other name is
        // the label of a key to touch.
        if (how == "Return")
            QVERIFY(screentest::pressKey(Qt::Key_Return, &keyboard));
        else if (how == "Escape")
            QVERIFY(screentest::pressKey(Qt::Key_Escape, &keyboard));
        else
            QVERIFY(screentest::touchKey(&keyboard, how));
        screentest::runFor(20);
        QCOMPARE(acceptedSpy.count(), accepted);
        QCOMPARE(rejectedSpy.count(), rejected);
        // The keyboard stays visible only in the row where it is neither accepted nor rejected.
        QCOMPARE(keyboard.isVisible(), accepted + rejected == 0);
        QCOMPARE(keyboard.lineEdit->text(), QString("testo"));
    }

    // Up moves the focus forwards along the tab chain, Down backwards.
    void frontPanelUpAndDownMoveTheFocus()
    {
        EmbKeyboard keyboard(nullptr, QString(), QString());
        open(keyboard);
        // Sets a known start for the chain, which runs from ESC to the line edit and on to Q.
        keyboard.escKey->setFocus();
        QVERIFY(screentest::pressKey(Qt::Key_Up, &keyboard));
        QVERIFY(keyboard.lineEdit->hasFocus());
        QVERIFY(screentest::pressKey(Qt::Key_Up, &keyboard));
        QVERIFY(named(keyboard, "Q")->hasFocus());
        QVERIFY(screentest::pressKey(Qt::Key_Down, &keyboard));
        QVERIFY(screentest::pressKey(Qt::Key_Down, &keyboard));
        QVERIFY(keyboard.escKey->hasFocus());
        // The arrow keys must move the focus without typing anything.
        QCOMPARE(keyboard.lineEdit->text(), QString());
    }

    // The key with the focus keeps its label under the focus ring: ESC when
    // the keyboard opens, then each key touched.
    void focusedKeyShowsItsLabel()
    {
        EmbKeyboard keyboard(nullptr, QString(), QString());
        open(keyboard);
        // Focus arrives through events after the window opens, so the test waits for it instead of
        // checking once.
        QTRY_VERIFY(keyboard.escKey->hasFocus());
        // ESC is grabbed with the focus first, because it has it now; its picture without focus
        // can be taken only after the touches below have moved the focus away.
        const QImage escFocused = keyboard.escKey->grab().toImage();
        const QStringList labels = {"A", "Q", "Z", "M"};
        // These pictures must be taken before the first touch, while ESC still holds the focus and
        // none of the four keys has a ring.
        std::map<QString, QImage> unfocused;
        for (const QString& label : labels)
            unfocused[label] = screentest::keyOf(&keyboard, label)->grab().toImage();
        for (const QString& label : labels) {
            QKeyPushButton* key = screentest::keyOf(&keyboard, label);
            QVERIFY(screentest::touchKey(&keyboard, label));
            QTRY_VERIFY(key->hasFocus());
            // Compares the key without and with the focus; more than 0.9 of the label must remain.
            const double kept = screentest::labelKept(unfocused[label], key->grab().toImage(), 4);
            QVERIFY2(kept > 0.9, qPrintable(label + ": " + QString::number(kept)));
        }
        QCOMPARE(keyboard.lineEdit->text(), QString("AQZM"));
        testkit::saveScreenshot(&keyboard, "keyboard-focused-key");
        // The picture without focus goes first here too, although for ESC it is the later of the
        // two.
        const double escKept = screentest::labelKept(keyboard.escKey->grab().toImage(), escFocused, 4);
        QVERIFY2(escKept > 0.9, qPrintable(QString::number(escKept)));
    }

    // A key acts on press and shows its pressed look until released; it
    // never clicks.
    void keyLooks()
    {
        EmbKeyboard keyboard(nullptr, QString(), QString());
        open(keyboard);
        QKeyPushButton* key = named(keyboard, "K");
        QSignalSpy clicked(key, &QPushButton::clicked);
        // Sends only the press, so the checks before the release see what the press alone does.
        QTest::mousePress(key, Qt::LeftButton);
        QCOMPARE(keyboard.lineEdit->text(), QString("K"));
        QCOMPARE(key->styleSheet(), QString(QKeyPushButton::PressedStyle));
        // The pressed look comes from the style sheet, while the button's own down state stays
        // off.
        QVERIFY(!key->isDown());
        QTest::mouseRelease(key, Qt::LeftButton);
        QCOMPARE(key->styleSheet(), QString(QKeyPushButton::NormalStyle));
        QCOMPARE(clicked.count(), 0);
        // The release must not type the letter a second time.
        QCOMPARE(keyboard.lineEdit->text(), QString("K"));
    }
};

MERIDO_SCREEN_TEST_MAIN(TestEmbKeyboard)
#include "tst_embkeyboard.moc"
