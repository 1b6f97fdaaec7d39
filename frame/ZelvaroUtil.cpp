// The toolbox's own members and its one instance, and the one shared accessory-position list. The rules are defined in rules/, one file per theme.
#include "frame/ZelvaroUtil.h"

#include "frame/ZelvaroKeys.h"

ZelvaroUtil::ZelvaroUtil() = default;

ZelvaroUtil::~ZelvaroUtil() = default;

ZelvaroUtil& ZelvaroUtil::operator=(const ZelvaroUtil&) { return *this; }

void ZelvaroUtil::Reset() {}

ZelvaroUtil* GetZelvaroUtil() {
    static ZelvaroUtil instance;
    return &instance;
}

CQvVectorString& ZelvaroSharedAccessoryList() {
    static CQvVectorString list;
    return list;
}
