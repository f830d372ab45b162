#pragma once
// The pupils of the base: identity, birth, address, current and previous schooling, entry into
// and exit from the establishment, logins, health and insurance data, meals, links to the
// national administration's data. A pupil's class over time is not held here but by the dated
// memberships (TableBrv_RelationRessourceEleve.h).
//
// Surname, first name and birth date are unique together; a non-empty national identifier, a
// CAS login and a photo are unique among the pupils that have one.

#include "data/valuetypes/InfoNaissance.h"
#include "foundation/collections/EnsembleDe.h"
#include "tables/pattern/TablePattern.h"
#include "tables/references/TableBrv_RegimeEleve.h"

#include <vector>

class TXiAuthentifiant;
class TXiCivilite;
class TXiCompagnieAssurance;
class TXiCoordonnees;
class TXiDivisionGEP;
class TXiEleveGEP;
class TXiEtablissement;
class TXiEtablissementBase;
class TXiExamenScolaire;
class TXiFichierExterne;
class TXiMEF;
class TXiMotifDeSortie;
class TXiMutuelle;
class TXiPays;
class TXiProvenance;
class TXiRaisonNonCotisationMutuelle;
class TXiRegimeSortie;
class TXiStatutEleve;
class TXiVille;
struct TypeCoordonnees;

// A three-state answer.
enum Type3Etats : uint8_t { TE_Inconnu, TE_Oui, TE_Non };
TLX_ENUM(Type3Etats, TE_Inconnu, TE_Oui, TE_Non)

// Which road-safety certificates (levels 1 and 2) an operation on pupils concerns.
enum TypeNiveauASSR : uint8_t { ASSR_Aucun, ASSR_Niveau1, ASSR_Niveau2, ASSR_Tous };
TLX_ENUM(TypeNiveauASSR, ASSR_Aucun, ASSR_Niveau1, ASSR_Niveau2, ASSR_Tous)

struct TypeScolariteActive {
    uint32_t NumeroMEF;
    bool Redoublant;
    uint32_t NumeroRegimeEleve;
    uint32_t NumeroRegimeSortie;
    uint32_t NumeroStatutEleve;
    TDateTime DateDebutScolarite;
    TDateTime DateFinScolarite;
};
TLX_RECORD(TypeScolariteActive, NumeroMEF, Redoublant, NumeroRegimeEleve, NumeroRegimeSortie, NumeroStatutEleve,
           DateDebutScolarite, DateFinScolarite)

struct TypeScolaritePrecedente {
    uint32_t NumeroMEF;
    uint32_t NumeroStatutEleve;
    TDateTime DateDebutScolarite;
    TDateTime DateFinScolarite;
    uint32_t NumeroEtablissement;
    String NomClasse;
};
TLX_RECORD(TypeScolaritePrecedente, NumeroMEF, NumeroStatutEleve, DateDebutScolarite, DateFinScolarite,
           NumeroEtablissement, NomClasse)

struct TypeInfoParents {
    bool Orphelin;
    bool Pupille; // ward of the state
};
TLX_RECORD(TypeInfoParents, Orphelin, Pupille)

struct TypeNumeroSecuriteSociale {
    String Numero;
    String Cle;
};
TLX_RECORD(TypeNumeroSecuriteSociale, Numero, Cle)

// The meals taken at school, day 0 to 6 of the week.
using TypeRegimeHebdomadaire = TypeRepasEleve[7];

