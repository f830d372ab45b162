#pragma once
// The pupil import: each line finds its pupil by identity (name, first name, birth date; an
// ambiguous identity finds none and a new pupil is created), then fills what the pupil lacks
// or replaces what the line changes (birth, national number, families, coordinates, exit,
// provenance, transport, insurance, the current and previous school years), written back through
// the pupil service in one call; then the pupil is enrolled in the line's classes, given the
// line's options and tied to its two guardians, each found or created.

#include "data/valuetypes/EnumerationsCours.h"
#include "exchange/timetable/ImportTlx.h"

#include <array>
#include <unordered_map>

class TChampImport3Etats;
class TChampImportCoordonnees;
class TChampImportFamillesTlx;
class TChampImportResponsable;
class TChampImportStructuresTlx;
class TXiEleve;
struct TypeEleve;

namespace import_eleve_messages {
inline constexpr const char16_t* RS_EchecCreationEleve = u"Echec lors de la création de l'élève.";
inline constexpr const char16_t* RS_NumeroNationalDejaAffecte = u"Ce numéro national est déjà affecté à un autre élève";
inline constexpr const char16_t* RS_EchecMiseAJour = u"Echec de la mise à jour";
inline constexpr const char16_t* RS_EntiteEleve = u"Elève";
inline constexpr const char16_t* RS_EntiteClasse = u"Classe et partie";
inline constexpr const char16_t* RS_EntiteMatiere = u"Matière";
inline constexpr const char16_t* RS_EntiteResponsable = u"Responsable";
inline constexpr const char16_t* RS_EchecMiseEnRelation = u"Echec de la mise en relation";
inline constexpr const char16_t* RS_ErreurCreationResponsable = u"Erreur creation Responsable";
inline constexpr const char16_t* RS_EchecMiseAJourResponsable = u"Echec de la mise à jour du responsable";
inline constexpr const char16_t* RS_EchecAssociationResponsable =
    u"Echec lors de l'association du responsable à l'élève";
inline constexpr const char16_t* RS_HomonymeDUneAutreFamille =
    u"Le responsable \"%s %s\" n'est pas lié à l'élève : un responsable d'une autre famille porte les mêmes nom, "
    u"prénom, civilité et adresse. Importez son adresse pour les distinguer.";
inline constexpr const char16_t* RS_ResponsableParNomSeul =
    u"Responsable \"%s %s\" reconnu par ses seuls nom et prénom, comme responsable d'un autre enfant de la "
    u"famille : à vérifier.";
inline constexpr const char16_t* RS_QuestionSuppressionEffectifs =
    u"Confirmez-vous la suppression des effectifs saisis des classes, groupes et parties de classe ?";
} // namespace import_eleve_messages

// The fields of one school year; a field the year does not declare stays nil.
struct TypeImportInfoAnnee {
    TypeGenreAnnee GenreAnnee = IA_EnCours;
    TChampImportString* Formation = nullptr;
    TChampImportBoolean* Redouble = nullptr;
    std::array<TChampImportString*, 12> Options{};
    TChampImportString* RegimeEleve = nullptr;
    TChampImportString* RegimeSortie = nullptr;
    TChampImportString* RegimeSortie_Code = nullptr;
    TChampImportString* StatutEleve = nullptr;
    TChampImportString* StatutEleve_Code = nullptr;
    TChampImportDate* DateDebutScol = nullptr;
    TChampImportDate* DateFinScol = nullptr;
};

class TImportEleve : public TImportTlx {
    TLX_CLASS(TImportEleve, TImportTlx)
public:
    // The columns offered for mapping: the pupil's, the twelve options of each year, the
    // coordinates after "ELVCoord", each guardian's after "Responsable1" and "Responsable2".
    static std::vector<TypeViewImportExportChamp> Colonnes();
    // The year each column of a schooling belongs to ("Année en cours", "Année précédente"),
    // the options then under "Options": the current and previous classes, formations... would
    // otherwise bear the same label.
    static std::vector<TypeViewImportExportChampCategorie> Categories();

