// What the lighting component and the lowboards learn from the stack standing on an element: the carcass data of
// the lit element and of every element standing fully on it (article, sizes, cable box, set-up type), from which
// the lighting component derives its ERP attributes; and whether a LIRVAN connectivity top unit stands on a
// lowboard over its full width. Not traced.
#include <cmath>
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/GruppenAbgleich.h"
#include "rules/kit/RuleSupport.h"

using zelvaro_rules::LebendesObjekt;
using zelvaro_rules::Gleich;
using zelvaro_rules::RowsOf;
using zelvaro_rules::TableOf;
using zelvaro_rules::kLedKorpusdaten;
using zelvaro_rules::kToleranz;

namespace {

// Catalogue option of the cable box; "KB_mit" = with cable box.
constexpr QvLong kOptionKabelbox = 507;
constexpr const char* kMitKabelbox = "KB_mit";
constexpr const char* kKabelboxJa = "JA";

bool IstFalve(const CPO_QV* element) {
    const QvLong id = element->GetClassID();
    return id == CLASS_FALVE_PO_SIDEBOARD || id == CLASS_FALVE_PO_OFFENES_ELEMENT;
}

bool HatKabelbox(CPO_QV* element) {
    QvLong key = 0;
    return ClTools::GetAusf_Von_VI_Mit_DaModellNr(element, kOptionKabelbox, key, false, false, "", false) ==
           kMitKabelbox;
}

// Appends the element's row; the lit element marks its cable box "JA", the elements on it "1" or "0".
void HaengeKorpuszeileAn(CQxStringDataTable* table, CPO_QV* element, bool erste) {
    const bool kabelbox = HatKabelbox(element);
    const QvLong row = table->GetRowCount();
    table->Set(0, row, element->GetStringLocal(HOST_ID_ARTICLE, ""));
    table->Set(1, row, element->GetDimX());
    table->Set(2, row, element->GetDimY());
    table->Set(3, row, element->GetDimZ());
    table->Set(4, row, erste ? (kabelbox ? kKabelboxJa : "") : (kabelbox ? "1" : "0"));
    table->Set(5, row, element->F_GS(FN_ZELVARO_ERP_AUFSTELLART_S, ""));
}

// An element on top counts when it stands fully on what carries it: the last row of its own lower neighbours
// runs over its whole width. One without lower neighbours counts as it is.
bool StehtVoll(CPO_QV* upper) {
    const CQxStringDataTable* unten = TableOf(upper, Nachbarn_unten);
    const QvLong rows = RowsOf(unten);
    if (rows == 0) return true;
    return Gleich(unten->GetDouble(4, rows - 1, 0.0, -1, 0), 0.0) &&
           Gleich(unten->GetDouble(5, rows - 1, 0.0, -1, 0), upper->GetDimX());
}

// Rows of the stack above the element in the order of its upper neighbours, each followed by its own stack; each
// element once.
void SchreibeStapel(CPO_QV* element, CQxStringDataTable* table, CQvVectorString& visited) {
    CQxStringDataTable* oben = TableOf(element, Nachbarn_oben);
    for (QvLong row = 0; row < RowsOf(oben); ++row) {
        CPO_QV* upper = LebendesObjekt(oben, row);
        if (upper == nullptr || visited.IsValueInList(upper->GetGUID()) || !StehtVoll(upper)) continue;
        visited.Add(upper->GetGUID(), false);
        HaengeKorpuszeileAn(table, upper, false);
        SchreibeStapel(upper, table, visited);
    }
}

}  // namespace

void ZelvaroUtil::LED_GetKorpusDatas(CPO_QV* lighting) {
    if (lighting == nullptr) return;
    CPO_QV* element = ClTools::SearchHighestPo(lighting, 1, false, false, false);
    CQxStringDataTable* table = TableOf(lighting, kLedKorpusdaten);
    if (element == nullptr || table == nullptr) return;
    table->Reset();
    HaengeKorpuszeileAn(table, element, true);
    if (!IstFalve(element)) LED_WriteKorpusDatas(element, table);
}

void ZelvaroUtil::LED_WriteKorpusDatas(CPO_QV* element, CQxStringDataTable* table) {
    if (element == nullptr || table == nullptr) return;
    CQvVectorString visited;
    visited.Add(element->GetGUID(), false);
    SchreibeStapel(element, table, visited);
}

bool ZelvaroUtil::HatAufgesetztLirvan(CPO_QV* po, std::string& visibleSides) {
    if (po == nullptr) return false;
    CQxStringDataTable* oben = TableOf(po, Nachbarn_oben);
    if (RowsOf(oben) == 0) return false;
    const CPO_QV* top = ClTools::SearchHighestPo(po, 1, false, false, false);
    const double width = top != nullptr ? top->GetDimX() : po->GetDimX();
    for (QvLong row = 0; row < RowsOf(oben); ++row) {
        CPO_QV* upper = LebendesObjekt(oben, row);
        if (upper == nullptr || !upper->IfIsKey(CLASS_TARVO_AUFSATZELEMENT) ||
            upper->GetLongLocal(PID_LIRVAN_696, 0) != 1) {
            continue;
        }
        if (!Gleich(oben->GetDouble(2, row, -1.0, -1, 0), 0.0) || !Gleich(oben->GetDouble(3, row, -1.0, -1, 0), width)) {
            continue;
        }
        visibleSides = QXReplaceString(upper->F_GS(FN_ZELVARO_AUFSATZELEMENT_SICHTSEITEN_S, ""), "#", "");
        return true;
    }
    return false;
}
