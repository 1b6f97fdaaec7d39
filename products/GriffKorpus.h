// The panel-type carcasses (panel carcass, metal carcass, open carcass, display cabinet): planning objects of the
// carcass line that are placed by their drop chain and resized by their handles.
#pragma once

#include "rules/pipelines/Produktlinien.h"

template <class Derived>
class GriffKorpus
    : public zelvaro_pipelines::MitGriffziehen<Derived, zelvaro_pipelines::KettenMaster<Derived>> {};
