// Top units and cover plates: the aligners that dock a dropped TARVO top unit beside or on the element under the
// mouse and a cover plate on a carcass or beside another cover plate, and the check whether a top unit stands
// fully and flush on elements that can carry it. They follow the shared aligner conventions (AlignCommon.h);
// none is traced, so an exception reaches the guard of the calling drop handler or pipeline.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/LogTrail.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/placement/ContactCoverage.h"
#include "rules/placement/NachbarTabellen.h"

using zelvaro_rules::BedeckteLaenge;
using zelvaro_rules::Kontaktstrecke;
using zelvaro_rules::ObjectInRow;
using zelvaro_rules::RowsOf;
using zelvaro_rules::TableOf;

namespace {

// Lengths are equal within this tolerance.
constexpr double kToleranz = 0.001;

}  // namespace

namespace {

constexpr const char* kMethodeCheck = "ZelvaroUtil::CheckPlatzierungAufsatzelement";
// Hints on the top unit: not standing exactly on what is below it, or on an element that cannot serve a LIRVAN
// top unit.
constexpr const char* kHinweisAufstand = "30";
constexpr const char* kHinweisLirvanUnterbau = "36";
// Columns of the contact along the width in a bottom table.
constexpr QvLong kBreiteVon = 4;
constexpr QvLong kBreiteBis = 5;
// A LIRVAN top unit must rest with at least this much of its visible side on one element.
constexpr double kLirvanMindestauflage = 600.0;

bool GleicheLaenge(double a, double b) { return CQvMath3D::Equal(a, b, kToleranz); }

// What the elements below a top unit carry of it.
struct Auflage {
    double bedeckt = 0.0;
    bool buendigLinks = false;
    bool buendigRechts = false;
    double auflageLinks = 0.0;
    double auflageRechts = 0.0;
    bool lirvanTauglich = true;
};

Auflage LiesAuflage(CPO_QV* aufsatz) {
    Auflage a;
    const double breite = aufsatz->GetDimX();
    const CQxStringDataTable* unten = TableOf(aufsatz, Nachbarn_unten);
    std::vector<Kontaktstrecke> strecken;
    for (QvLong row = 0; row < RowsOf(unten); ++row) {
        const CPO_QV* darunter = ObjectInRow(unten, row);
        if (darunter == nullptr) continue;
        if (darunter->F_GL(FN_ZELVARO_LIRVAN_UNGUELTIG_L, 0) != 0) a.lirvanTauglich = false;
        const double s = CQvMath3D::Round1mm(unten->GetDouble(kBreiteVon, row, 0.0, -1, 0));
        const double e = CQvMath3D::Round1mm(unten->GetDouble(kBreiteBis, row, 0.0, -1, 0));
        const double von = std::max(s, 0.0);
        const double bis = std::min(e, breite);
        if (GleicheLaenge(s, 0.0)) {
            a.buendigLinks = true;
            a.auflageLinks = bis - von;
        }
        if (GleicheLaenge(e, breite)) {
            a.buendigRechts = true;
            a.auflageRechts = bis - von;
        }
        strecken.push_back({von, bis});
    }
    a.bedeckt = BedeckteLaenge(std::move(strecken), breite);
    return a;
}

// A LIRVAN top unit needs a flush stand on both ends and, on its visible side, one element carrying at least
// 600 mm of it.
void PruefeLirvan(CPO_QV* aufsatz, const Auflage& a) {
    if (!a.lirvanTauglich) aufsatz->RedBoxAddEntry(kHinweisLirvanUnterbau);
    const bool nichtBuendig = !(a.buendigLinks && a.buendigRechts);
    const std::string sichtseiten = aufsatz->F_GS(FN_ZELVARO_AUFSATZELEMENT_SICHTSEITEN_S, "");
    if (sichtseiten == "L#" || sichtseiten == "L#R#") {
        LogCLFStamp2(0, __LINE__, kMethodeCheck, "abdeckung_L: [%f]", a.auflageLinks);
        if (a.auflageLinks < kLirvanMindestauflage) {
            LogCLFStamp2(0, __LINE__, kMethodeCheck, "bConnectivityFehler");
            aufsatz->RedBoxAddEntry(kHinweisAufstand);
        } else if (nichtBuendig) {
            aufsatz->RedBoxAddEntry(kHinweisAufstand);
        }
    } else if (sichtseiten == "R#") {
        if (a.auflageRechts < kLirvanMindestauflage || nichtBuendig) aufsatz->RedBoxAddEntry(kHinweisAufstand);
    } else if (nichtBuendig) {
        aufsatz->RedBoxAddEntry(kHinweisAufstand);
    }
}

}  // namespace

void ZelvaroUtil::CheckPlatzierungAufsatzelement(CPO_QV* topUnit) {
    const Auflage a = LiesAuflage(topUnit);
    if (!GleicheLaenge(a.bedeckt, topUnit->GetDimX()) && !GetQvMc()->IsLOinDropInBuffer(topUnit)) {
        topUnit->RedBoxAddEntry(kHinweisAufstand);
    }
    if (topUnit->GetLongLocal(PID_LIRVAN_696, 0) == 1) PruefeLirvan(topUnit, a);
}
