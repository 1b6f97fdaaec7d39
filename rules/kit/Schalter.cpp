// The readers of the catalogue's switch constants.
#include "rules/kit/Schalter.h"

#include <optional>

#include "rules/kit/Eingabewerte.h"

#include "frame/ZelvaroKeys.h"

namespace zelvaro_rules {

// Fetches single values from the catalogue's switch tables, as a long, a double or a text. Every
// reader here ends in one of the three general table readers, which pass the request to the host;
// the others only fix the table, the row or the default. The type of the default handed over
// settles the result type, so a reader's type and its table are separate choices. No reader keeps
// a result, so each call asks the host again.
QvLong TabellenschalterLong(CPO_QV* obj, const std::string& tabelle, const std::string& zeile,
                            const std::string& spalte, QvLong vorgabe, bool hostFlag) {
    return CQvInfoCenter::CtpTableGetInfoValue(obj, tabelle, vorgabe, zeile, spalte, hostFlag);
}

double TabellenschalterZahl(CPO_QV* obj, const std::string& tabelle, const std::string& zeile,
                            const std::string& spalte, double vorgabe, bool hostFlag) {
    return CQvInfoCenter::CtpTableGetInfoValue(obj, tabelle, vorgabe, zeile, spalte, hostFlag);
}

std::string TabellenschalterText(CPO_QV* obj, const std::string& tabelle, const std::string& zeile,
                                 const std::string& spalte, const std::string& vorgabe, bool hostFlag) {
    // The host wants the default before the two row keys, unlike the readers here. All three are
    // texts in this call, so a swapped order would still compile.
    return CQvInfoCenter::CtpTableGetInfoValue(obj, tabelle, vorgabe, zeile, spalte, hostFlag);
}

namespace {

// The row keys of a "SYSTEM" row, made once: the system readers ask them by the thousand.
const std::string kZeileSystem = kSchalterzeileSystem;
// Serves as the empty second key and, in SystemText, also as the default.
const std::string kLeer;

}  // namespace

QvLong SystemLong(CPO_QV* obj, const std::string& tabelle) {
    return TabellenschalterLong(obj, tabelle, kZeileSystem, kLeer);
}

double SystemZahl(CPO_QV* obj, const std::string& tabelle) {
    return TabellenschalterZahl(obj, tabelle, kZeileSystem, kLeer);
}

std::string SystemText(CPO_QV* obj, const std::string& tabelle) {
    return TabellenschalterText(obj, tabelle, kZeileSystem, kLeer, kLeer);
}

std::string GlobalschalterText(CPO_QV* obj, const std::string& tabelle, QvLong nummer) {
    // Number 12 asks for row "GLOBAL" with second key "12".
    return TabellenschalterText(obj, tabelle, kSchalterzeileGlobal, Qv2String(nummer));
}

QvLong SchalterLong(CPO_QV* obj, const std::string& zeile, const std::string& spalte, QvLong vorgabe) {
    return TabellenschalterLong(obj, CTP_ZELVARO_SCHALTERKONSTANTE_L, zeile, spalte, vorgabe);
}

double SchalterZahl(CPO_QV* obj, const std::string& zeile, const std::string& spalte, double vorgabe) {
    return TabellenschalterZahl(obj, CTP_ZELVARO_SCHALTERKONSTANTE_D, zeile, spalte, vorgabe);
}

double SchalterZahlOderVorgabe(CPO_QV* obj, const std::string& zeile, const std::string& spalte, double vorgabe) {
    // Read as text, because a double result could not tell a missing value from a stored 0. With
    // default 5, "12 mm" gives 5 here, while SchalterZahl gives 12.
    const std::optional<double> wert =
        AlsZahl(TabellenschalterText(obj, CTP_ZELVARO_SCHALTERKONSTANTE_D, zeile, spalte));
    // Tests whether a number was found, not its value, so a stored 0 wins over the default.
    return wert ? *wert : vorgabe;
}

std::string SchalterText(CPO_QV* obj, const std::string& zeile, const std::string& spalte,
                         const std::string& vorgabe) {
    return TabellenschalterText(obj, CTP_ZELVARO_SCHALTERKONSTANTE_S, zeile, spalte, vorgabe);
}

bool SchalterAn(CPO_QV* obj, const std::string& zeile, const std::string& spalte) {
    // Other non-zero values, such as 2 or -1, count as off too.
    return SchalterLong(obj, zeile, spalte) == 1;
}

double SchalterLongAlsZahl(CPO_QV* obj, const std::string& zeile, const std::string& spalte) {
    return TabellenschalterZahl(obj, CTP_ZELVARO_SCHALTERKONSTANTE_L, zeile, spalte);
}

double SchalterTextAlsZahl(CPO_QV* obj, const std::string& zeile, const std::string& spalte) {
    // A text such as "19 mm" gives 19 here.
    return TabellenschalterZahl(obj, CTP_ZELVARO_SCHALTERKONSTANTE_S, zeile, spalte);
}

}  // namespace zelvaro_rules
