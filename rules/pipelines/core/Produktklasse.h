// The base every product class derives from, and the mix-ins of the classes placed by a drop chain or resized by
// their handles. A class's row in the class list (frame/ProductClasses.def) gives its id, its kind, its step table
// and whether its Run is traced; the class itself gives only its class data (kClass, when it has keys or initial
// values) and what is truly its own.
//
//     class C_ZELVARO_BOARD : public zelvaro_pipelines::KettenMaster<C_ZELVARO_BOARD> {
//     public:
//         static constexpr ProductClassData kClass{.initialValues = kInitB};
//         static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::Korpus;
//     };
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>

#include "frame/ProductClass.h"
#include "frame/TraceGuard.h"
#include "frame/ZelvaroBase.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/commerce/Drucktexte.h"
#include "rules/placement/DropKetten.h"
#include "rules/placement/Griffziehen.h"

namespace zelvaro_pipelines {

// The object type a table's steps take for a class of that kind: the table's own (Table::Objekt, a class with
// the members its steps keep) or the kind's base.
template <ProductKind kind>
using KindBase = std::conditional_t<kind == ProductKind::Master, C_ZELVARO_MASTERPO, C_ZELVARO_CL>;

template <class Table, ProductKind kind, class = void>
struct TableObject {
    using type = KindBase<kind>;
};
template <class Table, ProductKind kind>
struct TableObject<Table, kind, std::void_t<typename Table::Objekt>> {
    using type = typename Table::Objekt;
};

// The row of a product class in the class list: one specialisation per row (rules/pipelines/Produktlinien.h).
template <class Product>
struct ClassRow;


// The class data of a class that gives none: only its id and type text are written.
inline constexpr ProductClassData kNoClassData{};

template <class Product>
constexpr const ProductClassData& ClassDataOf() {
    if constexpr (requires { Product::kClass; }) {
        return Product::kClass;
    } else {
        return kNoClassData;
    }
}

// The print texts of a class: its row in the class list names the body that adds them to a printed view before
// the host's own print (CPO_CL's or CPO_MASTERPO's), whose result is returned; HostDruck leaves the view to the
// host.
template <PrintBody body, class Base>
class MitDruck : public Base {
public:
    QvLong EvaluateData4Print(CQvExportViewData* view, double m[4][4]) override {
        zelvaro_rules::DruckTexte(this, view, body);
        return Base::EvaluateData4Print(view, m);
    }
};
template <class Base>
class MitDruck<PrintBody::HostDruck, Base> : public Base {};

// The base of a product class. Its constructor writes the class data after the host's base constructor; its Run
// walks the class's step table, under the trace and catch guard "<class name>::Run" when the class is traced (an
// exception ends the pass, no further step and no ChildRun, and never reaches the host), else unguarded.
template <class Product>
class ZelvaroProdukt : public MitDruck<ClassRow<Product>::kInfo.print, typename ClassRow<Product>::Objekt> {
public:
    using Row = ClassRow<Product>;
    using Objekt = typename Row::Objekt;
    using Zustand = typename TableZustand<typename Row::Table>::type;

    ZelvaroProdukt() { InitProductObject(*this, Row::kInfo, ClassDataOf<Product>()); }

    void Run() override {
        if constexpr (Row::kInfo.traced) {
            static const std::string runName = std::string(Row::kInfo.className) + "::Run";
            ZELVARO_GUARD_BEGIN(runName.c_str())
                WalkSteps<Objekt, Zustand>(*this, Steps(), Row::kInfo.classId, PassBeginn<typename Row::Table>());
            ZELVARO_GUARD_END
        } else {
            WalkSteps<Objekt, Zustand>(*this, Steps(), Row::kInfo.classId, PassBeginn<typename Row::Table>());
        }
    }

    // The names of the class's steps, in the order its Run walks them; as many as fit are written to names.
    static std::size_t StepNames(const char** names, std::size_t capacity) {
        const StepTable<Objekt, Zustand> steps = Steps();
        for (std::size_t i = 0; i < steps.size() && i < capacity; ++i) names[i] = steps[i].name;
        return steps.size();
    }

private:
    static StepTable<Objekt, Zustand> Steps() { return Row::Table::template Steps<Objekt>(); }
};

// The drop handler of a master placed by a drop chain: Product names it (kAbwurfkette). The handler reports under
// "<class>::SetAlignByDrop" to the trace guard and returns false when the chain failed.
template <class Product, class Base>
class MitAbwurfkette : public Base {
public:
    bool SetAlignByDrop(QvLong code, double m[4][4]) override {
        static const std::string methode = std::string(ClassRow<Product>::kInfo.className) + "::SetAlignByDrop";
        ZELVARO_GUARD_BEGIN(methode.c_str())
            return zelvaro_rules::AbwerfenNachKette(this, code, m, Product::kAbwurfkette);
        ZELVARO_GUARD_END
        return false;
    }
};

// A master placed by its drop chain.
template <class Product>
using KettenMaster = MitAbwurfkette<Product, ZelvaroProdukt<Product>>;

// The handle drag of a panel-type carcass class: Product says whether its height handles snap to the world grid
// through the program table (kWeltrasterUeberProgrammtabelle); the drag reports under "<class>::SetActionMove".
template <class Product, class Base>
class MitGriffziehen : public Base {
public:
    // Handle drag: the mouse goes down on a handle (the drag offset starts at 0), then one call per mouse step.
    void OnMouseLButtonDown() override { zelvaro_rules::GriffziehenBeginnen(this, m_DragOffsetX); }
    bool SetActionMove(QvLong, bool flag) override {
        static const std::string methode = std::string(ClassRow<Product>::kInfo.className) + "::SetActionMove";
        static const zelvaro_rules::GriffziehenKlasse klasse = {methode.c_str(),
                                                                Product::kWeltrasterUeberProgrammtabelle};
        return zelvaro_rules::GriffZiehen(this, m_DragOffsetX, flag, klasse);
    }

private:
    // Part of the drag travel the width handles have already applied during the current handle drag;
    // lives only in memory, not with the plan.
    double m_DragOffsetX = 0.0;
};

}  // namespace zelvaro_pipelines
