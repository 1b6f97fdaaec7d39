/*
 * Evaluates the frame under id 7900145 and builds its line on each run.
 */
#include "products/tarvo/C_ZELVARO_TARVO_BG_GESTELL.h"

#include "frame/ClassTable.h"
#include "rules/panels/GenlineLinien.h"

C_ZELVARO_TARVO_BG_GESTELL::C_ZELVARO_TARVO_BG_GESTELL() { InitProductObject(*this, 7900145); }

C_ZELVARO_TARVO_BG_GESTELL::~C_ZELVARO_TARVO_BG_GESTELL() = default;

void C_ZELVARO_TARVO_BG_GESTELL::Run() {
    C_ZELVARO_CL::Run();
    // Comes after the base evaluation and before the children run.
    zelvaro_rules::BaueGestellLinie(this);
    ChildRun(0);
}
