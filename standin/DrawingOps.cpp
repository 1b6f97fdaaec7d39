// The drawing an object carries (CGraphicObject): the stand-in keeps the drawn texts in order and forgets them
// at Reset.
//
// Where the host leaves the behaviour open:
// - A text drawn on the object is kept with its three points and the host's two values (size and style) as passed;
//   the stand-in shows nothing on a screen, the result of a run writes them when asked for the drawing.
// - A printed view's drawing keeps every text element (with its object matrix, points, code, line style and size)
//   and every linear dimension (its eight points as passed, the eighth not read for the view, its text, flag and
//   line style) for the driver.
// - Line styles: one id per (scope, name), 1, 2, ... in order of first request; they live as long as the scene.
// - The drawing belongs to the object and is not withdrawn at the object's next dispatch: what a rule drew stays
//   until a rule resets the drawing.
#include "standin/Internal.h"

using namespace atrivo::detail;

CGraphicObject* CPO_QV::GetGraphicObject() {
    if (!m_pData->drawing) m_pData->drawing = std::make_unique<CGraphicObject>(this);
    return m_pData->drawing.get();
}
CPolyline& CPO_QV::GetPolyline() {
    if (!m_pData->outline) m_pData->outline = std::make_unique<CPolyline>();
    return *m_pData->outline;
}

void CGraphicObject::Reset() {
    if (ObjectOutputs* outputs = Data(m_owner).outputs.get()) outputs->drawnTexts.clear();
}

void CGraphicObject::AddText(const QvPoint3& p1, const QvPoint3& p2, const QvPoint3& p3, const std::string& text,
                             QvLong size, QvLong style) {
    Data(m_owner).Outputs().drawnTexts.push_back(DrawnText{text, p1, p2, p3, size, style});
}

namespace {

void CopyMatrix(double (&to)[4][4], const double from[4][4]) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) to[r][c] = from[r][c];
    }
}

}  // namespace

CGraphicText* CGraphicObject::AddText(double m[4][4], const QvPoint3& p1, const QvPoint3& p2, const QvPoint3& p3,
                                      const std::string& text, QvLong code, QvLong lineStyle) {
    CGraphicText& element = m_texts.emplace_back();
    CopyMatrix(element.m_Matrix, m);
    element.m_p1 = p1;
    element.m_p2 = p2;
    element.m_p3 = p3;
    element.m_text = text;
    element.m_lCode = code;
    element.m_lLineStyle = lineStyle;
    return &element;
}

void CGraphicObject::AddDimLinear(double m[4][4], const QvPoint3& q1, const QvPoint3& q2, const QvPoint3& q3,
                                  const QvPoint3& q4, const QvPoint3& q5, const QvPoint3& q6, const QvPoint3& q7,
                                  const QvPoint3& q8, const std::string& text, QvLong flag, QvLong lineStyle) {
    CGraphicDimLinear& dim = m_dims.emplace_back();
    CopyMatrix(dim.m_Matrix, m);
    const QvPoint3 points[] = {q1, q2, q3, q4, q5, q6, q7, q8};
    for (int i = 0; i < 8; ++i) dim.m_q[i] = points[i];
    dim.m_text = text;
    dim.m_lFlag = flag;
    dim.m_lLineStyle = lineStyle;
}

QvLong CQvMc::LineStyleGetLineStyleByName(const std::string& name, const std::string& scope) {
    auto& styles = m_pData->lineStyles;
    const std::string key = scope + "\n" + name;
    auto found = styles.find(key);
    if (found != styles.end()) return found->second;
    const QvLong id = static_cast<QvLong>(styles.size()) + 1;
    styles.emplace(key, id);
    return id;
}

namespace atrivo {

std::vector<std::string> SceneDriver::DrawnTexts(const CPO_QV* obj) const {
    std::vector<std::string> texts;
    for (const DrawnText& drawn : Data(obj).ReadOutputs().drawnTexts) texts.push_back(drawn.text);
    return texts;
}

std::vector<std::pair<QvLong, std::string>> SceneDriver::ContactPolygons(const CPO_QV* obj) const {
    std::vector<std::pair<QvLong, std::string>> polys;
    for (const ContactPoly& poly : Data(obj).contactPolys) polys.emplace_back(poly.id, poly.kind);
    return polys;
}

}  // namespace atrivo
