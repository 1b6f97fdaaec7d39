// Fronts the viewer may take over. The catalogue says per model which kinds of front the viewer may transfer; the
// element carries one object key per kind and a front contact polygon over its body, and a front the viewer hands
// over (the element's own string 7900845) becomes the element's front suffix. Not traced: a failure ends the
// calling evaluation under its own guard.
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"

namespace {

// A kind of front the viewer may take over: the catalogue switch that allows it and the key that marks it. The
// switch names are kept as texts, so that reading a switch makes no text of its name.
struct UebertragbareFront {
    std::string schalter;
    QvLong key;
};

const UebertragbareFront kUebertragbareFronten[] = {
    {"ZI0_UEBERTRAGBARKEIT_KLAPPE", PID_XFER_FLAP},
    {"ZI0_UEBERTRAGBARKEIT_SCHUBLADE", PID_XFER_DRAWER},
    {"ZI0_UEBERTRAGBARKEIT_STOFFKLAPPE", PID_XFER_FABRIC_FLAP},
    {"ZI0_UEBERTRAGBARKEIT_SOUNDPREPARED", PID_XFER_SOUND_PREPARED},
};

// Front suffixes of a VESKA front assembly: the viewer's "S" is a drawer front; "FF" a fabric front.
const std::string kVeskaSchubladeViewer = "S";
const std::string kVeskaSchublade = "SL";
const std::string kStofffront = "FF";

// The transferable kinds and the front contact polygon over the element's own box.
void FrontenUebertragbarMachen(CPO_QV* po) {
    GetZelvaroUtil()->AddOstrelFrontRelevantKeys(po);
    zelvaro_rules::KontaktboxUeberElement(po, PID_FRONT_TRANSFER_TEXT);
}

}  // namespace

void ZelvaroUtil::AddOstrelFrontRelevantKeys(CPO_QV* po) {
    if (po == nullptr) return;
    const std::string model = po->GetStringGlobal(HOST_ID_ARTICLE, "", 0);
    for (const UebertragbareFront& front : kUebertragbareFronten) {
        const QvLong allowed = zelvaro_rules::SchalterLong(po, front.schalter, model);
        if (allowed != 0) po->AddKey(front.key);
    }
}

void ZelvaroUtil::UebertragbarkeitOstrelFront(CPO_QV* po) {
    if (po == nullptr) return;
    FrontenUebertragbarMachen(po);
    if (!po->ExistsStringLocal(PID_FRONT_TRANSFER_TEXT)) return;
    const std::string text = po->GetStringLocal(PID_FRONT_TRANSFER_TEXT, "");
    // The handed-over front goes on to the flap's hinge rule through 10580.
    po->AddString(HOST_ID_FRONT_CODE, text, true);
    po->F_SS(FN_ZELVARO_FRONTSUFFIX_S, text);
    // A projector element takes the front as a suffix of its own and hands nothing on to the hinge rule.
    if (po->F_GL(FN_ZELVARO_PROJEKTOR_ELEMENT_L, 0, 0, false, false) == 1 && !text.empty()) {
        po->DelString(HOST_ID_FRONT_CODE);
        po->F_SS(FN_ZELVARO_FRONTSUFFIX_S, "_" + text);
    }
}

void ZelvaroUtil::UebertragbarkeitOstrelFrontVeska(CPO_QV* po) {
    if (po == nullptr) return;
    FrontenUebertragbarMachen(po);
    if (!po->ExistsStringLocal(PID_FRONT_TRANSFER_TEXT)) return;
    const std::string text = po->GetStringLocal(PID_FRONT_TRANSFER_TEXT, "");
    po->F_SS(FN_ZELVARO_FRONTSUFFIX_S, text == kVeskaSchubladeViewer ? kVeskaSchublade : std::string());
    po->AddLong(PID_FRONT_FLAG_756, text == kStofffront ? 1 : 0, true);
}
