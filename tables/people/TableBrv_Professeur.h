#pragma once
// The teachers of the base: identity, service quotas, career, address, logins and photo.
//
// Two reserved teachers are remembered by number (the empty one, and the placeholder "- Non
// encore désigné -" when the base has it): they are neither modified nor deleted, and the
// counts and lists of teachers leave them out. The base's initial articles find or make them
// (TrouverOuCreerProfesseursReserves); the numbers follow the base's transactions and are
// forgotten by Vider.

#include "data/valuetypes/Duree.h"
#include "data/valuetypes/EnumerationsCours.h"
#include "foundation/collections/EnsembleDe.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TParametresRessources;
class TXiAuthentifiant;
class TXiAutorisationProfesseur;
class TXiCivilite;
class TXiContraintesProfesseur;
class TXiCoordonnees;
class TXiDiscipline;
class TXiFichierExterne;
class TXiFonctionProf;
class TXiGrade;
class TXiInspecteurPedagogique;
class TXiMatiere;
class TXiModaliteAffectation;
class TXiModaliteService;
class TXiNatureSupport;
class TXiSalle;
class TXiStatut;
class TXiVille;
struct TypeCoordonnees;

using TypeTentativesConnexion = uint16_t[11];

struct TypeProfesseur {
    uint32_t Ident;
    String Nom;
    String Prenom;
    String AbreviationNom;
    String Infos;
    int32_t NombreDOccurences; // courses held at once; 1 for a person
    uint32_t NumeroCivilite;
    uint32_t NumeroDiscipline;
    String NumeroIndividu; // in the national administration's files
    uint32_t NumeroStatut;
    uint32_t NumeroSallePreferentielle;
    TypeDuree QuotiteAnnuelle;
    TypeDuree QuotiteService;
    TypeDuree QuotiteServiceRendu;
    TypeDuree MaxHeuresServices;
    TypeDuree OccupationPonderee;
    TypeDuree AHE;
    TypeDuree Decharge;
    TypeDuree DureeRestante;
    bool EstExtrait;
    bool RemplacantPotentiel; // may substitute absent teachers
    uint32_t NombreHeuresP1;
    uint32_t DemiJourneesAbsence;
    TDateTime DateNaissance;
    uint32_t NumeroVilleNaissance;
    String Diplome;
    String Commentaire;
    String NumeroInsee;
    TDateTime DateEntreeEchelon;
    double NoteInspection;
    uint32_t NumeroInspecteur;
    uint32_t NumeroMatierePref;
    uint32_t NumeroAutorisation;
    uint32_t NumeroContraintes;
    uint32_t NumeroCoordonnees;
    uint32_t NumeroRazeVer;
    uint32_t NumeroAuthentifiant;
    uint32_t NumeroAuthentifiantENT;
    uint32_t NumeroAuthentifiantKelvora;
    uint32_t NumeroAuthentifiantCAS; // 0 for none
    String NomJeuneFille;
    uint32_t NumeroGrade;
    uint32_t EchelonGrade;
    uint32_t NumeroModaliteAffectation;
    uint32_t NumeroModaliteService;
    uint32_t NumeroFonctionProf;
    uint32_t NumeroNatureSupport;
    uint32_t NumeroDisciplineRecrut;
    TypeSupport Support;
    TDateTime DateGrade;
    TDateTime DateAffectation;
    TDateTime DateInspection;
    uint32_t NumeroGeneration;
    String NUMEN;
    String ParametresInternet;
    bool ConsultationCDTAutorisee;
    String CodeProfesseur;
    TDateTime DateDerniereTentativeAuthentification;
    TypeTentativesConnexion TentativeConnexionCompteAvecEchec;
    bool DestinataireInfosGenerales;
    bool DestinataireInfosParent;
    uint32_t NumeroFichierExternePhoto; // 0 for none
};
TLX_RECORD(TypeProfesseur, Ident, Nom, Prenom, AbreviationNom, Infos, NombreDOccurences, NumeroCivilite,
           NumeroDiscipline, NumeroIndividu, NumeroStatut, NumeroSallePreferentielle, QuotiteAnnuelle,
           QuotiteService, QuotiteServiceRendu, MaxHeuresServices, OccupationPonderee, AHE, Decharge,
           DureeRestante, EstExtrait, RemplacantPotentiel, NombreHeuresP1, DemiJourneesAbsence, DateNaissance,
           NumeroVilleNaissance, Diplome, Commentaire, NumeroInsee, DateEntreeEchelon, NoteInspection,
           NumeroInspecteur, NumeroMatierePref, NumeroAutorisation, NumeroContraintes, NumeroCoordonnees,
           NumeroRazeVer, NumeroAuthentifiant, NumeroAuthentifiantENT, NumeroAuthentifiantKelvora,
           NumeroAuthentifiantCAS, NomJeuneFille, NumeroGrade, EchelonGrade, NumeroModaliteAffectation,
           NumeroModaliteService, NumeroFonctionProf, NumeroNatureSupport, NumeroDisciplineRecrut, Support,
           DateGrade, DateAffectation, DateInspection, NumeroGeneration, NUMEN, ParametresInternet,
           ConsultationCDTAutorisee, CodeProfesseur, DateDerniereTentativeAuthentification,
           TentativeConnexionCompteAvecEchec, DestinataireInfosGenerales, DestinataireInfosParent,
           NumeroFichierExternePhoto)

