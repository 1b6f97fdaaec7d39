// The GRENT lowboard's own block of the lowboard pipeline. The line stands on the VESKA plinth transfer and has no
// lighting, equipment texts, placeholders or speakers; its own steps are the fascia infos without a room divider,
// the carcass colours, the decor front by the carcass or the decor raster, and the label child over the whole
// element. The side-panel set, the wall fitting and the element below are the shared rules of the family.
#include <string>

#include "frame/ZelvaroPropertyIds.h"
#include "rules/kit/RuleSupport.h"
#include "rules/pipelines/families/veska/VeskaLowboardfamilie.h"
#include "rules/pipelines/grent/GrentLowboardschritte.h"

namespace zelvaro_pipelines::lowboard {

using namespace linie;

namespace {

// Catalogue options of the block.
constexpr QvLong kOptionFinish = 500;
constexpr QvLong kOptionAufstellart = 504;

// The label child over the element.
constexpr QvLong kSlotBeschriftung[] = {10, 0};

}  // namespace

// Side panels and fascia infos; the line has no room divider.
StepResult GrentBlenden(Lowboard& e, RunContext&) {
    Blendeninfos(e);
    return StepResult::Weiter;
}

// The element's own GUID, the finish and set-up options kept; the finish sets the frame colour and is checked.
StepResult GrentOptionen(Lowboard& e, RunContext& c) {
    e.AddString(HOST_ID_OWN_GUID, c.Guid(e), true);
    c.finishKey = zelvaro_rules::OptionsKey(&e, kOptionFinish);
    zelvaro_rules::OptionsKey(&e, kOptionAufstellart);
    c.finish = zelvaro_rules::OptionsWertMitVorgabe(&e, kOptionFinish, c.finishKey);
    Zargenfarbe(e, c.finish);
    return StepResult::Weiter;
}

StepResult GrentDekorfront(Lowboard& e, RunContext&) {
    Dekorfront(e);
    return StepResult::Weiter;
}

// The label child covers the whole element at its origin, named by its construction type or its model.
StepResult GrentBeschriftung(Lowboard& e, RunContext&) {
    zelvaro_rules::GeometrieKindWieElement(&e, kSlotBeschriftung[0], kSlotBeschriftung[1],
                                           zelvaro_rules::KorpusBeschriftung(&e));
    return StepResult::Weiter;
}

}  // namespace zelvaro_pipelines::lowboard
