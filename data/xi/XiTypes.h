#pragma once
// The typed layer over the engine: one-line wrappers that give the row type back to the
// callers. Every table class of a base is instantiated over its row type, so nothing here
// holds machinery of its own.

#include "data/xi/IndexComparaison.h"
#include "data/xi/XiClientServeur.h"
#include "data/xi/XiCourant.h"

#include <initializer_list>
#include <new>
#include <vector>

template <class T>
class TParcoursIndex;

// The current-article manager with its window record.
template <class T>
class TGestionCourant : public TGestionCourant_ {
public:
    explicit TGestionCourant(TXi* ATable) : TGestionCourant_(ATable) { FPointeurFenetre = &Contenu; }

    T Contenu{};
};

// A comparison index with typed searches.
template <class T>
class TIndexComparaison : public TIndexComparaison_ {
public:
    using TIndexComparaison_::TIndexComparaison_;

    uint32_t Chercher(const T& ACle, int32_t N = 0) { return TIndexComparaison_::Chercher(&ACle, N); }
    int32_t ChercherRang(const T& ACle, int32_t N, bool& ATrouve) {
        return TIndexComparaison_::ChercherRang(&ACle, N, ATrouve);
    }
    int32_t CompterEgaux(const T& ACle, int32_t N, int32_t& APremierRang) {
        return TIndexComparaison_::CompterEgaux(&ACle, N, APremierRang);
    }
    void NumerosCorrespondants(const T& ACle, int32_t N, std::vector<uint32_t>& ANumeros) {
        TIndexComparaison_::NumerosCorrespondants(&ACle, N, ANumeros);
    }
    std::vector<uint32_t> NumerosCorrespondants(const T& ACle, int32_t N = 0) {
        std::vector<uint32_t> numeros;
        TIndexComparaison_::NumerosCorrespondants(&ACle, N, numeros);
        return numeros;
    }
    int32_t NombreCorrespondants(const T& ACle, int32_t N = 0) {
        return TIndexComparaison_::NombreCorrespondants(&ACle, N);
    }
    // The first matching article in index order, 0 when none.
    uint32_t ChercherPremier(const T& ACle, int32_t N = 0) { return TIndexComparaison_::Chercher(&ACle, N); }
    std::vector<TArticle<T>*> ArticlesCorrespondants(const T& ACle, int32_t N = 0) {
        std::vector<TArticleXi_*> articles;
        TIndexComparaison_::ArticlesCorrespondants(&ACle, N, articles);
        std::vector<TArticle<T>*> resultat;
        resultat.reserve(articles.size());
        for (TArticleXi_* a : articles) resultat.push_back(static_cast<TArticle<T>*>(a));
        return resultat;
    }
    // A walk from the first article whose compared key fields are not lower than the key's;
    // it runs to the end of the index.
    TParcoursIndex<T> ParcoursDepuisCle(const T& ACle, int32_t N = 0);
    // A walk over the whole index.
    TParcoursIndex<T> GetEnumerator();
    using TIndexComparaison_::ArticlesCorrespondants;
    using TIndexComparaison_::Chercher;
    using TIndexComparaison_::ChercherRang;
    using TIndexComparaison_::CompterEgaux;
    using TIndexComparaison_::NombreCorrespondants;
    using TIndexComparaison_::NumerosCorrespondants;
};

// A typed walk over an index. Before the first step and at the end of the walk, Article()
// is the default article.
//
//     auto p = table->IndexNom->ParcoursDepuisCle(cle, 1);
//     while (p.Suivant() && p.Article().Nom == cle.Nom) ...
template <class T>
class TParcoursIndex {
public:
    void Debut(TIndexXi* AIndex) {
        ParcoursIndexDebut(FParcours, AIndex);
        FArticle = static_cast<TArticle<T>*>(FParcours.FTable->ArticleDefaut());
    }
    bool DepuisCle(TIndexComparaison_* AIndex, const T& ACle, int32_t N = 0) {
        const bool trouve = ParcoursIndexDepuisCle(FParcours, AIndex, &ACle, N);
        FArticle = static_cast<TArticle<T>*>(FParcours.FTable->ArticleDefaut());
        return trouve;
    }
    // From a rank of the index (1-based; past the end, an empty walk), as a search that
    // landed there starts.
    void DepuisRang(TIndexXi* AIndex, int32_t ARang) {
        ParcoursIndexDepuisRang(FParcours, AIndex, ARang);
        FArticle = static_cast<TArticle<T>*>(FParcours.FTable->ArticleDefaut());
    }
    bool Suivant() {
        const bool encore = ParcoursIndexSuivant(FParcours);
        FArticle = static_cast<TArticle<T>*>(FParcours.FTable->GetArticle(FParcours.FNumero, 2));
        return encore;
    }
    bool SuivantEtLire(T& ARecord) {
        const bool encore = Suivant();
        if (encore) ARecord = FArticle->Contenu();
        return encore;
    }
    const T& Article() const { return FArticle->Contenu(); }
    uint32_t Numero() const { return FParcours.FNumero; }
    int32_t Rang() const { return FParcours.FRang; }

private:
    TypeParcoursIndex FParcours;
    TArticle<T>* FArticle = nullptr;
};

