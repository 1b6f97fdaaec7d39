// The order message hook. The host sends message 100 after every collection of the order and 510 before it removes
// an order position; every other message is ignored. The completion of the collected order is in
// OrderCompletion.cpp.
#include "init/Module.h"
#include "init/NamedCalls.h"
#include "init/OrderCompletion.h"

namespace zelvaro_init {

namespace {

constexpr QvLong kNachrichtGesammelt = 100;
constexpr QvLong kNachrichtPositionEntfernt = 510;

}  // namespace

QvLong ErpCollectHook(QvLong message, QvLong) {
    if (!AnwendungDa()) return 0;
    if (message == kNachrichtGesammelt) AuftragVervollstaendigen();
    if (message == kNachrichtPositionEntfernt) PositionEntfernt();
    return 0;
}

}  // namespace zelvaro_init
