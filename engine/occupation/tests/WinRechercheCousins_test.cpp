// The cousin search over random small schools, against a scan of every row with the relation
// rules (a class and its parts, a part, its class and its linked parts, a room and the rooms of
// its topmost room group, never groups of pupils); stopping at the first True; cursors put back;
// the walk in place hands the same links and moves nothing.

#include "engine/occupation/WinRechercheCousins.h"
#include "engine/meetings/ParcoursBaseXi.h"
#include "engine/tests/EcoleAleatoireEssai.h"
#include "engine/tests/EcoleEssai.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

namespace {

struct TAppel {
    TypeGenreRessource Genre;
    uint32_t Ressource, Cours, Lien;
    uint64_t Semaines;
    bool operator==(const TAppel&) const = default;
};

std::ostream& operator<<(std::ostream& AFlux, const TAppel& A) {
    return AFlux << "{" << int(A.Genre) << " " << A.Ressource << " course " << A.Cours << " link " << A.Lien << " "
                 << A.Semaines << "}";
}

class Cousins : public EcoleEssai {
public:
    TLX_ECOLE_ALEATOIRE_HELPERS

protected:
    using TEnsembles = std::map<TypeGenreRessource, std::set<uint32_t>>;

    uint32_t Courant(TXiCourant* ATable) const { return ATable->GestionCourant()->NumeroArticleCourant(); }

    // The relation rules, read from every row of the tables.
    TEnsembles CousinsModele(TypeGenreRessource AGenre, uint32_t ANumero, bool AParGroupeSalles) {
        TEnsembles e;
        switch (AGenre) {
        case Professeur: e[Professeur].insert(ANumero); break;
        case Groupe:
            for (auto p = B->XiRelationGroupeComposante()->GetEnumerator(); p.Suivant();)
                if (p.Article().NumeroGroupe == ANumero) e[p.Article().GenreComposante].insert(p.Article().NumeroComposante);
            break;
        case Classe:
            e[Classe].insert(ANumero);
            for (auto p = B->XiPartieDeClasse()->GetEnumerator(); p.Suivant();)
                if (p.Numero() != 0 && p.Article().NumeroClasse == ANumero) e[PartieDivision].insert(p.Numero());
            break;
        case PartieDivision:
            e[PartieDivision].insert(ANumero);
            e[Classe].insert(B->XiPartieDeClasse()->GetArticle(ANumero, 2)->Contenu().NumeroClasse);
            for (auto p = B->XiRelationPartiesDeClasse()->GetEnumerator(); p.Suivant();)
                if (p.Article().NumeroPartie1 == ANumero) e[PartieDivision].insert(p.Article().NumeroPartie2);
            break;
        case Salle: {
            const uint32_t racine = AParGroupeSalles ? RacineModele(ANumero) : ANumero;
            e[Salle].insert(racine);
            if (AParGroupeSalles || Multiple(racine))
                for (uint32_t m : MembresModele(racine)) {
                    e[Salle].insert(m);
                    if (Multiple(m))
                        for (uint32_t s : MembresModele(m))
                            if (!Multiple(s)) e[Salle].insert(s);
                }
            break;
        }
        }
        return e;
    }
    bool Multiple(uint32_t ASalle) { return B->XiSalle()->GetArticle(ASalle, 2)->Contenu().NombreDOccurences > 1; }
    std::vector<uint32_t> MembresModele(uint32_t AGroupe) {
        std::vector<uint32_t> m;
        for (auto p = B->XiRelationSalles()->GetEnumerator(); p.Suivant();)
            if (p.Article().NumeroGroupe == AGroupe) m.push_back(p.Article().NumeroSalle);
        return m;
    }
    // Up the chain of groups, each the lowest-numbered group listing the room.
    uint32_t RacineModele(uint32_t ASalle) {
        uint32_t r = ASalle;
        for (;;) {
            uint32_t groupe = 0;
            for (auto p = B->XiRelationSalles()->GetEnumerator(); p.Suivant();)
                if (p.Article().NumeroSalle == r && (groupe == 0 || p.Article().NumeroGroupe < groupe))
                    groupe = p.Article().NumeroGroupe;
            if (groupe == 0 || groupe == ASalle) return r;
            r = groupe;
        }
    }