    void DeclarerChamps() override;
    void InitialiserImport(TCorrespondanceImport* ACorresp) override;
    bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                      const TypeHandlerImportExport& AHandlerErreur) override;
    void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport*) override {
        FinaliserRapportImportClasse();
    }
    // Each guardian's login and password columns, which this import does not read.
    std::vector<String> NomsColonnesSecretes() const override;

    // The single pupil of that identity, 0 when none or several: the exact identity, the same
    // name and first name without a stored birth date, the same name and birth date without a
    // stored first name, and without a birth date on the line, the same name and first name
    // whatever the stored date. Only the pupils of that name are read, through the identity index.
    static uint32_t ChercherParIdentite(const String& ANom, const String& APrenom, TDateTime ADateNaissance);
    // The pupil holding that national number: of the same name and first name, unless a birth
    // date (his or the line's) says he is another; named otherwise (his name changed from one
    // year's file to the next), only when born on the line's date; 0 otherwise. One of two
    // namesakes, or a pupil renamed, is found by it.
    uint32_t ChercherParNumeroNational(const String& ANumero, const String& ANom, const String& APrenom,
                                       TDateTime ADateNaissance);
    // The study code of that long label, else the first split of the text into a first code (at
    // most 6 characters) and a second one (at most 5) that names one; 0 for none.
    static uint32_t TrouverMEF(const String& ATexte);

    TChampImportString* FNom = nullptr;
    TChampImportString* FPrenom = nullptr;
    TChampImportString* FCivil = nullptr;
    TChampImportDate* FDateNaiss = nullptr;
    TChampImportString* FLieuNaiss = nullptr;
    TChampImportString* FPaysNaiss = nullptr;
    TChampImportString* FNation = nullptr;
    TChampImportSexe* FSexe = nullptr;
    TChampImportString* FNumNation = nullptr;
    TChampImportFamillesTlx* FFamille = nullptr;
    TChampImportDate* FDateSortie = nullptr;
    TChampImportString* FMotifSortie = nullptr;
    TChampImportString* FMotifSortieCode = nullptr;
    TChampImportString* FProvenance = nullptr;
    TChampImportString* FProvenanceCode = nullptr;
    TChampImportBoolean* FAdhTransport = nullptr;
    TChampImportCoordonnees* FCoordonnees = nullptr;
    TChampImportStructuresTlx* FClasseEnCours = nullptr;
    TypeImportInfoAnnee FAnneeEnCours;
    TypeImportInfoAnnee FAnneePrecedente;
    TChampImportString* FClassePrec = nullptr;
    std::array<TChampImportResponsable*, 2> FResp{};
    TChampImportString* FNoSS = nullptr;
    TChampImportString* FCleSS = nullptr;
    TChampImportString* FRespC = nullptr;
    TChampImportString* FContrat = nullptr;
    TChampImportString* FMut = nullptr;
    TChampImport3Etats* FCotise = nullptr;
    TChampImportString* FMotifNC = nullptr;
    // Kept for the callers that name it: the current year's repeating field.
    TChampImportBoolean* FRedoublant = nullptr;

private:
    // The fields this line changes in the pupil's record.
    std::vector<TChampImport*> FModifies;
    // The line's pupil was found by his national number, not his identity: the line's name and
    // first name are his new ones.
    bool FParNumeroNational = false;
    // Each guardian's mapped columns, found at the run's first line that imports the guardian.
    std::array<std::vector<TChampImport*>, 2> FColonnesResponsables;
    std::array<bool, 2> FColonnesResponsablesConnues{};
    // The pupils whose stored national number is not in its one form (spaced, in lower case),
    // by that form; read at the run's first number the index does not find.
    std::unordered_map<String, uint32_t> FNumerosNonNormaux;
    bool FNumerosNonNormauxLus = false;

    // The pupil holding the national number, however the line and the base write it (spaced
    // groups, lower case). 0 when none.
    uint32_t DetenteurNumeroNational(TXiEleve* AEleves, const String& ANumeroLu);

    void DeclarerAnnee(TypeImportInfoAnnee& AAnnee, const String& ASuffixe);
    // A base not yet managed per pupil is switched to it; asked first, a yes clears the head
    // counts entered by hand for classes, groups and class parts, a no keeps them.
    static void PasserEnGestionParEleves();
    // Each class of the line found or created, the pupil enrolled in it from the start of the
    // year with no end unless already there.
    void ImporterClasses(uint32_t ANumeroEleve);
    // The pupil of that number updated, or with 0 created from the line (its number returned),
    // marked extracted so that the administration's extraction shows it.
    bool MettreAJourEleve(TCorrespondanceImport* ACorresp, uint32_t& ANumeroEleve);
    // Whether the year has an option value.
    bool ImporterAnnee(TCorrespondanceImport* ACorresp, TypeImportInfoAnnee& AAnnee, TypeEleve& AEleve);
    void ImporterOptions(TypeImportInfoAnnee& AAnnee, uint32_t ANumeroEleve);
    // The guardian of that rank (1 or 2) found or created, its data written, tied to the pupil.
    bool ImporterUnResponsableParPosition(TCorrespondanceImport* ACorresp, uint32_t ANumeroEleve, uint32_t APosition);
};
