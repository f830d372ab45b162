#pragma once
// Tables with a current article: a cursor (the current number and the index it last moved
// in) and a window, a record that holds a copy of the current article. Code reads and edits
// the window, then writes it back; moving the cursor loads the window. Each move and each
// change through the table sets the per-thread last result, which loops test:
//
//     g.AccederAuPremier(index);
//     while (XiDerniereErreur != 0) { ...g.Contenu...; g.Avancer(index); }

#include "data/xi/Xi.h"

#include <cstdint>
#include <vector>

class TIndexXi;
class TIndexComparaison_;

// The result of the last Xi table operation or cursor move of this thread: after a move, 1
// on an article, 2 on an article whose key differs from the window's before the move, 0 on
// none; after a change, the table's DernierResultat.
extern thread_local int32_t XiDerniereErreur;

// Returns its argument: passed where a key or conversion function is expected and none
// applies.
uint32_t IdentiteArgument(uint32_t AValeur);

// A stack of numbers; grows to 10 entries first, then by half its size plus one.
struct TypePile {
    int32_t FNombre = 0;
    std::vector<uint32_t> FValeurs;

    void Add(uint32_t AValeur);
    uint32_t Remove();
    uint32_t Peek() const { return FValeurs[size_t(FNombre - 1)]; }
    void Init() { FNombre = 0; }
    void Assign(const TypePile& ASource) { *this = ASource; }
};

class TGestionCourant_ : public TObject {
    TLX_CLASS(TGestionCourant_, TObject)
public:
    explicit TGestionCourant_(TXi* ATable) : FXi(ATable) {}
    ~TGestionCourant_() override { FPileSauvegarde.Init(); }

    // Each answers whether an article is current afterwards and sets XiDerniereErreur.
    bool Acceder(uint32_t ANumeroArticle);
    bool AccederParRang(TIndexXi* AIndex, int32_t ARang);
    bool AccederAuPremier(TIndexXi* AIndex) { return AccederParRang(AIndex, 1); }
    bool AccederAuDernier(TIndexXi* AIndex) { return AccederParRang(AIndex, int32_t(FXi->NombreArticles())); }
    bool Avancer(TIndexXi* AIndex);
    bool Reculer(TIndexXi* AIndex);
    // Makes current the first article whose key is not lower than the window's; its rank.
    int32_t Chercher(TIndexComparaison_* AIndex);
    // Inserts the window; the new number (made current), 0 when refused.
    uint32_t CreerEtAcceder();
    void Sauver() { FPileSauvegarde.Add(FNumeroArticleCourant); }
    bool Restaurer();
    // Reloads the current article into the window.
    bool AnnulerModifications();
    // With xi.verifximodifie: whether the window equals the stored article. True otherwise.
    bool NonModifie() const;

    uint32_t NumeroArticleCourant() const { return FNumeroArticleCourant; }
    TIndexXi* IndexCourant() const { return FIndexCourant; }
    void* Fenetre() const { return FPointeurFenetre; }
    TXi* Table() const { return FXi; }

    // Loads a number into the window (0 or a missing number clears it).
    void Charger(uint32_t ANumero);
    void OublierIndex() { FIndexCourant = nullptr; }
    void OublierNumero() { FNumeroArticleCourant = 0; }

protected:
    TypePile FPileSauvegarde;
    TXi* FXi;
    TIndexXi* FIndexCourant = nullptr;
    uint32_t FNumeroArticleCourant = 0;
    void* FPointeurFenetre = nullptr;
};

class TXiCourant : public TXi {
    TLX_CLASS(TXiCourant, TXi)
public:
    explicit TXiCourant(TClasseArticleXi AClasseArticle) : TXi(AClasseArticle) {}
    ~TXiCourant() override;

    // The manager of the current article; nil here, the typed layer makes one. A C++
    // constructor cannot reach overrides: the typed layer's constructor calls
    // InstallerGestionCourant.
    virtual TGestionCourant_* CreerGestionCourant();

    uint32_t Inserer(const void* ARecord) override;
    uint32_t InsererLotDeplace(void* const* ARecords, uint32_t ANombre, uint32_t& APremier) override;
    bool Remplacer(uint32_t ANumero, const void* ARecord) override;
    bool Retirer(uint32_t ANumero) override;
    void AnnulerTransaction() override;
    void Vider() override;

    TGestionCourant_* GestionCourant() const { return FGestionCourant; }

protected:
    void InstallerGestionCourant() { FGestionCourant = CreerGestionCourant(); }

private:
    void Signaler() { XiDerniereErreur = DernierResultat(); }

    TGestionCourant_* FGestionCourant = nullptr; // owned
};
