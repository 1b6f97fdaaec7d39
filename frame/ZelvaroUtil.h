// The rule toolbox shared by every product class of the maker and by the initialisation library. It holds no
// data and no virtual operations; its rules take the planning object they work on and return a flag, a number,
// a text or nothing. Each rule is defined in the rules/ file of its theme; the headings below group the
// declarations the same way. The one instance comes from GetZelvaroUtil().
#pragma once

#include <string>
#include <vector>

#include "frame/ZelvaroExport.h"
#include "host/CQvLevelOneCore.h"

class ZELVARO_EXPORT ZelvaroUtil {
public:
    ZelvaroUtil();
    ~ZelvaroUtil();
    // The toolbox has no state: assignment copies nothing and returns the object assigned to.
    ZelvaroUtil& operator=(const ZelvaroUtil& other);
    // Does nothing: there is no state to reset.
    void Reset();

    // ----- Placement, alignment and neighbourhood -------------------------------------------------------------
    // Inside a pre-configured combination: the combination master's height limits from the article table, its
    // initial height during its first runs and its lift to the minimum height at every pass.
    void SetzeKombinationsEigenschaften(CPO_QV* object);
    // Outside a combination: asks the host to delete every host planning group that lists the object.
    void AufloesungPlanungsgruppe(CPO_QV* object);
    // Outside a combination, when the program restores combinations: saves the object's world height.
    void SetVzRestoreInformation(CPO_QV* object);
    // Inside a combination, when the program restores combinations: sets the object's height from the saved world
    // height less the combination's initial height.
    void VzRestoreInformation(CPO_QV* object);

    // Neighbour tables. Every element keeps per face of its box a string table of the objects touching that face
    // (column 0 their GUID, columns 2/3 and 4/5 the contact along the face's first and second edge, millimetres
    // from the face's first corner), filled from the host's contact query over contact polygons of type 10.
    // Faces of an element's box, in the order of the neighbour tables.
    enum class Flaeche { Links, Rechts, Oben, Unten, Vorne, Hinten };
    // Refreshes the tables the mask selects: 1 left, 2 right, 4 top, 8 bottom, 16 front, 32 back, and 64, 128,
    // 256, 512 the side-panel tables of the left, right, top and bottom face, probed 6 mm outside the face. A face
    // already refreshed in the current evaluation keeps its rows.
    void CheckNeighboursAndWriteToTable(CPO_QV* object, QvLong mask);
    // Fills the table with the contacts of the given polygon type that the host reports for the element's face
    // moved outward by the distance (mm); afterwards the table holds exactly the contacts of that probe.
    void SchreibeFlaechenkontakte(CPO_QV* element, Flaeche face, double distance, QvLong contactType,
                                  CQxStringDataTable* table);
    // A carcass's cover-board preference (28 mm on the panel carcass, none on other classes) and all its
    // neighbour and side-panel tables.
    void SetzeNachbarInformationen(CPO_QV* object);
    // True when nothing touches the element on the left, on the right, below (as the tables stand).
    bool IsStartElement(CPO_QV* object);
    bool IsEndElement(CPO_QV* object);
    bool IsGroundElement(CPO_QV* object);

    // Position bookkeeping: the element's world origin saved at the start of its evaluation, and whether it has
    // moved since.
    void SaveCurrentWorldPosition(CPO_QV* object);
    bool IsObjectMoved(CPO_QV* object);

    // Planning groups. "POGroup" lists the element and every element of an accepted class connected to it through
    // left, right, upper and lower contacts ([GUID, SELF/LEFT/RIGHT/UP/DOWN, position code, "JA" when the
    // member's topmost object carries a placed TV holder]); "POGroupUP" the element and the stack above it
    // ([GUID, article, "JA"]). Both are rebuilt at every call; null for a null object.
    void GeneratePOGroup(CPO_QV* object);
    CQxStringDataTable* GetPOGroup(CPO_QV* object, const CQvVectorLong& classes);
    CQxStringDataTable* GetPOGroupUP(CPO_QV* object, const CQvVectorLong& classes);
    // One visit of the group fill, with the position counters of the path that reached the object.
    void WriteNeighboursToGroup(CPO_QV* object, const CQvVectorLong& classes, CQxStringDataTable* table, QvLong right,
                                QvLong left, QvLong up, QvLong down);
    // One visit of the upward fill.
    void WriteNeighboursUPToGroup(CPO_QV* object, const CQvVectorLong& classes, CQxStringDataTable* table);

