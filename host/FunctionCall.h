// The host's function-call registry: plug-ins hand it their message hooks and their named calls; the host calls
// them back (order messages to the hooks, a named call when the user or the order side asks for it).
#pragma once

#include <string>

#include "QvBase.h"

// A message hook: (message number, second long) -> long; the host ignores the result.
using QvHookFunction = QvLong (*)(QvLong message, QvLong value);
// A named call: (long, planning object or null) -> long; the host ignores the result.
using QvNamedFunction = QvLong (*)(QvLong value, CPO_QV* object);

class ATRIVO_API CQvFunctionCall {
public:
    // Keeps the hook; a hook handed over again is kept once, in the place of its first registration.
    void AddFunction(QvHookFunction hook);
    // Keeps the handler under (manufacturer, name); a second registration of the pair replaces the handler.
    void AddFunction(const std::string& manufacturer, const std::string& name, QvNamedFunction handler);
};

class ATRIVO_API CQvFunctionCallController {
public:
    // The one registry; never null.
    static CQvFunctionCall* GetQvFunctionCallPointer();
};
