// Drilling options of the panel carcass, cable through-feeds of lowboards and the cable-duct recommendation.
// The panel carcass lays out one drilling property object per raster position and side (105 mm rows on the side
// walls, counted from the top; 315 mm columns on the top and bottom, counted from the left) and records per side
// which neighbouring panel carcass covers which raster position; the automatic passages pick from these objects.
// Not traced: failures reach the caller's guard.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "rules/kit/ContactCoverage.h"
#include "rules/kit/Eingabewerte.h"
#include "rules/kit/RuleSupport.h"
#include "rules/media/Durchlass.h"

using namespace zelvaro_rules;

namespace {

const std::string kBohrOptionenLinks = "BOHR_OPTIONEN_LINKS";
const std::string kBohrOptionenRechts = "BOHR_OPTIONEN_RECHTS";
const std::string kBohrOptionenOben = "BOHR_OPTIONEN_OBEN";
const std::string kBohrOptionenUnten = "BOHR_OPTIONEN_UNTEN";
const std::string kKabelkanalInsert = "-kabelkanal_insert";

// Passage property objects: slots (30 left, 31 right, 32 top, 33 bottom; the raster index second), wall thickness
// of the passage box.
constexpr QvLong kSlotLinks = 30;
constexpr QvLong kSlotRechts = 31;
constexpr QvLong kSlotOben = 32;
constexpr QvLong kSlotUnten = 33;
constexpr double kWand = 19.0;

// Cable through-feed of a lowboard: the feed and, when asked for, the upper feed.
constexpr QvLong kDurchfuehrungErster = 1;
constexpr QvLong kDurchfuehrungZweiter = 0;
constexpr QvLong kDurchfuehrungObenErster = 2;
constexpr QvLong kDurchfuehrungObenZweiter = 2;

// The shallow carcass whose top sound system leaves no room for a duct.
constexpr double kFlacheKorpustiefe = 356.0;
// Probe heights of the contact above a passage: the top of its carcass, then 12 mm above the passage's base.
constexpr double kSondeUeberBasis = 12.0;
constexpr double kKeinKabelkanal = -99999.9;

// The count after the "R" of the carcass's raster feature ("R4" gives 4); an empty or bare "R", or a negative
// count, gives 0, and so does a count more than the span holds (refused with a warning).
QvLong RasterAnzahl(CPO_QV* carcass, const std::string& feature, double spanne) {
    const std::string raster = carcass->F_GS(feature, "", 0, false, false);
    if (raster.size() < 2) return 0;
    const QvLong anzahl = atol_QV(raster.substr(1));
    if (!RasteranzahlPasst(carcass, raster, anzahl, spanne, "ZelvaroUtil::SetzeKabelbohrungOptionen")) return 0;
    return anzahl > 0 ? anzahl : 0;
}

// The side and the raster-code prefix as texts made once: every passage laid writes both.
struct Passagenseite {
    QvLong slot;
    std::string seite;
    std::string codeVorsatz;
};

const Passagenseite kLinks = {kSlotLinks, "L", "HE"};
const Passagenseite kRechts = {kSlotRechts, "R", "HE"};
const Passagenseite kOben = {kSlotOben, "O", "BE"};
const Passagenseite kUnten = {kSlotUnten, "U", "BE"};

// The passage in its slot under the carcass, named by the carcass's manufacturer as its caller read it.
void SetzePassage(CPO_QV* carcass, const std::string& hersteller, const Passagenseite& s, QvLong index,
                  const QvPoint3& dim, const QvPoint3& pos) {
    CPO_QV* passage = GetQvMc()->CreateOrGetChildLO(s.slot, index, carcass, CLASS_EIGENSCH_DURCHLASSBOHRUNG,
                                                    hersteller, nullptr);
    if (passage == nullptr) return;
    passage->SetDim(dim.x, dim.y, dim.z);
    passage->SetPos(pos.x, pos.y, pos.z);
    passage->SetRot(0, 0, 0);
    passage->AddString(PID_DRILLING_RASTER_CODE, s.codeVorsatz + Qv2String(index), true);
    passage->AddLong(PID_DRILLING_RASTER_INDEX, index, true);
    passage->AddString(PID_DRILLING_SIDE, s.seite, true);
}

// One drilling-option row per raster position and neighbouring panel carcass whose contact covers the position;
// a neighbour named twice in the table counts once per position.
template <class Deckt>
void SammleOptionen(CQxStringDataTable* nachbarn, CQxStringDataTable* optionen, const char* codeVorsatz,
                    QvLong anzahl, QvLong vonSpalte, QvLong bisSpalte, Deckt deckt) {
    if (anzahl < 1) return;
    // Writing option rows changes neither the neighbour table nor the neighbours: each row's neighbour and contact
    // are read once for every position, and a neighbour's GUID once it is first written.
    struct Kontakt {
        CPO_QV* nachbar;
        double von;
        double bis;
        std::string guid;
    };
    std::vector<Kontakt> kontakte;
    for (QvLong row = 0; row < RowsOf(nachbarn); ++row) {
        CPO_QV* nachbar = LebendesObjekt(nachbarn, row);
        if (nachbar == nullptr || nachbar->GetClassID() != CLASS_BLENDENKORPUS) continue;
        if (!HatSpalten(nachbarn, row, vonSpalte, bisSpalte)) continue;
        kontakte.push_back({nachbar, nachbarn->GetDouble(vonSpalte, row, 0.0), nachbarn->GetDouble(bisSpalte, row, 0.0),
                            std::string()});
    }
    std::vector<const CPO_QV*> gesehen;
    for (QvLong n = 1; n <= anzahl; ++n) {
        gesehen.clear();
        for (Kontakt& k : kontakte) {
            if (!deckt(n, k.von, k.bis)) continue;
            if (std::find(gesehen.begin(), gesehen.end(), k.nachbar) != gesehen.end()) continue;
            gesehen.push_back(k.nachbar);
            if (k.guid.empty()) k.guid = k.nachbar->GetGUID();
            const QvLong zeile = optionen->GetRowCount();
            optionen->Set(0, zeile, codeVorsatz + Qv2String(n));
            optionen->Set(1, zeile, n);
            optionen->Set(2, zeile, k.guid);
        }
    }
}

// The first passage of the list at the raster index on the side.
CPO_QV* DurchlassBohrungIn(const Fundliste& passagen, QvLong index, const std::string& side) {
    for (CPO_QV* passage : passagen) {
        if (passage->GetLongLocal(PID_DRILLING_RASTER_INDEX, 0) == index &&
            passage->GetStringGlobal(PID_DRILLING_SIDE, "", 0) == side) {
            return passage;
        }
    }
    return nullptr;
}

CQxStringDataTable* LeereTabelle(CPO_QV* po, const std::string& name) {
    CQxStringDataTable* t = TableOf(po, name);
    t->Reset();
    return t;
}

// Rows of a contact table that name a live object other than the one excluded.
bool BeruehrtAnderes(CQxStringDataTable* tabelle, const CPO_QV* ausser) {
    for (QvLong row = 0; row < RowsOf(tabelle); ++row) {
        CPO_QV* o = LebendesObjekt(tabelle, row);
        if (o != nullptr && o != ausser) return true;
    }
    return false;
}

QvPoint3 Angehoben(QvPoint3 p, double dz) {
    p.z += dz;
    return p;
}

// Probes the passage's base raised by dz for contact polygons of type 10 and writes the contacts to the table.
void SondiereUeber(CPO_QV* passage, double dz, CQxStringDataTable* tabelle) {
    CQvMc* mc = GetQvMc();
    mc->TouchInfoSetFilter(10, 0);
    mc->TouchInfoGetRectangleInfo(passage, Angehoben(passage->GetP1(), dz), Angehoben(passage->GetP2(), dz),
                                  Angehoben(passage->GetP4(), dz), 3, nullptr, "");
    mc->TouchInfoGetRectangleContactdataToTable(tabelle);
}

bool IstOffenesElement(QvLong klasse) {
    return klasse == CLASS_KORPUS_OFFEN || klasse == CLASS_KORPUS_METALL || klasse == CLASS_VITRINE;
}

bool StrengInnerhalb(double x, double von, double bis) { return von < x && x < bis; }

bool ZeileNenntGuid(CQxStringDataTable* tabelle, const std::string& guid) {
    for (QvLong row = 0; row < RowsOf(tabelle); ++row) {
        if (tabelle->GetString(0, row, "") == guid) return true;
    }
    return false;
}

// The line that owns the rear top-plate piece resting on the carcass; the last such piece wins.
CPO_QV* EignerDerDeckplatte(CPO_QV* container, const std::string& guid) {
    CPO_QV* eigner = nullptr;
    for (QvLong i = 0; i < container->GetChildCount(); ++i) {
        CPO_QV* linie = container->GetChild(i);
        for (QvLong j = 0; linie != nullptr && j < linie->GetChildCount(); ++j) {
            CPO_QV* teil = linie->GetChild(j);
            if (teil == nullptr || teil->GetClassID() != CLASS_CL_DECKPLATTE_HINTEN) continue;
            if (ZeileNenntGuid(TableOf(teil, QV_GENLINEOWNER), guid)) eigner = teil->GetPOFromLO();
        }
    }
    return eigner;
}

}  // namespace

