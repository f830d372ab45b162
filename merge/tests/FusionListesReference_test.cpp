// The reference-list mergers on two small school bases: predefined rows met by origin whatever
// their labels, rows met by label or code with the destination's other fields kept, towns told
// apart by department, links left out when what they name did not come in, and a round trip
// into an empty base that a second run leaves unchanged.

#include "merge/tables/FusionCivilite.h"
#include "merge/tables/FusionCompagnieAssurance.h"
#include "merge/tables/FusionContrat.h"
#include "merge/tables/FusionDepartement.h"
#include "merge/tables/FusionFamille.h"
#include "merge/tables/FusionFonctionPersonnel.h"
#include "merge/tables/FusionFonctionProf.h"
#include "merge/tables/FusionGenreEtablissement.h"
#include "merge/tables/FusionGrade.h"
#include "merge/tables/FusionLienParente.h"
#include "merge/tables/FusionMotifDeSortie.h"
#include "merge/tables/FusionMutuelle.h"
#include "merge/tables/FusionPays.h"
#include "merge/tables/FusionProfession.h"
#include "merge/tables/FusionProvenance.h"
#include "merge/tables/FusionRaisonNonCotisationMutuelle.h"
#include "merge/tables/FusionRegimeEleve.h"
#include "merge/tables/FusionRegimeSortie.h"
#include "merge/tables/FusionRelationFamille.h"
#include "merge/tables/FusionRelationProfessionSituation.h"
#include "merge/tables/FusionSituation.h"
#include "merge/tables/FusionSousFamille.h"
#include "merge/tables/FusionStatut.h"
#include "merge/tables/FusionStatutEleve.h"
#include "merge/tables/FusionVille.h"
#include "merge/tables/FusionZone.h"
#include "merge/tests/FusionBasesBrvEssai.h"
#include "tables/timetable/TableBrv_Matiere.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace essai_fusion_listes_reference {

using B = TBaseBrvFusionEssai;

// Every merger of the lists, and a stand-in for the subjects the family links name; a source
// department that AIgnorerDepartement accepts does not come in.
inline void AjouterFusionsListesEssai(TFusionBases& f,
                                      std::function<bool(const TypeDepartement&)> AIgnorerDepartement = {}) {
    const TypeModesFusion modes{MF_Fusion, MF_Conversion};
    f.AjouterFusionTable(new TFusionCivilite(modes));
    f.AjouterFusionTable(new TFusionCompagnieAssurance(modes));
    f.AjouterFusionTable(new TFusionContrat(modes));
    if (AIgnorerDepartement)
        f.AjouterFusionTable(new TFusionAppuiEssai<TypeDepartement, TXiDepartement>(
            [](TXiDepartement* X) { return X->IndexCode; }, AIgnorerDepartement));
    else
        f.AjouterFusionTable(new TFusionDepartement(modes));
    f.AjouterFusionTable(new TFusionFamille(modes));
    f.AjouterFusionTable(new TFusionFonctionPersonnel(modes));
    f.AjouterFusionTable(new TFusionFonctionProf(modes));
    f.AjouterFusionTable(new TFusionGenreEtablissement(modes));
    f.AjouterFusionTable(new TFusionGrade(modes));
    f.AjouterFusionTable(new TFusionLienParente(modes));
    f.AjouterFusionTable(new TFusionMotifDeSortie(modes));
    f.AjouterFusionTable(new TFusionMutuelle(modes));
    f.AjouterFusionTable(new TFusionPays(modes));
    f.AjouterFusionTable(new TFusionProfession(modes));
    f.AjouterFusionTable(new TFusionProvenance(modes));
    f.AjouterFusionTable(new TFusionRaisonNonCotisationMutuelle(modes));
    f.AjouterFusionTable(new TFusionRegimeEleve(modes));
    f.AjouterFusionTable(new TFusionRegimeSortie(modes));
    f.AjouterFusionTable(new TFusionRelationFamille(modes));
    f.AjouterFusionTable(new TFusionRelationProfessionSituation(modes));
    f.AjouterFusionTable(new TFusionSituation(modes));
    f.AjouterFusionTable(new TFusionSousFamille(modes));
    f.AjouterFusionTable(new TFusionStatut(modes));
    f.AjouterFusionTable(new TFusionStatutEleve(modes));
    f.AjouterFusionTable(new TFusionVille(modes));
    f.AjouterFusionTable(new TFusionZone(modes));
    f.AjouterFusionTable(
        new TFusionAppuiEssai<TypeMatiere, TXiMatiere>([](TXiMatiere* X) { return X->IndexLibelleCode; }));
}

