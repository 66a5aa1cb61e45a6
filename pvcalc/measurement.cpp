/*
 * Carries one measurement from its readings to the record that is saved, with all state in the
 * caller's Measurement. translateMeasurement settles temperature and irradiance and fills stc,
 * judgeMeasurement reads that stc for the verdict, and measureRecord copies the outcome, so they
 * run in this order. compared() decides whether the record gets its STC part.
 */
#include "pvcalc/measurement.h"

#include "pvcalc/ageing.h"
#include "pvcalc/stc.h"

namespace {

const float NaN = std::numeric_limits<float>::quiet_NaN();

// The record only borrows the texts; nothing writes through them.
char* borrowed(const char* text) { return const_cast<char*>(text); }

}  // namespace

// Until it is judged, a measurement has a NaN deviation and a testResult of 0.
Measurement::Measurement() : opc{}, stc{}, verdict{}
{
    opc.isc = opc.voc = NaN;
    stc.values = {NaN, NaN, NaN, NaN, NaN};
    verdict.deltaPmax = NaN;
}

StcStep translateMeasurement(Measurement& m, int probe, int modules)
{
    EnvironmentReading& env = m.environment;
    ChosenReference& ref = m.reference;
    // One valid reading is enough to go on; the other quantity then keeps the value it had.
    if (!env.temperatureValid && !env.irradianceValid)
        return StcStep::NotJudged;
    if (env.temperatureValid)
        env.temperature = env.temperatureRead;
    if (env.irradianceValid)
        env.irradiance = env.irradianceRead;
    // Tested after the copies, so valid readings reach the record even without a reference or a
    // curve.
    if (!ref.chosen || !m.curveDone)
        return StcStep::NotJudged;

    const SweepCurves& opc = m.opc;
    // Overwrites the reading with the cell temperature; a repeated call with a valid reading
    // starts again from temperatureRead, so the conversion is not applied twice.
    env.temperature = calcola_temperatura(probe, modules, env.temperature, env.irradiance, opc.voc, &ref.feature);
    if (!cellTemperatureInRange(env.temperature)) {
        // Clearing chosen makes compared() false, which keeps STC values out of the record. A NaN
        // temperature also ends here.
        ref.chosen = false;
        ref.modelName.clear();
        ref.brandName.clear();
        ref.brandDir.clear();
        env.temperature = CellTemperatureMin;
        return StcStep::OutOfRange;
    }
    // Checked after the temperature step, so an unstable sweep still records its cell temperature.
    if (!env.irradianceStable)
        return StcStep::Unstable;
    m.stc = translateToStc(opc.rounded, {opc.isc, opc.voc, opc.impp, opc.vmpp, opc.pmax}, env.irradiance,
                           env.temperature, ref.feature);
    return StcStep::Translated;
}

void judgeMeasurement(Measurement& m, _meaType type, int modules)
{
    // Five years at 0.8 percent give a share of 0.04.
    const float d = ageingFraction(m.ageing.applied, m.ageing.years, m.ageing.percent);
    m.verdict = judge(type, modules, m.stc.values.pmax, m.reference.feature, d);
}

// Both m and header must outlive the record, and the reference names must stay unchanged
// meanwhile.
_measure measureRecord(const Measurement& m, const RecordHeader& header)
{
    const bool compared = m.compared();
    _measure record{};
    record.mdata = borrowed(header.date);
    record.mtime = borrowed(header.time);
    record.mnpan = header.modules;
    record.misc = m.opc.isc;
    record.mvoc = m.opc.voc;
    record.mimpp = m.opc.impp;
    record.mvmpp = m.opc.vmpp;
    record.mpmax = m.opc.pmax;
    if (compared) {
        const KeyValues& s = m.stc.values;
        record.sisc = s.isc;
        record.svoc = s.voc;
        record.simpp = s.impp;
        record.svmpp = s.vmpp;
        record.spmax = s.pmax;
        record.rname = borrowed(m.reference.modelName.constData());
        record.rbname = borrowed(m.reference.brandName.constData());
        record.refFeature = m.reference.feature;
    }
    record.mdpmax = m.verdict.deltaPmax;
    record.mtemp = m.environment.temperature;
    record.mprobe = header.probe;
    record.mirr = m.environment.irradiance;
    record.mcomp = compared ? 1 : 0;
    record.mcom = header.comment && header.comment[0] ? borrowed(header.comment) : nullptr;
    record.mdegy = m.ageing.years;
    record.mdegp = m.ageing.percent;
    record.rrimb = 0;
    record.mtest = m.verdict.testResult;
    record.mrstest = m.resistance.measured ? 1 : 0;
    record.mrs = m.resistance.rs;
    record.mrsi1 = m.resistance.irradiance1;
    record.mrsi2 = m.resistance.irradiance2;
    record.curve = m.opc.measured;
    return record;
}