void ZelvaroUtil::SetzeKabelbohrungOptionen(CPO_QV* carcass) {
    const double dx = carcass->GetDimX();
    const double dy = carcass->GetDimY();
    const double dz = carcass->GetDimZ();
    const QvLong zeilen = RasterAnzahl(carcass, FN_ZELVARO_RASTERHOEHE_S, dz);
    const QvLong spalten = RasterAnzahl(carcass, FN_ZELVARO_RASTERBREITE_S, dx);
    // Laying the passages changes nothing the carcass inherits: its manufacturer is read once for all of them.
    const std::string hersteller = ManufacturerOf(carcass);
    for (QvLong i = 1; i <= zeilen; ++i) {
        SetzePassage(carcass, hersteller, kLinks, i, {kWand, dy, kRasterHoehe}, {0, 0, dz - kRasterHoehe * i});
    }
    for (QvLong i = 1; i <= zeilen; ++i) {
        SetzePassage(carcass, hersteller, kRechts, i, {kWand, dy, kRasterHoehe},
                     {dx - kWand, 0, dz - kRasterHoehe * i});
    }
    for (QvLong j = 1; j <= spalten; ++j) {
        SetzePassage(carcass, hersteller, kOben, j, {kRasterBreite, dy, kWand},
                     {kRasterBreite * (j - 1), 0, dz - kWand});
    }
    for (QvLong j = 1; j <= spalten; ++j) {
        SetzePassage(carcass, hersteller, kUnten, j, {kRasterBreite, dy, kWand}, {kRasterBreite * (j - 1), 0, 0});
    }

    CQxStringDataTable* links = LeereTabelle(carcass, kBohrOptionenLinks);
    CQxStringDataTable* rechts = LeereTabelle(carcass, kBohrOptionenRechts);
    CQxStringDataTable* oben = LeereTabelle(carcass, kBohrOptionenOben);
    CQxStringDataTable* unten = LeereTabelle(carcass, kBohrOptionenUnten);
    // Upper edge of raster row n above the carcass bottom; the contact must cover the whole row.
    const auto zeilenOberkante = [zeilen](QvLong n) { return (zeilen - n + 1) * kRasterHoehe; };
    SammleOptionen(TableOf(carcass, Nachbarn_links), links, "HE", zeilen, 2, 3, [&](QvLong n, double von, double bis) {
        return bis >= zeilenOberkante(n) && von <= zeilenOberkante(n) - kRasterHoehe;
    });
    SammleOptionen(TableOf(carcass, Nachbarn_rechts), rechts, "HE", zeilen, 4, 5, [&](QvLong n, double von,
                                                                                        double bis) {
        return bis + kDurchlassToleranz >= zeilenOberkante(n) && von <= zeilenOberkante(n) - kRasterHoehe;
    });
    // Left edge of raster column n; the contact must cover the whole column.
    const auto deckt = [](QvLong n, double von, double bis) {
        const double spaltenAnfang = kRasterBreite * (n - 1);
        return CQvMath3D::GreaterOrEqual(bis, spaltenAnfang + kRasterBreite, kDurchlassToleranz) &&
               CQvMath3D::LesserOrEqual(von, spaltenAnfang, kDurchlassToleranz);
    };
    SammleOptionen(TableOf(carcass, Nachbarn_oben), oben, "BE", spalten, 2, 3, deckt);
    SammleOptionen(TableOf(carcass, Nachbarn_unten), unten, "BE", spalten, 4, 5, deckt);

    const std::pair<CQxStringDataTable*, const std::string*> optionen[] = {
        {links, &kLinks.seite}, {rechts, &kRechts.seite}, {oben, &kOben.seite}, {unten, &kUnten.seite}};
    // Writing a neighbour's GUID onto a passage changes no key: the passages below the carcass are searched once,
    // at the first option row, for all rows.
    std::optional<Fundliste> passagen;
    for (const auto& [tabelle, seite] : optionen) {
        for (QvLong row = 0; row < RowsOf(tabelle); ++row) {
            if (!passagen) passagen.emplace(SucheUnter(carcass, CLASS_EIGENSCH_DURCHLASSBOHRUNG));
            CPO_QV* passage = DurchlassBohrungIn(*passagen, tabelle->GetLong(1, row, 0), *seite);
            if (passage == nullptr) continue;
            passage->AddString(PID_DRILLING_NEIGHBOUR_GUID, tabelle->GetString(2, row, ""), true);
        }
    }
#ifndef NDEBUG
    // Checked builds prove that the GUIDs written left the passages as searched.
    if (passagen) {
        const Fundliste danach = SucheUnter(carcass, CLASS_EIGENSCH_DURCHLASSBOHRUNG);
        if (!std::equal(danach.begin(), danach.end(), passagen->begin(), passagen->end())) {
            std::fprintf(stderr, "drilling options: writing the neighbours' GUIDs changed the passages searched\n");
            std::abort();
        }
    }
#endif
}

