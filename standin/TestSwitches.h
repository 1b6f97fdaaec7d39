// Driver interface of the stand-in host, test switches: faults a test can make the host show. Each stays until
// switched off or the scene is reset.
#pragma once

#include <string>

#include "host/QvBase.h"
#include "host/QvMcDLL.h"

namespace atrivo {

class ATRIVO_API TestSwitches {
public:
    // The host base evaluation (CPO_CL::Run / CPO_MASTERPO::Run) of this object throws.
    void SetBaseRunThrows(CPO_QV* obj, bool on);
    // While on, the host's standard drop and wall-unit drop (CClAlignAndDrop::SetAlignByDrop_Masterpo,
    // SetAlignByDropHaengeelement) place nothing and report false.
    void SetHostDropsRefuse(bool on);
    // While on, GetLongLocal and GetLongGlobal of the long id called on this object throw std::runtime_error (an
    // inherited read that starts at a child and reaches this object does not).
    void SetLongReadThrows(CPO_QV* obj, QvLong id, bool on);
    // The maker-text look-up (CQvInfoCenter's article and maker texts) of that key throws std::runtime_error.
    void SetMakerTextThrows(const std::string& key, bool on);
    // While on, pushing a trace line of that name onto the line tracer throws std::runtime_error: a failure at a
    // named place of a plug-in's evaluation (a product's steps leave their names there before they run).
    void SetTraceLineThrows(const std::string& name, bool on);
    // While on, CQvMc::CreateOrGetChildLO makes no new child in the slot (first, second) of any parent and returns
    // null; a child already there is still returned.
    void SetChildSlotRefused(QvLong first, QvLong second, bool on);
    // While on, CSimpleXMLNodeWriter::WriteToFile writes nothing and reports false, as when the disk is full; a file
    // already at the path stays as it is.
    void SetXmlWriteFails(bool on);

protected:
    TestSwitches() = default;
    ~TestSwitches() = default;
};

}  // namespace atrivo