    // Stacks and neighbour compatibility, judged from the neighbour tables as they stand.
    // The element's place in a stack ("U", "M", "O") as catalogue option 651.
    void SetStapelPositionMerkmal(CPO_QV* element);
    // Hint "33" on a raised 200 mm carcass carried neither from below nor from above over its full width.
    void KontaktPruefungZorell_SK(CPO_QV* element);
    // True when a wall-hung element is not properly carried by what lies below it.
    bool PruefeWandhaengerStapelsituation(CPO_QV* element);
    // A FALVE element against its side neighbours: hints "104", "87", "88" and "106". Traced.
    void CheckFalveNeighbourModelType(CPO_QV* element);

    // How a lowboard or wall unit stands among the elements around it, from its upper and lower neighbour tables
    // as they stand: hints "73" (two TARVO lowboards stacked), "33" (a wall-hung element that needs support has
    // none), "34" (depth unsuited to the TARVO rack below), "35" (too much overhang beyond that rack); an element
    // set straight onto a lowboard master is lifted once by the catalogue's stacking gap.
    void StapelpruefungTarvo(CPO_QV* element);

    // After a docking: the dropped element takes over its class's set-up flags from the element it was dropped on
    // (TARVO, VESKA and LUMBRA lowboards and the panel carcass; other classes take over nothing). True when a flag
    // of the element changed.
    bool CheckUebernahmeVonNachbar(CPO_QV* dropped, CPO_QV* hit);
    // The dropped element adopts the hit's depth (moving so that its back stays put) and height, each only within
    // its own limits; a hit of another class only when the list (may be null) names it.
    void CheckAnbauDimensions(CPO_QV* dropped, CPO_QV* hit, const CQvVectorLong* hitClasses);
    // The after-docking steps of a drop handler with the re-run they need: the takeover (and, for the second form,
    // then the adoption of depth and height with the accepted hit classes); when they changed the element, which
    // its docking has already evaluated, it is evaluated once more (HSRun(0)). True when it was re-run. A null
    // element or hit does nothing.
    bool UebernahmeNachDocking(CPO_QV* dropped, CPO_QV* hit);
    bool UebernahmeUndAnbauNachDocking(CPO_QV* dropped, CPO_QV* hit, const CQvVectorLong* hitClasses);

    // Aligners of a dropped module onto the element under the mouse (true = placed and evaluated again; false =
    // declined, the module left as it was). Module to module: beside, on top of or below the hit by drop side or
    // pick zone; the TARVO form with its 12 mm above a standing wall unit, the VESKA form with the side-panel
    // distance.
    bool SetAlignModuleToModule(CPO_QV* module);
    bool SetAlignModuleToModuleTarvo(CPO_QV* module);
    bool SetAlignModuleToModuleVeska(CPO_QV* module);
    // Module docking with 6 mm of air across the face of contact; and around the 6 mm frame of a panel carcass.
    bool SetAlignModuleToOpenModule(CPO_QV* module);
    bool SetAlignModuleWithRasterOpenModule(CPO_QV* module);
    // Raster docking: beside the hit shifted by whole height units of 105 mm, on top of or below it by whole width
    // units of 315 mm; the second form for open elements.
    bool SetAlignModuleWithRaster(CPO_QV* module);
    bool SetAlignModuleWithRasterOffen(CPO_QV* module);
    // Side docking of the viewer edition beside an element of the module's own class, or of the class given; the
    // docking itself, left or right by the drop side.
    bool SetAlignModuleToSideOstrel(CPO_QV* module);
    bool SetAlignModuleToSideByTypeInfoOstrel(CPO_QV* module, QvLong classId);
    bool SetAlignModuleToSideOstrelImpl(CPO_QV* module, CPO_QV* hit);

    // Top units and cover plates. Aligners (true = the dropped object was placed and evaluated again): a TARVO
    // top unit beside or on the element under the mouse; a cover plate on a carcass or beside another cover plate.
    bool SetAlignTarvoAufsatzAnElement(CPO_QV* module);
    bool SetAlignTopToModule(CPO_QV* module);
    bool SetAlignTopToTop(CPO_QV* module);
    // Keeps a TARVO lowboard and the top units on it together: widens them with the lowboard (previousWidth is the
    // lowboard's width at its previous check, 0 before the first), follows a change of its top plate, and keeps its
    // height group (a tall TARVO lowboard beside a lower one with a top unit) level when a member's height changes.
    void CheckTarvoPlanungsgruppeMitAufsatz(CPO_QV* lowboard, double previousWidth);
    // Hints "30" and "36" on a top unit that does not stand fully and flush on elements that can carry it.
    void CheckPlatzierungAufsatzelement(CPO_QV* topUnit);

