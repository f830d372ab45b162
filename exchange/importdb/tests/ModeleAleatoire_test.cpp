// Seeded random runs of the kernel against a plain model (a map per table): creations,
// modifications through transient copies (some refused by a unique key), deletions under the
// three rules, loads in EI_EnChargement then EI_Valide, collections in between. After every
// step both hold the same articles and values, the unique index lists the same key order, and
// the referencing articles of a target are the same.

#include "exchange/importdb/Collectable.h"
#include "exchange/importdb/Referentiel.h"
#include "exchange/importdb/tests/NoyauEssai.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>

namespace {

enum TypeTableModele : int32_t { tmK, tmT, tmC, tmP, tmR, tmNombre };

struct TRefModele {
    int32_t Table = -1; // -1: null
    int32_t Numero = 0;
    bool operator==(const TRefModele&) const = default;
};

struct TArticleModele {
    uint32_t Code = 0;
    String Nom;
    TRefModele Ref1, Ref2;
    bool operator==(const TArticleModele&) const = default;
};

struct TTableModele {
    std::map<int32_t, TArticleModele> Articles;
    // The number the kernel gives next: the smallest freed one, else one past the largest.
    int32_t ProchainNumero() const {
        int32_t n = 1;
        for (const auto& [numero, article] : Articles) {
            if (numero != n) return n;
            ++n;
        }
        return n;
    }
};

class TRunModele {
public:
    explicit TRunModele(uint32_t AGraine) : FAlea(AGraine), FBase(u"modele", false) {
        FTables[tmK] = FBase.CreerTable(&TArticleClasseEssai::ClassInfo);
        FTables[tmT] = FBase.CreerTable(&TArticleCibleEssai::ClassInfo);
        FTables[tmC] = FBase.CreerTable(&TArticleCascadeEssai::ClassInfo);
        FTables[tmP] = FBase.CreerTable(&TArticleProtegeEssai::ClassInfo);
        FTables[tmR] = FBase.CreerTable(&TArticleRedirigeEssai::ClassInfo);
        FParCode = FTables[tmK]->GetNumeroIndexParNom(u"ClasseParCode");
    }

    void Pas() {
        const int choix = int(FAlea() % 100);
        if (choix < 20)
            CreerK(Alea(40));
        else if (choix < 35)
            ModifierK();
        else if (choix < 60)
            CreerReferencant();
        else if (choix < 85)
            Supprimer();
        else if (choix < 95)
            Charger();
        else
            TSingletonCollectables::Invoquer();
    }

    void Verifier() {
        for (int32_t t = 0; t < tmNombre; ++t) {
            SCOPED_TRACE(t);
            TTable* table = FTables[t];
            ASSERT_EQ(table->NombreArticles(), int32_t(FModele[t].Articles.size()));
            for (const auto& [numero, attendu] : FModele[t].Articles) {
                ASSERT_TRUE(table->IndiceValide(numero - 1)) << numero;
                EXPECT_EQ(Lire(t, numero), attendu) << numero;
            }
        }
        if (FTables[tmK]->Etat == EI_Valide) {
            TListeArticles liste;
            FTables[tmK]->ListeArticles(FParCode, liste);
            std::vector<uint32_t> lus, attendus;
            for (const TypeReferenceArticle& r : liste.FItems)
                lus.push_back(Lire(tmK, r.IndiceArticle + 1).Code);
            for (const auto& [numero, article] : FModele[tmK].Articles) attendus.push_back(article.Code);
            std::sort(attendus.begin(), attendus.end());
            EXPECT_EQ(lus, attendus);
        }
        // The articles that reference a target, as (table, number), in any order.
        if (!FModele[tmT].Articles.empty()) {
            const int32_t cible = Choisir(tmT);
            TListeArticles liste;
            TReferentiel::ChercherReferencants({cible - 1, FTables[tmT]}, nullptr, liste, &FBase);
            std::multiset<std::pair<int32_t, int32_t>> lus, attendus;
            for (const TypeReferenceArticle& r : liste.FItems)
                lus.insert({NumeroTable(r.TableArticle), r.IndiceArticle + 1});
            for (int32_t t : {tmC, tmP, tmR})
                for (const auto& [numero, a] : FModele[t].Articles)
                    for (const TRefModele& ref : {a.Ref1, a.Ref2})
                        if (ref == TRefModele{tmT, cible}) attendus.insert({t, numero});
            EXPECT_EQ(lus, attendus);
        }
    }

private:
    uint32_t Alea(uint32_t AMax) { return uint32_t(FAlea() % AMax); }
    int32_t Choisir(int32_t ATable) {
        auto it = FModele[ATable].Articles.begin();
        std::advance(it, Alea(uint32_t(FModele[ATable].Articles.size())));
        return it->first;
    }
    int32_t NumeroTable(TObject* ATable) const {
        for (int32_t t = 0; t < tmNombre; ++t)
            if (FTables[t] == ATable) return t;
        return -1;
    }
    TRefModele RefModele(const TypeReferenceArticle& AReference) const {
        if (EstReferenceNulle(AReference)) return {};
        return {NumeroTable(AReference.TableArticle), AReference.IndiceArticle + 1};
    }
    TypeReferenceArticle RefNoyau(const TRefModele& ARef) const {
        if (ARef.Table < 0) return ReferenceArticleNulle;
        return {ARef.Numero - 1, FTables[ARef.Table]};
    }

