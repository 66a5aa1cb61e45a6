#pragma once
#include <QByteArray>
#include <QTest>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace testkit {

inline uint32_t floatBits(float x)
{
    uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

// The same float to the last bit (any NaN matches any NaN).
inline bool sameFloat(float a, float b) { return (std::isnan(a) && std::isnan(b)) || floatBits(a) == floatBits(b); }

inline QByteArray floatText(float x) { return QByteArray::number(static_cast<double>(x), 'g', 9); }

}  // namespace testkit

// QCOMPARE on floats is fuzzy; stored and judged values must match exactly.
#define COMPARE_FLOAT(actual, expected)                                                                   \
    do {                                                                                                  \
        const float a_ = (actual);                                                                        \
        const float e_ = (expected);                                                                      \
        QVERIFY2(testkit::sameFloat(a_, e_),                                                              \
                 QByteArray(#actual " = " + testkit::floatText(a_) + ", expected " + testkit::floatText(e_)) \
                     .constData());                                                                       \
    } while (false)
