#pragma once
// The guardians of pupils: identity, professional situation, address, logins, counts of
// children. Surname, first names, civility and address article are unique together; an
// allotted IdPrv is unique.

#include "foundation/collections/EnsembleDe.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiAuthentifiant;
class TXiCivilite;
class TXiCoordonnees;
class TXiProfession;
class TXiSituation;
struct TypeCoordonnees;

struct TypeResponsable {
    uint32_t Ident;
    String Nom;
    String Prenoms;
    uint32_t NumeroSituation;
    uint32_t NumeroCivilite;
    bool EstExtrait;
    uint32_t NumeroProfession;
    uint32_t IdPrv; // IdPrvNonAttribue while none is allotted
    bool EstDelegue;
    bool DestinataireInfosGenerales;
    uint32_t NbEnfantsACharge;
    uint32_t NbEnfantsSecondDegre;
    uint32_t NbEnfantsEtablissement;
    uint32_t NumeroCoordonnees;
    uint32_t NumeroAuthentifiant;
    uint32_t NumeroAuthentifiantENT;
    uint32_t NumeroAuthentifiantCAS; // 0 for none
    uint32_t NumeroRazeVer;
    uint32_t IdentSconet;
};
TLX_RECORD(TypeResponsable, Ident, Nom, Prenoms, NumeroSituation, NumeroCivilite, EstExtrait, NumeroProfession, IdPrv,
           EstDelegue, DestinataireInfosGenerales, NbEnfantsACharge, NbEnfantsSecondDegre, NbEnfantsEtablissement,
           NumeroCoordonnees, NumeroAuthentifiant, NumeroAuthentifiantENT, NumeroAuthentifiantCAS, NumeroRazeVer,
           IdentSconet)

// What the guardian table receives, in the alphabetical order of the tables' names. A null
// table is not referenced (the outside platform's accounts are found by class name).
struct TypeTablesResponsable {
    TXiAuthentifiant* Authentifiants = nullptr;
    TXiCivilite* Civilites = nullptr;
    TXiCoordonnees* Coordonnees = nullptr;
    TXiClientServeur_* RazeVer = nullptr;
    TXiProfession* Professions = nullptr;
    TXiSituation* Situations = nullptr;
};

class TXiResponsable_Base : public TXiClientServeur<TypeResponsable> {
    TLX_CLASS(TXiResponsable_Base, TXiClientServeur<TypeResponsable>)
public:
    explicit TXiResponsable_Base(const TypeTablesResponsable& ATables);

    void DeclarerReferencements() override;
    const TypeTablesResponsable& Tables() const { return FTables; }

    TIndexComparaison<TypeResponsable>* IndexIdentite; // unique: Nom, Prenoms, NumeroCivilite, NumeroCoordonnees
    TIndexComparaison<TypeResponsable>* IndexIdPrv;    // an allotted IdPrv is unique
    TIndexComparaison<TypeResponsable>* IndexAuthentifiantENT;
    TIndexComparaison<TypeResponsable>* IndexIdentSconet;
    TIndexComparaison<TypeResponsable>* IndexAuthentifiant;
    TIndexComparaison<TypeResponsable>* IndexAuthentifiantCAS;
    TIndexComparaison<TypeResponsable>* IndexCivilite;
    TIndexComparaison<TypeResponsable>* IndexCoordonnees;
    TIndexComparaison<TypeResponsable>* IndexRazeVer;
    TIndexComparaison<TypeResponsable>* IndexProfession;
    TIndexComparaison<TypeResponsable>* IndexSituation;

protected:
    TypeTablesResponsable FTables;
};

