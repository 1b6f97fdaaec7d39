// The order message hook. The host sends message 100 after every collection of the order and 510 before it removes
// an order position; the completion of the collected order hangs here.
#include "init/Module.h"
#include "init/NamedCalls.h"

namespace zelvaro_init {

QvLong ErpCollectHook(QvLong, QvLong) {
    if (!AnwendungDa()) return 0;
    return 0;
}

}  // namespace zelvaro_init
