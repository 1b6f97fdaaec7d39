// The index of the product lines: every line's step-table declarations and, from the class list
// (frame/ProductClasses.def), the row trait of each product class: its class information, the table its Run walks
// and the object type that table's steps take. A product class includes this header and derives from
// zelvaro_pipelines::ZelvaroProdukt<C> (rules/pipelines/core/Produktklasse.h).
#pragma once

#include "rules/pipelines/core/Produktklasse.h"
#include "rules/pipelines/carcass/Baugruppen.h"
#include "rules/pipelines/carcass/Korpusablaeufe.h"
#include "rules/pipelines/drof/Drofablauf.h"
#include "rules/pipelines/equipment/Ausstattung.h"
#include "rules/pipelines/equipment/Geraete.h"
#include "rules/pipelines/equipment/Glimraablauf.h"
#include "rules/pipelines/equipment/Kabelausstattung.h"
#include "rules/pipelines/falve/Falveablauf.h"
#include "rules/pipelines/falve/Falveteile.h"
#include "rules/pipelines/families/lowboard/Verbindungsfussablauf.h"
#include "rules/pipelines/fronts/Fuellungen.h"
#include "rules/pipelines/grent/GrentLowboardschritte.h"
#include "rules/pipelines/lumbra/LumbraLowboardschritte.h"
#include "rules/pipelines/lumbra/Lumbraeigenschaften.h"
#include "rules/pipelines/miral/MiralLowboardschritte.h"
#include "rules/pipelines/models/Modellablauf.h"
#include "rules/pipelines/oemx/OemxAblaeufe.h"
#include "rules/pipelines/panel_carcass/Blendenkorpusablauf.h"
#include "rules/pipelines/plates/Plattenablaeufe.h"
#include "rules/pipelines/pos/PosAblaeufe.h"
#include "rules/pipelines/pravel/PravelAblaeufe.h"
#include "rules/pipelines/project/ProjectAblaeufe.h"
#include "rules/pipelines/speakerstand/Lautsprecherstaender.h"
#include "rules/pipelines/stands/Staender.h"
#include "rules/pipelines/pravel/PravelLowboardschritte.h"
#include "rules/pipelines/tables/TischAblaeufe.h"
#include "rules/pipelines/tarvo/TarvoAblaeufe.h"
#include "rules/pipelines/tarvo/TarvoAufsatzablauf.h"
#include "rules/pipelines/tarvo/TarvoDeckplatte.h"
#include "rules/pipelines/tarvo/TarvoLowboardschritte.h"
#include "rules/pipelines/uven/UvenLowboardschritte.h"
#include "rules/pipelines/uven/Uventeile.h"
#include "rules/pipelines/veska/VeskaAblaeufe.h"
#include "rules/pipelines/veska/VeskaLowboardschritte.h"

// Expands the class list once into forward declarations at global scope, using the name and
// ignoring the other six arguments. An incomplete type is enough here, because the row traits
// below use the class as a template argument only; so a product class can include this header
// before its own definition and derive from its base. The macro is undefined afterwards because
// the second pass over the same list gives it a different body.
#define ZELVARO_PRODUCT_CLASS(name, folder, id, kind, table, traced, print) class C_ZELVARO_##name;
#include "frame/ProductClasses.def"
#undef ZELVARO_PRODUCT_CLASS

namespace zelvaro_pipelines {

// The second pass turns each entry into a specialisation of ClassRow. Since kInfo is constexpr and
// dereferences the lookup's result, an id for which the lookup yields null stops the build instead
// of failing at run time. The table argument must name a type visible here through the includes
// above, and kind must be an enumerator of ProductKind; an entry with table TarvoGestellablauf
// gets exactly that struct as Table. A name listed twice passes the forward declarations but fails
// here as a redefinition.
#define ZELVARO_PRODUCT_CLASS(name, folder, id, kind, table, traced, print)   \
    template <>                                                               \
    struct ClassRow<C_ZELVARO_##name> {                                       \
        static constexpr const ProductClassInfo& kInfo = *FindProductClassInfo(id); \
        using Table = table;                                                  \
        using Objekt = TableObject<table, ProductKind::kind>::type;          \
    };
#include "frame/ProductClasses.def"
#undef ZELVARO_PRODUCT_CLASS

}  // namespace zelvaro_pipelines
