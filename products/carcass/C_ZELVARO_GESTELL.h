// Frame (rack).
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Names only its initial values, kInitB; the other kClass fields keep their defaults.
class C_ZELVARO_GESTELL : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_GESTELL> {
public:
    static constexpr ProductClassData kClass{.initialValues = kInitB};
};