    TArticleModele Lire(int32_t ATable, int32_t ANumero) {
        auto* a = static_cast<TArticleAvecChamp*>(FTables[ATable]->GetArticle(ANumero, 0));
        TArticleModele m;
        m.Code = a->GetChampCardinal(0);
        if (ATable == tmK) m.Nom = a->GetChampString(1);
        if (ATable == tmC || ATable == tmP || ATable == tmR)
            m.Ref1 = RefModele(a->GetChampValeurReference(1));
        if (ATable == tmP) m.Ref2 = RefModele(a->GetChampValeurReference(2));
        return m;
    }

    // Writes the model's values into a transient article of the table's class.
    void Remplir(TArticleAvecChamp* AArticle, int32_t ATable, const TArticleModele& AValeurs) {
        AArticle->SetChampCardinal(0, AValeurs.Code);
        if (ATable == tmK) AArticle->SetChampString(1, AValeurs.Nom);
        if (ATable == tmC || ATable == tmP || ATable == tmR)
            AArticle->SetChampValeurReference(1, RefNoyau(AValeurs.Ref1));
        if (ATable == tmP) AArticle->SetChampValeurReference(2, RefNoyau(AValeurs.Ref2));
    }

    bool CodePris(uint32_t ACode, int32_t ASauf) const {
        for (const auto& [numero, a] : FModele[tmK].Articles)
            if (a.Code == ACode && numero != ASauf) return true;
        return false;
    }

    void Creer(int32_t ATable, const TArticleModele& AValeurs, bool AAccepte) {
        auto* t = static_cast<TArticleAvecChamp*>(
            CreerArticleTransitoire(FTables[ATable]->ClasseArticle(), nullptr, IndiceArticleNul));
        Remplir(t, ATable, AValeurs);
        const int32_t attendu = FModele[ATable].ProchainNumero();
        ComPtr<IErreur> erreur;
        t->Creer(FTables[ATable], erreur);
        t->Recycler();
        if (!AAccepte) {
            EXPECT_TRUE(erreur);
            EXPECT_EQ(FTables[ATable]->DerniereErreur, erreurs_table::CreationDoublon);
            return;
        }
        ASSERT_FALSE(erreur) << ToUtf8(TexteErreur(erreur.get()));
        FModele[ATable].Articles[attendu] = AValeurs;
    }

    void CreerK(uint32_t ACode) {
        TArticleModele a{ACode, u"N" + IntToStr(Alea(5)), {}, {}};
        Creer(tmK, a, FTables[tmK]->Etat == EI_EnChargement || !CodePris(ACode, 0));
    }

    void ModifierK() {
        if (FModele[tmK].Articles.empty() || FTables[tmK]->Etat != EI_Valide) return;
        const int32_t numero = Choisir(tmK);
        TTransitoireEssai<TArticleClasseEssai> copie(FTables[tmK], numero);
        TArticleModele nouveau{Alea(40), u"N" + IntToStr(Alea(5)), {}, {}};
        copie->SetCode(nouveau.Code);
        copie->SetNom(nouveau.Nom);
        ComPtr<IErreur> erreur;
        copie->Modifier(nullptr, erreur);
        if (CodePris(nouveau.Code, numero)) {
            EXPECT_TRUE(erreur);
            return;
        }
        ASSERT_FALSE(erreur) << ToUtf8(TexteErreur(erreur.get()));
        FModele[tmK].Articles[numero] = nouveau;
    }

