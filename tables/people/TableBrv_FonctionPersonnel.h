#pragma once
// The functions of staff members, one per name, each of a kind. Five are predefined: the ones
// registered as such (AjouterFonctionPredefinie) are neither modified nor deleted. The
// registrations are made by the base's initial articles each time a base is created or loaded,
// outside the transactions: a rollback does not undo one.

#include "data/valuetypes/FonctionsPersonnel.h"
#include "foundation/collections/EnsembleDe.h"
#include "tables/pattern/TablePattern.h"

struct TypeFonctionPersonnel {
    uint32_t Ident;
    TypeOrigineCreationFonctionPersonnel OrigineCreation;
    String Nom; // unique
    TypeGenreFonctionPersonnel GenreFonction;
};
TLX_RECORD(TypeFonctionPersonnel, Ident, OrigineCreation, Nom, GenreFonction)

class TXiFonctionPersonnel_Base : public TXiClientServeur<TypeFonctionPersonnel> {
    TLX_CLASS(TXiFonctionPersonnel_Base, TXiClientServeur<TypeFonctionPersonnel>)
public:
    TXiFonctionPersonnel_Base();

    TIndexComparaison<TypeFonctionPersonnel>* IndexNom;     // unique
    TIndexComparaison<TypeFonctionPersonnel>* IndexOrigine; // the predefined functions alone
};

class TXiFonctionPersonnel : public TXiFonctionPersonnel_Base {
    TLX_CLASS(TXiFonctionPersonnel, TXiFonctionPersonnel_Base)
public:
    TypeModeIndexation FiltreIndex(const TypeFonctionPersonnel& ARecord) override {
        return ModeIndexOrigineCreation(uint32_t(ARecord.OrigineCreation));
    }
    // A user's function of the kind FP_Autre.
    void RemplirArticleDefaut(TypeFonctionPersonnel& ARecord) override;
    bool EstModifiable(uint32_t ANumero) override { return !FPredefinies.Contains(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !FPredefinies.Contains(ANumero); }
    // Also forgets the registrations.
    void Vider() override;

    // Ignoring case; 0 when none.
    uint32_t ChercherParNom(const String& ANom);
    // An existing function joins the registered set; a teachers' one (OCFP_Professeur) also
    // becomes NumeroFonctionProfesseur. A number that is no function is ignored.
    void AjouterFonctionPredefinie(uint32_t ANumero);
    bool EstFonctionPredefinie(uint32_t ANumero) const { return FPredefinies.Contains(ANumero); }
    const TypeEnsembleCardinal& FonctionsPredefinies() const { return FPredefinies; }
    // 0 until registered.
    uint32_t NumeroFonctionProfesseur() const { return FNumeroFonctionProfesseur; }
    // FP_Aucune for a missing function.
    TypeGenreFonctionPersonnel GenreFonction(uint32_t ANumero) const {
        return GetArticle(ANumero, 2)->Contenu().GenreFonction;
    }
    bool EstFonctionDeDirection(uint32_t ANumero) const { return GenreFonction(ANumero) == FP_Direction; }
    // A function of direction, school life, administration or another kind.
    bool FonctionDestinataireInfosParent(uint32_t ANumero) const;
    // Each predefined function: by origin, else by name (which keeps its own origin), else
    // (unless only looking) created with its origin and kind, a refusal leaving that one out;
    // then registered.
    void TrouverOuCreerPredefinies(bool ARechercheSeule);
    // The registered function of that origin; 0 when none.
    uint32_t FonctionPredefinie(TypeOrigineCreationFonctionPersonnel AOrigine);

private:
    TypeEnsembleCardinal FPredefinies;
    uint32_t FNumeroFonctionProfesseur = 0;
};
