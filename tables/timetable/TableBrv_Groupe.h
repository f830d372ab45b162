#pragma once
// The groups of pupils, made of whole classes and of class parts (their components are rows of
// TableBrv_RelationGroupeComposante.h). A group has two names, unique each: its name in this
// product and its name in the marks product.
//
// One reserved group, the empty group (origin OCGr_Vide, empty names), is neither modified nor
// deleted; the base's initial articles find or make it (TrouverOuCreerGroupeVide). Its number
// follows the base's transactions and is forgotten by Vider. The group that keeps the marks
// product's marks for history (origin OCGr_Hist_ConservationNotesVA) is found or made by
// TrouverOuCreerGroupeHistorique.

#include "data/valuetypes/PeriodesNotation.h"
#include "tables/pattern/TablePattern.h"
#include "tables/timetable/Type_OrigineCreationGroupe.h"

#include <vector>

class TParametresNotation;
class TXiContrat;
class TXiGroupeGEP;
class TXiNiveau;

struct TypeGroupe {
    uint32_t Ident;
    TypeOrigineCreationGroupe OrigineCreation;
    String NomTlx;     // unique
    String NomVarenta; // unique; at most LongueurNomVarenta characters when made free
    bool CreeDansTlx;
    uint32_t Effectif;
    bool CreeParRepartition;
    uint32_t NumeroNiveau;  // 0 for none
    uint32_t NumeroContrat; // 0 for none
    TypeGenreNotation GenreNotation;
    uint32_t NumeroGroupeGEP; // 0 for none
    String NomGroupeGEP;
    bool EstExtrait;
    bool Visible;
    bool MAJAutoDepuisTlx;
};
TLX_RECORD(TypeGroupe, Ident, OrigineCreation, NomTlx, NomVarenta, CreeDansTlx, Effectif, CreeParRepartition,
           NumeroNiveau, NumeroContrat, GenreNotation, NumeroGroupeGEP, NomGroupeGEP, EstExtrait, Visible,
           MAJAutoDepuisTlx)

class TXiGroupe_Base : public TXiClientServeur<TypeGroupe> {
    TLX_CLASS(TXiGroupe_Base, TXiClientServeur<TypeGroupe>)
public:
    TXiGroupe_Base(TParametresNotation* ANotation, TXiContrat* AContrats, TXiGroupeGEP* AGroupesGEP,
                   TXiNiveau* ANiveaux);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeGroupe>* IndexNomTlx;     // unique
    TIndexComparaison<TypeGroupe>* IndexNomVarenta; // unique
    TIndexComparaison<TypeGroupe>* IndexOrigine;    // the predefined groups alone
    TIndexComparaison<TypeGroupe>* IndexExtraitNomTlx;
    TIndexComparaison<TypeGroupe>* IndexVisibleExtraitNomVarenta;
    TIndexComparaison<TypeGroupe>* IndexGroupeGEP;
    TIndexComparaison<TypeGroupe>* IndexContrat;
    TIndexComparaison<TypeGroupe>* IndexNiveau;

    // Ignoring case; 0 when none.
    uint32_t ChercherParNomTlx(const String& ANom);
    uint32_t ChercherParNomVarenta(const String& ANom);
    // The group of a predefined origin; 0 for OCGr_Utilisateur or when none.
    uint32_t ChercherParOrigine(TypeOrigineCreationGroupe AOrigine);
    std::vector<uint32_t> NumerosGroupesDuGroupeGEP(uint32_t N) {
        return NumerosParChamp(IndexGroupeGEP, &TypeGroupe::NumeroGroupeGEP, N);
    }
    std::vector<uint32_t> NumerosGroupesDuContrat(uint32_t N) {
        return NumerosParChamp(IndexContrat, &TypeGroupe::NumeroContrat, N);
    }
    std::vector<uint32_t> NumerosGroupesDuNiveau(uint32_t N) {
        return NumerosParChamp(IndexNiveau, &TypeGroupe::NumeroNiveau, N);
    }
    // Empty, 0 or False for a missing group.
    String GetNomGroupe(uint32_t AGroupe, bool ANomTlx) const;
    uint32_t GetNumeroGroupeGEP(uint32_t AGroupe) const { return GetArticle(AGroupe, 2)->Contenu().NumeroGroupeGEP; }
    bool GetMAJAutoDepuisTlx(uint32_t AGroupe) const { return GetArticle(AGroupe, 2)->Contenu().MAJAutoDepuisTlx; }
    bool EstVisible(uint32_t AGroupe) const { return GetArticle(AGroupe, 2)->Contenu().Visible; }
    // The text compares equal to the empty text.
    static bool EstNomVide(const String& ATexte);

protected:
    TParametresNotation* FNotation;
    TXiContrat* FContrats;
    TXiGroupeGEP* FGroupesGEP;
    TXiNiveau* FNiveaux;
};

class TXiGroupe : public TXiGroupe_Base {
    TLX_CLASS(TXiGroupe, TXiGroupe_Base)
public:
    static constexpr size_t LongueurNomVarenta = 20;

    TXiGroupe(TParametresNotation* ANotation, TXiContrat* AContrats, TXiGroupeGEP* AGroupesGEP, TXiNiveau* ANiveaux);

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiGroupe(FNotation, FContrats, FGroupesGEP, FNiveaux);
    }
    // The default contract, the marks settings' marking kind, visible.
    void RemplirArticleDefaut(TypeGroupe& ARecord) override;
    TypeModeIndexation FiltreIndex(const TypeGroupe& ARecord) override { return ModeIndexOrigineCreation(ARecord.OrigineCreation); }
    bool EstModifiable(uint32_t ANumero) override { return ANumero != FNumeroGroupeVide || ANumero == 0; }
    bool EstSupprimable(uint32_t ANumero) override { return EstModifiable(ANumero); }
    // Also forgets the empty group.
    void Vider() override;
    void ReprendreEtat(const TXiGroupe& AAutre) { FNumeroGroupeVide = AAutre.FNumeroGroupeVide; }

    // 0 until found or made.
    uint32_t NumeroGroupeVide() const { return FNumeroGroupeVide; }
    // The group of origin OCGr_Vide, else the one with an empty NomTlx, else with an empty
    // NomVarenta (then given the origin and empty names), else (unless only looking) a new one;
    // remembered (0 when none).
    uint32_t TrouverOuCreerGroupeVide(bool ARechercheSeule);
    // The group of origin OCGr_Hist_ConservationNotesVA, else the one named ANom in this product
    // (then given the origin), else (unless only looking) a new one of that name; 0 when none.
    uint32_t TrouverOuCreerGroupeHistorique(const String& ANom, bool ARechercheSeule);

    // Refused (False) for the empty group, a missing group or an unchanged value; otherwise
    // written without the client-server checks.
    bool ModifierEstExtrait(uint32_t AGroupe, bool AValeur);
    // ANom, with as many "_" in front as make it a name no other group has in this product.
    String NomTlxLibre(const String& ANom, uint32_t AGroupe);
    // A name of at most LongueurNomVarenta characters that no other group has in the marks
    // product, made from ANom with a prefix and separators; when every such candidate is taken,
    // ANom cut and numbered ("~1", "~2", ...), so the search always ends on a free name.
    String NomVarentaLibre(const String& ANom, uint32_t AGroupe);

private:
    uint32_t FNumeroGroupeVide = 0;
};