    void CreerReferencant() {
        if (FModele[tmT].Articles.empty() || Alea(4) == 0) {
            Creer(tmT, {Alea(1000), {}, {}, {}}, true);
            return;
        }
        const int32_t table = tmC + int32_t(Alea(3));
        TArticleModele a{Alea(1000), {}, {tmT, Choisir(tmT)}, {}};
        if (table == tmP) {
            if (Alea(2) == 0) a.Ref1 = {};
            if (!FModele[tmC].Articles.empty() && Alea(2) == 0) a.Ref2 = {tmC, Choisir(tmC)};
        }
        Creer(table, a, true);
    }

    // What deleting an article deletes, or nothing when a protected reference forbids it.
    bool Fermeture(int32_t ATable, int32_t ANumero, std::set<std::pair<int32_t, int32_t>>& ASupprimes) {
        std::vector<std::pair<int32_t, int32_t>> aTraiter{{ATable, ANumero}};
        ASupprimes = {{ATable, ANumero}};
        while (!aTraiter.empty()) {
            const auto [t, n] = aTraiter.back();
            aTraiter.pop_back();
            const TRefModele cible{t, n};
            for (const auto& [numero, p] : FModele[tmP].Articles)
                if (p.Ref1 == cible || p.Ref2 == cible) return false;
            for (const auto& [numero, c] : FModele[tmC].Articles)
                if (c.Ref1 == cible && ASupprimes.insert({tmC, numero}).second)
                    aTraiter.push_back({tmC, numero});
        }
        return true;
    }

    void Supprimer() {
        const int32_t table = int32_t(Alea(tmNombre));
        if (FModele[table].Articles.empty()) return;
        const int32_t numero = Choisir(table);
        std::set<std::pair<int32_t, int32_t>> supprimes;
        const bool possible = Fermeture(table, numero, supprimes);
        ComPtr<IErreur> erreur;
        if (Alea(2) == 0) {
            // Through a transient copy of the article.
            TArticle_* copie =
                CreerArticleTransitoire(FTables[table]->ClasseArticle(), FTables[table], numero);
            copie->Supprimer(erreur);
            copie->Recycler();
        } else {
            FTables[table]->GetArticle(numero, 0)->Supprimer(erreur);
        }
        EXPECT_EQ(!erreur, possible);
        if (!possible) return;
        for (const auto& [t, n] : supprimes) FModele[t].Articles.erase(n);
        // RSR_ValeurParDefaut: no default article, so null.
        for (auto& [n, r] : FModele[tmR].Articles)
            if (r.Ref1.Table == tmT && supprimes.count({tmT, r.Ref1.Numero})) r.Ref1 = {};
    }

    // A load of a few articles of K, sometimes with a duplicate code: validation then fails
    // until the duplicates are deleted.
    void Charger() {
        FBase.SetEtat(EI_EnChargement);
        const int nombre = 1 + int(Alea(12));
        for (int i = 0; i < nombre; ++i)
            CreerK(Alea(8) == 0 && !FModele[tmK].Articles.empty() ? FModele[tmK].Articles.begin()->second.Code
                                                                  : 40 + Alea(100000));
        FBase.SetEtat(EI_Valide);
        std::map<uint32_t, int32_t> premiers;
        std::vector<int32_t> doublons;
        for (const auto& [numero, a] : FModele[tmK].Articles)
            if (!premiers.emplace(a.Code, numero).second) doublons.push_back(numero);
        EXPECT_EQ(FTables[tmK]->Etat, doublons.empty() ? EI_Valide : EI_EnChargement);
        if (doublons.empty()) return;
        EXPECT_EQ(FTables[tmK]->DerniereErreur, erreurs_table::EchecTri);
        for (int32_t numero : doublons) {
            ASSERT_TRUE(FTables[tmK]->Supprimer(numero));
            FModele[tmK].Articles.erase(numero);
        }
        FBase.SetEtat(EI_EnChargement);
        FBase.SetEtat(EI_Valide);
        EXPECT_EQ(FTables[tmK]->Etat, EI_Valide);
    }

    std::mt19937 FAlea;
    TBase FBase;
    TTable* FTables[tmNombre];
    TTableModele FModele[tmNombre];
    int32_t FParCode;
};

} // namespace

TEST(ModeleAleatoireNoyau, LeNoyauSuitLeModele) {
    for (uint32_t graine = 1; graine <= 12; ++graine) {
        SCOPED_TRACE(graine);
        TRunModele run(graine);
        for (int pas = 0; pas < 400; ++pas) {
            run.Pas();
            run.Verifier();
            if (::testing::Test::HasFailure()) return;
        }
    }
}
