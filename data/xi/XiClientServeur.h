#pragma once
// Client-server tables: every table of a base. A table with a current article whose row
// starts with a persistent ident, whose fields may reference articles of other tables
// (by number, by ident, or in a table chosen by a genre field), and whose checked
// creations, modifications and deletions are refused when they would break a reference.
//
// Each table keeps its own referencings (one per referencing field) and knows the
// referencings of other tables that point at it (incoming), so that it can refuse to
// delete an article that is still referenced.

#include "data/xi/ChampsXi.h"
#include "data/xi/XiCourant.h"

#include <map>
#include <memory>
#include <typeinfo>
#include <vector>

class TIndexComparaison_;
class TReferencement;
class TXiClientServeur_;

// The handler that checked changes are handed to after the checks (the net table of the
// file layer): it gives idents, journals and notifies.
struct IPersistanceXi : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{6D2C8E41-3B7A-4F0E-9C55-1A8E7D2B4F90}");
    virtual uint32_t Creer(void* ARecord) = 0;
    // The record is given back as the table then holds it (hooks may have changed it).
    virtual bool Modifier(uint32_t ANumero, void* ARecord) = 0;
    virtual bool Supprimer(uint32_t ANumero) = 0;
    virtual String GetNom() = 0;
};

struct IXiClientServeur : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{0F7B3A52-94C6-4D1B-A2E8-5C3F19D6B7E4}");
    virtual void GetGestionnaireOperations(ComPtr<IPersistanceXi>& AGestionnaire) = 0;
    virtual void SetGestionnaireOperations(IPersistanceXi* AGestionnaire) = 0;
};

// Every refused client-server operation.
TLX_DECLARE_EXCEPTION(EOperationImpossibleCS, Exception)

// "Erreur de référencement"; with the debug option, the invalid referencings follow.
class EExceptionReferencementInvalide : public EOperationImpossibleCS {
    TLX_EXCEPTION(EExceptionReferencementInvalide, EOperationImpossibleCS)
public:
    using EOperationImpossibleCS::EOperationImpossibleCS;
    EExceptionReferencementInvalide() = default;
    explicit EExceptionReferencementInvalide(std::vector<TReferencement*> AReferencements);

    std::vector<TReferencement*> FReferencements;
};

// "Tentative de suppression d'un article référencé"; with the debug option, the incoming
// referencings that hold referencing articles follow, with their numbers.
class EExceptionReferencementArticleSurSuppression : public EOperationImpossibleCS {
    TLX_EXCEPTION(EExceptionReferencementArticleSurSuppression, EOperationImpossibleCS)
public:
    using EOperationImpossibleCS::EOperationImpossibleCS;
    EExceptionReferencementArticleSurSuppression() = default;
    EExceptionReferencementArticleSurSuppression(TXiClientServeur_* ATable, uint32_t ANumeroArticle);

    std::vector<TReferencement*> FReferencements;
    TXiClientServeur_* FTable = nullptr;
    uint32_t FNumeroArticle = 0;
};

class EExceptionModificationIdent : public Exception {
    TLX_EXCEPTION(EExceptionModificationIdent, Exception)
public:
    using Exception::Exception;
    EExceptionModificationIdent();
};

class EExceptionModificationImpossible : public EOperationImpossibleCS {
    TLX_EXCEPTION(EExceptionModificationImpossible, EOperationImpossibleCS)
public:
    using EOperationImpossibleCS::EOperationImpossibleCS;
    EExceptionModificationImpossible();
};

class EExceptionCreationImpossible : public EOperationImpossibleCS {
    TLX_EXCEPTION(EExceptionCreationImpossible, EOperationImpossibleCS)
public:
    using EOperationImpossibleCS::EOperationImpossibleCS;
    EExceptionCreationImpossible() = default;
    explicit EExceptionCreationImpossible(const TXiClientServeur_* ATable);
};

// The tables of each genre value, for each genre enumeration: one per base.
class TAssocParGenreValeurEtTable : public TObject {
    TLX_CLASS(TAssocParGenreValeurEtTable, TObject)
public:
    void Declarer(const TTypeInfo* AGenre, int64_t AValeur, TXiClientServeur_* ATable);
    template <EnumDeclaree TGenre>
    void Declarer(TGenre AValeur, TXiClientServeur_* ATable) {
        Declarer(TypeInfo<TGenre>(), int64_t(AValeur), ATable);
    }
    // Indexed by the value's ordinal; null when the enumeration has none declared.
    const std::vector<TXiClientServeur_*>* TablesDeGenre(const TTypeInfo* AGenre) const;
    TXiClientServeur_* TableDuGenre(const TTypeInfo* AGenre, int64_t AValeur) const;

private:
    std::map<const TTypeInfo*, std::vector<TXiClientServeur_*>> FAssoc;
};

class TXiClientServeur_ : public TXiCourant, public virtual IXiClientServeur {
    TLX_CLASS(TXiClientServeur_, TXiCourant)
    TLX_INTERFACES(IXiClientServeur)
public:
    // A C++ constructor cannot reach the table class's overrides: the mode of the ident
    // index is given here (ModeIndexIdent answers it), and the typed layer's constructor
    // ends the construction with InitialiserClientServeur.
    TXiClientServeur_(TClasseArticleXi AClasseArticle, TypeModeIndexation AModeIndexIdent = modeUnique);
    ~TXiClientServeur_() override;

    void LireEntete(TypeEnteteXi& AEntete) const override;
    void Assign(const TypeEnteteXi& ASource) override;

