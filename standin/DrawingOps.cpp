// The drawing an object carries (CGraphicObject): the stand-in keeps the drawn texts in order and forgets them
// at Reset.
//
// Where the host leaves the behaviour open:
// - Only the text is kept; its points, code and line style place it on the host's screen and are not recorded.
// - The drawing belongs to the object and is not withdrawn at the object's next dispatch: what a rule drew stays
//   until a rule resets the drawing.
#include "standin/Internal.h"

using namespace atrivo::detail;

CGraphicObject* CPO_QV::GetGraphicObject() { return &m_pData->drawing; }
CPolyline& CPO_QV::GetPolyline() { return m_pData->outline; }

void CGraphicObject::Reset() { Data(m_owner).drawnTexts.clear(); }

void CGraphicObject::AddText(const QvPoint3&, const QvPoint3&, const QvPoint3&, const std::string& text, QvLong,
                             QvLong) {
    Data(m_owner).drawnTexts.push_back(text);
}

namespace atrivo {

std::vector<std::string> SceneDriver::DrawnTexts(const CPO_QV* obj) const { return Data(obj).drawnTexts; }

}  // namespace atrivo
