// Whether a wireless charging pad may be offered and whether it counts as present: a pad set from outside stays
// set while the element refuses it, but nothing reads it as present until it is allowed again. Not traced.
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Schalter.h"

bool ZelvaroUtil::LadrixErlaubt(CPO_QV* charger) {
    if (charger == nullptr) return false;
    CPO_QV* top = ClTools::SearchHighestPo(charger, 1, false, false, false);
    if (top == nullptr) return true;
    const double grenze = zelvaro_rules::SchalterZahl(charger, "LADRIX_CATV", "ID_DX");
    return !(grenze > top->GetDimX() && (HatTVHalter(charger) || HatKabeloeffnung(charger)));
}

QvLong ZelvaroUtil::LadrixPraesenz(CPO_QV* charger) {
    if (charger == nullptr) return 0;
    const QvLong praesenz = charger->GetLongLocal(PID_LADRIX_PRESENT, 0);
    return praesenz != 0 && LadrixErlaubt(charger) ? praesenz : 0;
}

bool ZelvaroUtil::LadrixAktiv(CPO_QV* charger) { return LadrixPraesenz(charger) != 0; }