    // The table's referencings and forbidden values (nothing here).
    virtual void DeclarerReferencements();
    virtual void DeclarerValeursInterdites();
    // The ident index (the typed layer makes it on "ident"; nil without such a field).
    virtual TIndexComparaison_* CreerIndexIdent(bool AUnique) = 0;
    virtual TypeModeIndexation ModeIndexIdent() const { return FModeIndexIdent; }
    // A new, empty table of the table's own class, so that its overrides (default article,
    // index filter, checks) hold, built by the class's virtual constructor: no referencing is
    // declared, the indexes are those its constructor declares. A class whose constructor
    // takes arguments overrides it; otherwise EOperationImpossibleCS is raised.
    virtual TXiClientServeur_* CreerTableVide() const = 0;

    // Checked operations: they raise on failure, and a failure changes nothing. Through a
    // handler, the record is given back as the table then holds it.
    uint32_t Creer(void* ARecord);
    bool Modifier(uint32_t ANumero, void* ARecord);
    bool Supprimer(uint32_t ANumero);

    // Idents.
    uint32_t IdentDeNumero(uint32_t ANumero) const;
    uint32_t NumeroDeIdent(uint32_t AIdent);
    uint32_t IdentDeNumeroVerifie(uint32_t ANumero) const;
    uint32_t NumeroDeIdentVerifie(uint32_t AIdent);
    void NumerosParIdent(std::vector<uint32_t>& ANumeros);
    uint32_t ProchainIdent() { return ++FCompteurIdent; }
    void SetCompteurIdent(uint32_t AValeur) { FCompteurIdent = AValeur; }
    uint32_t CompteurIdent() const { return FCompteurIdent; }
    uint32_t GetIdentArticle(const void* ARecord) const;
    void SetIdentArticle(void* ARecord, uint32_t AIdent) const;
    TIndexComparaison_* IndexIdent() const { return FIndexIdent; }
    int32_t PositionIdent() const { return FPositionIdent; }

    // Referencing declarations (from DeclarerReferencements); "[*]" at the end of a name
    // designates every element of an array indexed by an enumeration.
    void DeclarerReferencement(StringView ANomChamp, TXiClientServeur_* ATable, bool ANullAutorise);
    void DeclarerReferencementParIdent(StringView ANomChamp, TXiClientServeur_* ATable, bool ANullAutorise);
    void DeclarerReferencementParGenre(StringView ANomChamps, StringView ANomChampGenre, bool ANullAutorise,
                                       bool AParIdent, const TTypeInfo* ATypeGenre);
    void DeclarerValeurInterdite(StringView ANomChamp, uint32_t AValeur);
    void DeclarerValeurInterditeParGenre(StringView ANomChamp, int64_t AGenre, uint32_t AValeur);
    // A value of a referencing field that stands for itself, not for a row.
    void DeclarerValeurHorsReference(StringView ANomChamp, uint32_t AValeur);

    // Reference queries.
    void VerifierReferences(const void* ARecord);
    void ReferencementsInvalides(const void* ARecord, std::vector<TReferencement*>& AReferencements);
    bool ReferencesValides(uint32_t ANumero);
    void SetVerificationDifferee(bool AValeur);
    bool VerificationDifferee() const { return FVerificationDifferee; }
    bool ArticleReference(uint32_t ANumero);
    bool EstReference(uint32_t ANumero, TXiClientServeur_* ATableSource);
    uint32_t NombreReferences(uint32_t ANumero);
    void NumerosReferencants(uint32_t ANumero, TXiClientServeur_* ATableSource,
                             std::vector<uint32_t>& ANumeros);

    void SetAssocGenre(TAssocParGenreValeurEtTable* AAssoc) { FAssocGenre = AAssoc; }
    TAssocParGenreValeurEtTable* AssocGenre() const { return FAssocGenre; }
    const std::vector<std::unique_ptr<TReferencement>>& Referencements() const { return FReferencements; }
    const std::vector<TReferencement*>& ReferencementsEntrants() const { return FReferencementsEntrants; }
    void AjouterReferencementEntrant(TReferencement* AReferencement) {
        FReferencementsEntrants.push_back(AReferencement);
    }

    void GetGestionnaireOperations(ComPtr<IPersistanceXi>& AGestionnaire) override;
    void SetGestionnaireOperations(IPersistanceXi* AGestionnaire) override;

protected:
    // The construction's last steps: the current-article manager and the ident index.
    void InitialiserClientServeur();
    // CreerTableVide for a table of a derived class; null when the table's class is
    // ALigneSeule (the row type's own table class, which the caller builds).
    TXiClientServeur_* CreerTableVideDeClasse(const std::type_info& ALigneSeule) const;
    // A comparer built from field names over the table's row type.
    TComparateurXi ComparateurNoms(std::span<const String> ANoms) const;

private:
    TChampXi ChampObligatoire(StringView ANomChamp) const;
    void AjouterReferencement(std::unique_ptr<TReferencement> AReferencement);
    TReferencement* ReferencementSurChamp(const TChampXi& AChamp) const;

    int32_t FPositionIdent = -1;
    uint32_t FCompteurIdent = 0;
    TIndexComparaison_* FIndexIdent = nullptr;
    TAssocParGenreValeurEtTable* FAssocGenre = nullptr;
    bool FVerificationDifferee = false;
    std::vector<std::unique_ptr<TReferencement>> FReferencements;
    std::vector<TReferencement*> FReferencementsEntrants;
    ComPtr<IPersistanceXi> FGestionnaireOperations;
    TChampXi FChampIdent;
    TypeModeIndexation FModeIndexIdent;
};
