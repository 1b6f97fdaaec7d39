// Strict reading of the stand-in's JSON files (catalogues, plans): every fault names the place as a JSON pointer
// and says what was expected.
#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

#include "host/QvBase.h"
#include "standin/Values.h"

namespace atrivo::detail {

using Json = nlohmann::json;

// A fault in a JSON file: place (JSON pointer, "" = the whole document) and what was expected.
struct JsonError {
    std::string place;
    std::string message;
};

// A name from the file as a message echoes it: cut after 64 bytes (on a character boundary) with its full length
// added, so that a misspelt name of any size gives a readable message.
std::string Echo(const std::string& name);

// The pointer of a member or element below parent ("~" and "/" escaped; the token echoed as Echo cuts it).
std::string PointerJoin(const std::string& parent, const std::string& token);
std::string PointerJoin(const std::string& parent, std::size_t index);

// Deepest nesting of arrays and objects the reader accepts.
constexpr std::size_t kMaxJsonDepth = 256;

// Parses JSON text; a syntax fault (a number beyond the range of a double included) gives its line and column; a
// member name used twice in one object, nesting deeper than kMaxJsonDepth and a NUL byte are faults.
Json ParseJsonStrict(const std::string& text);

[[noreturn]] void Fail(const std::string& place, const std::string& message);

void ExpectObject(const Json& j, const std::string& place);
void ExpectArray(const Json& j, const std::string& place);
// Rejects members other than the allowed ones.
void ExpectOnlyMembers(const Json& j, const std::string& place, std::initializer_list<const char*> allowed);
// A required member of an object.
const Json& RequiredMember(const Json& j, const std::string& place, const char* name);
std::string ExpectString(const Json& j, const std::string& place);
double ExpectNumber(const Json& j, const std::string& place);
QvLong ExpectLong(const Json& j, const std::string& place);
// Whether ExpectLong accepts the value: an integer in the host long range.
bool IsHostLong(const Json& j);
// A text or a number, kept with its type: integers in the host long range as longs, other numbers as doubles.
TaggedValue ExpectScalar(const Json& j, const std::string& place);
// A text or a number, as table-cell text (numbers in their shortest decimal form).
std::string ExpectCellText(const Json& j, const std::string& place);

}  // namespace atrivo::detail