CPO_QV* ZelvaroUtil::GetDurchlassBohrung(CPO_QV* carcass, QvLong index, std::string side) {
    return DurchlassBohrungIn(SucheUnter(carcass, CLASS_EIGENSCH_DURCHLASSBOHRUNG), index, side);
}

void ZelvaroUtil::SetzeKabeldurchfuehrung(CPO_QV* lowboard) {
    CQxStringDataTable* rechts = TableOf(lowboard, Nachbarn_rechts);
    CPO_QV* nachbar = RowsOf(rechts) > 0 ? LebendesObjekt(rechts, 0) : nullptr;
    if (nachbar == nullptr || nachbar->GetClassID() != lowboard->GetClassID() ||
        !CQvMath3D::Equal(nachbar->GetDimY(), lowboard->GetDimY(), kDurchlassToleranz) ||
        !CQvMath3D::Equal(nachbar->GetDimZ(), lowboard->GetDimZ(), kDurchlassToleranz)) {
        return;
    }
    GeometrieKindWieElement(lowboard, kDurchfuehrungErster, kDurchfuehrungZweiter, "Kabeldurchlass");
    if (lowboard->F_GL(FN_ZELVARO_KABELDURCHLASS_OBEN_L, 0, 0, false, false) != 0) {
        GeometrieKindWieElement(lowboard, kDurchfuehrungObenErster, kDurchfuehrungObenZweiter, "Kabeldurchlass_oben");
    }
}

