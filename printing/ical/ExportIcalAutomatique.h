#pragma once
// One run of the automatic iCal export for one kind of resource (teachers, classes, groups,
// pupils or rooms): the kind's options read from the parameters file the server keeps beside
// its base, the resources of the kind listed, and one calendar file each written by the iCal
// writer (ExportIcalEmploi.h) over the whole year, in the folder of the options, which must
// lie under the exports root (the writer refuses any other: nothing is then written).
//
// The parameters file: an XML document (version "1.0", UTF-8, standalone) whose root
// "EXPORTICAL_TLX" holds the property tree (foundation/xml/SauvegardeurXML.h) of every kind,
// one sub-tree each under its key:
//
//   kind            key                           calendars
//   teiCal_Prof     "ExportAutoIcalProfesseur"    every teacher
//   teiCal_Classe   "ExportAutoIcalClasse"        every visible class (and its parts)
//   teiCal_Groupe   "ExportAutoIcalGroupe"        every visible group (and its classes, then parts)
//   teiCal_Eleve    "ExportAutoIcalEleve"         every pupil
//   teiCal_Salle    "ExportAutoIcalSalle"         every room
//
// each sub-tree holding the iCal options (printing/commun/OptionsCibleICALBrv.h). The server
// keeps the file (IServiceParametresExportICAL: "<base without extension>/ICAL/ExportAutoIcal.xml",
// 0600, replaced whole, changed by administrators only); a run reads it through that service.
// A missing, unreadable or foreign file leaves the options at their defaults.

#include "data/settings/Type_TachesAuto.h"
#include "printing/ical/ExportIcal.h"

#include <memory>

class TBaseXiBrv;
class TFluxSerialisable;
class TProprietes;

inline constexpr const char16_t* SRacineParametresExportICal = u"EXPORTICAL_TLX";

// The key of the kind's options; empty for a kind beyond teiCal_Salle.
String CleExportAutoICal(TypeExportICal AGenre);

// The calendars of a kind, each list in its table's name order, the reserved rows left out.
// With AAvecComposantes, each class is followed by its parts, each group by its whole classes
// then its class parts.
TypeListeRessourceImp RessourcesExportAutoICal(TBaseXiBrv& ABase, TypeExportICal AGenre, bool AAvecComposantes);

// The tree of the parameters file's bytes (from position 0); False, the tree left empty, when
// they are no XML document of the root "EXPORTICAL_TLX" or their tree cannot be read.
bool LireProprietesExportICal(TStream& AFlux, TProprietes& AProprietes);
// The parameters file's bytes for the tree.
std::unique_ptr<TFluxSerialisable> FluxProprietesExportICal(const TProprietes& AProprietes);
// The tree of the parameters file of the base in service, read through the server's service;
// empty without one.
void ChargerProprietesExportICal(TProprietes& AProprietes);

// One run: True when at least one file was written. Raises what the writer raises, and an
// Exception naming the folder and the exports root when the folder does not lie under the root.
bool ExportICalAutomatique(TBaseXiBrv* ABase, TypeExportICal AGenre);
