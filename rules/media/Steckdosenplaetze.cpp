#include "rules/media/Steckdosenplaetze.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "frame/ZelvaroPropertyIds.h"
#include "rules/kit/RuleSupport.h"

namespace zelvaro_rules {

namespace {

bool Festgelegt(const CPO_QV* einsatz) { return einsatz->GetLongLocal(PID_POWER_STATION_FIXED, 0) > 0; }

bool Kandidat(const CPO_QV* einsatz) {
    return einsatz->IfIsKey(PID_POWER_STATION_OPTION) && einsatz->GetStringLocal(PID_DUCT_INSERT_CODE, "").empty();
}

std::vector<CPO_QV*> EinsaetzeDerSzene(CPO_QV* szene) {
    CSearchLOList liste;
    liste.SearchKey(szene, CLASS_EIGENSCH_KABELKANAL_INSERT, kSuchtiefe);
    std::vector<CPO_QV*> einsaetze;
    einsaetze.reserve(static_cast<std::size_t>(liste.GetLOCount()));
    for (QvLong i = 0; i < liste.GetLOCount(); ++i) einsaetze.push_back(liste.GetLO(i));
    return einsaetze;
}

// True when the scene's search lists the object: it carries the insert key and lies at most kSuchtiefe levels below
// the scene root.
bool ImSuchbereich(const CPO_QV& objekt, const CPO_QV* szene) {
    if (!objekt.IfIsKey(CLASS_EIGENSCH_KABELKANAL_INSERT)) return false;
    QvLong ebene = 0;
    for (const CPO_QV* o = &objekt; o != szene; o = o->GetParentLO()) {
        if (o == nullptr || ++ebene > kSuchtiefe) return false;
    }
    return ebene > 0;
}

// The scene's inserts in search order with what decides the place: which are placed by hand and which may carry the
// strip and hold nothing. The first insert of an evaluation cycle that asks searches the scene, as a single event
// needs nothing more; the second reads the inserts into the register, which serves the rest of the cycle. A
// temporary mark on the scene root tells the cycle (the host clears it when the next cycle starts, and a new scene
// lacks it). Within the cycle the inserts' own passes and the rules that write an insert's code report their
// writes, made and destroyed inserts drop the register, and an asking insert that the register lists where the
// search would not (or the other way round) has it read again. The register keeps only inserts: a scene where
// other objects carry the insert key is searched on every question.
class Steckdosenregister {
public:
    bool TraegtLeiste(const CPO_QV& einsatz) {
        CPO_QV* szene = GetQvMc()->PointerGetScenePointer();
        const QvLong gelesen = szene != nullptr ? szene->GetLongLocalTemp(PID_POWER_STRIP_PLACES_READ, 0) : 0;
        if (gelesen == 0 || szene != m_szene) {
            m_szene = szene;
            m_gueltig = false;
            if (szene != nullptr) szene->AddLongTemp(PID_POWER_STRIP_PLACES_READ, kEinmalGesucht);
            const Steckdosenplatz platz = SteckdosenplatzDerSzene();
            return !platz.festgelegt && platz.letzterKandidat == einsatz.GetGUID();
        }
        const std::size_t platz = m_gueltig && gelesen == kImRegister ? Platz(&einsatz) : kKeiner;
        if (!m_gueltig || gelesen != kImRegister || (platz != kKeiner) != ImSuchbereich(einsatz, szene)) {
            Aufbauen(szene);
        } else if (platz != kKeiner) {
            Setze(platz, &einsatz);
        }
        if (m_festgelegte > 0) return false;
        const std::string letzter = m_letzter != kKeiner ? m_einsaetze[m_letzter]->GetGUID() : std::string();
        return letzter == einsatz.GetGUID();
    }

    void Geaendert(const CPO_QV* objekt) {
        if (!m_gueltig || objekt == nullptr) return;
        const std::size_t platz = Platz(objekt);
        if (platz != kKeiner) {
            Setze(platz, objekt);
        } else if (ImSuchbereich(*objekt, m_szene)) {
            m_gueltig = false;
        }
    }

    void Verwerfen() { m_gueltig = false; }

private:
    static constexpr QvLong kEinmalGesucht = 1;
    static constexpr QvLong kImRegister = 2;
    static constexpr std::size_t kKeiner = std::numeric_limits<std::size_t>::max();
    static constexpr std::size_t kBits = 64;