struct TypeEleve {
    uint32_t Ident;
    uint32_t NumeroCivilite;
    String Nom;
    String Prenom;
    String Prenom2;
    String Prenom3;
    String NumeroNational; // empty when none
    TypeInfoNaissance InfoNaissance;
    uint32_t NumeroCoordonnees;
    TypeScolariteActive ScolariteActive;
    TypeScolaritePrecedente ScolaritePrecedente;
    uint32_t NumeroDefautEtablissementBase;
    TDateTime DateEntreeEtablissement;
    TDateTime DateSortieEtablissement; // 0 while the pupil has not left
    uint32_t NumeroDernierEtablissement;
    uint32_t NumeroProvenance;
    uint32_t NumeroMotifDeSortie;
    TypeInfoParents InfoParents;
    bool EstDelegue;
    bool AdhesionTransport;
    uint32_t NumeroExamenScolaire;
    bool OptionHistoireDesArts;
    bool OptionLangueRegionaleA2;
    TypeRegimeHebdomadaire RegimeHebdomadaire;
    uint32_t NumeroDossierMedical;
    bool Appel;
    uint32_t NumeroAuthentifiant;
    uint32_t NumeroAuthentifiantENT;
    uint32_t NumeroAuthentifiantCAS; // 0 for none
    bool RencontresSepareesDesResponsables;
    Type3Etats APER;
    TDateTime DateAPER;
    Type3Etats ASSR1;
    TDateTime DateASSR1;
    Type3Etats ASSR2;
    TDateTime DateASSR2;
    Type3Etats APS;
    TDateTime DateAPS;
    Type3Etats PSC1;
    TDateTime DatePSC1;
    TypeNumeroSecuriteSociale NumeroSecuriteSociale;
    uint32_t NumeroCompagnieAssurance;
    String PoliceAssurance;
    uint32_t NumeroMutuelle;
    Type3Etats CotisationMutuelle;
    uint32_t NumeroRaisonNonCotisationMutuelle;
    String NomDivisionGEP;
    uint32_t NumeroEleveGEP;
    uint32_t IdentSconet;
    String NumeroDansEtablissement;
    uint32_t IdPrv; // IdPrvNonAttribue while none is allotted
    TDateTime DateModifSconet;
    bool EstExportePostBac;
    bool EstExtrait;
    uint32_t NumeroRazeVer;
    uint32_t NumeroFichierExternePhoto; // 0 for none
    String NumeroChambre;
    String Dortoir;
    String IdentifiantSelf;
};
TLX_RECORD(TypeEleve, Ident, NumeroCivilite, Nom, Prenom, Prenom2, Prenom3, NumeroNational, InfoNaissance,
           NumeroCoordonnees, ScolariteActive, ScolaritePrecedente, NumeroDefautEtablissementBase,
           DateEntreeEtablissement, DateSortieEtablissement, NumeroDernierEtablissement, NumeroProvenance,
           NumeroMotifDeSortie, InfoParents, EstDelegue, AdhesionTransport, NumeroExamenScolaire,
           OptionHistoireDesArts, OptionLangueRegionaleA2, RegimeHebdomadaire, NumeroDossierMedical, Appel,
           NumeroAuthentifiant, NumeroAuthentifiantENT, NumeroAuthentifiantCAS, RencontresSepareesDesResponsables,
           APER, DateAPER, ASSR1, DateASSR1, ASSR2, DateASSR2, APS, DateAPS, PSC1, DatePSC1, NumeroSecuriteSociale,
           NumeroCompagnieAssurance, PoliceAssurance, NumeroMutuelle, CotisationMutuelle,
           NumeroRaisonNonCotisationMutuelle, NomDivisionGEP, NumeroEleveGEP, IdentSconet, NumeroDansEtablissement,
           IdPrv, DateModifSconet, EstExportePostBac, EstExtrait, NumeroRazeVer, NumeroFichierExternePhoto,
           NumeroChambre, Dortoir, IdentifiantSelf)

// What the pupil table receives, in the alphabetical order of the tables' names. A null table
// is not referenced (the medical records and the outside platform's accounts are found by
// class name).
struct TypeTablesEleve {
    TXiAuthentifiant* Authentifiants = nullptr;
    TXiCivilite* Civilites = nullptr;
    TXiCompagnieAssurance* CompagniesAssurance = nullptr;
    TXiCoordonnees* Coordonnees = nullptr;
    TXiDivisionGEP* DivisionsGEP = nullptr;
    TXiClientServeur_* DossiersMedicaux = nullptr;
    TXiEleveGEP* ElevesGEP = nullptr;
    TXiEtablissement* Etablissements = nullptr;
    TXiEtablissementBase* EtablissementsBase = nullptr;
    TXiExamenScolaire* Examens = nullptr;
    TXiFichierExterne* FichiersExternes = nullptr;
    TXiClientServeur_* RazeVer = nullptr;
    TXiMEF* MEF = nullptr;
    TXiMotifDeSortie* MotifsDeSortie = nullptr;
    TXiMutuelle* Mutuelles = nullptr;
    TXiPays* Pays = nullptr;
    TXiProvenance* Provenances = nullptr;
    TXiRaisonNonCotisationMutuelle* RaisonsNonCotisation = nullptr;
    TXiRegimeEleve* RegimesEleve = nullptr;
    TXiRegimeSortie* RegimesSortie = nullptr;
    TXiStatutEleve* StatutsEleve = nullptr;
    TXiVille* Villes = nullptr;
};

