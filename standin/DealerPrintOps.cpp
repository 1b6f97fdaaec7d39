// The host's steps around order production that the stand-in only records: the range creation of the
// application object and the dealer document.
//
// Where the host leaves the behaviour open:
// - CQvMc::RangeInCreate records "CQvMc::RangeInCreate" and gives 1.
// - CPrintDealerPdf::Print records "CPrintDealerPdf::Print" with its four numbers and the flag ("0"/"1") and
//   whether it was handed the current plan data ("plan" for GetPlanungsIstDaten(), "other" else); no document is
//   made, the result is 1.
#include <string>

#include "host/QvMcDLL.h"
#include "standin/Internal.h"

QvLong CQvMc::RangeInCreate() {
    atrivo::detail::RecordCall("CQvMc::RangeInCreate", nullptr, {});
    return 1;
}

CPlanungsIstDaten* GetPlanungsIstDaten() {
    static CPlanungsIstDaten data;
    return &data;
}

QvLong CPrintDealerPdf::Print(CPlanungsIstDaten* data, QvLong a, QvLong b, QvLong c, QvLong d, bool flag) {
    atrivo::detail::RecordCall("CPrintDealerPdf::Print", nullptr,
                               {data == GetPlanungsIstDaten() ? "plan" : "other", std::to_string(a),
                                std::to_string(b), std::to_string(c), std::to_string(d), flag ? "1" : "0"});
    return 1;
}

CPrintDealerPdf* GetPrintDealerPdf() {
    static CPrintDealerPdf printer;
    return &printer;
}