class FusionListesReference : public ::testing::Test {
public:
    // One merge of the source into the destination; the run is kept for its translations.
    std::string Fusionner(std::function<bool(const TypeDepartement&)> AIgnorerDepartement = {}) {
        Fusion = TFusionBases::Creer<TFusionBasesBrvEssai>(Src().Couple.Net.get(), Dst().Couple.Net.get());
        AjouterFusionsListesEssai(*Fusion, AIgnorerDepartement);
        TNetParametresFusion parametres(MF_Fusion, nullptr);
        ComPtr<IErreur> resultat;
        ComPtr<ITransactionBase> transaction;
        Dst().Base()->DebuterTransaction(false, transaction);
        Fusion->Fusionner(&parametres, resultat);
        transaction->Valider();
        return TexteFusionEssai(resultat);
    }
    // The destination number of a source row of table X; 0 when it did not come in.
    template <class X>
    uint32_t Traduit(uint32_t ANumeroSrc) const {
        uint32_t n = ANumeroSrc;
        return Fusion->Translateur()->Translater(ClassOf<X>(), n) ? n : 0;
    }
    template <class T, class X, class F>
    static uint32_t Creer(X* ATable, F&& ARemplir) {
        T r{};
        ATable->RemplirArticleDefaut(r);
        ARemplir(r);
        return ATable->CreerArticle(r);
    }
    template <class T, class X>
    static uint32_t DeOrigine(X* ATable, decltype(T::OrigineCreation) AOrigine) {
        T cle{};
        cle.OrigineCreation = AOrigine;
        return ATable->IndexOrigine->ChercherPremier(cle, 1);
    }
    static uint32_t Departement(B& ABase, const String& ACode, const String& ALibelle) {
        return Creer<TypeDepartement>(ABase.Base()->XiDepartement(), [&](TypeDepartement& d) {
            d.Code = ACode;
            d.Libelle = ALibelle;
        });
    }
    static uint32_t Ville(B& ABase, const String& ALibelle, uint32_t ADepartement) {
        return Creer<TypeVille>(ABase.Base()->XiVille(), [&](TypeVille& v) {
            v.Libelle = ALibelle;
            v.NumeroDepartement = ADepartement;
        });
    }
    // A base's towns as "label/department code".
    static std::set<std::string> Villes(B& ABase) {
        std::set<std::string> lignes;
        for (uint32_t n : ABase.Base()->XiVille()->TousLesNumeros()) {
            const auto v = B::Lire<TypeVille>(ABase.Base()->XiVille(), n);
            const std::string dep =
                v.NumeroDepartement
                    ? ToUtf8(
                          B::Lire<TypeDepartement>(ABase.Base()->XiDepartement(), v.NumeroDepartement).Code)
                    : "-";
            lignes.insert(ToUtf8(v.Libelle) + "/" + dep);
        }
        return lignes;
    }

    B& Src() { return *S; }
    B& Dst() { return *D; }

    std::unique_ptr<B> S = std::make_unique<B>();
    std::unique_ptr<B> D = std::make_unique<B>();
    std::unique_ptr<TFusionBasesBrvEssai> Fusion;
};

