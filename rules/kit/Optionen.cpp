// The catalogue options of an object, read and written through the host's tool object.
#include "rules/kit/Optionen.h"

namespace zelvaro_rules {

namespace {

// The host's reading of an option's value; mitVorgabe is the host's flag for the catalogue's default execution.
std::string Lies(CPO_QV* element, QvLong option, QvLong key, bool mitVorgabe) {
    return ClTools::GetAusf_Von_VI_Mit_DaModellNr(element, option, key, mitVorgabe, false, "", false);
}

}  // namespace

QvLong OptionsId(CPO_QV* element, QvLong option) {
    return ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(element, option, false, false);
}

QvLong OptionsKey(CPO_QV* element, QvLong option) {
    const QvLong key = OptionsId(element, option);
    if (key > 0) element->AddKey(key);
    return key;
}

bool TraegtOption(CPO_QV* element, QvLong option) { return element->IfIsKey(OptionsId(element, option)); }

std::string OptionsWert(CPO_QV* element, QvLong option, QvLong key) { return Lies(element, option, key, false); }

std::string OptionsWert(CPO_QV* element, QvLong option) {
    return OptionsWert(element, option, OptionsId(element, option));
}

std::string OptionsWertMitVorgabe(CPO_QV* element, QvLong option, QvLong key) {
    return Lies(element, option, key, true);
}

std::string OptionsWertMitVorgabe(CPO_QV* element, QvLong option) {
    return OptionsWertMitVorgabe(element, option, OptionsId(element, option));
}

std::string OptionBehalten(CPO_QV* element, QvLong option) {
    return OptionsWertMitVorgabe(element, option, OptionsKey(element, option));
}

QvLong OptionGespeichert(CPO_QV* element, QvLong option) {
    const QvLong key = OptionsKey(element, option);
    element->AddString(key, OptionsWertMitVorgabe(element, option, key), true);
    return key;
}

QvLong OptionLeeren(CPO_QV* element, QvLong option) {
    const QvLong key = OptionsKey(element, option);
    element->AddString(key, "", true);
    return key;
}

void OptionsKeyEntfernen(CPO_QV* element, QvLong option) { element->DelKey(OptionsId(element, option)); }

void OptionEntfernen(CPO_QV* element, QvLong option) {
    const QvLong key = OptionsId(element, option);
    element->DelKey(key);
    element->DelString(key);
}

}  // namespace zelvaro_rules
