// Frame (rack).
#pragma once

#include "rules/pipelines/Produktklasse.h"

class C_ZELVARO_GESTELL : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_GESTELL> {
public:
    static constexpr ProductClassData kClass{.initialValues = kInitB};
};
