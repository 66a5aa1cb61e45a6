/*
 * Computes the fill factor and turns measured values into the texts and label widths that the
 * measurement dialogs share.
 */
#include "measurement/electricaldata.h"

#include <QLabel>
#include <cmath>

// A zero voc or isc makes the quotient infinite or not a number, which both text functions below
// show as dashes.
float fillFactor(float pmax, float voc, float isc) { return pmax / (voc * isc); }

QString valueText(float value)
{
    return std::isfinite(value) ? QString::number(value, 'f', 2) : QStringLiteral("----");
}

QString electricalValueText(float value, bool isFillFactor)
{
    QString text = valueText(value);
    if (isFillFactor && std::isfinite(value))
        text += QStringLiteral(" (") + QString::number(value * 100, 'f', 0) + QStringLiteral(" %)");
    return text;
}

void reserveValueWidth(QLabel* label)
{
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("> -0000.00")));
}
