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
    // Hinge side of a single door or a changeable flap: the host turns the front to the side handed to it, the
    // side it leaves ("L" when none) is shown and remembered, and the hinge execution (option 503) follows it:
    // "TARVO_ANSCHLAG_" and the door's side ("LR" for a double door), or the flap's opening ("U", "O" for a flap
    // hinged right; a flap mounted high turns upwards once). The fittings of one compartment (every compartment
    // with -1) under the topmost planning object are asked to load their default equipment again.
    void Anschlagwechsel(CPO_QV* po);
    void Anschlagwechsel_Klappe(CPO_QV* po);
    void LoadDefaultFittingsOnFrontChangeSide(CPO_QV* po, QvLong compartment);
    // Fronts the viewer may take over: the keys of the kinds of front the catalogue allows for the model, the
    // front contact polygon, and the front the viewer handed over as front suffix (passed on to the flap's hinge
    // rule; a projector element takes it as "_" and the front), on a VESKA front assembly "SL" for its drawer
    // front and the fabric-front flag.
    void AddOstrelFrontRelevantKeys(CPO_QV* po);
    void UebertragbarkeitOstrelFront(CPO_QV* po);
    void UebertragbarkeitOstrelFrontVeska(CPO_QV* po);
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

    // Generated top plates. An element writes the line's stretch along its width (FN_ZELVARO_DPL_OFFSET_LI_L and
    // _RE_L as doubles), its maximum piece length and thickness, then asks the host for the line; the host cuts it
    // into pieces resting on the elements below.
    // TARVO: one line per stretch of the top that no upper neighbour covers, in the DORSK, glass or standard
    // variant of the topmost planning object; the lines are rebuilt whenever the upper neighbour table exists.
    // True when a line was requested; the plate thickness FN_ZELVARO_DECKPLATTE_DZ_D is 12 then, else 0.
    bool SetzeDeckplatteTarvo(CPO_QV* element);
    // True when the element's first generated piece of the class (still in the plan) rests on the element alone.
    bool HatMontierteDeckplatte(CPO_QV* element, QvLong classId);
    // VESKA lowboard: the joined flag of option 578 ("N" when the plate of the last generation stayed on the
    // element), the maximum piece length, and one line "DPL_VESKA" over the element.
    void CreateVeskaGenlineDeckplatte(CPO_QV* element);
    // LUMBRA and MIRAL lowboards: the joined flag (option 531 emptied with "J"), the line key by program code or
    // the switch "DECKPLATTE_ID", the initial composite table once per width, and one line carrying the
    // element's finish. Without a key the element asks for nothing and keeps its lines.
    void SetzeVeskaDeckplatte(CPO_QV* element);
    // FALVE sideboard and open element: line "DPL_" + construction type, running on over the side panels of an
    // FQ1 element (panel thickness + 1 mm, + 0.5 mm on the open element, on the sides option 533 names).
    void CreateFalveGenlineDeckplatte(CPO_QV* element);
    // OEM elements: line "DPL_OEM"; unless skipped, the element table "DPL_OEM" is one piece of the full width.
    void CreateOEMGenlineDeckplatte(CPO_QV* element, bool skipComposite);
    // Passes each piece's colour code to the carcasses it rests on, and which end of the plate each forms.
    void CollectGenlineDeckplatteData(CPO_QV* element, QvLong classId);
    // The execution a top-plate piece is to carry under the key, kept across regenerations of its line through
    // the change-point lists of its owners. Traced.
    std::string GetAusfVonGenlineAusfInfo(CPO_QV* segment, QvLong key);
    // Rear top plate: adds a point-built line "Deckplatte_Hinten" (parts of class 7900126) along the back of the
    // owner's top to the owner's lines. Traced.
    void MakeGenline4DeckplatteHinten(CPO_QV* creator, CPO_QV* owner, double heightInset, double depthInset);
    // The line object whose cut-info holder (first child of class 7900139) lists the owner; null when none.
    CPO_QV* GetCutInfoMain(CPO_QV* part, CPO_QV* owner);
    // The catalogue's alternative to a division type of the rear top plate, else the division type itself.
    std::string PruefeTeilungsArtAufGueltigkeit(CPO_QV* po, std::string divisionType, std::string first,
                                                std::string second);
    // QK TV holder: the top-deck execution (option 649) "AM_ALU" for that material, else "AM_BG_BLACK_SAT".
    void SetQKTopDeckProperty(CPO_QV* po, const std::string& material);
    // Panels of panel carcasses, open carcasses and display cabinets. The walks follow a chain of neighbours in one
    // direction over full-depth contacts and are true when it ends at a panel carcass whose face at the joint is
    // still free: to the left or right for a cover board or an under-glazing plate (the topmost object's tables),
    // up or down for a left or right side panel (the object's own tables). An object is met once per walk. All
    // of them only read.
    bool PruefeLinkeVerbindungDeckblattOffen(CPO_QV* po);
    bool PruefeRechteVerbindungDeckblattOffen(CPO_QV* po);
    bool PruefeLinkeVerbindungUnterverglasungOffen(CPO_QV* po);
    bool PruefeRechteVerbindungUnterverglasungOffen(CPO_QV* po);
    bool PruefeObereVerbindungSeitenblendeLinksOffen(CPO_QV* po);
    bool PruefeObereVerbindungSeitenblendeRechtsOffen(CPO_QV* po);
    bool PruefeUntereVerbindungSeitenblendeLinksOffen(CPO_QV* po);
    bool PruefeUntereVerbindungSeitenblendeRechtsOffen(CPO_QV* po);
    // Whether the object needs a side panel on the left or right, a cover board, or can carry an under-glazing
    // plate: one of the two walks is open and a direct full-depth neighbour leaves its face free.
    bool PruefeOffenesElementSeitenblendeLinksErforderlich(CPO_QV* po);
    bool PruefeOffenesElementSeitenblendeRechtsErforderlich(CPO_QV* po);
    bool PruefeOffenesElementDeckblattErforderlich(CPO_QV* po);
    bool PruefeOffenesElementUnterverglasungmoeglich(CPO_QV* po);
    // Sets the under-glazing option ("APU" or "KEINE") of a panel carcass, open carcass or display cabinet from
    // its set-up type, depth, height above the floor and the planner's choice.
    void UnterverglasungSetzenAutomatik(CPO_QV* po);
    // A FALVE sideboard without a stack position loses the continuous-panel marks, and so do its side panels.
    void ResetDurchgehendeBlenden(CPO_QV* po);
    // Side panels, top lines or cover boards and under-glazing plates over the stretches of the carcass's faces
    // that no carcass of the panel family closes.
    void CreateBlenden(CPO_QV* po);
    // The side-panel execution of a lowboard ("LR", "L", "R", "M") from the neighbours that cover its ends.
    void SetzeSeitenblendenVeska(CPO_QV* po);
    // An assembly whose finish has settled passes it on to its sister assemblies of the same family key.
    void SwitchVeskaKorpusBlendenIfNecessary(CPO_QV* po, QvLong familyKey);
    // Room divider and handle groove, shared by a row of elements. While an element is dropped it takes the
    // room-divider flag from a drop partner of its own class, and a LUMBRA lowboard the handle-groove setting of
    // the partner's last groove for all its grooves. The flag counts as set when it is not 0. The update rules pass
    // the flag of an element, and the setting of a groove component, to the members of the planning group as
    // "POGroup" lists it (the groove's topmost object's table), re-running each member once per value changed.
    void GetRaumteilerFromNeighbour(CPO_QV* po);
    bool GetRaumteilerStatus(CPO_QV* po);
    void UpdateRaumteilerNeighbours(CPO_QV* po);
    void GetLumbraGrifffugeFromNeighbour(CPO_QV* po);
    void UpdateLumbraNeighboursGrifffuge(CPO_QV* po);

    // ----- Plinths, feet and mounting -------------------------------------------------------------------------
    // Base frame: adds a point-built line "Gestell" (frame parts of class 7900109) under the owner to the owner's
    // lines. Traced.
    void MakeGenline4Gestell(CPO_QV* creator, CPO_QV* owner, double heightInset, double depthInset);
    // How a TARVO lowboard or wall unit stands (glides, castors, feet, edge feet, bridge, blade, on a TARVO rack,
    // stacked or wall-hung): set-up option 504 and keywords, plinth height, the lift of the element and of the top
    // units it carries; the early pass copies the plinth options to the planning group on request, the final pass
    // makes the plinth child, the surcharge positions and the article texts.
    void SockeluebertragungTarvo(CPO_QV* element, bool earlyPass, bool finalPass);
    // How a VESKA, MIRAL or GRENT lowboard stands (castors, feet, edge feet, foot rail, bridge or blade base priced
    // over the row of equal neighbours, wall-hung, over a TARVO rack): set-up option 504 and base keyword, plinth
    // height, the early lift, the default plinth execution once, hints on castors with drawers and on aluminium with
    // a special base; the early pass copies the plinth options to the planning group on request, the final pass makes
    // the plinth child and the surcharge positions.
    void SockeluebertragungVeska(CPO_QV* element, bool earlyPass, bool finalPass);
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
    // How a PRAVEL lowboard stands (standard set-up, edge feet, a chosen or sound plinth, or wall-hung where the
    // catalogue makes hanging optional): body height, set-up option 504, plinth height and height, the plinth
    // children including a room divider's own plinth; edge feet and wall hanging are copied to the planning group.
    void SockeluebertragungPravel(CPO_QV* element, bool earlyPass, bool finalPass);
    // How a LUMBRA lowboard stands (foot rail, edge feet or hanging as "WHSTW"): set-up option 504, plinth height,
    // the early lift, the colour surcharge, connecting feet, the default execution from the sixth evaluation on and
    // the plinth child; edge feet, wall hanging and the applied default are copied to the planning group. Traced
    // after the wall-hung height change.
    void SockeluebertragungLumbra(CPO_QV* element, bool earlyPass, bool finalPass);
    // Plain carcasses: plinth board, frame or wall-hung by what the catalogue allows for the depth class and by the
    // height above the floor; height with plinth, the plinth child and the plinth board's surcharge and texts.
    void SockeluebertragungEinfach(CPO_QV* element);
    // The plinth height as the negative output offset of the element's dimensions (0 without a plinth).
    void SetzeAusgabeMasse(CPO_QV* element, double plinthHeight);
    // The hanging fitting of a wall-hung or raised carcass: graphic, surcharge position and two article texts.
    void SetzeHaengebeschlag(CPO_QV* element);
    // Hints "44" and "45" on a wall-hung lowboard-line element that rests on elements below over part of its width.
    void SetzeHaengebeschlagTarvo(CPO_QV* element);

    // Mounting methods of the OEM, project and FALVE ranges: the element's mounting type (edge feet, glides,
    // wall-hung, frame, aluminium feet, plinth, bridge, blade, stacked) becomes its set-up option 504 with the
    // display text, the base-type strings, the plinth height, the graphic of the mounting, the priced surcharge
    // positions with their article texts, the FALVE frame line and the hints on what does not go together.
    // lowerGeometry puts the graphic below the element by the plinth height; connectingFeet lets edge feet take
    // the connecting-foot article of the sides that connect.
    void CreateOEMMountingMethod(CPO_QV* element, const std::string& method, double plinthHeight,
                                 bool lowerGeometry, bool connectingFeet);
    void CreateProjectMountingMethod(CPO_QV* element, const std::string& method, double plinthHeight);
    void CreateFalveMountingMethod(CPO_QV* element, const std::string& method, double plinthHeight);
    // Sets right or left when a neighbour on that side has the element's depth and bottom level (never clears
    // them); option 568 shows "yes" while a left neighbour connects.
    void CheckVerbindungsfuss(CPO_QV* element, bool& right, bool& left);
    // Mounting type and plinth colour shared by the elements of a row. A stacked element that stands exactly on
    // the floor falls back to the catalogue's standard type. A dropped element takes type and plinth execution
    // (or the execution alone) from the element it was dropped onto; a wall-hung one also its height. Every run
    // gives an element without type the standard and brings a wall-hung element to its mounting height until
    // that is settled. The updates pass type and execution to the planning group and the left and right
    // neighbours (the execution alone to the group) and re-run each member they changed; a stacked type is
    // neither passed on nor overwritten.
    void ResetStapelAufstellartBeiBodenkontakt(CPO_QV* element);
    void GetMountingTypeFromNeighbour(CPO_QV* element);
    void GetSockelColorFromNeighbour(CPO_QV* element);
    void SetFalveKorpusMountingMethodPosition(CPO_QV* element);
    void UpdateMountingTypeForNeighbour(CPO_QV* element);
    void UpdateSockelColorForNeighbour(CPO_QV* element);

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
    // True when a TARVO TV-holder property object under the object's topmost planning object is in cable-opening
    // mode.
    bool HatKabeloeffnung(CPO_QV* po);
    // The recommended TV size for the width of a TV holder or lift ("" when the catalogue names none).
    std::string GetRecommendedTVSize(CPO_QV* po);
    // A panel carcass takes a free-standing TV holder unless it has a drawer, or, in the shallow depth "356", a
    // sound system or a model ending in "A002".
    bool PruefeTVHalterFreiPlatzierbarkeit(CPO_QV* carcass);
    // A cable-duct insert whose carcass has no complete right neighbour loses key 7900658; with a code and exactly
    // one holder placed in it, it gets the hint marker "12".
    void PruefeTVHalterMitHalter(CPO_QV* insert);
    // The positions of the placed holders of the carcass and its left neighbour ("K34-LMR") as feature for the
    // ERP attributes and as article text of the order.
    void SetzeTVHalterInfo(CPO_QV* carcass);
    // Every other generic TV holder of the holder's topmost object loses its placed state; the holder's request
    // (7900607) is consumed.
    void TVHalterPositionenCheck(CPO_QV* holder);
    // For the split sound systems "QOA2" and "QOA3": re-evaluates every sound system of the scene with that choice,
    // so that the remaining parts check again whether left and right parts balance. Sound systems whose deletion
    // has started are left out. Any other choice does nothing.
    void ResetQOAMessages(std::string chosen);
    // Asks the host to delete every object of the scene whose add-on article is the electric-drawer connection kit
    // "ZU1840" and re-evaluates it. The carcass passed in plays no part.
    void ResetElektroSchubladen(CPO_QV* carcass);

    // Speaker rules of a carcass: the audio devices of the outside maker planned in it are tested against the
    // program's table "-sonos-rules" (hints "76" no room, "77" unsuited), and three placeholder children outline
    // the space beside and above the device.
    void GetSonosRules(CPO_QV* carcass);
    // Docking-port inserts: hint "10" on a docking port beside the centred TV holder of a 945 mm carcass, hint "9"
    // on each docking port of a carcass up to 945 mm wide that holds more than one.
    void PruefeDockingPortTV945(CPO_QV* insert);
    void PruefeDockingPortsInElement(CPO_QV* insert);
    // True when the plan holds as many left as right parts of the split sound system named by a model code
    // ("QOA2", "QOA3", "QOP1") or a part name ("Soundsystem_QOA3_L", ...); sound systems and sound-system property
    // objects both count. Any other text: true.
    bool PruefeObQOAxTeileKorrekt(std::string chosen);
    // Subwoofer openings of a panel carcass: the subwoofer area graphic, the opening's surcharge (quantity = active
    // openings, hint "27" for more than one), its position for the order and the ERP attributes.
    void SetzeSubwooferBereiche(CPO_QV* carcass);
    // True when the bottom shelf of a shelf-insert assembly must be shortened for TARVO equipment or front code "FF"
    // (only while its check is switched on).
    bool CheckEinkuerzungBodenDurchKK(CPO_QV* assembly);
    // While its check is switched on, the lowboard's centre web is shortened by 100 mm for TARVO equipment or front
    // code "FF" or "FFT", and not shortened otherwise.
    void CheckEinkuerzungMittelsteg(CPO_QV* lowboard);
    // Power strips of a panel carcass: their sides ("PS-L", "PS-R") for the ERP attributes and the order; hints "21"
    // (power station beside a TV holder left of 920 mm) and "42" (two power stations) in a 945 mm carcass.
    void SetzePowerStationInfo(CPO_QV* carcass);
    void PruefeSteckdosenleistenAufGueltigkeit(CPO_QV* carcass);
    // Does nothing: the connection kit of the electric drawers carries no surcharge.
    void SetzeElektroSchubladenAnschlussKitAufpreis(CPO_QV* po);
    // Fireplace clearance: true when no object lies within 600 mm above, or 49 mm below, the carcass.
    bool PruefeAbstandEmbrixOben(CPO_QV* carcass);
    bool PruefeAbstandEmbrixUnten(CPO_QV* carcass);
    // GLIMRA LED lighting. SetPoGlimra: takes the settings of a drop partner (of the element's class or one the
    // list accepts; the list may be null), allows lighting only below the catalogue's height limit and without a
    // room divider, keeps a lit element 20 mm off the wall (program "UVNO" excepted) and brings it back when its
    // lighting is off, warns ("69") about lit elements of one class stacked when the catalogue forbids it, gives the
    // planning group the element's lighting and lays the lighting component. SetPoGlimraFix: lighting booked at the
    // model's fixed price. CreateGlimra: the lighting component (12000, 1) sized to the element and its stack.
    void SetPoGlimra(CPO_QV* po, const CQvVectorLong* accepted);
    void SetPoGlimraFix(CPO_QV* po);
    void CreateGlimra(CPO_QV* po, const CQvVectorLong* classes);
    void GetGlimraFromNeighbour(CPO_QV* po, const CQvVectorLong* accepted);
    // The highest top (world height) of the element and the stack standing on it; also left in z. Objects already
    // in visited are passed over, and each one reached is added.
    double GetHighestPosZ(CPO_QV* po, double& z, CQvVectorString& visited);
    // Adds to height the element's height and that of the stack standing on it over its full width (FALVE elements
    // on top left out, a TARVO top unit less the catalogue's inset), each element once; returns the sum.
    double CheckGesamtHoeheLED(CPO_QV* po, double& height);
    // Carcass data of a lighting component's element for its ERP attributes: table "LED_KP_DATA" of the component
    // is refilled with the element's row (article, width, depth, height, "JA" or "" for a cable box, set-up type)
    // and, FALVE elements excepted, the rows of the stack above it. LED_WriteKorpusDatas appends the elements
    // standing fully on the element ("1" or "0" for a cable box), each followed by its own stack, each once.
    void LED_GetKorpusDatas(CPO_QV* lighting);
    void LED_WriteKorpusDatas(CPO_QV* element, CQxStringDataTable* table);
    // A FALVE cable cut-out is cut for the LED cable (longs 7900891 and 7900742) while the element that starts its
    // row is lit and mounts its LED low enough to need the cut; the cut goes when the lighting goes.
    void SetCableCutOnLED(CPO_QV* cut);
    // The brush cable openings of a carcass with its number of slots: the execution of option 648 becomes the
    // 0/1 slot text with the surcharge of the cut openings ("0100 (25,-)"), string 7900881 the slot text; without
    // a cut opening both go. Traced.
    void SetCableCutWithBrush(CPO_QV* po, QvLong slots);
    // True when a LIRVAN top unit stands on the element over the full width of its topmost object; visibleSides
    // then holds the unit's visible sides without their "#" marks.
    bool HatAufgesetztLirvan(CPO_QV* po, std::string& visibleSides);

    // FALVE interior lighting of display cabinets. A lighting position is lit when its long 7900920 (or, without
    // it, the older 7900919, which the test then removes) is 1. The length (cm) counts per lit position of the
    // element's topmost object 750, 1000 or 1250 mm, the first that reaches the position's height.
    bool IsFalveVitrineInnenbeleuchtungAktiv(CPO_QV* position);
    double CalculateFalveVitrinenInnenbeleuchtungLength(CPO_QV* po);
    // Default lights of the compartments whose fronts chose lighting, until the user sets a position himself.
    void SetDefaultFalveLedConfig(CPO_QV* sideboard);
    // Blocks (7900921) a position whose facing position across the shared wall is lit. Traced.
    void CheckFalveInnenbeleuchtungZulaessigkeit(CPO_QV* sideboard);
    // The lighting length (7900889), the priced surcharge (1338, 1220), the slot text (7900922) and the ERP
    // text of the lighting. Traced.
    void BerechneAufpreisVitrinenInnenbeleuchtung(CPO_QV* sideboard);
    // The connection sets (37, 13) of the lit planning group, one per started 500 cm, on its start element when
    // that carries no GLIMRA lighting. Traced.
    void BerechneAnschlussSetInnenbeleuchtung(CPO_QV* po);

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