// What the teacher table receives: the resource settings, then the tables in the alphabetical
// order of their names. A null table is not referenced.
struct TypeTablesProfesseur {
    TParametresRessources* ParametresRessources = nullptr;
    TXiAuthentifiant* Authentifiants = nullptr;
    TXiAutorisationProfesseur* Autorisations = nullptr;
    TXiCivilite* Civilites = nullptr;
    TXiContraintesProfesseur* Contraintes = nullptr;
    TXiCoordonnees* Coordonnees = nullptr;
    TXiDiscipline* Disciplines = nullptr;
    TXiFichierExterne* FichiersExternes = nullptr;
    TXiFonctionProf* Fonctions = nullptr;
    TXiGrade* Grades = nullptr;
    TXiInspecteurPedagogique* Inspecteurs = nullptr;
    TXiClientServeur_* RazeVer = nullptr; // the outside platform's accounts
    TXiMatiere* Matieres = nullptr;
    TXiModaliteAffectation* ModalitesAffectation = nullptr;
    TXiModaliteService* ModalitesService = nullptr;
    TXiNatureSupport* NaturesSupport = nullptr;
    TXiSalle* Salles = nullptr;
    TXiStatut* Statuts = nullptr;
    TXiVille* Villes = nullptr;
};

class TXiProfesseur_Base : public TXiClientServeur<TypeProfesseur> {
    TLX_CLASS(TXiProfesseur_Base, TXiClientServeur<TypeProfesseur>)
public:
    explicit TXiProfesseur_Base(const TypeTablesProfesseur& ATables);

    void DeclarerReferencements() override;
    const TypeTablesProfesseur& Tables() const { return FTables; }

