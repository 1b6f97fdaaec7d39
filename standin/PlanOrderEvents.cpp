// The plan events of the order side: the host calls a named call of a plug-in, sends its hooks a message, produces
// the order or removes an order position. None of them is an evaluation cycle; nothing is cleared.
#include "standin/PlanOrderEvents.h"

#include <string>

#include "standin/StandIn.h"

namespace atrivo::detail {

void ReplayNamedCallEvent(const Json& body, const std::string& place) {
    StandIn& host = StandIn::Instance();
    const std::string manufacturer = body.at("manufacturer").get<std::string>();
    const std::string name = body.at("name").get<std::string>();
    CPO_QV* object = nullptr;
    if (body.contains("object")) {
        const std::string guid = body["object"].get<std::string>();
        object = host.App()->SearchLObyGuid(guid);
        if (object == nullptr) {
            Fail(PointerJoin(place, "object"), "object " + guid + " no longer exists when the event is replayed");
        }
    }
    if (!host.HasNamedCall(manufacturer, name)) {
        std::string known;
        for (const auto& [m, n] : host.NamedCalls()) {
            known += (known.empty() ? "" : ", ") + ("\"" + n + "\" of \"" + m + "\"");
        }
        Fail(PointerJoin(place, "name"), "no named call \"" + Echo(name) + "\" of manufacturer \"" +
                                             Echo(manufacturer) + "\" is registered; expected one of: " +
                                             (known.empty() ? "(none: no plug-in registered a call)" : known));
    }
    host.CallNamed(manufacturer, name, body.contains("value") ? body["value"].get<QvLong>() : 0, object);
}

void ReplayMessageEvent(const Json& body) {
    StandIn::Instance().SendMessage(body.at("message").get<QvLong>(),
                                    body.contains("value") ? body["value"].get<QvLong>() : 0);
}

void ReplayProduceOrderEvent() { StandIn::Instance().ProduceOrder(); }

void ReplayRemovePositionEvent(const Json& body) {
    StandIn::Instance().RemoveOrderPosition(body.at("row").get<QvLong>());
}

}  // namespace atrivo::detail