    // Racks and stacking. Aligners: an element onto, under or beside a TARVO or VESKA rack; a rack on the floor
    // beside or under an element; a FALVE element on top of one of its own class.
    bool SetAlignTarvoGestell(CPO_QV* module);
    bool SetAlignVeskaGestell(CPO_QV* module);
    bool SetAlignTarvoGestellAnElement(CPO_QV* module);
    bool SetAlignFalveStapeln(CPO_QV* module);
    // Moves a rack fully covered by the carcasses on it so that they overhang it equally on both ends.
    void AlignGestellUnterKorpussen(CPO_QV* rack);

    // ----- Fronts, panels and top plates ----------------------------------------------------------------------
    // Re-evaluates the topmost planning object above the object, when there is one.
    void ResetFrontMessages(CPO_QV* po);
    // Back-wall pieces of a 356 mm deep carcass behind its openings (one over the whole height when two door
    // containers of 630 fill a 630 x 1260 carcass), its room-divider child, whether enough lies below it to carry a
    // room divider, and whether the heights of its fronts fill its height.
    void SetRueckwandAufteilung(CPO_QV* po);
    void SetRaumteiler(CPO_QV* po);
    bool PruefeRaumteilerPositionUnten(CPO_QV* po);
    bool CheckRTBlendFull(CPO_QV* po);
    // Height-unit code ("HE" and at least two digits) of a front insert under its option 513 property, and its
    // position suffix ("_OBEN" when it reaches the top of its fitting).
    void SetFrontHE(CPO_QV* po);
    void SetPosSuffixFront(CPO_QV* po);
    // True when the shelf lies on the top-most raster position of its fitting ("grid" rows of the fitting's prefix).
    bool CheckIfBodenAufObersterRasterPos(CPO_QV* po);
    // Whether an inner drawer, a drawer front or a fabric front lies below the topmost planning object of po.
    bool HatInnenschub(CPO_QV* po);
    bool HatSchublade(CPO_QV* po);
    bool HatStofffront(CPO_QV* po);

    // ----- Plinths, feet and mounting -------------------------------------------------------------------------
    // How a TARVO lowboard or wall unit stands (glides, castors, feet, edge feet, bridge, blade, on a TARVO rack,
    // stacked or wall-hung): set-up option 504 and keywords, plinth height, the lift of the element and of the top
    // units it carries; the early pass copies the plinth options to the planning group on request, the final pass
    // makes the plinth child, the surcharge positions and the article texts.
    void SockeluebertragungTarvo(CPO_QV* element, bool earlyPass, bool finalPass);
    // The final pass of a TXL projector element and of a TARVO element in a DORSK combination: the base comes from
    // the catalogue by article number.
    void SockeluebertragungTXL(CPO_QV* element);
    void SockeluebertragungTarvoDorsk(CPO_QV* element);
    // A lowboard in a DORSK combination: base keyword from options, plinth choice and catalogue switches, lifted
    // once onto its plinth, moved onto a changed base, wall-hung when left above it; elevation limits, plinth child
    // and surcharge position from the "_dorsk" rows.
    void SockeluebertragungDorsk(CPO_QV* element);
    // Whether the element shares a connecting foot with its right and left neighbour (lowboard mode: neighbours of
    // equal depth with a connecting-foot object, or without one when the catalogue says so; carcass mode: equal
    // depth, equal bottom height and the same foot kind). Option 568 shows "yes" while a left connection exists.
    // Traced; the flags stay as set so far after a caught failure.
    void KorpusVerbindungsfussSituation(CPO_QV* element, bool& right, bool& left, bool lowboardMode);
    // The connecting-foot property object straddling the joint with the right neighbour.
    void SetzeVerbindungsFussOption(CPO_QV* element);
    // Adds the element's height and that of everything stacked on it (each object once) to height; returns it.
    double CheckRollenGesamtHoeheRekursiv(CPO_QV* element, double& height);
    // True when a VESKA lowboard under the element's highest object stands on castors.
    bool HatRollen(CPO_QV* element);
    // Plain carcasses: plinth board, frame or wall-hung by what the catalogue allows for the depth class and by the
    // height above the floor; height with plinth, the plinth child and the plinth board's surcharge and texts.
    void SockeluebertragungEinfach(CPO_QV* element);
    // The plinth height as the negative output offset of the element's dimensions (0 without a plinth).
    void SetzeAusgabeMasse(CPO_QV* element, double plinthHeight);
    // The hanging fitting of a wall-hung or raised carcass: graphic, surcharge position and two article texts.
    void SetzeHaengebeschlag(CPO_QV* element);
    // Hints "44" and "45" on a wall-hung lowboard-line element that rests on elements below over part of its width.
    void SetzeHaengebeschlagTarvo(CPO_QV* element);

