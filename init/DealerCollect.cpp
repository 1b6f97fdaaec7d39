// The maker's changes to the dealer collect tables, called by the host after every collection of the order.
#include "init/Module.h"
#include "init/NamedCalls.h"

namespace zelvaro_init {

QvLong ModifyDealerCollectTables(QvLong, CPO_QV*) {
    if (!AnwendungDa()) return 0;
    return 0;
}

}  // namespace zelvaro_init
