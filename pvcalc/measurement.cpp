/*
 * Gives a measurement its starting values and flattens it into the record to be saved. NaN marks
 * values not yet obtained, so they cannot pass for a real 0. The record holds pointers into the
 * measurement and the header, which must outlive it with their texts unchanged.
 */
#include "pvcalc/measurement.h"

namespace {

const float NaN = std::numeric_limits<float>::quiet_NaN();

// The record only borrows the texts; nothing writes through them.
char* borrowed(const char* text) { return const_cast<char*>(text); }

}  // namespace

Measurement::Measurement() : opc{}, stc{}, verdict{}
{
    opc.isc = opc.voc = NaN;
    stc.values = {NaN, NaN, NaN, NaN, NaN};
    verdict.deltaPmax = NaN;
}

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
    // Without a comparison these fields keep what the value-initialisation gave them, not the NaN
    // held in m.stc.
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
    // Copied with or without a comparison, so the constructor's NaN reaches the record when no
    // verdict was made.
    record.mdpmax = m.verdict.deltaPmax;
    record.mtemp = m.environment.temperature;
    record.mprobe = header.probe;
    record.mirr = m.environment.irradiance;
    record.mcomp = compared ? 1 : 0;
    // A null and an empty comment both become a null pointer, which gives the record one form for
    // no comment.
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
