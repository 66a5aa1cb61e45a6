/*
 * Derives the rated values of a simulated module from its curves, writes them as a catalogue model
 * file, and counts the sweeps asked of a power board. The values pass from modelFeature() through
 * modelFile() to writeModel(), which stores the text below a test's root.
 */
#include "tests/kit/modelkit.h"

namespace modelkit {

_panelFeature modelFeature(const sim::PvModule& module)
{
    sim::PvCurve stc(module, {1000.0, 25.0, 1});
    sim::PvCurve hot(module, {1000.0, 35.0, 1});
    sim::PvCurve cold(module, {1000.0, 15.0, 1});
    _panelFeature f{};
    f.pmax = static_cast<float>(stc.pmax());
    f.impp = static_cast<float>(stc.impp());
    f.vmpp = static_cast<float>(stc.vmpp());
    f.isc = static_cast<float>(stc.isc());
    f.voc = static_cast<float>(stc.voc());
    f.noct = 45.0f;
    f.kisc = static_cast<float>(module.kisc);
    f.kvoc = static_cast<float>(module.kvoc);
    // The slope over the 20 degrees between cold and hot, in percent of the value at 25 C per
    // degree. With 104 W cold, 100 W at 25 C and 96 W hot it is -8 / 20 / 100 * 100 = -0.4.
    f.kpmax = static_cast<float>((hot.pmax() - cold.pmax()) / 20.0 / stc.pmax() * 100.0);
    f.tollp = 3.0f;
    f.tollm = 3.0f;
    return f;
}

QByteArray modelFile(const QByteArray& name, const _panelFeature& f)
{
    // Fixed notation keeps exponents out of the file. The coefficients get four decimals because
    // two would turn 0.0512 into 0.05.
    auto n = [](float value, int decimals) { return QByteArray::number(double(value), 'f', decimals); };
    return "version = " MERIDO_VERSION "\nname = " + name + "\npmax = " + n(f.pmax, 2) + "\nnoct = " + n(f.noct, 2) +
           "\nimpp = " + n(f.impp, 2) + "\nvmpp = " + n(f.vmpp, 2) + "\nisc = " + n(f.isc, 2) + "\nvoc = " +
           n(f.voc, 2) + "\ntype = " + QByteArray::number(f.type) + "\nkisc = " + n(f.kisc, 4) + "\nkvoc = " +
           n(f.kvoc, 4) + "\nkpmax = " + n(f.kpmax, 4) + "\ntollp = " + n(f.tollp, 2) + "\ntollm = " +
           n(f.tollm, 2) + "\n";
}

bool writeModel(const testkit::FreshRoot& root, const QString& dir, const QByteArray& brand, const QString& file,
                const QByteArray& name, const _panelFeature& f)
{
    const QString brandDir = QStringLiteral("/meridodata/datapanel/") + dir;
    // The model file is not attempted when the brand's name could not be written.
    return root.writeFile(brandDir + "/iname", brand + '\n') && root.writeFile(brandDir + '/' + file, modelFile(name, f));
}

int sweepsServed(const std::string& received)
{
    int count = 0;
    // The search goes on one character past each match. The closing carriage return is part of the
    // pattern, so a command still arriving is not counted.
    for (size_t at = 0; (at = received.find("mea_quintor\r", at)) != std::string::npos; ++at)
        ++count;
    return count;
}

}  // namespace modelkit
