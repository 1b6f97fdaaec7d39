// Host interfaces: the abstract planning-object interfaces and the warning list.
#pragma once

#include <string>
#include <vector>

#include "QvBase.h"

// Abstract planning-object interfaces at the root of the host's object chain. Destructors of planning objects may
// raise: a product destructor that re-evaluates other objects lets their failures pass to the host, which deletes
// the object through DeleteInstanceLO all the same.
class ATRIVO_API IAPO_QV {
public:
    virtual ~IAPO_QV() noexcept(false) {}
};

class ATRIVO_API IPO_QV : public IAPO_QV {};

// Warning list of the host: numbered warnings with the reporting function and a printf-formatted text.
class ATRIVO_API IQV_DAInfo {
public:
    struct Warning {
        QvLong code = 0;
        std::string function;
        std::string text;
    };

    void InfoAddWarning(QvLong code, const char* function, const char* fmt, ...)
        __attribute__((format(printf, 4, 5)));

    // Driver side.
    const std::vector<Warning>& Warnings() const { return m_warnings; }
    void Clear() { m_warnings.clear(); }

private:
    std::vector<Warning> m_warnings;
};

ATRIVO_API IQV_DAInfo* GetQvDaInfo();
