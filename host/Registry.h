// The host's simple registry: texts under (mode, key path, value name).
#pragma once

#include <string>

#include "QvBase.h"

class ATRIVO_API CRegistrySimple {
public:
    // The stored text; a missing value is stored with the default and the default given back when create is set,
    // otherwise the default is given back and nothing is stored.
    std::string GetOrSetStringValue(QvLong mode, const std::string& keyPath, const std::string& name,
                                    const std::string& def, bool create);
    void SetStringValue(QvLong mode, const std::string& keyPath, const std::string& name, const std::string& value);
};

ATRIVO_API CRegistrySimple* GetRegistrySimple();
