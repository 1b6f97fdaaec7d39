// What the lowboard blocks of the VESKA family of lines (VESKA, PRAVEL, MIRAL, LUMBRA, UVEN, GRENT) share: option
// helpers, switch constants, colour surcharges, side-panel, fascia and depth rules, front options and equipment
// texts, and the steps several of the family's masters walk. The steps keep the trace names they had in the VESKA
// block (the rows name them "VeskaRaumteiler", ...).
#pragma once

#include <string>

#include "frame/ZelvaroUtil.h"
#include "host/QvBase.h"
#include "rules/pipelines/core/Ablauf.h"
#include "rules/pipelines/families/lowboard/Lowboardablauf.h"
#include "rules/pipelines/families/lowboard/Lowboardschritte.h"

namespace zelvaro_pipelines::lowboard::linie {

// The element's model (inherited string 10501).
std::string Artikel(const CPO_QV& e);
// A colour surcharge of the element (row by width and height 0.0) owned by the element, booked even for an empty
// article; returns the price text.
std::string Farbaufpreis(Lowboard& e, const QvLong (&slot)[2], const std::string& zeile);

// The side panels and fascia infos of the VESKA family; with the room-divider infos.
void Blendeninfos(CPO_QV& e);
void Seitenblendeninfos(CPO_QV& e);
void BlendenUndGroesse(Lowboard& e, const Zustand& z, void (ZelvaroUtil::*sondergroesse)(CPO_QV*));
// The depth rules take whether the element has a drawer front, asked once for both (HatSchublade).
void FlexibleTiefe(CPO_QV& e, bool schublade);
void Tiefenhinweise(CPO_QV& e, bool schublade, bool tiefenkuerzungBegrenzt);
void WhstwSuffix(CPO_QV& e);
// The finish sets the carcass frame colour and is checked against the program.
void Zargenfarbe(CPO_QV& e, const std::string& finish);
// The decor front option the carcass, its front material and its fabric-standard flag or the decor raster keep.
void Dekorfront(CPO_QV& e);
// The decor and fabric front options the element's front material and its fabric-standard flag keep.
void Frontoptionen(CPO_QV& e);
std::string TVHalterText(Lowboard& e, CPO_QV& halter);
void TVHalterKabeldurchlass(Lowboard& e, RunContext& c, QvLong k536);

// How a line writes the chargers' positions in option 537.
struct Ladeform {
    std::string praefix;                      // put before the positions
    bool rechtsLinksAlsLinksRechts = false;   // "RL" is written "LR"
    bool nurMitPosition = false;              // nothing is written while no charger names its position
};
void Ladrix(Lowboard& e, const Zustand& z, const Ladeform& form);
void Basisoption(CPO_QV& e, QvLong option, const std::string& basistyp);
// One subwoofer opening in the group is priced with its model in option 538; an element shallower than the
// minimum depth or a second opening is a hint.
void SubwooferDerGruppe(Lowboard& e, const Zustand& z, double mindesttiefe);

// ----- Steps of the family's masters ---------------------------------------------------------------------------------

// The room divider between the element's neighbours, in the line's form of the rule (the row's raumteiler).
StepResult RaumteilerZwischenNachbarn(Lowboard& e, RunContext& c, Zustand& z);
// Option 546 emptied, the element's own GUID, the finish (option 500) and the set-up type (option 504) read.
StepResult FinishUndAufstellart(Lowboard& e, RunContext& c);
// A fabric front takes its size code from the element's width and height and is priced as a fabric flap.
StepResult StofffrontNachFrontgroesse(Lowboard& e, RunContext& c);
// The sound system of the group: the article of its first sound-system property.
StepResult SoundsystemDerGruppe(Lowboard& e, RunContext& c, Zustand& z);
StepResult Seitenblendenset(Lowboard& e, RunContext& c);
// The group's subwoofer opening with the program's minimum depth for a flexible subwoofer.
StepResult SubwooferMitSystemtiefe(Lowboard& e, RunContext& c, Zustand& z);
// The inner drawer suffix of a carcass shortened in width.
StepResult Innenschubsuffix(Lowboard& e, RunContext& c);
// Option 550 says whether a bottom cable opening of the group has an LED cable cut.
StepResult KabeloeffnungBoden(Lowboard& e, RunContext& c, Zustand& z);

}  // namespace zelvaro_pipelines::lowboard::linie
