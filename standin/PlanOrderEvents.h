// The plan events of the order side (PlanOrderEvents.cpp): a named call, a hook message, order production and the
// removal of an order position, replayed from an event's checked members. A fault throws JsonError naming the
// event's member.
#pragma once

#include <string>

#include "standin/JsonCheck.h"

namespace atrivo::detail {

// {"do": "call", "manufacturer": M, "name": N, "value": v (default 0), "object": GUID (default none)}
void ReplayNamedCallEvent(const Json& body, const std::string& place);
// {"do": "message", "message": n, "value": v (default 0)}
void ReplayMessageEvent(const Json& body);
// {"do": "produce-order"}
void ReplayProduceOrderEvent();
// {"do": "remove-position", "row": r}
void ReplayRemovePositionEvent(const Json& body);

}  // namespace atrivo::detail
