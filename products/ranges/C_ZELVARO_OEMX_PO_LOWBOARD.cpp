#include "products/ranges/C_ZELVARO_OEMX_PO_LOWBOARD.h"

#include "frame/ClassTable.h"
#include "frame/TraceGuard.h"
#include "rules/placement/DropKetten.h"
#include "rules/placement/NachbarnBeimLoeschen.h"

C_ZELVARO_OEMX_PO_LOWBOARD::C_ZELVARO_OEMX_PO_LOWBOARD() { InitProductObject(*this, 7900260); }

C_ZELVARO_OEMX_PO_LOWBOARD::~C_ZELVARO_OEMX_PO_LOWBOARD() {
    zelvaro_rules::NachbarnVorDemLoeschenNeuBerechnen(this, zelvaro_rules::NachbarSeiten::LinksRechts);
}

void C_ZELVARO_OEMX_PO_LOWBOARD::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}

bool C_ZELVARO_OEMX_PO_LOWBOARD::SetAlignByDrop(QvLong code, double m[4][4]) {
    ZELVARO_GUARD_BEGIN("C_ZELVARO_OEMX_PO_LOWBOARD::SetAlignByDrop")
        return zelvaro_rules::AbwerfenNachKette(this, code, m, zelvaro_rules::Abwurfkette::NurStandard);
    ZELVARO_GUARD_END
    return false;
}