void ZelvaroUtil::SetzeKabelkanalWennEmpfohlen(CPO_QV* po) {
    if (po->GetLongLocal(PID_CABLE_DUCT_KEEP_638, 0) != 0) return;
    const Fundliste soundsysteme = SucheUnter(po, CLASS_SOUNDSYSTEM);
    if (soundsysteme.empty()) return;
    bool flachOben = false;
    for (CPO_QV* s : soundsysteme) {
        FrontLage lage;
        if (!LiesFrontLage(s, lage)) continue;
        if (lage.fittinghoehe == lage.unten + lage.hoehe &&
            CQvMath3D::Equal(s->F_GD(FN_ZELVARO_KORPUSTIEFE_ORIGINAL_D, 0.0, 0, false, false), kFlacheKorpustiefe,
                             kDurchlassToleranz)) {
            flachOben = true;
        }
    }
    // A top sound system of the shallow carcass leaves no room for a duct: the choice stays as it is.
    if (flachOben) return;
    if (po->GetLongLocal(PID_CABLE_DUCT_FORCE_686, 0) != 0) {
        po->AddLong(PID_CABLE_DUCT_SELECTED, 1, true);
        return;
    }
    const double breite = po->GetDimX();
    CQxStringDataTable* oben = TableOf(po, Nachbarn_oben);
    std::vector<Kontaktstrecke> strecken;
    for (QvLong row = 0; row < RowsOf(oben); ++row) {
        if (LebendesObjekt(oben, row) == nullptr || !HatSpalten(oben, row, 2, 3)) continue;
        strecken.push_back({oben->GetDouble(2, row, 0.0), oben->GetDouble(3, row, 0.0)});
    }
    const bool obenGedeckt = CQvMath3D::Equal(breite, BedeckteLaenge(strecken, breite), kDurchlassToleranz);
    po->AddLong(PID_CABLE_DUCT_SELECTED, obenGedeckt ? 0 : 1, true);
}

