// Geometry of a planning object: dimensions, pose in the parent frame, corners and the object-to-world matrix.
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

#include "standin/Internal.h"
#include "standin/SpatialIndex.h"

using namespace atrivo::detail;

namespace {

using Mat3 = double[3][3];

// The cosine and sine of an angle in degrees. Most objects stand unturned: an angle of +0 takes the values the
// library gives for it, 1 and +0, without asking it.
void CosSin(double deg, double& c, double& s) {
    if (deg == 0.0 && !std::signbit(deg)) {
        c = 1.0;
        s = 0.0;
        return;
    }
    const double rad = deg * (std::numbers::pi / 180.0);
    c = std::cos(rad);
    s = std::sin(rad);
}

// The rotation of three angles of +0 as the product below gives it: the sine of Y enters negated.
constexpr double kUnturned[3][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {-0.0, 0.0, 1.0}};

// Rotation Rz * Ry * Rx of the angles (degrees): X is applied first.
void RotationMatrix(const double rotDeg[3], Mat3 out) {
    // Most objects stand unturned: three angles of +0 (all bits clear) take the product's values at once.
    std::uint64_t bits[3];
    std::memcpy(bits, rotDeg, sizeof bits);
    if ((bits[0] | bits[1] | bits[2]) == 0) {
        std::memcpy(out, kUnturned, sizeof kUnturned);
        return;
    }
    double cx, sx, cy, sy, cz, sz;
    CosSin(rotDeg[0], cx, sx);
    CosSin(rotDeg[1], cy, sy);
    CosSin(rotDeg[2], cz, sz);
    out[0][0] = cz * cy;
    out[0][1] = cz * sy * sx - sz * cx;
    out[0][2] = cz * sy * cx + sz * sx;
    out[1][0] = sz * cy;
    out[1][1] = sz * sy * sx + cz * cx;
    out[1][2] = sz * sy * cx - cz * sx;
    out[2][0] = -sy;
    out[2][1] = cy * sx;
    out[2][2] = cy * cx;
}

// out = a * b. Each entry is summed from +0 over k = 0..3 as one product after the other, two columns side by side:
// the lanes of a pair round exactly as single numbers do, so every entry is bit for bit the sum taken one by one.
void MultiplyMatrices(const double a[4][4], const double b[4][4], double out[4][4]) {
    using Pair = double __attribute__((vector_size(16)));
    Pair left[4];
    Pair right[4];
    for (int k = 0; k < 4; ++k) {
        std::memcpy(&left[k], &b[k][0], sizeof(Pair));
        std::memcpy(&right[k], &b[k][2], sizeof(Pair));
    }
    for (int i = 0; i < 4; ++i) {
        Pair sumLeft = {0.0, 0.0};
        Pair sumRight = {0.0, 0.0};
        for (int k = 0; k < 4; ++k) {
            const Pair factor = {a[i][k], a[i][k]};
            sumLeft += factor * left[k];
            sumRight += factor * right[k];
        }
        std::memcpy(&out[i][0], &sumLeft, sizeof(Pair));
        std::memcpy(&out[i][2], &sumRight, sizeof(Pair));
    }
#ifndef NDEBUG
    // Checked builds prove the pairs against the entries summed one by one.
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k) sum += a[i][k] * b[k][j];
            assert(std::memcmp(&sum, &out[i][j], sizeof sum) == 0);
        }
    }
#endif
}

// Whether the pose is the one a new object has: at the origin, unturned (every number +0, all bits clear).
bool AtOriginUnturned(const CPO_QV_Data& d) {
    std::uint64_t bits[6];
    std::memcpy(bits, d.pos, sizeof d.pos);
    std::memcpy(bits + 3, d.rot, sizeof d.rot);
    return (bits[0] | bits[1] | bits[2] | bits[3] | bits[4] | bits[5]) == 0;
}

// The local matrix of that pose, as ComputeWorldMatrix lays it out.
constexpr double kAtOriginUnturned[4][4] = {
    {1.0, 0.0, 0.0, 0.0}, {0.0, 1.0, 0.0, 0.0}, {-0.0, 0.0, 1.0, 0.0}, {0.0, 0.0, 0.0, 1.0}};

// The world matrix of an object at its parent's origin, unturned, for the parent matrix it was last worked out for:
// a parent makes its children one after the other, each linked there before it is placed.
struct AtOriginAnswer {
    bool known = false;
    double parent[4][4];
    double world[4][4];
};