// Civilities: a predefined row meets the destination's of its origin, whatever the labels; a
// user's row meets the one of its label, predefined or not; any other is created.
TEST_F(FusionListesReference, LesCivilitesSeRencontrentParOriginepuisParLibelle) {
    TXiCivilite* src = Src().Base()->XiCivilite();
    TXiCivilite* dest = Dst().Base()->XiCivilite();
    const uint32_t madameSrc = DeOrigine<TypeCivilite>(src, OCC_Pre_Madame);
    const uint32_t madameDest = DeOrigine<TypeCivilite>(dest, OCC_Pre_Madame);
    const uint32_t monsieurDest = DeOrigine<TypeCivilite>(dest, OCC_Pre_Monsieur);
    ASSERT_NE(madameSrc, 0u);
    auto m = B::Lire<TypeCivilite>(src, madameSrc);
    m.Nom = u"Madame";
    src->ModifierArticle(madameSrc, m);
    const String nomMonsieur = B::Lire<TypeCivilite>(dest, monsieurDest).Nom;
    // The source's own predefined Monsieur is renamed so that its label is free for a user's row.
    const uint32_t monsieurSrc = DeOrigine<TypeCivilite>(src, OCC_Pre_Monsieur);
    auto ms = B::Lire<TypeCivilite>(src, monsieurSrc);
    ms.Nom = u"Monsieur";
    src->ModifierArticle(monsieurSrc, ms);
    TypeCivilite commeMonsieur{0, OCC_Utilisateur, nomMonsieur};
    const uint32_t utilisateur = src->CreerArticle(commeMonsieur);
    TypeCivilite docteur{0, OCC_Utilisateur, u"Dr"};
    const uint32_t dr = src->CreerArticle(docteur);
    const String nomMadameDest = B::Lire<TypeCivilite>(dest, madameDest).Nom;
    const uint32_t avant = dest->NombreArticles();

    EXPECT_EQ(Fusionner(), "");
    EXPECT_EQ(Traduit<TXiCivilite>(madameSrc), madameDest);
    EXPECT_EQ(B::Lire<TypeCivilite>(dest, madameDest).Nom, nomMadameDest) << "the destination's row is kept";
    EXPECT_EQ(Traduit<TXiCivilite>(monsieurSrc), monsieurDest);
    EXPECT_EQ(Traduit<TXiCivilite>(utilisateur), monsieurDest);
    const uint32_t drDest = Traduit<TXiCivilite>(dr);
    ASSERT_NE(drDest, 0u);
    EXPECT_EQ(B::Lire<TypeCivilite>(dest, drDest).Nom, u"Dr");
    EXPECT_EQ(dest->NombreArticles(), avant + 1);
}

