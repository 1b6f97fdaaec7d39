// Basic types shared by every host library header.
//
// A host long is a 32-bit signed integer on every platform the host runs on; it is one alias here so that
// arithmetic relying on 32 bits behaves as on the host. Texts cross the host boundary as std::string.
#pragma once

#include <cstdint>
#include <string>

#if defined(_WIN32)
#define ATRIVO_API __declspec(dllexport)
#else
#define ATRIVO_API __attribute__((visibility("default")))
#endif

using QvLong = std::int32_t;

// 3-D point value type: three doubles, indexable 0..2.
struct ATRIVO_API QvPoint3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    QvPoint3() = default;
    QvPoint3(double ax, double ay, double az) : x(ax), y(ay), z(az) {}

    double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    bool operator==(const QvPoint3& o) const { return x == o.x && y == o.y && z == o.z; }
};

class CPO_QV;
class CPO_CL;
class CPO_MASTERPO;
class CQvMc;
class CQxStringDataTable;
class CTableContainerString;
class CTableContainer;
class CQvVectorString;
class CQvVectorLong;
class CQvVectorDouble;
class CQvFeatureManagement;
class CQvExportViewData;