class TXiResponsable : public TXiResponsable_Base {
    TLX_CLASS(TXiResponsable, TXiResponsable_Base)
public:
    using TXiResponsable_Base::TXiResponsable_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiResponsable(FTables); }
    // Extracted, receiving the general information, no identifier allotted.
    void RemplirArticleDefaut(TypeResponsable& ARecord) override;
    TypeModeIndexation FiltreIndex(const TypeResponsable& ARecord) override {
        return ARecord.IdPrv == IdPrvNonAttribue ? modeNonUnique : modeUnique;
    }

    // 0 for the identifier not allotted, or when none.
    uint32_t ChercherParIdPrv(uint32_t AIdPrv);
    // Exact: every match of the names (and civility); tolerant: ignoring case, accents and
    // surrounding blanks, the walk stopping at the first guardian whose names differ.
    std::vector<uint32_t> NumerosResponsablesParNomEtPrenoms(const String& ANom, const String& APrenoms,
                                                             bool ATolerant);
    std::vector<uint32_t> NumerosResponsablesParIdentite(const String& ANom, const String& APrenoms,
                                                         uint32_t ACivilite, bool ATolerant);
    // The first of those whose address's first line matches too; 0 when none.
    uint32_t ChercherParIdentiteEtAdresse(const String& ANom, const String& APrenoms, const String& AAdresse1,
                                          uint32_t ACivilite, bool ATolerant);
    bool EstResponsableDelegue(uint32_t AResponsable) const { return GetArticle(AResponsable, 2)->Contenu().EstDelegue; }
    uint32_t NombreResponsablesDelegues() const;
    // The address table's defaults for a missing guardian or address.
    void GetCoordonnees(uint32_t AResponsable, TypeCoordonnees& ACoordonnees) const;
    String GetPremiereLigneAdresse(uint32_t AResponsable) const;
    String GetDeuxiemeLigneAdresse(uint32_t AResponsable) const;
    String GetTroisiemeLigneAdresse(uint32_t AResponsable) const;
    String GetQuatriemeLigneAdresse(uint32_t AResponsable) const;
    String GetCodePostal(uint32_t AResponsable) const;
    String GetTelephoneFixe(uint32_t AResponsable) const;
    String GetAutreTelephone(uint32_t AResponsable) const;
    String GetTelephonePortable(uint32_t AResponsable) const;
    String GetEmail(uint32_t AResponsable) const;
    bool AvecSMSAutorise(uint32_t AResponsable) const;
    bool AvecCourrierPapierAutorise(uint32_t AResponsable) const;
    bool AvecAdressePrivee(uint32_t AResponsable) const;
    // The mobile number is not blank.
    bool AvecTelephonePortable(uint32_t AResponsable) const;
    uint32_t NumeroPaysDuResponsable(uint32_t AResponsable) const;
    // 0 for a missing guardian or address.
    uint32_t NumeroVilleDuResponsable(uint32_t AResponsable) const;
    std::vector<uint32_t> NumerosResponsablesDeLaVille(uint32_t AVille) const;
    // Whether B's address says something different from A's: a non-empty first line, second
    // line or postcode of B not tolerantly equal to A's, or a town of B other than A's.
    bool AdresseDifferente(uint32_t A, uint32_t B) const;

    std::vector<uint32_t> NumerosResponsablesDeLAuthentifiant(uint32_t N) {
        return NumerosParChamp(IndexAuthentifiant, &TypeResponsable::NumeroAuthentifiant, N);
    }
    std::vector<uint32_t> NumerosResponsablesDeLAuthentifiantCAS(uint32_t N) {
        return NumerosParChamp(IndexAuthentifiantCAS, &TypeResponsable::NumeroAuthentifiantCAS, N);
    }
    std::vector<uint32_t> NumerosResponsablesDeLAuthentifiantENT(uint32_t N) {
        return NumerosParChamp(IndexAuthentifiantENT, &TypeResponsable::NumeroAuthentifiantENT, N);
    }
    std::vector<uint32_t> NumerosResponsablesDeLaCivilite(uint32_t N) {
        return NumerosParChamp(IndexCivilite, &TypeResponsable::NumeroCivilite, N);
    }
    std::vector<uint32_t> NumerosResponsablesDesCoordonnees(uint32_t N) {
        return NumerosParChamp(IndexCoordonnees, &TypeResponsable::NumeroCoordonnees, N);
    }
    std::vector<uint32_t> NumerosResponsablesDeLaProfession(uint32_t N) {
        return NumerosParChamp(IndexProfession, &TypeResponsable::NumeroProfession, N);
    }
    std::vector<uint32_t> NumerosResponsablesDeLaSituation(uint32_t N) {
        return NumerosParChamp(IndexSituation, &TypeResponsable::NumeroSituation, N);
    }

private:
    // The walk of index 1 over the names (and civility, AAvecCivilite), kept while tolerantly
    // equal; with AAdresse1, stops at the first whose address's first line matches too.
    std::vector<uint32_t> ParcoursTolerant(const String& ANom, const String& APrenoms, uint32_t ACivilite,
                                           bool AAvecCivilite, const String* AAdresse1);
};