    TIndexComparaison<TypeProfesseur>* IndexNomPrenom; // unique
    TIndexComparaison<TypeProfesseur>* IndexExtraitNomPrenom;
    TIndexComparaison<TypeProfesseur>* IndexDureeRestante;
    TIndexComparaison<TypeProfesseur>* IndexNom;
    TIndexComparaison<TypeProfesseur>* IndexNUMEN;
    TIndexComparaison<TypeProfesseur>* IndexPhoto; // unique among the teachers with a photo
    TIndexComparaison<TypeProfesseur>* IndexAuthentifiant;
    TIndexComparaison<TypeProfesseur>* IndexAuthentifiantCAS;
    TIndexComparaison<TypeProfesseur>* IndexAuthentifiantENT;
    TIndexComparaison<TypeProfesseur>* IndexAuthentifiantKelvora;
    TIndexComparaison<TypeProfesseur>* IndexAutorisation;
    TIndexComparaison<TypeProfesseur>* IndexCivilite;
    TIndexComparaison<TypeProfesseur>* IndexContraintes;
    TIndexComparaison<TypeProfesseur>* IndexCoordonnees;
    TIndexComparaison<TypeProfesseur>* IndexDiscipline;
    TIndexComparaison<TypeProfesseur>* IndexDisciplineRecrut;
    TIndexComparaison<TypeProfesseur>* IndexFonctionProf;
    TIndexComparaison<TypeProfesseur>* IndexGrade;
    TIndexComparaison<TypeProfesseur>* IndexInspecteur;
    TIndexComparaison<TypeProfesseur>* IndexRazeVer;
    TIndexComparaison<TypeProfesseur>* IndexMatierePref;
    TIndexComparaison<TypeProfesseur>* IndexModaliteAffectation;
    TIndexComparaison<TypeProfesseur>* IndexModaliteService;
    TIndexComparaison<TypeProfesseur>* IndexNatureSupport;
    TIndexComparaison<TypeProfesseur>* IndexSallePreferentielle;
    TIndexComparaison<TypeProfesseur>* IndexStatut;
    TIndexComparaison<TypeProfesseur>* IndexVilleNaissance;

protected:
    TypeTablesProfesseur FTables;
};

class TXiProfesseur : public TXiProfesseur_Base {
    TLX_CLASS(TXiProfesseur, TXiProfesseur_Base)
public:
    static constexpr int32_t OccurrencesNonDesigne = 300;

    explicit TXiProfesseur(const TypeTablesProfesseur& ATables);

    TXiClientServeur_* CreerTableVide() const override { return new TXiProfesseur(FTables); }
    TypeModeIndexation FiltreIndex(const TypeProfesseur& ARecord) override {
        return ARecord.NumeroFichierExternePhoto != 0 ? modeUnique : modeNonIndexe;
    }
    // One occurrence, one hour of services at most, the status "Définitif", the empty subject,
    // the first predefined profile, the resource settings' quota, general information received.
    void RemplirArticleDefaut(TypeProfesseur& ARecord) override;
    bool EstModifiable(uint32_t ANumero) override { return EstProfesseurNonReserve(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return EstProfesseurNonReserve(ANumero); }
    // Also forgets the reserved teachers.
    void Vider() override;

    // 0 while not set.
    uint32_t NumeroProfesseurReserve() const { return FNumeroProfesseurReserve; }
    uint32_t NumeroProfesseurNonDesigne() const { return FNumeroProfesseurNonDesigne; }
    void SetNumeroProfesseurReserve(uint32_t ANumero);
    void SetNumeroProfesseurNonDesigne(uint32_t ANumero);
    // Finds by surname and first name, or (unless only looking) creates, the empty reserved
    // teacher (one occurrence) and, with AAvecNonDesigne, the placeholder "- Non encore
    // désigné -" (300 occurrences); remembers their numbers (0 when none). A creation needs
    // the defaults' references (status, subject, profile) and the teacher constraint table.
    void TrouverOuCreerProfesseursReserves(bool ARechercheSeule, bool AAvecNonDesigne);

    // Exactly that pair (ignoring case); 0 when none.
    uint32_t ChercherParNomEtPrenom(const String& ANom, const String& APrenom);
    // False for the two reserved numbers (0 too while one is unset).
    bool EstProfesseurNonReserve(uint32_t ANumero) const {
        return ANumero != FNumeroProfesseurReserve && ANumero != FNumeroProfesseurNonDesigne;
    }
    uint32_t NombreProfesseursReserves() const {
        return (FNumeroProfesseurReserve != 0 ? 1u : 0u) + (FNumeroProfesseurNonDesigne != 0 ? 1u : 0u);
    }
    uint32_t NombreProfesseursNonReserves() const { return NombreArticles() - NombreProfesseursReserves(); }
    // By surname, then first name.
    std::vector<uint32_t> NumerosProfesseursNonReserves();
    // The extracted teachers but the reserved ones, in ascending number.
    TypeEnsembleCardinal NumerosProfesseursExtraits();
    uint32_t NombreProfesseursExtraits() { return uint32_t(NumerosProfesseursExtraits().Count()); }
    // False for a missing or reserved teacher, or one that already has the value.
    bool ModifierEstExtrait(uint32_t ANumero, bool AValeur);
    // Every other non-reserved teacher takes the value; True when one changed.
    bool ModifierEstExtraitDeTous(bool AValeur);
    // Only for an existing teacher.
    bool AvecPlusieursOccurrences(uint32_t ANumero) const;
    // False, 0 for a missing teacher.
    bool EstRemplacantPotentiel(uint32_t ANumero) const;
    uint32_t GetNumeroMatierePref(uint32_t ANumero) const;
    uint32_t GetNumeroPhoto(uint32_t ANumero) const;

    // The address the record names; the address table's defaults when it does not exist.
    void LireCoordonnees(const TypeProfesseur& AProfesseur, TypeCoordonnees& ACoordonnees) const;
    // The same for a teacher; the defaults for a missing one.
    void GetCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) const;
    uint32_t NumeroVilleDuProfesseur(uint32_t ANumero) const;
    uint32_t NumeroPaysDuProfesseur(uint32_t ANumero) const;
    // Every teacher examined, reserved ones included; in ascending number.
    TypeEnsembleCardinal NumerosProfesseursDeLaVille(uint32_t ANumeroVille) const;
    uint32_t NombreProfesseursDeLaVille(uint32_t ANumeroVille) const {
        return uint32_t(NumerosProfesseursDeLaVille(ANumeroVille).Count());
    }
    TypeEnsembleCardinal NumerosProfesseursDuPays(uint32_t ANumeroPays) const;