    // Each link of each cousin, genres in order, resources and then courses ascending.
    std::vector<TAppel> AppelsModele(const TEnsembles& ACousins, TypeEnsembleStatut AStatuts,
                                     const TypeDomaine& ADomaine) {
        std::vector<TAppel> appels;
        for (TypeGenreRessource genre : {Professeur, Classe, PartieDivision, Salle}) {
            if (!ACousins.contains(genre)) continue;
            for (uint32_t r : ACousins.at(genre)) {
                std::vector<TAppel> liens;
                for (auto p = B->XiRelationCoursRessource()->GetEnumerator(); p.Suivant();) {
                    const TypeRelationCoursRessource& l = p.Article();
                    TypeCours c;
                    if (l.GenreRessource != genre || l.NumeroRessource != r || l.DomaineRelation.EstDisjoint(ADomaine) ||
                        !B->XiCours()->TryLireArticle(l.NumeroCours, c) || !AStatuts.Contains(c.StatutCours))
                        continue;
                    liens.push_back({genre, r, l.NumeroCours, p.Numero(), (l.DomaineRelation * ADomaine).Semaines()});
                }
                std::stable_sort(liens.begin(), liens.end(),
                                 [](const TAppel& a, const TAppel& b) { return a.Cours < b.Cours; });
                appels.insert(appels.end(), liens.begin(), liens.end());
            }
        }
        return appels;
    }

