#pragma once
// Correctors of references: what to do with an article whose reference field designates no
// article (or a forbidden one). A table verifier keeps one corrector per field; the check of
// references calls it for each invalid reference on that field.

#include "data/xi/ChampsXi.h"
#include "foundation/serialisation/Erreur.h"

class TBaseXi;
class TXiClientServeur_;

struct ICorrecteurArticle : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{1B70617B-2852-42DA-A995-C0658DFC5CBD}");
    // The field corrected; empty until Preparer found it.
    virtual TChampXi GetInfoChamp() = 0;
    // Keeps the base and the table and finds the field: True only when it exists and is a
    // Cardinal.
    virtual bool Preparer(TBaseXi* ABaseXi, TXiClientServeur_* AXi) = 0;
    virtual void Corriger(uint32_t ANumeroArticle, ComPtr<IErreur>& AResultat) = 0;
};

// Corrects nothing. Reference-counted.
class TCorrecteurArticle : public TObjetInterfacable, public virtual ICorrecteurArticle {
    TLX_CLASS(TCorrecteurArticle, TObjetInterfacable)
    TLX_INTERFACES(ICorrecteurArticle)
public:
    explicit TCorrecteurArticle(String AChamp) : TObjetInterfacable(true), FNomChamp(std::move(AChamp)) {}

    TChampXi GetInfoChamp() override { return FInfoChamp; }
    bool Preparer(TBaseXi* ABaseXi, TXiClientServeur_* AXi) override;
    void Corriger(uint32_t ANumeroArticle, ComPtr<IErreur>& AResultat) override;

    const String& NomChamp() const { return FNomChamp; }

protected:
    TBaseXi* FBaseXi = nullptr;
    TXiClientServeur_* FXiObj = nullptr;
    String FNomChamp;
    TChampXi FInfoChamp;
};

// Deletes the article.
class TCorrecteurSuppression : public TCorrecteurArticle {
    TLX_CLASS(TCorrecteurSuppression, TCorrecteurArticle)
public:
    using TCorrecteurArticle::TCorrecteurArticle;
    void Corriger(uint32_t ANumeroArticle, ComPtr<IErreur>& AResultat) override;
};

// Sets the field of the article to the value (0: no reference).
class TCorrecteurModification : public TCorrecteurArticle {
    TLX_CLASS(TCorrecteurModification, TCorrecteurArticle)
public:
    TCorrecteurModification(String AChamp, uint32_t AValeur)
        : TCorrecteurArticle(std::move(AChamp)), FValeur(AValeur) {}
    // "Modification article impossible - Numero invalide" when the number is no article.
    void Corriger(uint32_t ANumeroArticle, ComPtr<IErreur>& AResultat) override;

    uint32_t Valeur() const { return FValeur; }

private:
    uint32_t FValeur;
};