    // ----- Cable management, electrics, lighting and media equipment ------------------------------------------
    // Lays the TV-holder placeability graphic (child 99/0) on the master when the catalogue or the master names
    // one; the master's own value wins.
    void SetzeTVHalterOptionen(CPO_QV* master);
    // Automatic cable passages of the master's topmost planning object: only a top object that holds a
    // cable-drilling property object and whose depth class takes passages gets them.
    void KabeldurchlassAutomatikDurchfuehren(CPO_QV* master);
    // Cable passages. A passage is a drilling property object (one per raster position and side of a panel
    // carcass) or a drilling assembly of the catalogue; side "L", "R", "O" or "U", raster index counted from the
    // top (side walls, 105 mm) or from the left (top and bottom, 315 mm).
    // Automatic choice of the master's top object: on the horizontal passages (side "R") the valid pair with a
    // partner found first from the end of the list, never at a door, plus the further pairs of a "QOA2" sound
    // system; on the vertical passages (side "U") the first valid pair, or without partner a passage of a room
    // divider. A passage switched off (long 7900681) stops both choices.
    void SetzeAutomatikDurchlaesseHorizontal(CPO_QV* master);
    void SetzeAutomatikDurchlaesseVertikal(CPO_QV* master);
    // A TARVO lowboard records on its options 579 (left) and 580 (right) which drilling positions its drilled
    // assemblies take: "KB_O" upper, "KB_U" lower, "KB_UO" both.
    void SetzeBgDurchlassInfos(CPO_QV* lowboard);
    // The passage in the neighbouring carcass on the other side of the shared wall; null when there is none.
    CPO_QV* GetZugehoerigenDurchlassInNachbar(CPO_QV* passage);
    // The opening infill whose front spans the passage's height (the last one found), or null.
    CPO_QV* GetFrontAufDurchlassHoehe(CPO_QV* passage);
    // Function ids of fronts by class ("Schubkasten", "Klappe", "Tuere", "Soundsystem", ...) and of the front at a
    // passage; a model ending in "A002" or "A005" gives "A002 Korpus" or "Embrix" whatever the front.
    std::string GetFunktionsIDFromTypeInfoHorizontal(QvLong classId, CPO_QV* infill);
    std::string GetFunktionsIDFromTypeInfoVertikal(QvLong classId);
    std::string GetFunktionsID_Horizontal(CPO_QV* passage);
    std::string GetFunktionsID_Vertikal(CPO_QV* passage);
    // Where the passage sits on its front ("O" top, "U" bottom, "M" middle, "" without front), the front's height
    // in raster units and the passage's height above its front (or its carcass) in raster units, as texts.
    std::string GetFunktionsPosition(CPO_QV* passage);
    std::string GetRasterHoeheFront(CPO_QV* passage);
    std::string GetRelativeHoehenposDurchlass(CPO_QV* passage);
    // True when the catalogue's drilling tables admit the passage; then its drilling coordinates are written onto
    // it. A non-empty text stands for the floor flag of the vertical table and drops its wall-hung suffix.
    bool PruefeBohrpositionAufGueltigkeit_Horizontal(CPO_QV* passage);
    bool PruefeBohrpositionAufGueltigkeit_Vertikal(CPO_QV* passage, std::string text);
    // The panel carcass's drilling property objects per raster position and side, and its drilling-option tables
    // of the neighbouring panel carcasses covering each position; the passage of a side and index, or null.
    void SetzeKabelbohrungOptionen(CPO_QV* carcass);
    CPO_QV* GetDurchlassBohrung(CPO_QV* carcass, QvLong index, std::string side);
    // A lowboard beside a lowboard of its class, depth and height gets its cable through-feed (and the upper one
    // when asked for).
    void SetzeKabeldurchfuehrung(CPO_QV* lowboard);
    // Recommends a cable duct for a carcass with sound systems unless its top is fully covered from above.
    void SetzeKabelkanalWennEmpfohlen(CPO_QV* po);
    // True when something other than the passage's own carcass touches it from above.
    bool DurchlassHatKontaktNachOben(CPO_QV* passage);
    // True when an open carcass, metal carcass or display cabinet below the passage's carcass has an edge of its
    // contact strictly inside the passage's width.
    bool PruefeObereOffenesElementUnterKabeldurchlass(CPO_QV* passage);
    // Where a rear top-plate part sits along its cable duct (mm from the line's start, to the part's middle);
    // -99999.9 when no line owns it.
    double GetRelativePositionAufKabelkanal(CPO_QV* part);
    // True when the catalogue's cable-duct inserts hold a cover-board part for the width between the two codes.
    bool SucheObDeckblattBauteilExistiert(CPO_QV* po, double width, std::string left, std::string right);