    // Runs the search for the resource, recording each call; stops at call AArret (0: never).
    bool Chercher(TypeGenreRessource AGenre, uint32_t ANumero, TypeEnsembleStatut AStatuts, const TypeDomaine& ADomaine,
                  bool AParGroupeSalles, std::vector<TAppel>& AAppels, size_t AArret = 0) {
        B->GetTableRessource(AGenre)->GestionCourant()->Acceder(ANumero);
        int32_t parametre = 0;
        auto methode = [&](TypeGenreRessource AGenreLien, const TypeDomaine& ASemaines, void* AParam) {
            EXPECT_EQ(AParam, &parametre);
            AAppels.push_back({AGenreLien, NumeroRessourceCourante(B, AGenreLien), Courant(B->XiCours()),
                               Courant(B->XiRelationCoursRessource()), ASemaines.Semaines()});
            return AAppels.size() == AArret;
        };
        return TRechercheCousins::ParcourirCousins(B, AGenre, AStatuts, ADomaine, AParGroupeSalles, &parametre, methode);
    }
    // The same through the walk in place, which makes nothing current.
    bool ChercherEnPlace(TypeGenreRessource AGenre, uint32_t ANumero, TypeEnsembleStatut AStatuts,
                         const TypeDomaine& ADomaine, bool AParGroupeSalles, std::vector<TAppel>& AAppels,
                         size_t AArret = 0) {
        B->GetTableRessource(AGenre)->GestionCourant()->Acceder(ANumero);
        auto visite = [&](uint32_t ALien, const TypeRelationCoursRessource& ARelation, const TypeCours& ACours) {
            EXPECT_EQ(ACours.StatutCours, B->XiCours()->GetArticle(ARelation.NumeroCours, 2)->Contenu().StatutCours);
            AAppels.push_back({ARelation.GenreRessource, ARelation.NumeroRessource, ARelation.NumeroCours, ALien,
                               (ARelation.DomaineRelation * ADomaine).Semaines()});
            return AAppels.size() == AArret;
        };
        return TRechercheCousins::ParcourirLiensCousins(B, AGenre, AStatuts, ADomaine, AParGroupeSalles, visite);
    }
};

TEST_F(Cousins, EveryLinkOfEveryCousinOfRandomSchoolsIsWalkedInOrder) {
    for (uint32_t graine = 1; graine <= 6; ++graine) {
        std::mt19937 alea(graine);
        TypeTailleEcoleAleatoire taille;
        taille.Cours = 20 + int32_t(graine * 7 % 41);
        SetUp(); // a fresh base per school
        const TEcoleAleatoire ecole = GenererEcoleAleatoire(*this, alea, taille);
        for (const auto& [genre, numero] : ecole.Ressources())
            for (bool parGroupe : {false, true}) {
                // One status, or two walked together.
                const uint32_t tirage = alea() % 6;
                const TypeEnsembleStatut statut = tirage == 0   ? TypeEnsembleStatut{ConseilDeClasse}
                                                  : tirage == 1 ? TypeEnsembleStatut{EnseignementNormal, ConseilDeClasse}
                                                                : TypeEnsembleStatut{EnseignementNormal};
                TypeDomaine domaine;
                domaine.AjouterIntervalle(1 + alea() % 30, 20 + alea() % 33);
                SCOPED_TRACE(testing::Message() << "school " << graine << " genre " << int(genre) << " number "
                                                << numero << " by room group " << parGroupe);
                const uint32_t coursAvant = ecole.Cours[alea() % ecole.Cours.size()];
                B->XiCours()->Courant().Acceder(coursAvant);
                std::vector<TAppel> appels;
                EXPECT_FALSE(Chercher(genre, numero, statut, domaine, parGroupe, appels));
                const std::vector<TAppel> attendus =
                    AppelsModele(CousinsModele(genre, numero, parGroupe), statut, domaine);
                EXPECT_EQ(appels, attendus);
                EXPECT_EQ(Courant(B->GetTableRessource(genre)), numero);
                EXPECT_EQ(Courant(B->XiCours()), coursAvant);
                // In place: the same links, nothing moved.
                const uint32_t lienAvant = Courant(B->XiRelationCoursRessource());
                std::vector<TAppel> enPlace;
                EXPECT_FALSE(ChercherEnPlace(genre, numero, statut, domaine, parGroupe, enPlace));
                EXPECT_EQ(enPlace, attendus);
                EXPECT_EQ(Courant(B->XiCours()), coursAvant);
                EXPECT_EQ(Courant(B->XiRelationCoursRessource()), lienAvant);

                // Stopping at some call answers True at once.
                if (attendus.empty()) continue;
                const size_t arret = 1 + alea() % attendus.size();
                appels.clear();
                EXPECT_TRUE(Chercher(genre, numero, statut, domaine, parGroupe, appels, arret));
                EXPECT_EQ(appels.size(), arret);
                enPlace.clear();
                EXPECT_TRUE(ChercherEnPlace(genre, numero, statut, domaine, parGroupe, enPlace, arret));
                EXPECT_EQ(enPlace.size(), arret);
            }
    }
}

// The walk in place reads each cousin's links from arrays the link table keeps: a link added,
// moved to another resource, given other weeks or removed, a course given another status, a
// room put in a group and parts linked between two walks are seen by the next one.
TEST_F(Cousins, TheWalkInPlaceFollowsChangesBetweenTwoWalks) {
    std::mt19937 alea(17);
    TypeTailleEcoleAleatoire taille;
    taille.Cours = 40;
    const TEcoleAleatoire ecole = GenererEcoleAleatoire(*this, alea, taille);
    TXiRelationCoursRessource* liens = B->XiRelationCoursRessource();
    const TypeDomaine domaine = Semaines(1, 40);
    auto verifier = [&](const char* AEtape) {
        SCOPED_TRACE(AEtape);
        for (const auto& [genre, numero] : ecole.Ressources())
            for (bool parGroupe : {false, true}) {
                std::vector<TAppel> enPlace;
                ChercherEnPlace(genre, numero, {EnseignementNormal}, domaine, parGroupe, enPlace);
                ASSERT_EQ(enPlace, AppelsModele(CousinsModele(genre, numero, parGroupe), {EnseignementNormal}, domaine))
                    << "genre " << int(genre) << " number " << numero << " by room group " << parGroupe;
            }
    };
    auto lire = [&](uint32_t ALien) {
        TypeRelationCoursRessource r;
        liens->LireArticle(ALien, r);
        return r;
    };
    verifier("first walk");
    const uint32_t ajoute = Lien(ecole.Cours[3], Professeur, ecole.Professeurs[1]);
    verifier("link added");
    TypeRelationCoursRessource r = lire(ajoute);
    r.NumeroRessource = ecole.Professeurs[0];
    liens->ModifierArticleSansControle(ajoute, r);
    verifier("link moved to another teacher");
    r = lire(ajoute);
    r.DomaineRelation = Semaines(41, 52);
    liens->ModifierArticleSansControle(ajoute, r);
    verifier("link moved out of the weeks");
    const uint32_t classe = Lien(ecole.Cours[5], Classe, ecole.Classes[0]);
    verifier("class link added");
    liens->Supprimer(classe);
    verifier("class link removed");
    ModifierCours(ecole.Cours[7], [](TypeCours& c) { c.StatutCours = ConseilDeClasse; });
    verifier("course of another status");
    const uint32_t groupe = UneSalle(2), salle = UneSalle();
    SalleDansGroupe(groupe, ecole.Salles[0]);
    SalleDansGroupe(groupe, salle);
    Lien(ecole.Cours[9], Salle, salle);
    verifier("rooms grouped");
    if (ecole.Parties.size() >= 2) {
        LierParties(ecole.Parties[0], ecole.Parties[1]);
        verifier("parts linked");
    }
}

TEST_F(Cousins, EdgeCasesOfRoomsAndGroups) {
    const uint32_t seule = UneSalle(), autre = UneSalle();
    const uint32_t c1 = UnCours(), c2 = UnCours();
    Lien(c1, Salle, seule);
    Lien(c2, Salle, autre);
    std::vector<TAppel> appels;
    EXPECT_FALSE(Chercher(Salle, seule, {EnseignementNormal}, CDomainePlein, true, appels));
    ASSERT_EQ(appels.size(), 1u); // a room in no group walks its own links only
    EXPECT_EQ(appels[0].Cours, c1);

    // A group of pupils is never walked; its classes are.
    const uint32_t k = UneClasse(), g = UnGroupe();
    Composante(g, Classe, k);
    Lien(c1, Groupe, g);
    const uint32_t lk = Lien(c2, Classe, k, Semaines(3, 4));
    appels.clear();
    EXPECT_FALSE(Chercher(Groupe, g, {EnseignementNormal}, Semaines(1, 10), false, appels));
    EXPECT_EQ(appels, (std::vector<TAppel>{{Classe, k, c2, lk, Semaines(3, 4).Semaines()}}));

    // An exception from the method passes through, the cursors put back.
    B->XiCours()->Courant().Acceder(c2);
    B->XiClasse()->Courant().Acceder(k);
    auto lever = [](TypeGenreRessource, const TypeDomaine&, void*) -> bool { throw std::runtime_error("arrêt"); };
    EXPECT_THROW(TRechercheCousins::ParcourirCousins(B, Classe, EnseignementNormal, CDomainePlein, false, nullptr, lever),
                 std::runtime_error);
    EXPECT_EQ(Courant(B->XiCours()), c2);
    EXPECT_EQ(Courant(B->XiClasse()), k);
}

// A method that moves the resource's table elsewhere still finds the cousin current at its
// next link, and the table is put back after the search.
TEST_F(Cousins, MethodMovingTheResourceTableFindsTheCousinCurrentAgain) {
    const uint32_t p = Prof(), autre = Prof();
    for (int i = 0; i < 3; ++i) Lien(UnCours(), Professeur, p);
    Lien(UnCours(), Professeur, autre);
    TXiCourant* professeurs = B->XiProfesseur();
    professeurs->GestionCourant()->Acceder(p);
    std::vector<uint32_t> vus;
    auto deplacer = [&](TypeGenreRessource, const TypeDomaine&, void*) {
        vus.push_back(Courant(professeurs));
        professeurs->GestionCourant()->Acceder(autre);
        return false;
    };
    EXPECT_FALSE(TRechercheCousins::ParcourirCousins(B, Professeur, EnseignementNormal, CDomainePlein, false,
                                                     nullptr, deplacer));
    EXPECT_EQ(vus, (std::vector<uint32_t>{p, p, p}));
    EXPECT_EQ(Courant(professeurs), p);
}

} // namespace
