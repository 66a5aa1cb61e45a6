#pragma once
#include "sim/root.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <optional>
#include <string>

namespace testkit {

// Time scale of the suite: the program's waits and time-outs run at this
// share of their real length.
constexpr double TimeScale = 0.01;

// How long a test waits for something that is bound to happen: long enough
// for a busy or emulated machine, since only a failing test waits it out.
constexpr int WaitMs = 30000;

// The process set-up every test program shares: offscreen platform at the
// instrument's screen size and DPI, fast time scale, and the hand-off of
// each command to the in-process peer that serves its line, so that a
// shortened time-out never runs out before a peer's answer.
void prepareTestProcess();

// A fresh simulated instrument root, current ($MERIDO_ROOT) for its
// lifetime.
class FreshRoot {
public:
    FreshRoot();
    ~FreshRoot();
    FreshRoot(const FreshRoot&) = delete;
    FreshRoot& operator=(const FreshRoot&) = delete;

    bool isValid() const { return valid; }
    // A system path under this root ("/etc/merido.conf" -> ".../etc/merido.conf").
    QString path(const QString& systemPath) const;
    std::string dir() const;

    QByteArray readFile(const QString& systemPath) const;
    bool writeFile(const QString& systemPath, const QByteArray& content) const;

private:
    QTemporaryDir temporary;
    std::optional<sim::AtRoot> atRoot;
    bool valid = false;
};

// The time scale scale while the object lives; the earlier one comes back
// after. SlowerTimeScale serves checks of waits that a busy machine must not
// shift.
constexpr double SlowerTimeScale = 0.05;
class ScopedTimeScale {
public:
    explicit ScopedTimeScale(double scale);
    ~ScopedTimeScale();
    ScopedTimeScale(const ScopedTimeScale&) = delete;
    ScopedTimeScale& operator=(const ScopedTimeScale&) = delete;

private:
    double saved;
};

// For checks that a call enters no wait: at LongTimeScale the program's
// shortest wait or time-out (1 s) lasts 10 s of real time, so a call that
// waits for nothing ends within AtOnceMs, half of that, however busy or
// slow the machine, and one that waits cannot.
constexpr double LongTimeScale = 10.0;
constexpr qint64 AtOnceMs = 5000;
// How long call takes at LongTimeScale, in ms.
qint64 timedAtLongScale(const std::function<void()>& call);

// For checks of how long a time-out lasts: at TimeoutTimeScale the serial
// lines' 1 s time-out lasts 250 ms, and ten of them are more than a stall
// of a busy or emulated machine adds to a call.
constexpr double TimeoutTimeScale = 0.25;

// Fails the running test function with the text of any message box that
// stays open unanswered for UnansweredBoxMs of real time, and closes it
// (result -1), so that a box no test expected ends its function at once
// instead of hanging the program. MERIDO_TEST_MAIN sets it up.
constexpr int UnansweredBoxMs = 10000;
void failOnUnansweredBoxes();

// Saves a grab of widget as NAME.png into $MERIDO_SCREENSHOTS when that is
// set, so a person can look at the screen; does nothing otherwise.
void saveScreenshot(QWidget* widget, const QString& name);

}  // namespace testkit

// The QTRY_ macros without a time-out of their own wait WaitMs.
#undef QTRY_VERIFY
#undef QTRY_VERIFY2
#undef QTRY_COMPARE
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, testkit::WaitMs)
#define QTRY_VERIFY2(expr, messageExpression) QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, testkit::WaitMs)
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, testkit::WaitMs)

// main() of a test program; ready runs once the application object exists
// and fails the program when false.
#define MERIDO_TEST_MAIN_WITH(TestClass, ready)       \
    int main(int argc, char** argv)                   \
    {                                                 \
        testkit::prepareTestProcess();                \
        QApplication app(argc, argv);                 \
        if (!(ready))                                 \
            return 1;                                 \
        testkit::failOnUnansweredBoxes();             \
        TestClass test;                               \
        return QTest::qExec(&test, argc, argv);       \
    }
#define MERIDO_TEST_MAIN(TestClass) MERIDO_TEST_MAIN_WITH(TestClass, true)
