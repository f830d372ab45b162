#pragma once
// The base side of an export to the national staff-and-services system: whether the
// establishment's data may be exported at all, whether a subject, teacher, class or group can be
// sent as it is, the name each group takes in the document (at most 8 characters, unique among
// the groups sent and distinct from the national groups and divisions it could be taken for),
// and the default path of the document. Read from the base given; only the group contract check
// may change the base (through the group service).

#include "exchange/echangenational/TypesSTS.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/String.h"
#include "tables/common/ImportExport.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class TBaseXiBrv;

namespace echange_national::base_sts {

// The name a base group takes in the document, from its base name: through ASCII (accents
// dropped), blanks trimmed and runs of blanks collapsed, only letters, digits, blank, "-" and "_"
// kept, upper case; then shortened and given suffix letters until it is at most 8 characters and
// ALibre accepts it. ANomGroupeGEPPris: a national group of that name stands in the way ("_" is
// prefixed); ANomDivisionPris: a national whole division of that name does ("-" is prefixed).
String NomGroupeExport(const String& ANomBase, const std::function<bool(const String&)>& ANomGroupeGEPPris,
                       const std::function<bool(const String&)>& ANomDivisionPris,
                       const std::function<bool(const String&)>& ALibre);

// The base establishment's data agree with the imported national data: the school year and the
// establishment number (8 characters, the imported one ignoring case). False with the message
// (empty when the establishment is missing).
bool DonneesEtablissementConformes(TBaseXiBrv* ABase, uint32_t AEtablissementBase, TypeImportExport AMode,
                                   String& AMessage);
// Every national subject of the establishment has a code of exactly 6 characters.
bool MatieresGEPConformesAuxSchemas(TBaseXiBrv* ABase, uint32_t AEtablissementBase);

// The conformity of one entity for the establishment processed (APlusieurs: the base holds
// several establishments, so uses are filtered by it). Each answers the national entity found
// (0 when none).
bool MatiereConforme(TBaseXiBrv* ABase, uint32_t AMatiere, uint32_t AEtablissementBase, bool APlusieurs,
                     uint32_t& AMatiereGEP);
bool ProfesseurConforme(TBaseXiBrv* ABase, uint32_t AProfesseur, uint32_t AEtablissementBase, bool APlusieurs,
                        bool ATestUtilisation, uint32_t& AProfesseurGEP);
bool ClasseConforme(TBaseXiBrv* ABase, uint32_t AClasse, uint32_t AEtablissementBase, bool ATestUtilisation,
                    uint32_t& ADivisionGEP);
// One of the group's courses is exported and, with APlusieurs, the group has a class of the
// establishment.
bool GroupeUtiliseDansUnCoursExporte(TBaseXiBrv* ABase, uint32_t AGroupe, uint32_t AEtablissementBase,
                                     bool APlusieurs);
// The group's contract disagrees with its classes' divisions' one; when these share a real
// contract the group is given it through the group service and stays non-conforming only when
// that is refused.
bool ContratGroupeNonConforme(TBaseXiBrv* ABase, uint32_t AGroupe, uint32_t AEtablissementBase, bool APlusieurs,
                              bool ATestUtilisation);

// The group names of one export, group article number -> name in the document.
using TypeExportGroupes = std::map<uint32_t, String>;
// The group's export name recorded in AExportGroupes: the name of its national group when that
// has one, else one made by NomGroupeExport against the establishment's national groups and
// divisions and the names already recorded. True when the name is the base name in upper case
// (or, with ATestUtilisation, when the group is not exported: nothing is recorded).
bool VerifierNomGroupe(TBaseXiBrv* ABase, uint32_t AGroupe, uint32_t AEtablissementBase, bool APlusieurs,
                       bool ATestUtilisation, TypeExportGroupes& AExportGroupes, uint32_t& AGroupeGEP);

// The document's file name: "TLX_vers_<PROECO|STS>_<number>_<year>.xml", from the establishment
// number and the year of the first day of the school year.
String NomFichierExport(TBaseXiBrv* ABase, uint32_t AEtablissementBase, TypeImportExport AMode);
// The key under which the folder of the last export of that establishment is remembered.
String ClePreferenceExport(TBaseXiBrv* ABase, uint32_t AEtablissementBase);
// The year of the first day of the base's school year.
int32_t AnneeDebutScolaire(TBaseXiBrv* ABase);
// The establishment is in a sensitive area; false when missing.
bool EtablissementSensible(TBaseXiBrv* ABase, uint32_t AEtablissementBase);
// The base's groups in their main order.
std::vector<uint32_t> NumerosGroupes(TBaseXiBrv* ABase);
// The group has at least one component.
bool GroupeAvecComposante(TBaseXiBrv* ABase, uint32_t AGroupe);

// What the export wizard's checks walk, each in its table's main order.
struct TCoursAControler {
    uint32_t Numero;
    bool EnseignementNormal;
};
std::vector<TCoursAControler> CoursAControler(TBaseXiBrv* ABase);
// The subjects, teachers and classes but the tables' reserved rows.
std::vector<uint32_t> MatieresNonReservees(TBaseXiBrv* ABase);
std::vector<uint32_t> ProfesseursNonReserves(TBaseXiBrv* ABase);
std::vector<uint32_t> ClassesNonReservees(TBaseXiBrv* ABase);
// The counts of rows the gauges of the conformity check show (reserved rows not counted).
struct TNombresConformite {
    int32_t Matieres = 0, Professeurs = 0, Classes = 0;
};
TNombresConformite NombresConformite(TBaseXiBrv* ABase);
// The teacher's allowances of the establishment kind, of a positive duration, are national ones
// (from the national data, with a code). False at the first that is not.
bool AHEDuProfesseurConformes(TBaseXiBrv* ABase, uint32_t AProfesseur);
// The group's head count (the engine's when it has this base open, else the entered one); the
// group's base name; the group has a national group of a non-empty name.
int32_t EffectifGroupe(TBaseXiBrv* ABase, uint32_t AGroupe);
String NomTlxGroupe(TBaseXiBrv* ABase, uint32_t AGroupe);
bool GroupeAvecGroupeGEPNomme(TBaseXiBrv* ABase, uint32_t AGroupe);

} // namespace echange_national::base_sts