class TXiEleve_Base : public TXiClientServeur<TypeEleve> {
    TLX_CLASS(TXiEleve_Base, TXiClientServeur<TypeEleve>)
public:
    explicit TXiEleve_Base(const TypeTablesEleve& ATables);

    void DeclarerReferencements() override;
    const TypeTablesEleve& Tables() const { return FTables; }

    // The three filters of the filtered indexes.
    virtual TypeModeIndexation ModeIndexNumeroNational(const TypeEleve& ARecord) = 0;
    virtual TypeModeIndexation ModeIndexAuthentifiantCAS(const TypeEleve& ARecord) = 0;
    virtual TypeModeIndexation ModeIndexPhoto(const TypeEleve& ARecord) = 0;

    TIndexComparaison<TypeEleve>* IndexIdentite; // unique
    TIndexComparaison<TypeEleve>* IndexIdentSconet;
    TIndexComparaison<TypeEleve>* IndexExportePostBac;
    TIndexComparaison<TypeEleve>* IndexEleveGEP;
    TIndexComparaison<TypeEleve>* IndexExtrait;
    TIndexComparaison<TypeEleve>* IndexNumeroNational;      // unique among the indexed
    TIndexComparaison<TypeEleve>* IndexNumeroDansEtablissement;
    TIndexComparaison<TypeEleve>* IndexIdPrv;
    TIndexComparaison<TypeEleve>* IndexAuthentifiantENT;
    TIndexComparaison<TypeEleve>* IndexAuthentifiant;
    TIndexComparaison<TypeEleve>* IndexAuthentifiantCAS;    // unique among the indexed
    TIndexComparaison<TypeEleve>* IndexPhoto;               // unique among the indexed
    TIndexComparaison<TypeEleve>* IndexDortoirChambre;
    TIndexComparaison<TypeEleve>* IndexCivilite;
    TIndexComparaison<TypeEleve>* IndexCompagnieAssurance;
    TIndexComparaison<TypeEleve>* IndexCoordonnees;
    TIndexComparaison<TypeEleve>* IndexNomDivisionGEP;
    TIndexComparaison<TypeEleve>* IndexDossierMedical;
    TIndexComparaison<TypeEleve>* IndexDernierEtablissement;
    TIndexComparaison<TypeEleve>* IndexEtablissementPrecedent;
    TIndexComparaison<TypeEleve>* IndexEtablissementBase;
    TIndexComparaison<TypeEleve>* IndexExamenScolaire;
    TIndexComparaison<TypeEleve>* IndexRazeVer;
    TIndexComparaison<TypeEleve>* IndexMEF;
    TIndexComparaison<TypeEleve>* IndexMEFPrecedent;
    TIndexComparaison<TypeEleve>* IndexMotifDeSortie;
    TIndexComparaison<TypeEleve>* IndexMutuelle;
    TIndexComparaison<TypeEleve>* IndexPaysNaissance;
    TIndexComparaison<TypeEleve>* IndexPaysNationalite;
    TIndexComparaison<TypeEleve>* IndexProvenance;
    TIndexComparaison<TypeEleve>* IndexRaisonNonCotisation;
    TIndexComparaison<TypeEleve>* IndexRegimeEleve;
    TIndexComparaison<TypeEleve>* IndexRegimeSortie;
    TIndexComparaison<TypeEleve>* IndexStatutEleve;
    TIndexComparaison<TypeEleve>* IndexStatutPrecedent;
    TIndexComparaison<TypeEleve>* IndexVilleNaissance;

protected:
    TypeTablesEleve FTables;
};

