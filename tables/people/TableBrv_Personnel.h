#pragma once
// The staff members who are not teachers: identity, function, logins, address, authorisation
// profile, the link to their user in the server's user base. A new base receives five example
// staff members, one per example origin, which may be modified and deleted like any other.

#include "data/valuetypes/FonctionsPersonnel.h"
#include "foundation/collections/EnsembleDe.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiAuthentifiant;
class TXiAutorisationPersonnel;
class TXiCivilite;
class TXiCoordonnees;
class TXiCopieUtilisateur;
class TXiFichierExterne;
class TXiFonctionPersonnel;
struct TypeCoordonnees;
struct TypeLoginChiffre;

enum TypeOrigineCreationPersonnel : uint8_t {
    OCPe_Utilisateur,
    OCPe_Expl_ChefDEtab,
    OCPe_Expl_CPE,
    OCPe_Expl_AssSociale,
    OCPe_Expl_Surveillant,
    OCPe_Expl_ConseilDiscipline
};
TLX_ENUM(TypeOrigineCreationPersonnel, OCPe_Utilisateur, OCPe_Expl_ChefDEtab, OCPe_Expl_CPE, OCPe_Expl_AssSociale,
         OCPe_Expl_Surveillant, OCPe_Expl_ConseilDiscipline)

enum TypeEtatLienUtilisateur : uint8_t { ELU_NonDetermine, ELU_Etabli, ELU_Aucun, ELU_Desynchronise };
TLX_ENUM(TypeEtatLienUtilisateur, ELU_NonDetermine, ELU_Etabli, ELU_Aucun, ELU_Desynchronise)

struct TypePersonnel {
    uint32_t Ident;
    TypeOrigineCreationPersonnel OrigineCreation;
    uint32_t NumeroCivilite;
    String Nom;
    String Prenom;
    uint32_t NumeroFonction;
    uint32_t NumeroAuthentifiant;
    uint32_t NumeroAuthentifiantENT;
    uint32_t NumeroAuthentifiantCAS; // 0 for none
    uint32_t NumeroCoordonnees;
    uint32_t NumeroAutorisation;
    bool AutoriseSanction;
    bool PresidentConseil;
    bool DestinataireInfosGenerales;
    bool DestinataireInfosParent;
    bool EstExtrait;
    uint32_t NumeroRazeVer;
    uint32_t NumeroCopieUtilisateur;
    TypeEtatLienUtilisateur EtatLienUtilisateur;
    uint32_t NumeroFichierExternePhoto; // 0 for none
};
TLX_RECORD(TypePersonnel, Ident, OrigineCreation, NumeroCivilite, Nom, Prenom, NumeroFonction, NumeroAuthentifiant,
           NumeroAuthentifiantENT, NumeroAuthentifiantCAS, NumeroCoordonnees, NumeroAutorisation, AutoriseSanction,
           PresidentConseil, DestinataireInfosGenerales, DestinataireInfosParent, EstExtrait, NumeroRazeVer,
           NumeroCopieUtilisateur, EtatLienUtilisateur, NumeroFichierExternePhoto)

// What the staff table receives, in the alphabetical order of the tables' names. A null table is
// not referenced (the outside platform's accounts are found by class name).
struct TypeTablesPersonnel {
    TXiAuthentifiant* Authentifiants = nullptr;
    TXiAutorisationPersonnel* Autorisations = nullptr;
    TXiCivilite* Civilites = nullptr;
    TXiCoordonnees* Coordonnees = nullptr;
    TXiCopieUtilisateur* CopiesUtilisateurs = nullptr;
    TXiFichierExterne* FichiersExternes = nullptr;
    TXiFonctionPersonnel* Fonctions = nullptr;
    TXiClientServeur_* RazeVer = nullptr;
};

class TXiPersonnel_Base : public TXiClientServeur<TypePersonnel> {
    TLX_CLASS(TXiPersonnel_Base, TXiClientServeur<TypePersonnel>)
public:
    explicit TXiPersonnel_Base(const TypeTablesPersonnel& ATables);

    void DeclarerReferencements() override;
    const TypeTablesPersonnel& Tables() const { return FTables; }

    // The filters of the two filtered indexes.
    virtual TypeModeIndexation ModeIndexFiltre(const TypePersonnel& ARecord) = 0;
    virtual TypeModeIndexation ModeIndexPhoto(const TypePersonnel& ARecord) = 0;