// World matrix = parent's world matrix * T(pos) * R, from the pose.
void WorldMatrixFromPose(const CPO_QV_Data& d, double out[4][4]) {
    Mat3 r;
    RotationMatrix(d.rot, r);
    double local[4][4] = {{r[0][0], r[0][1], r[0][2], d.pos[0]},
                          {r[1][0], r[1][1], r[1][2], d.pos[1]},
                          {r[2][0], r[2][1], r[2][2], d.pos[2]},
                          {0.0, 0.0, 0.0, 1.0}};
    if (!d.parent) {
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) out[i][j] = local[i][j];
        }
        return;
    }
    MultiplyMatrices(d.parent->m_Matrix, local, out);
}

// World matrix = parent's world matrix * T(pos) * R.
void ComputeWorldMatrix(const CPO_QV* obj, double out[4][4]) {
    const CPO_QV_Data& d = Data(obj);
    if (d.parent && AtOriginUnturned(d)) {
        static AtOriginAnswer answer;
        const auto& p = d.parent->m_Matrix;
        if (!answer.known || std::memcmp(answer.parent, p, sizeof answer.parent) != 0) {
            MultiplyMatrices(p, kAtOriginUnturned, answer.world);
            std::memcpy(answer.parent, p, sizeof answer.parent);
            answer.known = true;
        }
        std::memcpy(out, answer.world, sizeof answer.world);
#ifndef NDEBUG
        // Checked builds prove the kept answer against the matrix made from the pose.
        double full[4][4];
        WorldMatrixFromPose(d, full);
        assert(std::memcmp(full, out, sizeof full) == 0);
#endif
        return;
    }
    WorldMatrixFromPose(d, out);
}

QvPoint3 ToWorld(const double m[4][4], const QvPoint3& p) {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// Moves the origin by d along the object's own axis (0 = X, 1 = Y, 2 = Z), expressed in the parent frame.
void MoveAlongOwnAxis(CPO_QV* obj, int axis, double d) {
    CPO_QV_Data& data = Data(obj);
    Mat3 r;
    RotationMatrix(data.rot, r);
    obj->SetPos(data.pos[0] + r[0][axis] * d, data.pos[1] + r[1][axis] * d, data.pos[2] + r[2][axis] * d);
}

QvPoint3 Corner(const CPO_QV_Data& d, bool right, bool back, bool top) {
    return {right ? d.dim[0] : 0.0, back ? d.dim[1] : 0.0, top ? d.dim[2] : 0.0};
}

}  // namespace

namespace atrivo::detail {

namespace {

// Whether the object's world matrix is the one its pose and its parent's matrix give.
[[maybe_unused]] bool MatrixFollowsPose(const CPO_QV* obj) {
    double world[4][4];
    ComputeWorldMatrix(obj, world);
    return std::memcmp(world, obj->m_Matrix, sizeof world) == 0;
}

}  // namespace

void RefreshMatrices(CPO_QV* obj) {
    ComputeWorldMatrix(obj, obj->m_Matrix);
    CPO_QV_Data& d = Data(obj);
    d.matrixFollowsPose = true;
    GenlineInputsChanged(obj);
    if (!d.contactPolys.empty()) {
        ForgetContactWorldCorners(obj);
        SpatialMarkMoved(obj);
    }
    for (CPO_QV* child : d.children) RefreshMatrices(child);
}

void SizeChanged(CPO_QV* obj) {
    CPO_QV_Data& d = Data(obj);
    // A matrix not yet made from the pose (an object never refreshed) is made now, with the subtree's.
    if (!d.matrixFollowsPose) {
        RefreshMatrices(obj);
        return;
    }
    // The size moves no matrix: the object's own and those below stay as they are. What reads its size or its
    // contact boxes looks at it again.
    assert(MatrixFollowsPose(obj));
    GenlineInputsChanged(obj);
    if (!d.contactPolys.empty()) {
        ForgetContactWorldCorners(obj);
        SpatialMarkMoved(obj);
    }
}

}  // namespace atrivo::detail

namespace {

// True when the three values are bit for bit those stored: setting them again changes no matrix and no contact box,
// so the refresh of the object and its subtree is skipped.
template <class Stored>
bool SameBits(const Stored& stored, double a, double b, double c) {
    const double wanted[3] = {a, b, c};
    return std::memcmp(&stored[0], wanted, sizeof wanted) == 0;
}

}  // namespace

double CPO_QV::GetDimX() const { return m_pData->dim[0]; }
double CPO_QV::GetDimY() const { return m_pData->dim[1]; }
double CPO_QV::GetDimZ() const { return m_pData->dim[2]; }

