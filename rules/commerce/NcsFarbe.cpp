// Whether a finish is a free colour of the host's colour picker.
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"

bool ZelvaroUtil::IstNCSFarbe(CPO_QV*, std::string colour) {
    CQvVectorString properties;
    ClTools::GetColorPickerPropertys(properties, colour, false);
    return properties.size() > 0 && !properties[0].empty();
}
