// The host's planning-object base classes.
#include "host/ObjKitDll.h"
#include "standin/Internal.h"

using namespace atrivo::detail;

CPO_CL::CPO_CL() = default;
CPO_CL::~CPO_CL() = default;

void CPO_CL::Run() { HostBaseEvaluation("CPO_CL::Run", this); }

// ClTools::SearchHighestPo recognises a master by this flag alone on its way up the parents, so an
// object whose flag is not set here or elsewhere is passed over in that search.
CPO_MASTERPO::CPO_MASTERPO() { StandInData()->isMaster = true; }
CPO_MASTERPO::~CPO_MASTERPO() = default;

void CPO_MASTERPO::Run() { HostBaseEvaluation("CPO_MASTERPO::Run", this); }

bool CPO_MASTERPO::SetAlignByDrop(QvLong code, double m[4][4]) {
    return CClAlignAndDrop::SetAlignByDrop_Masterpo(this, code, m);
}

QvPoint3 CPO_MASTERPO::GetLocalPickPointMouseOnLButtonDown() const { return m_MouseDownPick; }
