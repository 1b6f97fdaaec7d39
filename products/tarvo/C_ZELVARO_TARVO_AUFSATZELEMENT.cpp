/*
 * Sets the top unit up under id 7900143 and evaluates the master base before ChildRun(0).
 */
#include "products/tarvo/C_ZELVARO_TARVO_AUFSATZELEMENT.h"

#include "frame/ClassTable.h"
#include "frame/TraceGuard.h"
#include "rules/placement/DropKetten.h"

C_ZELVARO_TARVO_AUFSATZELEMENT::C_ZELVARO_TARVO_AUFSATZELEMENT() { InitProductObject(*this, 7900143); }

C_ZELVARO_TARVO_AUFSATZELEMENT::~C_ZELVARO_TARVO_AUFSATZELEMENT() = default;

void C_ZELVARO_TARVO_AUFSATZELEMENT::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}

// Uses its own chain value, TarvoAufsatzelement, which kAbwurfkette in the header repeats; change
// both together.
bool C_ZELVARO_TARVO_AUFSATZELEMENT::SetAlignByDrop(QvLong code, double m[4][4]) {
    ZELVARO_GUARD_BEGIN("C_ZELVARO_TARVO_AUFSATZELEMENT::SetAlignByDrop")
        return zelvaro_rules::AbwerfenNachKette(this, code, m, zelvaro_rules::Abwurfkette::TarvoAufsatzelement);
    ZELVARO_GUARD_END
    return false;
}
