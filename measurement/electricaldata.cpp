#include "measurement/electricaldata.h"

#include <cmath>

float fillFactor(float pmax, float voc, float isc) { return pmax / (voc * isc); }

QString electricalValueText(float value, bool isFillFactor)
{
    if (!std::isfinite(value))
        return QStringLiteral("----");
    QString text = QString::number(value, 'f', 2);
    if (isFillFactor)
        text += QStringLiteral(" (") + QString::number(value * 100, 'f', 0) + QStringLiteral(" %)");
    return text;
}