void CPO_QV::SetDimX(double v) { SetDim(v, GetDimY(), GetDimZ()); }
void CPO_QV::SetDimY(double v) { SetDim(GetDimX(), v, GetDimZ()); }
void CPO_QV::SetDimZ(double v) { SetDim(GetDimX(), GetDimY(), v); }

void CPO_QV::SetDim(double x, double y, double z) {
    if (SameBits(m_pData->dim, x, y, z)) return;
    m_pData->dim[0] = x;
    m_pData->dim[1] = y;
    m_pData->dim[2] = z;
    SizeChanged(this);
}

double CPO_QV::GetPosX() const { return m_pData->pos[0]; }
double CPO_QV::GetPosY() const { return m_pData->pos[1]; }
double CPO_QV::GetPosZ() const { return m_pData->pos[2]; }

void CPO_QV::SetPos(double x, double y, double z) {
    if (SameBits(m_pData->pos, x, y, z)) return;
    m_pData->pos[0] = x;
    m_pData->pos[1] = y;
    m_pData->pos[2] = z;
    RefreshMatrices(this);
}

void CPO_QV::SetPos(const QvPoint3& p) { SetPos(p.x, p.y, p.z); }
void CPO_QV::SetPosX(double v) { SetPos(v, GetPosY(), GetPosZ()); }
void CPO_QV::SetPosY(double v) { SetPos(GetPosX(), v, GetPosZ()); }
void CPO_QV::SetPosZ(double v) { SetPos(GetPosX(), GetPosY(), v); }

double CPO_QV::GetRotX() const { return m_pData->rot[0]; }
double CPO_QV::GetRotY() const { return m_pData->rot[1]; }
double CPO_QV::GetRotZ() const { return m_pData->rot[2]; }

void CPO_QV::SetRot(double a, double b, double c) {
    if (SameBits(m_pData->rot, a, b, c)) return;
    m_pData->rot[0] = a;
    m_pData->rot[1] = b;
    m_pData->rot[2] = c;
    RefreshMatrices(this);
}

void CPO_QV::SetRotX(double v) { SetRot(v, GetRotY(), GetRotZ()); }
void CPO_QV::SetRotY(double v) { SetRot(GetRotX(), v, GetRotZ()); }
void CPO_QV::SetRotZ(double v) { SetRot(GetRotX(), GetRotY(), v); }

void CPO_QV::MovePOLeftRight(double d) { MoveAlongOwnAxis(this, 0, d); }
void CPO_QV::MovePOFrontBack(double d) { MoveAlongOwnAxis(this, 1, d); }
void CPO_QV::MovePOTopDown(double d) { MoveAlongOwnAxis(this, 2, d); }

QvPoint3 CPO_QV::GetP1() const { return Corner(*m_pData, false, false, false); }
QvPoint3 CPO_QV::GetP2() const { return Corner(*m_pData, true, false, false); }
QvPoint3 CPO_QV::GetP3() const { return Corner(*m_pData, true, true, false); }
QvPoint3 CPO_QV::GetP4() const { return Corner(*m_pData, false, true, false); }
QvPoint3 CPO_QV::GetP5() const { return Corner(*m_pData, false, false, true); }
QvPoint3 CPO_QV::GetP6() const { return Corner(*m_pData, true, false, true); }
QvPoint3 CPO_QV::GetP7() const { return Corner(*m_pData, true, true, true); }
QvPoint3 CPO_QV::GetP8() const { return Corner(*m_pData, false, true, true); }

QvPoint3 CPO_QV::GetP1w() const { return ToWorld(m_Matrix, GetP1()); }
QvPoint3 CPO_QV::GetP2w() const { return ToWorld(m_Matrix, GetP2()); }
QvPoint3 CPO_QV::GetP3w() const { return ToWorld(m_Matrix, GetP3()); }
QvPoint3 CPO_QV::GetP4w() const { return ToWorld(m_Matrix, GetP4()); }
QvPoint3 CPO_QV::GetP5w() const { return ToWorld(m_Matrix, GetP5()); }
QvPoint3 CPO_QV::GetP6w() const { return ToWorld(m_Matrix, GetP6()); }
QvPoint3 CPO_QV::GetP7w() const { return ToWorld(m_Matrix, GetP7()); }
QvPoint3 CPO_QV::GetP8w() const { return ToWorld(m_Matrix, GetP8()); }
