// Tagged text lines: the writers, the reader loop and its variations, and
// the string helpers.
#include "storage/tagfile.h"
#include "tests/kit/testkit.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Runs the standard loop over text and returns "TAG=value" for each value.
QStringList readValues(const QByteArray& text)
{
    QStringList seen;
    // The size is passed explicitly, so a null byte inside the text reaches the reader instead of
    // ending the input. The cast only satisfies fmemopen's signature, as mode "r" does not write.
    FILE* f = fmemopen(const_cast<char*>(text.constData()), size_t(text.size()), "r");
    readTagValues(f, [&](const char* tag, const char* value) {
        // Tag and value are copied during the call, so the result does not depend on how long the
        // reader keeps its buffer.
        seen << QString::fromLatin1(tag) + "=" + QString::fromLatin1(value);
    });
    std::fclose(f);
    return seen;
}

// Returns what write put into a memory stream, and hands its return code to result when one is
// given.
QString written(const std::function<int(FILE*)>& write, int* result = nullptr)
{
    char* buffer = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&buffer, &size);
    int rc = write(f);
    // Closing flushes the stream and settles buffer and size, so it must come before either is
    // used.
    std::fclose(f);
    if (result)
        *result = rc;
    // Latin-1 turns each byte into one character, so the length of the text equals the number of
    // bytes written.
    QString text = QString::fromLatin1(buffer, int(size));
    // open_memstream allocates the buffer with malloc and leaves its release to the caller.
    std::free(buffer);
    return text;
}

}  // namespace

// Covers both directions of the format: the writers are checked by their exact text and return
// code, the readers by the tags and values they report. Three readers, over a stream, over a file
// for chosen tags and over a text in memory, must agree on the same table of inputs. Writers put
// tags in lower case while readers report them in upper case, so expected values differ in case
// from the lines.
class TestTagFile : public QObject {
    Q_OBJECT
private slots:
    void writers()
    {
        int rc = 0;
        QCOMPARE(written([](FILE* f) { return fwriteTagStr(f, "SURN", "Rossi"); }, &rc), QString("surn = Rossi\n"));
        // The writer returns the characters written: 4 for the tag, 3 for " = ", 5 for the value
        // and 1 for the line feed make 13.
        QCOMPARE(rc, 13);
        // A null text is written as a tilde, which allocData turns back into null further down.
        QCOMPARE(written([](FILE* f) { return fwriteTagStr(f, "mail", nullptr); }), QString("mail = ~\n"));
        QCOMPARE(written([](FILE* f) { return fwriteTagInt(f, "Nstr", -12); }), QString("nstr = -12\n"));
        // 3000000000 is above the largest 32-bit int, 2147483647, so a signed conversion on the
        // way would show up as a negative number.
        QCOMPARE(written([](FILE* f) { return fwriteTagUnsigned(f, "FSN", 3000000000u); }),
                 QString("fsn = 3000000000\n"));
        QCOMPARE(fwriteTagUnsigned(nullptr, "fsn", 1), -1);
        QCOMPARE(written([](FILE* f) { return fwriteTagFloatPrecision(f, "x", 10.5f, 2); }), QString("x = 10.50\n"));
        // A precision of 0 means the default six decimals, not none.
        QCOMPARE(written([](FILE* f) { return fwriteTagFloatPrecision(f, "x", 10.5f, 0); }), QString("x = 10.500000\n"));
        QCOMPARE(written([](FILE* f) { return fwriteTagFloat(f, "x", -0.0032f); }), QString("x = -0.003200\n"));
        QCOMPARE(fwriteTagStr(nullptr, "a", "b"), -1);
        // A null tag writes nothing and returns -1, the same code as a null stream.
        QCOMPARE(written([](FILE* f) { return fwriteTagInt(f, nullptr, 1); }, &rc), QString());
        QCOMPARE(rc, -1);
    }

