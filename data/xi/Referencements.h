#pragma once
// Referencings: one object per referencing field of a client-server table. It checks the
// field's value (an article number or an ident of the referenced table, 0 for none), finds
// the articles of its table that reference a given article, and converts values.

#include "data/xi/ChampsXi.h"

#include <memory>
#include <optional>
#include <vector>

class TXiClientServeur_;
class TIndexComparaison_;

// A forbidden value: an article number that the field may not hold though it exists.
struct TListeValInterdites {
    uint32_t FValeur;
    std::unique_ptr<TListeValInterdites> FNext;

    static bool Contient(const TListeValInterdites* AListe, uint32_t AValeur);
};

// The new value of a reference field from the referenced table and number.
using TFonctionConversionReference = uint32_t (*)(void* AArg, TXiClientServeur_* ATable, uint32_t ANumero,
                                                  bool AParIdent);

class TReferencement : public TObject {
    TLX_CLASS(TReferencement, TObject)
public:
    TReferencement(const TChampXi& AChamp, TXiClientServeur_* AOwner) : FChamp(AChamp), FOwner(AOwner) {}

    virtual bool EstValide(const void* ARecord) = 0;
    // The referenced table for this record; null when none.
    virtual TXiClientServeur_* TableDest(const void* ARecord) const = 0;
    virtual uint32_t NumeroReference(const void* ARecord) = 0;
    virtual void Convertir(void* ARecord, TFonctionConversionReference AFonction, void* AArg) = 0;
    virtual bool EstAutoReference() const = 0;
    virtual void Attacher() = 0;
    virtual bool MemeReference(const void* ARecord1, const void* ARecord2) const = 0;
    virtual void Tables(std::vector<TXiClientServeur_*>& ATables) const = 0;
    // The articles of the owner that reference ANumeroArticle of ATableDest, in index order;
    // with AIgnorerAutoreference the article itself is left out.
    virtual void ListeNumerosReferencant(TXiClientServeur_* ATableDest, uint32_t ANumeroArticle,
                                         std::vector<uint32_t>& AResultat, bool AIgnorerAutoreference) = 0;

    // "TXiEleve : (par_ident, null_ok) NumeroClasse -> TXiClasse"
    String ToString() const;
    String ToStringAvecNumeros(const std::vector<uint32_t>& ANumeros) const;

    const TChampXi& Champ() const { return FChamp; }
    TXiClientServeur_* Owner() const { return FOwner; }

protected:
    uint32_t Valeur(const void* ARecord) const;
    virtual bool NullAutorise() const = 0;
    virtual bool ParIdent() const = 0;
    virtual String NomTableDest() const = 0;

    TChampXi FChamp;
    TXiClientServeur_* FOwner;
};

class TImplReferencement : public TReferencement {
    TLX_CLASS(TImplReferencement, TReferencement)
public:
    // Finds its look-up index on the owner: key = AChampsCle (the genre field first for a
    // referencing by genre, then the field).
    TImplReferencement(const TChampXi& AChamp, TXiClientServeur_* AOwner, bool ANullAutorise, bool AParIdent,
                       std::span<const TChampXi> AChampsCle);

    bool EstValide(const void* ARecord) override;
    uint32_t NumeroReference(const void* ARecord) override;
    void Convertir(void* ARecord, TFonctionConversionReference AFonction, void* AArg) override;
    bool EstAutoReference() const override;
    // The forbidden values that apply to the record.
    virtual const TListeValInterdites* ValsInterdites(const void* ARecord) const = 0;
    // A value of the field that means something of its own and names no row: always valid,
    // references nothing, and kept as it is when references are converted.
    void AccepterValeurHorsReference(uint32_t AValeur) { FValeurHorsReference = AValeur; }

protected:
    bool NullAutorise() const override { return FNullAutorise; }
    bool ParIdent() const override { return FParIdent; }
    // Appends the owner's numbers whose key fields equal the key record's.
    void Chercher(const void* ACle, uint32_t AExclu, std::vector<uint32_t>& AResultat);

    bool FNullAutorise;
    bool FParIdent;
    TIndexComparaison_* FIndexRecherche_;
    int32_t FNbChamps;
    std::optional<uint32_t> FValeurHorsReference;
};

class TReferencementSimple : public TImplReferencement {
    TLX_CLASS(TReferencementSimple, TImplReferencement)
public:
    TReferencementSimple(const TChampXi& AChamp, TXiClientServeur_* AOwner, bool ANullAutorise,
                         bool AParIdent, TXiClientServeur_* ATableDest);

    TXiClientServeur_* TableDest(const void*) const override { return FTableDest; }
    void Attacher() override;
    bool MemeReference(const void* ARecord1, const void* ARecord2) const override;
    void Tables(std::vector<TXiClientServeur_*>& ATables) const override;
    void ListeNumerosReferencant(TXiClientServeur_* ATableDest, uint32_t ANumeroArticle,
                                 std::vector<uint32_t>& AResultat, bool AIgnorerAutoreference) override;
    const TListeValInterdites* ValsInterdites(const void*) const override { return FValsInterdites.get(); }
    void AjouterValeurInterdite(uint32_t AValeur);

protected:
    String NomTableDest() const override;

private:
    TXiClientServeur_* FTableDest;
    std::unique_ptr<TListeValInterdites> FValsInterdites;
};

class TReferencementParGenre : public TImplReferencement {
    TLX_CLASS(TReferencementParGenre, TImplReferencement)
public:
    // ATables: the genre association's tables of the genre enumeration, by ordinal.
    TReferencementParGenre(const TChampXi& AChamp, TXiClientServeur_* AOwner, bool ANullAutorise,
                           bool AParIdent, const TChampXi& AChampGenre, const TTypeInfo* ATypeGenre,
                           std::vector<TXiClientServeur_*> ATables);

    // A genre outside its enumeration names no table: a non-null number is refused with it.
    bool EstValide(const void* ARecord) override;
    TXiClientServeur_* TableDest(const void* ARecord) const override;
    void Attacher() override;
    bool MemeReference(const void* ARecord1, const void* ARecord2) const override;
    void Tables(std::vector<TXiClientServeur_*>& ATables) const override;
    void ListeNumerosReferencant(TXiClientServeur_* ATableDest, uint32_t ANumeroArticle,
                                 std::vector<uint32_t>& AResultat, bool AIgnorerAutoreference) override;
    const TListeValInterdites* ValsInterdites(const void* ARecord) const override;
    void AjouterValeurInterdite(int64_t AGenre, uint32_t AValeur);

protected:
    String NomTableDest() const override { return u"Table du genre " + FChampGenre.Nom; }

private:
    // The genre field read at its own width (an integer field holds an enumeration's ordinal),
    // so that a value beyond the enumeration is never taken for one of its low byte.
    int64_t Genre(const void* ARecord) const;
    void EcrireGenre(void* ARecord, int64_t AGenre) const;
    bool GenreHorsLimites(int64_t AGenre) const { return AGenre < 0 || AGenre >= FMaxValGenre; }

    int32_t FMaxValGenre;
    TChampXi FChampGenre;
    const TTypeInfo* FTypeInfoChampGenre;
    std::vector<TXiClientServeur_*> FTables;
    std::vector<std::unique_ptr<TListeValInterdites>> FValsInterdites;
};
