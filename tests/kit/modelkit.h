#pragma once
#include "tests/kit/testkit.h"

#include "sim/pvmodel.h"
#include "storage/catalogue.h"

#include <QByteArray>
#include <QString>
#include <string>

// The reference model of the simulated module, as rated data and as a
// catalogue model file.
namespace modelkit {

// Its values at 1000 W/m2 and 25 C, the coefficient of Pmax measured
// between 15 and 35 C, noct 45 and tolerances of 3 %.
_panelFeature modelFeature(const sim::PvModule& module);

// A model file with every one of the twelve values.
QByteArray modelFile(const QByteArray& name, const _panelFeature& f);

// A brand directory with its name and one model file.
bool writeModel(const testkit::FreshRoot& root, const QString& dir, const QByteArray& brand, const QString& file,
                const QByteArray& name, const _panelFeature& f);

// The sweeps a simulated power board served, from what it received.
int sweepsServed(const std::string& received);

}  // namespace modelkit