    // True when a TARVO TV-holder property object under the object's topmost planning object has its holder placed.
    bool HatTVHalter(CPO_QV* po);
    // For the split sound systems "QOA2" and "QOA3": re-evaluates every sound system of the scene with that choice,
    // so that the remaining parts check again whether left and right parts balance. Sound systems whose deletion
    // has started are left out. Any other choice does nothing.
    void ResetQOAMessages(std::string chosen);
    // Asks the host to delete every object of the scene whose add-on article is the electric-drawer connection kit
    // "ZU1840" and re-evaluates it. The carcass passed in plays no part.
    void ResetElektroSchubladen(CPO_QV* carcass);

    // ----- Dimensions, colours, surcharges, print and ERP values ----------------------------------------------
    // Applies the catalogue's initial width, depth and height once per axis; a dealer's later size stays.
    // Objects inside a pre-configured combination keep the sizes it gives them.
    void SetDefaultInitValues(CPO_QV* object);
    // When the program prints back views: every element of the scene that may need one gets it exactly when it
    // carries a room divider.
    void SetBackViewIfNecessary(CPO_QV* po);

    // The print text of a colour or finish code of the catalogue option with that property id: the maker's finish
    // text of "<key>#<code>", else of the code alone; a colour-picker value adds " - " and its colour code written
    // the way its colour system writes it.
    std::string GetColorCodeText4Print(const std::string& code, QvLong key);

    // ----- Small string, number and property routines ---------------------------------------------------------
    // Joins the texts with the separator between neighbours; fewer than two texts give "". Traced; "" after a
    // caught failure.
    std::string AddStringSeparators(const CQvVectorString& texts, char separator);
    // Puts the separator between every two neighbouring characters of the text; shorter texts stay. Traced.
    void AddStringSeparators(std::string& text, char separator);
    // True when the actual value equals the required one or nothing is required.
    bool CheckIfValuesMatchingOrEmpty(std::string required, std::string actual);
    // 0 when a and b lie within the tolerance of each other (or either is not a number), 1 when a is greater,
    // 2 when a is smaller.
    short CompareNum(double a, double b, double tolerance);
    // ERP number text: the value in hundredths with two decimals, "E001" within 0.001 of zero.
    std::string RoundNumVal2Prec(double value);
    // The ERP number text of a number given as text.
    std::string RoundStrNumVal2Prec(std::string text);
    // Splits the text at every separator; n separators give n + 1 parts, empty parts included.
    void SplitStrToVec(std::vector<std::string>& parts, std::string text, char separator);
    // Copies a change of the catalogue option at scene level down to the element once; a value chosen on the
    // element stays until the scene value changes again.
    void SwitchGlobalLocalProperties(CPO_QV* object, QvLong option);
    // The host version recorded with the plan ("" when it carries none).
    std::string Get_QVP_QZVersion();
    // The version of the running host.
    std::string Get_OWN_QZVersion();
};

// The one toolbox instance of the library, built at the first call and destroyed when the library unloads.
ZELVARO_EXPORT ZelvaroUtil* GetZelvaroUtil();