    void Aufbauen(CPO_QV* szene) {
        const std::vector<CPO_QV*> einsaetze = EinsaetzeDerSzene(szene);
        const std::size_t anzahl = einsaetze.size();
        m_einsaetze.assign(einsaetze.begin(), einsaetze.end());
        m_nachObjekt.clear();
        m_festgelegt.assign(anzahl, false);
        m_kandidaten.assign((anzahl + kBits - 1) / kBits, 0);
        m_festgelegte = 0;
        m_letzter = kKeiner;
        bool nurEinsaetze = true;
        for (std::size_t i = 0; i < anzahl; ++i) {
            nurEinsaetze = nurEinsaetze && einsaetze[i]->GetClassID() == CLASS_EIGENSCH_KABELKANAL_INSERT;
            m_nachObjekt.emplace_back(einsaetze[i], i);
            Setze(i, einsaetze[i]);
        }
        std::sort(m_nachObjekt.begin(), m_nachObjekt.end());
        m_szene = szene;
        m_gueltig = nurEinsaetze;
        szene->AddLongTemp(PID_POWER_STRIP_PLACES_READ, kImRegister);
    }

    std::size_t Platz(const CPO_QV* objekt) const {
        const auto it = std::lower_bound(m_nachObjekt.begin(), m_nachObjekt.end(), objekt,
                                         [](const auto& eintrag, const CPO_QV* o) { return eintrag.first < o; });
        return it != m_nachObjekt.end() && it->first == objekt ? it->second : kKeiner;
    }

    void Setze(std::size_t platz, const CPO_QV* einsatz) {
        const bool fest = Festgelegt(einsatz);
        if (fest != m_festgelegt[platz]) {
            m_festgelegt[platz] = fest;
            if (fest) {
                ++m_festgelegte;
            } else {
                --m_festgelegte;
            }
        }
        const bool kandidat = Kandidat(einsatz);
        std::uint64_t& wort = m_kandidaten[platz / kBits];
        const std::uint64_t bit = std::uint64_t{1} << (platz % kBits);
        if (((wort & bit) != 0) == kandidat) return;
        if (kandidat) {
            wort |= bit;
            if (m_letzter == kKeiner || platz > m_letzter) m_letzter = platz;
        } else {
            wort &= ~bit;
            if (platz == m_letzter) m_letzter = KandidatVor(platz);
        }
    }

    // The last place before this one that holds a candidate.
    std::size_t KandidatVor(std::size_t platz) const {
        std::size_t w = platz / kBits;
        std::uint64_t bits = m_kandidaten[w] & ((std::uint64_t{1} << (platz % kBits)) - 1);
        for (;;) {
            if (bits != 0) return w * kBits + (kBits - 1 - static_cast<std::size_t>(std::countl_zero(bits)));
            if (w == 0) return kKeiner;
            bits = m_kandidaten[--w];
        }
    }

    const CPO_QV* m_szene = nullptr;
    bool m_gueltig = false;
    std::vector<const CPO_QV*> m_einsaetze;                          // in search order
    std::vector<std::pair<const CPO_QV*, std::size_t>> m_nachObjekt;  // places by object, sorted
    std::vector<bool> m_festgelegt;                                   // by place
    std::vector<std::uint64_t> m_kandidaten;                          // bits by place
    std::size_t m_festgelegte = 0;
    std::size_t m_letzter = kKeiner;
};

Steckdosenregister& Register() {
    static Steckdosenregister r;
    return r;
}

}  // namespace

Steckdosenplatz SteckdosenplatzDerSzene() {
    Steckdosenplatz platz;
    for (const CPO_QV* einsatz : EinsaetzeDerSzene(GetQvMc()->PointerGetScenePointer())) {
        if (Festgelegt(einsatz)) platz.festgelegt = true;
        if (Kandidat(einsatz)) platz.letzterKandidat = einsatz->GetGUID();
    }
    return platz;
}

bool TraegtAutomatischeLeiste(const CPO_QV& einsatz) { return Register().TraegtLeiste(einsatz); }

void SteckdosenplatzGeaendert(const CPO_QV* objekt) { Register().Geaendert(objekt); }

void EinsaetzeGeaendert() { Register().Verwerfen(); }

}  // namespace zelvaro_rules