bool ZelvaroUtil::DurchlassHatKontaktNachOben(CPO_QV* passage) {
    // Each probe writes the table whole: the rows of the last pass are written over in place.
    CQxStringDataTable* tabelle = TableOf(passage, kNachbarnObenDistanz);
    CPO_QV* hoechstes = HoechstesObjekt(passage);
    if (hoechstes != nullptr) {
        SondiereUeber(passage, hoechstes->GetP5w().z - passage->GetP1w().z, tabelle);
        if (BeruehrtAnderes(tabelle, hoechstes)) return true;
    }
    SondiereUeber(passage, kSondeUeberBasis, tabelle);
    return BeruehrtAnderes(tabelle, hoechstes);
}

bool ZelvaroUtil::PruefeObereOffenesElementUnterKabeldurchlass(CPO_QV* passage) {
    const double x0 = passage->GetPosX();
    const double x1 = x0 + passage->GetDimX();
    CQxStringDataTable* unten = TableOf(HoechstesObjekt(passage), Nachbarn_unten);
    for (QvLong row = 0; row < RowsOf(unten); ++row) {
        CPO_QV* nachbar = LebendesObjekt(unten, row);
        if (nachbar == nullptr || !IstOffenesElement(nachbar->GetClassID()) || !HatSpalten(unten, row, 4, 5)) continue;
        const double von = unten->GetDouble(4, row, 0.0);
        const double bis = unten->GetDouble(5, row, 0.0);
        if (StrengInnerhalb(x0, von, bis) || StrengInnerhalb(x1, von, bis)) return true;
    }
    return false;
}

double ZelvaroUtil::GetRelativePositionAufKabelkanal(CPO_QV* part) {
    CPO_QV* container = GetQvMc()->PointerGetGenerierteileContainerPointer();
    CPO_QV* hoechstes = HoechstesObjekt(part);
    if (container == nullptr || container->GetChildCount() == 0 || hoechstes == nullptr) return kKeinKabelkanal;
    const std::string guid = hoechstes->GetGUID();
    CPO_QV* eigner = EignerDerDeckplatte(container, guid);
    if (eigner == nullptr) return kKeinKabelkanal;
    // Along the line the owners follow one another; the part's place is the stretch of the owners before its
    // carcass plus its own place in the carcass and half its width.
    CQxStringDataTable* besitzer = TableOf(eigner, QV_GENLINEOWNER);
    double versatz = 0.0;
    for (QvLong row = 0; row < RowsOf(besitzer); ++row) {
        if (besitzer->GetString(0, row, "") == guid) return part->GetPosX() + versatz + part->GetDimX() * 0.5;
        versatz += std::abs(besitzer->GetDouble(3, row, 0.0) - besitzer->GetDouble(2, row, 0.0));
    }
    return versatz;
}

bool ZelvaroUtil::SucheObDeckblattBauteilExistiert(CPO_QV* po, double width, std::string left, std::string right) {
    const std::string name = "L-" + left + "_" + "R-" + right;
    return !CQvInfoCenter::ZweiBereicheTableGetInfoValue(po, kKabelkanalInsert, name, width, 1.0).empty();
}
