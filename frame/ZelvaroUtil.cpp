// The toolbox's own members and its one instance, and the one shared accessory-position list. The rules are defined in rules/, one file per theme.
#include "frame/ZelvaroUtil.h"

#include "frame/ZelvaroKeys.h"

ZelvaroUtil::~ZelvaroUtil() = default;

ZelvaroUtil& ZelvaroUtil::operator=(const ZelvaroUtil&) { return *this; }

void ZelvaroUtil::Reset() {}

namespace {

// Constant-initialised: the accessor asks no guard whether it was built.
constinit ZelvaroUtil g_instance;

}  // namespace

ZelvaroUtil* GetZelvaroUtil() { return &g_instance; }

CQvVectorString& ZelvaroSharedAccessoryList() {
    static CQvVectorString list;
    return list;
}