// Rows met by label or code, each case a source row and the destination's rows: the one it
// meets (index in the destination's), or -1 when it is created.
TEST_F(FusionListesReference, UneLigneSeRencontreParSaCleSeulement) {
    struct Cas {
        const char* Nom;
        std::function<std::vector<uint32_t>(B&)> Dest;
        std::function<uint32_t(B&)> Src;
        std::function<bool(B&, uint32_t)> Compter; // the row is of the table under test
        int Trouve;
        std::function<uint32_t(FusionListesReference&, uint32_t)> Traduire;
    };
    auto contrat = [](const String& ACode, const String& ALabel) {
        return [=](B& ABase) {
            return Creer<TypeContrat>(ABase.Base()->XiContrat(), [&](TypeContrat& c) {
                c.Code = ACode;
                c.LabelLong = ALabel;
            });
        };
    };
    auto pays = [](const String& ANom, const String& ANationalite) {
        return [=](B& ABase) {
            return Creer<TypePays>(ABase.Base()->XiPays(), [&](TypePays& p) {
                p.Nom = ANom;
                p.Nationalite = ANationalite;
                p.Code = ANom.substr(0, 3);
            });
        };
    };
    auto departement = [](const String& ACode, const String& ALibelle) {
        return [=](B& ABase) { return Departement(ABase, ACode, ALibelle); };
    };
    const std::vector<Cas> cas = {
        {"contract by code, other label",
         [&](B& b) { return std::vector<uint32_t>{contrat(u"C1", u"Externat")(b)}; },
         contrat(u"C1", u"Internat"),
         {},
         0,
         [](FusionListesReference& t, uint32_t n) { return t.Traduit<TXiContrat>(n); }},
        {"contract, same label, other code",
         [&](B& b) { return std::vector<uint32_t>{contrat(u"C1", u"Externat")(b)}; },
         contrat(u"C2", u"Externat"),
         {},
         -1,
         [](FusionListesReference& t, uint32_t n) { return t.Traduit<TXiContrat>(n); }},
        {"department by code",
         [&](B& b) { return std::vector<uint32_t>{departement(u"069", u"Rhône")(b)}; },
         departement(u"069", u"Rhone"),
         {},
         0,
         [](FusionListesReference& t, uint32_t n) { return t.Traduit<TXiDepartement>(n); }},
        {"department, same label, other code",
         [&](B& b) { return std::vector<uint32_t>{departement(u"069", u"Rhône")(b)}; },
         departement(u"070", u"Rhône"),
         {},
         -1,
         [](FusionListesReference& t, uint32_t n) { return t.Traduit<TXiDepartement>(n); }},
        {"country by nationality",
         [&](B& b) { return std::vector<uint32_t>{pays(u"Allemagne", u"allemande")(b)}; },
         pays(u"RFA", u"allemande"),
         {},
         0,
         [](FusionListesReference& t, uint32_t n) { return t.Traduit<TXiPays>(n); }},
        {"country by name first",
         [&](B& b) {
             return std::vector<uint32_t>{pays(u"Autriche", u"allemande")(b),
                                          pays(u"Allemagne", u"germanique")(b)};
         },
         pays(u"Allemagne", u"allemande"),
         {},
         1,
         [](FusionListesReference& t, uint32_t n) { return t.Traduit<TXiPays>(n); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        S = std::make_unique<B>();
        D = std::make_unique<B>();
        const std::vector<uint32_t> dest = c.Dest(Dst());
        const uint32_t src = c.Src(Src());

        EXPECT_EQ(Fusionner(), "");
        const uint32_t traduit = c.Traduire(*this, src);
        ASSERT_NE(traduit, 0u);
        if (c.Trouve >= 0)
            EXPECT_EQ(traduit, dest[size_t(c.Trouve)]);
        else
            EXPECT_TRUE(std::find(dest.begin(), dest.end(), traduit) == dest.end());
    }
}

// A found contract keeps the destination's labels; a found zone its order.
TEST_F(FusionListesReference, UneLigneTrouveeGardeSesAutresChamps) {
    const uint32_t dest = Creer<TypeContrat>(Dst().Base()->XiContrat(), [](TypeContrat& c) {
        c.Code = u"C1";
        c.LabelLong = u"Externat";
    });
    Creer<TypeContrat>(Src().Base()->XiContrat(), [](TypeContrat& c) {
        c.Code = u"C1";
        c.LabelLong = u"Internat";
    });
    TypeZone zs{0, OCZ_Utilisateur, 1, u"Zone A"}, zd{0, OCZ_Utilisateur, 7, u"Zone A"};
    const uint32_t zoneSrc = Src().Base()->XiZone()->CreerArticle(zs);
    const uint32_t zoneDest = Dst().Base()->XiZone()->CreerArticle(zd);

    EXPECT_EQ(Fusionner(), "");
    EXPECT_EQ(B::Lire<TypeContrat>(Dst().Base()->XiContrat(), dest).LabelLong, u"Externat");
    EXPECT_EQ(Traduit<TXiZone>(zoneSrc), zoneDest);
    EXPECT_EQ(B::Lire<TypeZone>(Dst().Base()->XiZone(), zoneDest).Ordre, 7u);
}

TEST_F(FusionListesReference, LesVillesSeDistinguentParLeurDepartement) {
    const uint32_t rhone = Departement(Src(), u"069", u"Rhône");
    const uint32_t loire = Departement(Src(), u"042", u"Loire");
    const uint32_t ignore = Departement(Src(), u"099", u"Inconnu");
    Ville(Src(), u"Saint-Just", rhone);
    Ville(Src(), u"Saint-Just", loire);
    Ville(Src(), u"Sans département", 0);
    const uint32_t perdue = Ville(Src(), u"Perdue", ignore);
    // Written with the other apostrophe, the destination's town, which keeps its spelling.
    const uint32_t arbresleSrc = Ville(Src(), u"L\u2019Arbresle", rhone);
    const uint32_t rhoneDest = Departement(Dst(), u"069", u"Rhône");
    Ville(Dst(), u"Saint-Just", rhoneDest);
    const uint32_t arbresle = Ville(Dst(), u"L'Arbresle", rhoneDest);
    const std::set<std::string> avant = Villes(Dst());

    EXPECT_EQ(Fusionner([](const TypeDepartement& d) { return d.Code == u"099"; }), "");
    std::set<std::string> attendu = avant;
    attendu.insert({"Saint-Just/069", "Saint-Just/042", "Sans département/-"});
    EXPECT_EQ(Villes(Dst()), attendu);
    EXPECT_EQ(Traduit<TXiVille>(perdue), 0u);
    EXPECT_EQ(Traduit<TXiVille>(arbresleSrc), arbresle);
}

// Links of the lists: a sub-family or family link whose family did not come in is left out, as
// is a family link of no kind; a profession's situation follows both.
TEST_F(FusionListesReference, LesLiensSuiventCeQuIlsNomment) {
    TBaseXiBrv* s = Src().Base();
    TypeFamille famille{0, u"Options", TypeGenresFamille{FAM_Matiere}};
    const uint32_t options = s->XiFamille()->CreerArticle(famille);
    TypeSousFamille langues{0, u"Langues", options};
    const uint32_t sousFamille = s->XiSousFamille()->CreerArticle(langues);
    TypeMatiere m{};
    s->XiMatiere()->RemplirArticleDefaut(m);
    m.Libelle = u"Allemand";
    m.Code = u"ALL";
    const uint32_t allemand = s->XiMatiere()->CreerArticle(m);
    TypeRelationFamille lien{0, allemand, options, sousFamille, FAM_Matiere};
    const uint32_t lienMatiere = s->XiRelationFamille()->CreerArticle(lien);
    TypeRelationFamille sansGenre{0, 0, options, sousFamille, FAM_Aucun};
    const uint32_t lienSansGenre = s->XiRelationFamille()->CreerArticleSansControle(sansGenre);
    TypeProfession cadre{0, u"Cadre", u"CAD", u"23"};
    const uint32_t profession = s->XiProfession()->CreerArticle(cadre);
    TypeSituation emploi{0, u"Occupe un emploi", u"EMP", u"1"};
    const uint32_t situation = s->XiSituation()->CreerArticle(emploi);
    TypeRelationProfessionSituation ps{0, profession, situation};
    const uint32_t lienPS = s->XiRelationProfessionSituation()->CreerArticle(ps);

    EXPECT_EQ(Fusionner(), "");
    TBaseXiBrv* d = Dst().Base();
    const uint32_t dl = Traduit<TXiRelationFamille>(lienMatiere);
    ASSERT_NE(dl, 0u);
    const auto rl = B::Lire<TypeRelationFamille>(d->XiRelationFamille(), dl);
    EXPECT_EQ(rl.NumeroElement, Traduit<TXiMatiere>(allemand));
    EXPECT_EQ(rl.NumeroFamille, Traduit<TXiFamille>(options));
    EXPECT_EQ(rl.NumeroSousFamille, Traduit<TXiSousFamille>(sousFamille));
    EXPECT_EQ(Traduit<TXiRelationFamille>(lienSansGenre), 0u);
    EXPECT_EQ(d->XiRelationFamille()->NombreArticles(), 1u);
    const uint32_t dps = Traduit<TXiRelationProfessionSituation>(lienPS);
    ASSERT_NE(dps, 0u);
    const auto rps = B::Lire<TypeRelationProfessionSituation>(d->XiRelationProfessionSituation(), dps);
    EXPECT_EQ(rps.NumeroProfession, Traduit<TXiProfession>(profession));
    EXPECT_EQ(rps.NumeroSituation, Traduit<TXiSituation>(situation));
}

// A row of every list into an empty base: each comes in, references on the destination's rows;
// merged again, no list gains a row.
TEST_F(FusionListesReference, AllerRetourDansUneBaseVidePuisRienDePlus) {
    TBaseXiBrv* s = Src().Base();
    TypeCompagnieAssurance assurance{0, u"Assur"};
    s->XiCompagnieAssurance()->CreerArticle(assurance);
    TypeMutuelle mutuelle{0, u"Mutuelle des écoles"};
    s->XiMutuelle()->CreerArticle(mutuelle);
    TypeRaisonNonCotisationMutuelle raison{0, u"Refus"};
    s->XiRaisonNonCotisationMutuelle()->CreerArticle(raison);
    TypeRegimeSortie regime{0, u"LIBRE", u"Sortie libre"};
    s->XiRegimeSortie()->CreerArticle(regime);
    TypeCivilite dr{0, OCC_Utilisateur, u"Dr"};
    s->XiCivilite()->CreerArticle(dr);
    TypeZone zone{0, OCZ_Utilisateur, 3, u"Zone D"};
    s->XiZone()->CreerArticle(zone);
    TypeGenreEtablissement genre{0, OCGE_Utilisateur, u"Lycée agricole"};
    s->XiGenreEtablissement()->CreerArticle(genre);
    TypeGrade grade{0, OCG_Utilisateur, u"Certifié"};
    s->XiGrade()->CreerArticle(grade);
    TypeFonctionProf fonction{0, OCFP_Utilisateur, u"Référent"};
    s->XiFonctionProf()->CreerArticle(fonction);
    Creer<TypeFonctionPersonnel>(s->XiFonctionPersonnel(),
                                 [](TypeFonctionPersonnel& f) { f.Nom = u"Intendant"; });
    Creer<TypeStatut>(s->XiStatut(), [](TypeStatut& st) {
        st.OrigineCreation = OCST_Utilisateur;
        st.Libelle = u"Vacataire";
    });
    Creer<TypeLienParente>(s->XiLienParente(), [](TypeLienParente& x) { x.LibelleLong = u"Tante"; });
    Creer<TypeMotifDeSortie>(s->XiMotifDeSortie(),

                             [](TypeMotifDeSortie& x) { x.LibelleLong = u"Déménagement"; });
    Creer<TypeProvenance>(s->XiProvenance(), [](TypeProvenance& x) { x.LibelleLong = u"Privé"; });
    Creer<TypeRegimeEleve>(s->XiRegimeEleve(),
                           [](TypeRegimeEleve& x) { x.LibelleLong = u"Interne du dimanche"; });
    Creer<TypeStatutEleve>(s->XiStatutEleve(), [](TypeStatutEleve& x) { x.LibelleLong = u"Apprenti"; });
    Ville(Src(), u"Lyon", Departement(Src(), u"069", u"Rhône"));
    TypePays pays{0, u"ITA", u"Italie", u"italienne"};
    s->XiPays()->CreerArticle(pays);
    TypeContrat contrat{};
    s->XiContrat()->RemplirArticleDefaut(contrat);
    contrat.Code = u"C9";
    s->XiContrat()->CreerArticle(contrat);
    TypeProfession cadre{0, u"Cadre", u"CAD", u"23"};
    TypeSituation emploi{0, u"Occupe un emploi", u"EMP", u"1"};
    TypeRelationProfessionSituation ps{0, s->XiProfession()->CreerArticle(cadre),
                                       s->XiSituation()->CreerArticle(emploi)};
    s->XiRelationProfessionSituation()->CreerArticle(ps);
    TypeFamille famille{0, u"Options", TypeGenresFamille{FAM_Matiere}};
    TypeSousFamille langues{0, u"Langues", s->XiFamille()->CreerArticle(famille)};
    s->XiSousFamille()->CreerArticle(langues);

    // Every list's rows, by table name.
    auto compter = [](B& ABase) {
        TBaseXiBrv* b = ABase.Base();
        std::map<std::string, uint32_t> n;
        for (TXiClientServeur_* t :
             std::initializer_list<TXiClientServeur_*>{b->XiCivilite(),
                                                       b->XiCompagnieAssurance(),
                                                       b->XiContrat(),
                                                       b->XiDepartement(),
                                                       b->XiPays(),
                                                       b->XiVille(),
                                                       b->XiZone(),
                                                       b->XiGenreEtablissement(),
                                                       b->XiFamille(),
                                                       b->XiSousFamille(),
                                                       b->XiFonctionPersonnel(),
                                                       b->XiFonctionProf(),
                                                       b->XiGrade(),
                                                       b->XiStatut(),
                                                       b->XiLienParente(),
                                                       b->XiMotifDeSortie(),
                                                       b->XiMutuelle(),
                                                       b->XiProfession(),
                                                       b->XiProvenance(),
                                                       b->XiRaisonNonCotisationMutuelle(),
                                                       b->XiRegimeEleve(),
                                                       b->XiRegimeSortie(),
                                                       b->XiSituation(),
                                                       b->XiRelationProfessionSituation(),
                                                       b->XiStatutEleve()})
            n[ToUtf8(t->ClassType()->ClassName())] = t->NombreArticles();
        return n;
    };
    const std::map<std::string, uint32_t> source = compter(Src());

    EXPECT_EQ(Fusionner(), "");
    const std::map<std::string, uint32_t> apres = compter(Dst());
    EXPECT_EQ(apres, source) << "the same rows as the source, predefined ones met";
    EXPECT_EQ(Villes(Dst()), Villes(Src()));

    EXPECT_EQ(Fusionner(), "");
    EXPECT_EQ(compter(Dst()), apres) << "merged again: nothing added";
}

} // namespace essai_fusion_listes_reference
