// Order production: the named call the host makes when the user orders the plan. The host collects the order and
// prints the dealer document, the ERP attributes of the maker's objects are derived and the sales-order files
// written. While it runs the production flag tells the order hook that a derivation belongs to this call.
#include "init/Module.h"
#include "init/NamedCalls.h"
#include "init/SalesOrderExport.h"
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

namespace {

// Keeps the production flag set for its lifetime; cleared on every way out, also when a step raises (the
// exception passes on to the host).
class Produktionsflagge {
public:
    Produktionsflagge() { SetzeProduktionLaeuft(true); }
    ~Produktionsflagge() { SetzeProduktionLaeuft(false); }
    Produktionsflagge(const Produktionsflagge&) = delete;
    Produktionsflagge& operator=(const Produktionsflagge&) = delete;
};

}  // namespace

QvLong ProduktionFunctionCall(QvLong, CPO_QV*) {
    if (!AnwendungDa()) return 0;
    const Produktionsflagge flagge;
    CollectAndPrintOrder();
    DoERPConfig();
    WriteErpSalesOrdersXml();
    return 0;
}

}  // namespace zelvaro_init
