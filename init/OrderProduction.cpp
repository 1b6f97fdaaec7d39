// Order production: the named call the host makes when the user orders the plan.
#include "init/Module.h"
#include "init/NamedCalls.h"

namespace zelvaro_init {

QvLong ProduktionFunctionCall(QvLong, CPO_QV*) {
    if (!AnwendungDa()) return 0;
    return 0;
}

}  // namespace zelvaro_init