    // A line end inside a text value is written as a blank, so a value never
    // adds a line of its own.
    void lineEndsInTextValues_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("line");
        QTest::newRow("line feed") << QByteArray("x\nmtest = 1") << QString("mcom = x mtest = 1\n");
        QTest::newRow("carriage return") << QByteArray("x\rmtest = 1") << QString("mcom = x mtest = 1\n");
        // Each line-end byte becomes one blank of its own: the three blanks after the equals sign
        // are the separator's one and two from the leading CR LF.
        QTest::newRow("both, at the ends") << QByteArray("\r\nx\r\n") << QString("mcom =   x  \n");
        QTest::newRow("other controls kept") << QByteArray("a\tb\vc") << QString("mcom = a\tb\vc\n");
    }
    void lineEndsInTextValues()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, line);
        int rc = 0;
        QCOMPARE(written([&](FILE* f) { return fwriteTagStr(f, "mcom", value.constData()); }, &rc), line);
        // Replacing byte for byte keeps the length, so the return code is still the whole line.
        QCOMPARE(rc, line.size());
        // Read back, the line gives one value: the "mtest = 1" inside it is not taken for a tag.
        QCOMPARE(readValues(line.toLatin1()).size(), 1);
    }

    // Each row pairs an input with the values expected in file order; an empty list means the line
    // must be passed over without stopping the loop.
    void standardLoop_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("spaced") << QByteArray("surn = X\n") << QStringList{"SURN=X"};
        QTest::newRow("tight") << QByteArray("SURN=X\n") << QStringList{"SURN=X"};
        QTest::newRow("wide") << QByteArray("surn    =     X\n") << QStringList{"SURN=X"};
        QTest::newRow("no equals") << QByteArray("surn X\n") << QStringList{};
        QTest::newRow("hash in value") << QByteArray("mcom = a # b\n") << QStringList{"MCOM=a # b"};
        QTest::newRow("comment") << QByteArray("# mcom = a\n   #x = 1\n") << QStringList{};
        QTest::newRow("empty value") << QByteArray("surn =\nsurn =   \r\n") << QStringList{};
        QTest::newRow("trailing blanks kept") << QByteArray("surn = X  \n") << QStringList{"SURN=X  "};
        QTest::newRow("crlf") << QByteArray("a = 1\r\nb = 2\r\n") << QStringList{"A=1", "B=2"};
        QTest::newRow("no final newline") << QByteArray("\n\n  a = 1") << QStringList{"A=1"};
        QTest::newRow("empty tag") << QByteArray("= 1\n") << QStringList{};
        // After a blank has ended the tag, anything but an equals sign makes the line one without
        // a value.
        QTest::newRow("tab ends tag") << QByteArray("ab\tc = 1\n") << QStringList{};
        QTest::newRow("hash ends tag") << QByteArray("ab#c = 1\n") << QStringList{};
        QTest::newRow("tilde") << QByteArray("mail = ~\n") << QStringList{"MAIL=~"};
        // The limit is 127 characters. A longer tag drops its line rather than being cut, as a cut
        // tag could match another one.
        QTest::newRow("tag of 127") << QByteArray(127, 't') + " = v\n" << QStringList{QString(127, 'T') + "=v"};
        QTest::newRow("tag of 128") << QByteArray(128, 't') + " = v\n" << QStringList{};
        // A value ends at its first carriage return, so "2\rc" gives 2 and the c is lost.
        QTest::newRow("carriage returns before the line feed")
            << QByteArray("a = 1\r\r\nb = 2\rc\n") << QStringList{"A=1", "B=2"};
        // The length of 18 is needed because the constructor would otherwise stop at the null. The
        // null ends the value 1, the rest of that line is ignored, and reading resumes at c.
        QTest::newRow("null in a line") << QByteArray("a = 1\0b = 2\nc = 3\n", 18) << QStringList{"A=1", "C=3"};
        QTest::newRow("tags of one and two letters") << QByteArray("a=1\nab=2\nb =3\nba= 4\n")
                                                     << QStringList{"A=1", "AB=2", "B=3", "BA=4"};
        // Tags that are prefixes of one another must be told apart by their full length, in either
        // order.
        QTest::newRow("tags sharing their first letters")
            << QByteArray("Mcom = x\nmCOMP = y\nmc = z\nmcomx = w\n") << QStringList{"MCOM=x", "MCOMP=y", "MC=z", "MCOMX=w"};
        QTest::newRow("every blank") << QByteArray("\v\f\t a \t=\v\f 1\n") << QStringList{"A=1"};
        QTest::newRow("longer than a read") << QByteArray("a = 1\n") + QByteArray(9000, '#') + "\nb = 2\n"
                                            << QStringList{"A=1", "B=2"};
    }
    void standardLoop()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, values);
        QCOMPARE(readValues(text), values);
        // The quick reader of a few tags gives the same values.
        QTemporaryDir dir;
        QFile file(dir.filePath("f"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
        // Closed before the readers open it by name, so that the text is on file and not in
        // QFile's buffer.
        file.close();
        // Owns the bytes that the pointers in tags refer to, so it has to outlive the read.
        std::vector<QByteArray> names;
        for (const QString& value : values)
            names.push_back(value.section('=', 0, 0).toLatin1());
        // Asked for in every row, so rows that expect nothing still look for a tag, and lines such
        // as "surn X" must not produce one. Where SURN is expected it is listed twice, yet its
        // value may be reported only once.
        names.push_back("SURN");
        std::vector<const char*> tags;
        for (const QByteArray& name : names)
            tags.push_back(name.constData());
        QStringList quick;
        int begun = 0;
        QVERIFY(readTagFile(QFile::encodeName(file.fileName()).constData(), tags.data(), tags.size(),
                            [&] { ++begun; }, [&](int k, const char* value) {
                                // The quick reader names a tag by its index in the list, not by
                                // its text.
                                quick << QString::fromLatin1(tags[size_t(k)]) + "=" + QString::fromLatin1(value);
                            }));
        QCOMPARE(quick, values);
        QCOMPARE(begun, 1);
        // So does the loop over the file read whole.
        std::string whole;
        QVERIFY(readWholeFile(QFile::encodeName(file.fileName()).constData(), &whole));
        // The whole text must come back byte for byte, including carriage returns and the null.
        QCOMPARE(QByteArray::fromStdString(whole), text);
        QStringList fromText;
        readTagValues(whole, [&](const char* tag, const char* value) {
            fromText << QString::fromLatin1(tag) + "=" + QString::fromLatin1(value);
        });
        QCOMPARE(fromText, values);
        QVERIFY(!readWholeFile("/no/such/file", &whole));
    }

    void quickReaderOfAFewTags()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("f");
        auto read = [&](const QByteArray& text, int* begun) {
            QFile file(path);
            file.open(QIODevice::WriteOnly | QIODevice::Truncate);
            file.write(text);
            file.close();
            static const char* const Tags[] = {"A", "BB"};
            QStringList seen;
            *begun = 0;
            // The reader may start over and calls begin for each pass. Clearing the list here
            // keeps values of an abandoned pass from appearing twice.
            auto begin = [&] {
                seen.clear();
                ++*begun;
            };
            readTagFile(QFile::encodeName(path).constData(), Tags, begin,
                        [&](int k, const char* value) { seen << QString::number(k) + QString::fromLatin1(value); });
            return seen;
        };
        int begun = 0;
        // Each result is the tag's index followed by its value: "01" is A with 1, "12" is BB with
        // 2. The tag c is not asked for, and the closing lines without an equals sign cost no
        // second pass.
        QCOMPARE(read("a = 1\nbb = 2\nc = 3\n1 2\n3 4\n", &begun), (QStringList{"01", "12"}));
        QCOMPARE(begun, 1);
        // A tag after the lines without '=' is read again in full.
        QCOMPARE(read("a = 1\n" + QByteArray(20000, '1') + "\nbb = 2\n", &begun), (QStringList{"01", "12"}));
        // Here the long line without an equals sign stands before bb, so one pass is not enough
        // and begin runs twice.
        QCOMPARE(begun, 2);
        QCOMPARE(read("x\n1 2\na = 9", &begun), QStringList{"09"});
        // A missing file returns false before begin is called, so a caller's earlier values are
        // not cleared.
        QVERIFY(!readTagFile("/no/such/file", {"A"}, [&] { QFAIL("begun"); }, [](int, const char*) {}));
    }

    // A long line stays one line: its tail never becomes a line of its own.
    void longLineIsReadWhole()
    {
        // The end of the value looks like a tag line itself. Were the line split after the 290
        // letters, a SURN value would appear.
        QByteArray value = QByteArray(290, 'x') + "surn = Intruder";
        QStringList values = readValues("mcom = " + value + "\n");
        QCOMPARE(values, QStringList{"MCOM=" + QString::fromLatin1(value)});
    }

    void noteBlocksAndStop()
    {
        // Trace: a is kept, "note <" skips up to and including "< end" so b is not seen, c is
        // kept, and "stop" has no separator and ends the loop before d.
        QByteArray text = "a = 1\nnote <\nb = 2\n  < end\nc = 3\nstop\nd = 4\n";
        FILE* f = fmemopen(text.data(), size_t(text.size()), "r");
        QStringList seen;
        readTagLines(f, [&](const TagLine& line) {
            if (line.separator == TagSeparator::Note)
                return ReadStep::SkipNote;
            if (line.separator == TagSeparator::None)
                return ReadStep::Stop;
            seen << QString::fromLatin1(line.tag);
            return ReadStep::Next;
        });
        std::fclose(f);
        QCOMPARE(seen, (QStringList{"A", "C"}));
    }

    void allocDataStoresAndReleases()
    {
        char* field = allocData(nullptr, "Rossi");
        QCOMPARE(QString(field), QString("Rossi"));
        // The old pointer goes in and the result replaces it; the old one must not be used
        // afterwards.
        field = allocData(field, "Bianchi Giovanni");
        QCOMPARE(QString(field), QString("Bianchi Giovanni"));
        field = allocData(field, "~");
        QVERIFY(field == nullptr);
        // An empty text is stored as an allocated empty string, distinct from the null that a
        // tilde gives, and still has to be freed.
        field = allocData(nullptr, "");
        QVERIFY(field && *field == '\0');
        std::free(field);
    }

    void stringHelpers()
    {
        char text[] = "Alfa-Beta 2.0";
        int blanks = -1;
        QCOMPARE(QString(strunderline(text, &blanks)), QString("Alfa_Beta_2_0"));
        // The second result counts blanks only: three characters were replaced here, but just one
        // was a space.
        QCOMPARE(blanks, 1);
        char all[] = " !\"#$%&'()*+,-./09:;<=>?@AZ[\\]^_`az{|}~";
        strunderline(all, &blanks);
        // Digits, letters and everything from the caret upwards stay; the other printable
        // characters become underscores.
        QCOMPARE(QString(all), QString("________________09_______AZ___^_`az{|}~"));
        char accented[] = "\xc3\xa8 x";
        strunderline(accented, &blanks);
        // Bytes above 127 are kept, so a two-byte UTF-8 letter is not torn apart.
        QCOMPARE(QByteArray(accented), QByteArray("\xc3\xa8_x"));
        char empty[] = "";
        QCOMPARE(QString(strunderline(empty, &blanks)), QString());
        // The count is reset even for an empty text, as blanks still held the 1 of the call
        // before.
        QCOMPARE(blanks, 0);

        char mixed[] = "abZ\xe8-1";
        strupper(mixed);
        // Only ASCII letters change case; the byte e8 stays as it is in both directions.
        QCOMPARE(QByteArray(mixed), QByteArray("ABZ\xe8-1"));
        strlower(mixed);
        QCOMPARE(QByteArray(mixed), QByteArray("abz\xe8-1"));
        QCOMPARE(cupper('q'), 'Q');
        QCOMPARE(clower('Q'), 'q');
        QCOMPARE(clower('1'), '1');
    }

    void myroundTruncates()
    {
        // Digits are cut, not rounded: rounding would give 1.24. Negative values are cut towards
        // zero, so -1.2399 gives -1.23.
        QCOMPARE(myround(1.2399f, 2), 1.23f);
        QCOMPARE(myround(-1.2399f, 2), -1.23f);
        QCOMPARE(myround(1.5f, 6), 1.5f);
        // Scaled by 10 to the fifth this is 3e14, far beyond a 32-bit int, and the value must
        // still come back unchanged.
        QCOMPARE(myround(3e9f, 5), 3e9f);
    }

    void numberConversions()
    {
        QCOMPARE(tagInt("42abc"), 42);
        QCOMPARE(tagInt("abc"), 0);
        // A number too large for int stops at the largest int instead of wrapping.
        QCOMPARE(tagInt("99999999999"), 2147483647);
        QCOMPARE(tagUnsigned("123"), 123u);
        QCOMPARE(tagFloat("0.005"), 0.005f);
        QCOMPARE(tagFloat("x"), 0.0f);
    }

    // Every value reads as atof reads it, to the bit.
    void floatsAsAtof_data()
    {
        QTest::addColumn<QByteArray>("value");
        for (const char* value :
             {"4.42", "-0.3200", "0.000000", "-0", "137.00", "00012.50", "3.4028236e38", "1e400", "-1e400", "1e-320",
              "1e-50", "0.1000000000000000055511151231257827", "123456789012345678901234567890", "2.5e", "7.5abc",
              ".5", "-.5", "+2.5", " 3.5", "0x1p3", "-0X10", "nan", "inf", "-", "", "1.5.5", "9007199254740993",
              "1.0000001788139343261718749"})  // the last rounds twice, as atof to a float does
            QTest::newRow(value) << QByteArray(value);
    }
    void floatsAsAtof()
    {
        QFETCH(QByteArray, value);
        const float read = tagFloat(value.constData());
        // atof rounds to double and the cast rounds again. For the last row the double lands
        // exactly halfway between two floats and the cast goes up to about 1.00000024, where a
        // single rounding would give 1.00000012.
        const float expected = static_cast<float>(std::atof(value.constData()));
        // Compared as bytes because == would take -0 for 0 and would never find nan equal to
        // itself.
        QVERIFY2(std::memcmp(&read, &expected, sizeof read) == 0,
                 qPrintable(QString::number(read, 'g', 9) + " against " + QString::number(expected, 'g', 9)));
    }
};

MERIDO_TEST_MAIN(TestTagFile)
#include "tst_tagfile.moc"
