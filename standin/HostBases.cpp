// The host's planning-object base classes.
#include "Internal.h"

using namespace atrivo::detail;

CPO_CL::CPO_CL() = default;
CPO_CL::~CPO_CL() = default;

void CPO_CL::Run() { HostBaseEvaluation(this); }

CPO_MASTERPO::CPO_MASTERPO() { StandInData()->isMaster = true; }
CPO_MASTERPO::~CPO_MASTERPO() = default;

void CPO_MASTERPO::Run() { HostBaseEvaluation(this); }

bool CPO_MASTERPO::SetAlignByDrop(QvLong, double[4][4]) { return false; }

void CPO_MASTERPO::OnMouseLButtonDown() {}

QvPoint3 CPO_MASTERPO::GetLocalPickPointMouseOnLButtonDown() const { return m_MouseDownPick; }
