/*
 * Sets the table up under id 7900174 and evaluates the master base before ChildRun(0).
 */
#include "products/ranges/C_ZELVARO_TABLES_TISCH.h"

#include "frame/ClassTable.h"
#include "frame/TraceGuard.h"
#include "rules/placement/DropKetten.h"

C_ZELVARO_TABLES_TISCH::C_ZELVARO_TABLES_TISCH() { InitProductObject(*this, 7900174); }

C_ZELVARO_TABLES_TISCH::~C_ZELVARO_TABLES_TISCH() = default;

void C_ZELVARO_TABLES_TISCH::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}

// Drops go through the SeiteImViewer chain, not NurStandard; kAbwurfkette in the header must name
// the same one.
bool C_ZELVARO_TABLES_TISCH::SetAlignByDrop(QvLong code, double m[4][4]) {
    ZELVARO_GUARD_BEGIN("C_ZELVARO_TABLES_TISCH::SetAlignByDrop")
        return zelvaro_rules::AbwerfenNachKette(this, code, m, zelvaro_rules::Abwurfkette::SeiteImViewer);
    ZELVARO_GUARD_END
    return false;
}