namespace echange_national {
struct TCertificatSynchro;
struct TypeErreursCertificatSynchro;
} // namespace echange_national

namespace echange_national::base_sts {

// The establishment's stored client certificate when it passes the checks (the academy's URL
// then given), else none with the errors (ECS_Absent without one). Its password is read
// deciphered here only.
std::optional<TCertificatSynchro> CertificatClient(TBaseXiBrv* ABase, uint32_t AEtablissementBase, TDateTime AMaintenant,
                                                   TypeErreursCertificatSynchro& AErreurs, String& AUrlSynchro);
// The establishment's stored certificate, deciphered, whatever its checks say; none when it has
// none.
std::optional<TCertificatSynchro> CertificatStocke(TBaseXiBrv* ABase, uint32_t AEtablissementBase);
// The base establishment's number (RNE).
String NumeroRNE(TBaseXiBrv* ABase, uint32_t AEtablissementBase);

// What the export wizard shows of the base establishment beside the national data last received:
// the base's school year (its first date's year) and the imported one (0: none), the numbers, the
// date of the national files, and whether the base's principal establishment is private.
struct TEtatEtablissementExport {
    int32_t AnneeTlx = 0;
    int32_t AnneeSTS = 0;
    String RNETlx, RNESTS;
    TDateTime DateFichiers = 0;
    bool Prive = false;
    bool Sensible = false;
};
TEtatEtablissementExport EtatEtablissementExport(TBaseXiBrv* ABase, uint32_t AEtablissementBase);

// The courses of normal teaching marked extracted exactly when listed (a listed child course
// extracts its father), on the engine's open base only; the groups listed, likewise, when given.
void ExtraireCoursNonConformes(TBaseXiBrv* ABase, const std::vector<uint32_t>& ACours);
void ExtraireGroupesNonConformes(TBaseXiBrv* ABase, const std::vector<uint32_t>& AGroupes);

// The base made ready for the export: the courses' groups replaced as the national system expects
// (when the engine has this base open), then, unless AGroupesSeuls, the classes' sizes and the
// correspondences of MEF, teachers and subjects, and in every case those of the classes and of
// each group re-established.
void PreTraitementExport(TBaseXiBrv* ABase, bool AGroupesSeuls, bool APlusieurs, uint32_t AEtablissementBase);

} // namespace echange_national::base_sts
