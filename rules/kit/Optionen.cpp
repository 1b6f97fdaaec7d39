// The catalogue options of an object, read and written through the host's tool object.
#include "rules/kit/Optionen.h"

namespace zelvaro_rules {

namespace {

// The host's reading of an option's value; mitVorgabe is the host's flag for the catalogue's default execution.
std::string Lies(CPO_QV* element, QvLong option, QvLong key, bool mitVorgabe) {
    // Both reads of a value end here, so a key of 0 or less gives an empty value before the host
    // is asked.
    if (!KeyGilt(key)) return "";
    return ClTools::GetAusf_Von_VI_Mit_DaModellNr(element, option, key, mitVorgabe, false, "", false);
}

}  // namespace

QvLong OptionsId(CPO_QV* element, QvLong option) {
    return ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(element, option, false, false);
}

QvLong OptionsKey(CPO_QV* element, QvLong option) {
    const QvLong key = OptionsId(element, option);
    // KeySetzen passes over a key of 0 or less, yet the key is still returned as it was; the
    // helpers that take it next test it again.
    KeySetzen(element, key);
    return key;
}

bool TraegtOption(CPO_QV* element, QvLong option) { return TraegtKey(element, OptionsId(element, option)); }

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
    // The value may come from a parent or from the catalogue default; writing it makes it the
    // element's own string.
    TextUnterId(element, key, OptionsWertMitVorgabe(element, option, key));
    return key;
}

QvLong OptionLeeren(CPO_QV* element, QvLong option) {
    const QvLong key = OptionsKey(element, option);
    // The empty string stays as the element's own, so HatText still answers true, unlike after
    // OptionEntfernen.
    TextUnterId(element, key, "");
    return key;
}

// Goes through OptionsId because OptionsKey would first add the key that is to be removed.
void OptionsKeyEntfernen(CPO_QV* element, QvLong option) { KeyEntfernen(element, OptionsId(element, option)); }

void OptionEntfernen(CPO_QV* element, QvLong option) {
    KeyUndTextEntfernen(element, OptionsId(element, option));
}

}  // namespace zelvaro_rules