    // The teachers naming that article, in index order.
    std::vector<uint32_t> NumerosProfesseursDeLAuthentifiant(uint32_t N);
    std::vector<uint32_t> NumerosProfesseursDeLAuthentifiantCAS(uint32_t N);
    std::vector<uint32_t> NumerosProfesseursDeLAuthentifiantENT(uint32_t N);
    std::vector<uint32_t> NumerosProfesseursDeLAuthentifiantKelvora(uint32_t N);
    std::vector<uint32_t> NumerosProfesseursDeLAutorisation(uint32_t N);
    std::vector<uint32_t> NumerosProfesseursDeLaCivilite(uint32_t N);
    std::vector<uint32_t> NumerosProfesseursDesCoordonnees(uint32_t N);
    std::vector<uint32_t> NumerosProfesseursDeLaDiscipline(uint32_t N);
    std::vector<uint32_t> NumerosProfesseursDeLaDisciplineRecrut(uint32_t N);
    std::vector<uint32_t> NumerosProfesseursDeLaFonction(uint32_t N);
    std::vector<uint32_t> NumerosProfesseursDuGrade(uint32_t N);
    std::vector<uint32_t> NumerosProfesseursDeLInspecteur(uint32_t N);
    std::vector<uint32_t> NumerosProfesseursDeLaMatierePref(uint32_t N);
    std::vector<uint32_t> NumerosProfesseursDeLaModaliteAffectation(uint32_t N);
    std::vector<uint32_t> NumerosProfesseursDeLaModaliteService(uint32_t N);
    std::vector<uint32_t> NumerosProfesseursDeLaNatureSupport(uint32_t N);
    std::vector<uint32_t> NumerosProfesseursDeLaSallePreferentielle(uint32_t N);
    std::vector<uint32_t> NumerosProfesseursDuStatut(uint32_t N);
    std::vector<uint32_t> NumerosProfesseursDeLaVilleDeNaissance(uint32_t N);

private:
    uint32_t TrouverOuCreerReserve(const String& ANom, int32_t AOccurrences, bool ARechercheSeule);

    uint32_t FNumeroProfesseurReserve = 0;
    uint32_t FNumeroProfesseurNonDesigne = 0;
};
