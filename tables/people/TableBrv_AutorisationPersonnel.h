#pragma once
// The authorisation profiles of staff members: their rights in the marks product's client and
// on the web. One profile is predefined and is then neither modified nor deleted.

#include "data/valuetypes/AutorisationsPersonnel.h"
#include "foundation/collections/EnsembleDe.h"
#include "tables/pattern/TablePattern.h"

enum TypeOrigineCreationAutorisationPersonnel : uint8_t { OCAPe_Utilisateur, OCAPe_Pre_Profil1 };
TLX_ENUM(TypeOrigineCreationAutorisationPersonnel, OCAPe_Utilisateur, OCAPe_Pre_Profil1)

struct TypeAutorisationPersonnel {
    uint32_t Ident;
    TypeOrigineCreationAutorisationPersonnel OrigineCreation;
    String Libelle;
    TypeModeAutorisationPersonnel Autorisations; // per connection mode
};
TLX_RECORD(TypeAutorisationPersonnel, Ident, OrigineCreation, Libelle, Autorisations)

class TXiAutorisationPersonnel_Base : public TXiClientServeur<TypeAutorisationPersonnel> {
    TLX_CLASS(TXiAutorisationPersonnel_Base, TXiClientServeur<TypeAutorisationPersonnel>)
public:
    TXiAutorisationPersonnel_Base();

    TIndexComparaison<TypeAutorisationPersonnel>* IndexLibelle; // unique
    TIndexComparaison<TypeAutorisationPersonnel>* IndexOrigine; // the predefined profile alone
};

class TXiAutorisationPersonnel : public TXiAutorisationPersonnel_Base {
    TLX_CLASS(TXiAutorisationPersonnel, TXiAutorisationPersonnel_Base)
public:
    TypeModeIndexation FiltreIndex(const TypeAutorisationPersonnel& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    // Entry allowed in both modes, with the call sheet and the news; absences and meal absences
    // in the marks product's client too.
    void RemplirArticleDefaut(TypeAutorisationPersonnel& ARecord) override;
    bool EstModifiable(uint32_t ANumero) override { return !FNumerosPredefinis.Contains(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !FNumerosPredefinis.Contains(ANumero); }
    void Vider() override;
    void ReprendreEtat(const TXiAutorisationPersonnel& AAutre) {
        FNumerosPredefinis = AAutre.FNumerosPredefinis;
        FNumeroProfilParDefaut = AAutre.FNumeroProfilParDefaut;
    }

    // The profile of that label (ignoring case); 0 when none.
    uint32_t ChercherParLibelle(const String& ALibelle);

    const TypeEnsembleCardinal& NumerosPredefinis() const { return FNumerosPredefinis; }
    void AjouterNumeroPredefini(uint32_t ANumero) { FNumerosPredefinis.Add(ANumero); }
    uint32_t NumeroProfilParDefaut() const { return FNumeroProfilParDefaut; }

    // Finds or makes "Profil 1": by origin, else a profile of that label (then given the
    // origin), else (unless only looking) a new one with the defaults; it becomes predefined and
    // the default profile. Its number, 0 when only looking and none.
    uint32_t TrouverOuCreerProfilParDefaut(bool ARechercheSeule);

private:
    TypeEnsembleCardinal FNumerosPredefinis;
    uint32_t FNumeroProfilParDefaut = 0;
};
