// Driver interface of the stand-in host, order side: the function-call registry the plug-ins fill (message hooks
// and named calls), order production, and the host's registry.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/QvBase.h"
#include "standin/CatalogueDriver.h"

namespace atrivo {

class ATRIVO_API OrderDriver {
public:
    // Named calls: whether (manufacturer, name) has a handler; every registered pair, in registration order.
    bool HasNamedCall(const std::string& manufacturer, const std::string& name) const;
    std::vector<std::pair<std::string, std::string>> NamedCalls() const;
    // Calls the handler of (manufacturer, name) with (value, object) as the host does; false when none is
    // registered. Whatever the handler raises passes to the caller.
    bool CallNamed(const std::string& manufacturer, const std::string& name, QvLong value = 0,
                   CPO_QV* object = nullptr);
    // Sends the message to every hook, in registration order (100 after a collection, 510 before a position goes).
    void SendMessage(QvLong message, QvLong value = 0);
    std::size_t HookCount() const;
    // Forgets every hook and named call, as unloading the plug-ins does (for a driver that unloads a library it
    // opened itself).
    void ForgetFunctionCalls();

    // Order production as the host runs it: the order is collected, the plan recalculated and the order collected
    // again; the position table 20002 is built from that collection, "produktion_function_call" of the maker
    // "zelvaro" is called with (0, null), and 20002 is removed again, also when the call raises (the exception
    // then passes on). From then on the written result lists the collected order.
    void ProduceOrder();
    // Whether an order was produced since the scene was last reset.
    bool OrderProduced() const;
    // The user removes position row of the collected order (a row of the scene's table 150): the global long 2000
    // names the row, the hooks get message 510, then the row and its line of the order go. A row out of range
    // removes nothing (the hooks are still told).
    void RemoveOrderPosition(QvLong row);
    // The files the host's XML node writer wrote since the scene was last reset (the sales-order files of order
    // production among them), each once, in the order first written, with the path as the plug-in gave it.
    std::vector<std::string> WrittenXmlFiles() const;

    // The registry: loaded from a JSON file ({"<mode>": {"<key path>": {"<name>": "<text>"}}}), kept in memory,
    // given back as JSON text for the driver to write. A malformed file is refused (the registry in force stays).
    bool LoadRegistryFile(const std::string& path, LoadError* error);
    bool LoadRegistryText(const std::string& json, const std::string& sourceName, LoadError* error);
    std::string RegistryToJson() const;
    // Whether a value was written since the registry was loaded or cleared.
    bool RegistryChanged() const;
    // The stored text, "" when missing; nothing is created.
    std::string RegistryValue(QvLong mode, const std::string& keyPath, const std::string& name) const;
    // How often a value was written (SetStringValue or a created default) since the registry was loaded or cleared.
    std::size_t RegistryWrites() const;
    std::size_t RegistryReads() const;
    void ClearRegistry();

protected:
    OrderDriver() = default;
    ~OrderDriver() = default;
};

}  // namespace atrivo