// The table class of a row type: every table of a base derives from one.
template <class T>
class TXiClientServeur : public TXiClientServeur_ {
public:
    explicit TXiClientServeur(TypeModeIndexation AModeIndexIdent = modeUnique)
        : TXiClientServeur_(ClasseArticle<T>(), AModeIndexIdent) {
        InitialiserClientServeur();
    }

    void InitialiserArticle(void* ARecord) override { RemplirArticleDefaut(*static_cast<T*>(ARecord)); }
    TGestionCourant_* CreerGestionCourant() override { return new TGestionCourant<T>(this); }
    TIndexComparaison_* CreerIndexIdent(bool AUnique) override {
        return PositionIdent() < 0 ? nullptr : DeclarerIndex(AUnique, {u"ident"});
    }
    TXiClientServeur_* CreerTableVide() const override {
        if (TXiClientServeur_* copie = CreerTableVideDeClasse(typeid(TXiClientServeur))) return copie;
        return new TXiClientServeur<T>(ModeIndexIdent());
    }
    // Clears the record; table classes call it first, then write their default values.
    virtual void RemplirArticleDefaut(T& ARecord) { EffacerRecord(&ARecord, true); }
    // The filter of the table's filtered index.
    virtual TypeModeIndexation FiltreIndex(const T&) { return modeNonIndexe; }

    TGestionCourant<T>& Courant() const { return *static_cast<TGestionCourant<T>*>(GestionCourant()); }
    void LireArticle(uint32_t ANumero, T& ARecord) const { ARecord = GetArticleExistant(ANumero)->Contenu(); }
    // Copied as a T (the table's own copy), not as the record size the table holds: the
    // optimiser then sees the copy fits ARecord.
    bool TryLireArticle(uint32_t ANumero, T& ARecord) const {
        const bool existe = Existe(ANumero);
        ARecord = *std::launder(static_cast<const T*>(existe ? RecordDe(ANumero) : Enregistrement(ArticleDefaut())));
        return existe;
    }
    TArticle<T>* GetArticle(uint32_t ANumero, int32_t AMode) const {
        return static_cast<TArticle<T>*>(TXi::GetArticle(ANumero, AMode));
    }
    bool TryGetArticle(uint32_t ANumero, TArticle<T>*& AArticle) const {
        AArticle = GetArticle(ANumero, 0);
        return AArticle != nullptr;
    }
    TArticle<T>* GetArticleExistant(uint32_t ANumero) const { return GetArticle(ANumero, 1); }
    uint32_t CreerArticle(T& ARecord) { return Creer(&ARecord); }
    // Inserts the record as it stands: references, ident and operations handler are left
    // out, the indexes still refuse a duplicate unique key (then 0). Raises nothing.
    uint32_t CreerArticleSansControle(const T& ARecord) { return Inserer(&ARecord); }
    // ARecord becomes the article as the table holds it after the modification.
    bool ModifierArticle(uint32_t ANumero, T& ARecord) { return Modifier(ANumero, &ARecord); }
    bool ModifierArticle(uint32_t ANumero, const T& ARecord) {
        T copie = ARecord;
        return Modifier(ANumero, &copie);
    }
    bool ModifierArticleSansControle(uint32_t ANumero, const T& ARecord) {
        return Remplacer(ANumero, &ARecord);
    }

    // A walk over every article in ascending number.
    TParcoursIndex<T> GetEnumerator() const {
        TParcoursIndex<T> p;
        p.Debut(IndexNaturel());
        return p;
    }
    // A reference by number whose target is the table the base associates with the value of
    // the genre field (an enumeration E).
    template <EnumDeclaree E>
    void DeclarerReferencementParGenre(StringView ANomChamp, StringView ANomChampGenre, bool ANullAutorise) {
        TXiClientServeur_::DeclarerReferencementParGenre(ANomChamp, ANomChampGenre, ANullAutorise, false,
                                                        TypeInfo<E>());
    }
    using TXiClientServeur_::DeclarerReferencementParGenre;

    TIndexComparaison<T>* DeclarerIndex(bool AUnique, std::initializer_list<String> AChamps) {
        return new TIndexComparaison<T>(this, nullptr, DeclIndex(AUnique), ComparateurNoms(AChamps));
    }
    // With the table's FiltreIndex when no filter is given.
    TIndexComparaison<T>* DeclarerIndexFiltre(std::initializer_list<String> AChamps,
                                              TFiltreIndexXi AFiltre = {}, TObject* AObjetFiltre = nullptr) {
        if (!AFiltre.Fonction) AFiltre = {&FiltreDeTable, this};
        return new TIndexComparaison<T>(this, AObjetFiltre, AFiltre, ComparateurNoms(AChamps));
    }

private:
    static TypeModeIndexation FiltreDeTable(void* ATable, const void* ARecord) {
        return static_cast<TXiClientServeur*>(ATable)->FiltreIndex(*static_cast<const T*>(ARecord));
    }
};

template <class T>
TParcoursIndex<T> TIndexComparaison<T>::ParcoursDepuisCle(const T& ACle, int32_t N) {
    TParcoursIndex<T> p;
    p.DepuisCle(this, ACle, N);
    return p;
}

template <class T>
TParcoursIndex<T> TIndexComparaison<T>::GetEnumerator() {
    TParcoursIndex<T> p;
    p.Debut(this);
    return p;
}
