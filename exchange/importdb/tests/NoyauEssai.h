#pragma once
// Record classes and helpers shared by the import kernel's tests. The referential is the
// process's: classes declared by one test stay declared; every test frees its bases.

#include "exchange/importdb/Base.h"
#include "exchange/importdb/ChampReference.h"
#include "exchange/importdb/Index.h"
#include "exchange/importdb/Table.h"
#include "exchange/importdb/TablesTransitoires.h"

#include <memory>

// A class of the school: a code (unique key) and a name.
class TArticleClasseEssai : public TArticleAvecChamp {
    TLX_CLASS(TArticleClasseEssai, TArticleAvecChamp)
    TLX_CHAMPS_ARTICLE((0, Code, uint32_t), (1, Nom, String))
public:
    using TArticleAvecChamp::TArticleAvecChamp;
    static void DeclarerIndexArticle(TClasseArticle, TTable* ATable) {
        ATable->AjouterIndex(u"ClasseParCode", {0, dtTriCroissant, 0}, ruiCleUnique);
    }
};

// A pupil: its class by reference (default settings: RSR_ValeurParDefaut, null allowed).
class TArticleEleveEssai : public TArticleAvecChamp {
    TLX_CLASS(TArticleEleveEssai, TArticleAvecChamp)
    TLX_CHAMPS_ARTICLE((0, Code, uint32_t), (1, Nom, String), (2, Classe, TArticleClasseEssai*))
public:
    using TArticleAvecChamp::TArticleAvecChamp;
    static void DeclarerIndexArticle(TClasseArticle, TTable* ATable) {
        ATable->AjouterIndex(u"EleveParNom", {1, dtTriCroissant, 0}, ruiSansRegle);
    }
};

// A target and three kinds of references to it.
class TArticleCibleEssai : public TArticleAvecChamp {
    TLX_CLASS(TArticleCibleEssai, TArticleAvecChamp)
    TLX_CHAMPS_ARTICLE((0, Code, uint32_t))
public:
    using TArticleAvecChamp::TArticleAvecChamp;
};

class TArticleCascadeEssai : public TArticleAvecChamp {
    TLX_CLASS(TArticleCascadeEssai, TArticleAvecChamp)
    using TRefCible = TRefArticle<TArticleCibleEssai, RSR_Suppression, false>;
    TLX_CHAMPS_ARTICLE((0, Code, uint32_t), (1, Cible, TRefCible))
public:
    using TArticleAvecChamp::TArticleAvecChamp;
};

class TArticleProtegeEssai : public TArticleAvecChamp {
    TLX_CLASS(TArticleProtegeEssai, TArticleAvecChamp)
    using TRefCible = TRefArticle<TArticleCibleEssai, RSR_SuppressionInterdite, true>;
    using TRefCascade = TRefArticle<TArticleCascadeEssai, RSR_SuppressionInterdite, true>;
    TLX_CHAMPS_ARTICLE((0, Code, uint32_t), (1, Cible, TRefCible), (2, Cascade, TRefCascade))
public:
    using TArticleAvecChamp::TArticleAvecChamp;
};

class TArticleRedirigeEssai : public TArticleAvecChamp {
    TLX_CLASS(TArticleRedirigeEssai, TArticleAvecChamp)
    using TRefCible = TRefArticle<TArticleCibleEssai, RSR_ValeurParDefaut, false, false>;
    TLX_CHAMPS_ARTICLE((0, Code, uint32_t), (1, Cible, TRefCible))
public:
    using TArticleAvecChamp::TArticleAvecChamp;
};

// Links that delete each other: chains and cycles of articles of one class.
class TArticleMaillonEssai : public TArticleAvecChamp {
    TLX_CLASS(TArticleMaillonEssai, TArticleAvecChamp)
    using TRefMaillon = TRefArticle<TArticleMaillonEssai, RSR_Suppression, true>;
    TLX_CHAMPS_ARTICLE((0, Code, uint32_t), (1, Suivant, TRefMaillon))
public:
    using TArticleAvecChamp::TArticleAvecChamp;
};

// A transient article of class C: fresh (recycled by the guard).
template <class C>
class TTransitoireEssai {
public:
    TTransitoireEssai()
        : FArticle(static_cast<C*>(CreerArticleTransitoire(&C::ClassInfo, nullptr, IndiceArticleNul))) {}
    // A copy of the article ANumero of ATable.
    TTransitoireEssai(TCustomTable* ATable, TypeIndiceArticle ANumero)
        : FArticle(static_cast<C*>(CreerArticleTransitoire(&C::ClassInfo, ATable, ANumero))) {}
    ~TTransitoireEssai() {
        if (FArticle && FArticle->EstValide()) FArticle->Recycler();
    }
    TTransitoireEssai(const TTransitoireEssai&) = delete;
    TTransitoireEssai& operator=(const TTransitoireEssai&) = delete;
    C* operator->() const { return FArticle; }
    C* get() const { return FArticle; }

private:
    C* FArticle;
};

// Creates an article through a fresh transient one; its number.
template <class C, class F>
TypeIndiceArticle CreerEssai(TTable* ATable, F ARemplir) {
    TTransitoireEssai<C> t;
    ARemplir(t.get());
    return ATable->Ajouter(t.get());
}

inline String MessageTable(TCustomTable* ATable) {
    String message;
    ATable->MessageErreur(message);
    return message;
}

// The label of an error and, indented, its children's.
inline String TexteErreur(IResultat* AErreur, int ANiveau = 0) {
    if (!AErreur) return {};
    String libelle;
    AErreur->GetLibelle(libelle);
    String texte = String(size_t(ANiveau) * 2, u' ') + libelle + u"\n";
    IResultats enfants;
    AErreur->GetResultats(enfants);
    for (const auto& enfant : enfants) texte += TexteErreur(enfant.get(), ANiveau + 1);
    return texte;
}