    TIndexComparaison<TypePersonnel>* IndexNomPrenom; // unique
    TIndexComparaison<TypePersonnel>* IndexFonctionNomPrenom;
    TIndexComparaison<TypePersonnel>* IndexExtraitNomPrenom;
    TIndexComparaison<TypePersonnel>* IndexSanctionFonctionNomPrenom;
    TIndexComparaison<TypePersonnel>* IndexOrigine; // the example staff members alone
    TIndexComparaison<TypePersonnel>* IndexPhoto;   // unique among the indexed
    TIndexComparaison<TypePersonnel>* IndexAuthentifiant;
    TIndexComparaison<TypePersonnel>* IndexAuthentifiantCAS;
    TIndexComparaison<TypePersonnel>* IndexAuthentifiantENT;
    TIndexComparaison<TypePersonnel>* IndexAutorisation;
    TIndexComparaison<TypePersonnel>* IndexCivilite;
    TIndexComparaison<TypePersonnel>* IndexCoordonnees;
    TIndexComparaison<TypePersonnel>* IndexCopieUtilisateur;
    TIndexComparaison<TypePersonnel>* IndexRazeVer;

protected:
    TypeTablesPersonnel FTables;
};

class TXiPersonnel : public TXiPersonnel_Base {
    TLX_CLASS(TXiPersonnel, TXiPersonnel_Base)
public:
    using TXiPersonnel_Base::TXiPersonnel_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiPersonnel(FTables); }
    // The default staff profile, general information received, the user link not determined.
    void RemplirArticleDefaut(TypePersonnel& ARecord) override;
    TypeModeIndexation ModeIndexFiltre(const TypePersonnel& ARecord) override {
        return ARecord.OrigineCreation != OCPe_Utilisateur ? modeUnique : modeNonIndexe;
    }
    TypeModeIndexation ModeIndexPhoto(const TypePersonnel& ARecord) override {
        return ARecord.NumeroFichierExternePhoto != 0 ? modeUnique : modeNonIndexe;
    }
    // The distinct staff members of NumerosPersonnelsDeLaVille.
    virtual uint32_t NombrePersonnelsDeLaVille(uint32_t AVille) const;

    // That pair (ignoring case); 0 when none.
    uint32_t ChercherParNomEtPrenom(const String& ANom, const String& APrenom);
    // The example staff member of the origin; 0 for OCPe_Utilisateur (without searching) or when none.
    uint32_t ChercherPersonnelPredefini(TypeOrigineCreationPersonnel AOrigine);
    // The first staff member, in ascending number, whose own login is that one; 0 when none.
    uint32_t ChercherParLogin(const TypeLoginChiffre& ALogin);
    // Raise EExceptionArticleInexistant for a missing staff member; the address table's
    // defaults for a missing address.
    void GetCoordonnees(uint32_t APersonnel, TypeCoordonnees& ACoordonnees) const;
    uint32_t NumeroVilleDuPersonnel(uint32_t APersonnel) const;
    // In ascending number.
    std::vector<uint32_t> NumerosPersonnelsDeLaVille(uint32_t AVille) const;
    uint32_t GetNumeroPhoto(uint32_t APersonnel) const {
        return GetArticle(APersonnel, 2)->Contenu().NumeroFichierExternePhoto;
    }

    std::vector<uint32_t> NumerosPersonnelsDeLAuthentifiant(uint32_t N) {
        return NumerosParChamp(IndexAuthentifiant, &TypePersonnel::NumeroAuthentifiant, N);
    }
    std::vector<uint32_t> NumerosPersonnelsDeLAuthentifiantCAS(uint32_t N) {
        return NumerosParChamp(IndexAuthentifiantCAS, &TypePersonnel::NumeroAuthentifiantCAS, N);
    }
    std::vector<uint32_t> NumerosPersonnelsDeLAuthentifiantENT(uint32_t N) {
        return NumerosParChamp(IndexAuthentifiantENT, &TypePersonnel::NumeroAuthentifiantENT, N);
    }
    std::vector<uint32_t> NumerosPersonnelsDeLAutorisation(uint32_t N) {
        return NumerosParChamp(IndexAutorisation, &TypePersonnel::NumeroAutorisation, N);
    }
    std::vector<uint32_t> NumerosPersonnelsDeLaCivilite(uint32_t N) {
        return NumerosParChamp(IndexCivilite, &TypePersonnel::NumeroCivilite, N);
    }
    std::vector<uint32_t> NumerosPersonnelsDesCoordonnees(uint32_t N) {
        return NumerosParChamp(IndexCoordonnees, &TypePersonnel::NumeroCoordonnees, N);
    }

    // When asked to create rows: the five example staff members, each found by its origin,
    // else by its name (first name empty), else created with its function and two logins named
    // after it; each then given its origin. Only looking, nothing is changed.
    void TrouverOuCreerPersonnelsExemples(bool ARechercheSeule);
};