class TXiEleve : public TXiEleve_Base {
    TLX_CLASS(TXiEleve, TXiEleve_Base)
public:
    using TXiEleve_Base::TXiEleve_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiEleve(FTables); }
    // The default exit regime, the principal establishment, no identifier allotted.
    void RemplirArticleDefaut(TypeEleve& ARecord) override;
    TypeModeIndexation ModeIndexNumeroNational(const TypeEleve& ARecord) override {
        return ARecord.NumeroNational.empty() ? modeNonIndexe : modeUnique;
    }
    TypeModeIndexation ModeIndexAuthentifiantCAS(const TypeEleve& ARecord) override {
        return ARecord.NumeroAuthentifiantCAS != 0 ? modeUnique : modeNonIndexe;
    }
    TypeModeIndexation ModeIndexPhoto(const TypeEleve& ARecord) override {
        return ARecord.NumeroFichierExternePhoto != 0 ? modeUnique : modeNonIndexe;
    }

    // Exactly these three values; 0 when none.
    uint32_t ChercherParIdentite(const String& ANom, const String& APrenom, TDateTime ADateNaissance);
    // 0 for the number 0 (without searching) or when none; the record copied otherwise.
    uint32_t ChercherParEleveGEP(uint32_t AEleveGEP, TypeEleve& AEleve);
    // The pupils whose NomDivisionGEP is exactly that division's name, in ascending number;
    // empty for a missing division.
    std::vector<uint32_t> NumerosElevesDeLaDivisionGEP(uint32_t ADivision);
    // In ascending number.
    std::vector<uint32_t> NumerosElevesDelegues() const;
    uint32_t NombreElevesDelegues() const { return uint32_t(NumerosElevesDelegues().size()); }
    std::vector<uint32_t> NumerosElevesExtraits() { return NumerosParChamp(IndexExtrait, &TypeEleve::EstExtrait, true); }
    // Every pupil of the other value takes it, without the client-server checks.
    void ModifierEstExtraitDeTous(bool AValeur);
    // The address table's defaults for a missing pupil or address.
    void GetCoordonnees(uint32_t AEleve, TypeCoordonnees& ACoordonnees) const;
    // 0 for a missing pupil or address.
    uint32_t NumeroVilleDeLEleve(uint32_t AEleve) const;
    // In ascending number; town 0: the pupils without an address, or whose address has no town.
    std::vector<uint32_t> NumerosElevesDeLaVille(uint32_t AVille) const;
    bool AvecRencontresSepareesDesResponsables(uint32_t AEleve) const {
        return GetArticle(AEleve, 2)->Contenu().RencontresSepareesDesResponsables;
    }
    // Whether the pupil had left before the reference date (0: today), and the exit date.
    bool EstSorti(uint32_t AEleve, TDateTime& ADateSortie, TDateTime ADateReference = TDateTime(0)) const;
    // DateFinOuverte for a missing pupil.
    TDateTime GetDateEntreeEtablissement(uint32_t AEleve) const;
    uint32_t GetNumeroDossierMedical(uint32_t AEleve) const {
        return GetArticle(AEleve, 2)->Contenu().NumeroDossierMedical;
    }
    uint32_t GetNumeroPhoto(uint32_t AEleve) const { return GetArticle(AEleve, 2)->Contenu().NumeroFichierExternePhoto; }

    // The pupils naming that article, in index order.
    std::vector<uint32_t> NumerosElevesDeLAuthentifiant(uint32_t N);
    std::vector<uint32_t> NumerosElevesDeLAuthentifiantCAS(uint32_t N);
    std::vector<uint32_t> NumerosElevesDeLAuthentifiantENT(uint32_t N);
    std::vector<uint32_t> NumerosElevesDeLaCompagnieAssurance(uint32_t N);
    std::vector<uint32_t> NumerosElevesDesCoordonnees(uint32_t N);
    std::vector<uint32_t> NumerosElevesDuDossierMedical(uint32_t N);
    std::vector<uint32_t> NumerosElevesDeLEleveGEP(uint32_t N);
    std::vector<uint32_t> NumerosElevesDuDernierEtablissement(uint32_t N);
    std::vector<uint32_t> NumerosElevesDeLEtablissementBase(uint32_t N);
    std::vector<uint32_t> NumerosElevesDeLExamenScolaire(uint32_t N);
    std::vector<uint32_t> NumerosElevesDuMEF(uint32_t N);
    std::vector<uint32_t> NumerosElevesDuMEFPrecedent(uint32_t N);
    std::vector<uint32_t> NumerosElevesDuMotifDeSortie(uint32_t N);
    std::vector<uint32_t> NumerosElevesDeLaMutuelle(uint32_t N);
    std::vector<uint32_t> NumerosElevesDuPaysDeNaissance(uint32_t N);
    std::vector<uint32_t> NumerosElevesDuPaysDeNationalite(uint32_t N);
    std::vector<uint32_t> NumerosElevesDeLaProvenance(uint32_t N);
    std::vector<uint32_t> NumerosElevesDeLaRaisonNonCotisation(uint32_t N);
    std::vector<uint32_t> NumerosElevesDuRegime(uint32_t N);
    std::vector<uint32_t> NumerosElevesDuRegimeSortie(uint32_t N);
    std::vector<uint32_t> NumerosElevesDuStatut(uint32_t N);
    std::vector<uint32_t> NumerosElevesDuStatutPrecedent(uint32_t N);
    std::vector<uint32_t> NumerosElevesDeLaVilleDeNaissance(uint32_t N);
};
