// The two base classes between the host's planning-object classes and the product classes: every component
// class derives from C_ZELVARO_CL, every master class (planning object) from C_ZELVARO_MASTERPO. Their
// constructors mark the object as the maker's. The base evaluation of each kind is the base step of the product
// tables (rules/pipelines/): for a component it is C_ZELVARO_CL::Run, for a master the maker's base evaluation
// around the host's CPO_MASTERPO::Run. Neither goes on to the children: the product Run's table ends with them.
#pragma once

#include <string>

#include "host/ObjKitDll.h"

// An object's GUID as the maker's object keeps it: read from the host at the first ask and kept, since an object
// keeps its GUID for its life. An object not yet in the tree has none and is asked again at the next ask.
class GemerkteGuid {
public:
    const std::string& Von(const CPO_QV& obj) const {
        if (m_text.empty()) m_text = obj.GetGUID();
        return m_text;
    }

private:
    mutable std::string m_text;
};

class C_ZELVARO_CL : public CPO_CL {
public:
    C_ZELVARO_CL();
    ~C_ZELVARO_CL() override;
    // The host's base evaluation of a component, inside the trace guard.
    void Run() override;
    // The component's GUID, read once in its life.
    const std::string& Guid() const { return m_guid.Von(*this); }

private:
    GemerkteGuid m_guid;
};

class C_ZELVARO_MASTERPO : public CPO_MASTERPO {
public:
    C_ZELVARO_MASTERPO();
    ~C_ZELVARO_MASTERPO() override;
    // The master's GUID, read once in its life.
    const std::string& Guid() const { return m_guid.Von(*this); }

private:
    GemerkteGuid m_guid;
};
