#include "merge/FusionBases.h"

#include "foundation/memory/Stockage.h"
#include "foundation/rtl/Format.h"
#include "merge/tests/FusionEssai.h"

#include <gtest/gtest.h>

TLX_CLASS_IMPL(TXiMatiereFusionEssai)
TLX_CLASS_IMPL(TXiCoursFusionEssai)
TLX_CLASS_IMPL(TXiSalleFusionEssai)
TLX_CLASS_IMPL(TXiExtraFusionEssai)
TLX_CLASS_IMPL(TBaseFusionEssai)
TLX_CLASS_IMPL(TNetXiFusionEssai)
TLX_CLASS_IMPL(TNetBaseFusionEssai)
TLX_CLASS_IMPL(TListeBasesFusionEssai)

namespace {

// What the test mergers note, in order.
std::vector<String> g_JournalFusion;

// Subjects are found by name or created. The conformity test refuses a source holding a
// subject named "INCONFORME". Each article notes the current base number.
class TFusionMatiereEssai : public TFusionTable<TypeMatiereFusionEssai, TXiMatiereFusionEssai> {
public:
    explicit TFusionMatiereEssai(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void TesterConformite(ComPtr<IErreur>& AErreur) override {
        g_JournalFusion.push_back(u"TesterConformite matieres");
        AErreur = nullptr;
        TypeMatiereFusionEssai cle{0, u"INCONFORME", 0};
        if (FTableSrcT->IndexNom->Chercher(cle) != 0) AErreur = ComPtr<IErreur>(new TErreur(u"inconforme"));
    }
    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeMatiereFusionEssai& AArticle,
                              ComPtr<IErreur>& AErreur) override {
        BasesCourantes.push_back(NumeroBaseCourante);
        if (AArticle.Nom == u"EXPLOSE") throw Exception(u"panne");
        TrouverOuCreer(FTableDestT->IndexNom, ANumeroSrc, AArticle, 0, AErreur);
    }
    void TerminerFusion(ComPtr<IErreur>& AErreur) override {
        g_JournalFusion.push_back(u"TerminerFusion matieres");
        AErreur = nullptr;
    }

    std::vector<uint32_t> BasesCourantes;
};

// Courses always become new articles; one whose subject or previous course has no
// translation is left out.
class TFusionCoursEssai : public TFusionTable<TypeCoursFusionEssai, TXiCoursFusionEssai> {
public:
    explicit TFusionCoursEssai(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void TesterConformite(ComPtr<IErreur>& AErreur) override {
        g_JournalFusion.push_back(u"TesterConformite cours");
        AErreur = nullptr;
    }
    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeCoursFusionEssai& AArticle,
                              ComPtr<IErreur>& AErreur) override {
        TypeCoursFusionEssai cours = AArticle;
        AErreur = nullptr;
        if (!FusionBases()->TranslaterCle(ClassOf<TXiMatiereFusionEssai>(), cours.NumeroMatiere, true)) return;
        if (!FusionBases()->TranslaterCle(ClassOf<TXiCoursFusionEssai>(), cours.NumeroSuivant, false)) return;
        CreerArticleDest(ANumeroSrc, cours, AErreur);
    }
};

class TFusionBasesEssai : public TFusionBases {
public:
    TFusionBasesEssai(TNetBase* ASource, TNetBase* ADestination, TypeModesFusion AModesMatieres)
        : TFusionBases(ASource, ADestination), FModesMatieres(AModesMatieres) {}

    void InitialiserFusionsTables() override {
        AjouterFusionTable(Matieres = new TFusionMatiereEssai(FModesMatieres));
        AjouterFusionTable(Cours = new TFusionCoursEssai({MF_TestConformite, MF_Fusion, MF_Conversion}));
    }
    void FaireApresFusionnerAvec(ComPtr<IErreur>& AErreur) override {
        g_JournalFusion.push_back(Format(u"Apres %s", GetEnumName(ParametresFusion()->ModeEnCours())));
        TFusionBases::FaireApresFusionnerAvec(AErreur);
    }

    TFusionMatiereEssai* Matieres = nullptr;
    TFusionCoursEssai* Cours = nullptr;

private:
    TypeModesFusion FModesMatieres;
};

// Counts the initial-article runs of its table class.
class TArticlesInitiauxFusionEssai : public TGestionnaireArticlesInitiaux {
public:
    explicit TArticlesInitiauxFusionEssai(int& ACompteur) : FCompteur(&ACompteur) {}
    void Creer(bool) override { ++*FCompteur; }

private:
    int* FCompteur;
};

const TypeModesFusion TousModes{MF_TestConformite, MF_Fusion, MF_Conversion};

class FusionBases : public ::testing::Test {
protected:
    FusionBases()
        : Source(1, true), Destination(2, false), Liste(Source.Net.get(), Destination.Net.get()) {
        TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, &Liste);
        EmpilerNumeroBaseCourante();
        SetNumeroBaseCourante(7);
        g_JournalFusion.clear();
        Dest().Matieres->RefuserBloque = true;
    }
    ~FusionBases() override {
        DepilerNumeroBaseCourante();
        TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
    }

    // Runs a merge in the mode; the run's result.
    ComPtr<IErreur> Fusionner(TypeModeFusion AMode = MF_Fusion, TypeModesFusion AModesMatieres = TousModes) {
        Fusion = TFusionBases::Creer<TFusionBasesEssai>(Source.Net.get(), Destination.Net.get(), AModesMatieres);
        TNetParametresFusion parametres(AMode, nullptr);
        ComPtr<IErreur> resultat;
        Fusion->Fusionner(&parametres, resultat);
        EXPECT_EQ(Fusion->ParametresFusion(), nullptr);
        return resultat;
    }
    TBaseFusionEssai& Src() { return *Source.BaseXi; }
    TBaseFusionEssai& Dest() { return *Destination.BaseXi; }
    std::vector<String> NomsMatieresDest() {
        std::vector<String> noms;
        for (uint32_t n : *Dest().Matieres) noms.push_back(Dest().Matieres->Lire(n).Nom);
        return noms;
    }

    TBaseOuverteFusionEssai Source;
    TBaseOuverteFusionEssai Destination;
    TListeBasesFusionEssai Liste;
    std::unique_ptr<TFusionBasesEssai> Fusion;
};

// The errors of a run, flattened, as (class, message, article number).
struct TErreurVue {
    String Classe;
    String Message;
    uint32_t Numero;
    bool operator==(const TErreurVue&) const = default;
};
std::vector<TErreurVue> Erreurs(IErreur* AResultat) {
    std::vector<TErreurVue> r;
    if (!AResultat) return r;
    IResultats tous;
    AResultat->GetTousResultats(tous);
    if (tous.empty()) tous.push_back(ComPtr<IResultat>(AResultat));
    for (auto& e : tous) {
        String message;
        e->GetLibelle(message);
        auto* article = dynamic_cast<TErreurFusionArticle*>(ObjetDe<TObject>(e.get()));
        r.push_back({ObjetDe<TObject>(e.get())->ClassName(), message, article ? article->NumeroArticle() : 0});
    }
    return r;
}

} // namespace

TEST_F(FusionBases, UneBaseVideRecoitLesArticlesAvecChaqueReferenceTraduite) {
    // Source numbers differ from the destination's: subject 1 is deleted before the merge.
    const uint32_t supprimee = Src().Matieres->Ajouter(u"Supprimée");
    const uint32_t maths = Src().Matieres->Ajouter(u"Maths", 3);
    const uint32_t anglais = Src().Matieres->Ajouter(u"Anglais", 4);
    Src().Matieres->Supprimer(supprimee);
    const uint32_t c1 = Src().Cours->Ajouter(anglais, 60);
    Src().Cours->Ajouter(maths, 90, c1);
    Src().Salles->Ajouter(u"Salle 1"); // no merger

    EXPECT_EQ(Fusionner(), nullptr);

    EXPECT_EQ(NomsMatieresDest(), (std::vector<String>{u"Maths", u"Anglais"}));
    EXPECT_EQ(Dest().Salles->NombreArticles(), 0u);
    ASSERT_EQ(Dest().Cours->NombreArticles(), 2u);
    EXPECT_EQ(Dest().Matieres->Lire(Dest().Cours->Lire(1).NumeroMatiere).Nom, u"Anglais");
    EXPECT_EQ(Dest().Cours->Lire(1).Duree, 60);
    EXPECT_EQ(Dest().Matieres->Lire(Dest().Cours->Lire(2).NumeroMatiere).Nom, u"Maths");
    EXPECT_EQ(Dest().Cours->Lire(2).NumeroSuivant, 1u);
    // New identifiers of the destination's tables.
    EXPECT_EQ(Dest().Matieres->IdentDeNumero(1), 1u);
    // The translations stay with the engine after the run.
    uint32_t n = maths;
    EXPECT_TRUE(Fusion->TranslaterCle(ClassOf<TXiMatiereFusionEssai>(), n, true));
    EXPECT_EQ(n, 1u);
    // Every pass ran with the destination current, and the caller's number came back.
    EXPECT_EQ(Fusion->Matieres->BasesCourantes, (std::vector<uint32_t>{2, 2}));
    EXPECT_EQ(NumeroBaseCourante, 7u);
    EXPECT_EQ(g_JournalFusion, (std::vector<String>{u"TesterConformite matieres", u"TerminerFusion matieres",
                                                    u"TesterConformite cours", u"Apres MF_TestConformite",
                                                    u"TerminerFusion matieres", u"Apres MF_Fusion"}));
}

TEST_F(FusionBases, UneCreationRefuseeDonneArticleNonFusionneEtSesDependantsSontLaisses) {
    const uint32_t bloque = Src().Matieres->Ajouter(u"BLOQUE");
    const uint32_t maths = Src().Matieres->Ajouter(u"Maths");
    const uint32_t c1 = Src().Cours->Ajouter(bloque, 30);
    Src().Cours->Ajouter(maths, 45, c1); // its previous course was left out: left out too
    Src().Cours->Ajouter(maths, 50);

    ComPtr<IErreur> resultat = Fusionner();

    ASSERT_TRUE(resultat);
    String titre;
    resultat->GetLibelle(titre);
    EXPECT_EQ(titre, u"Erreur pendant la fusion");
    EXPECT_EQ(Erreurs(resultat.get()),
              (std::vector<TErreurVue>{{u"TErreurFusionArticle", u"Article non fusionné", bloque}}));
    EXPECT_EQ(NomsMatieresDest(), (std::vector<String>{u"Maths"}));
    ASSERT_EQ(Dest().Cours->NombreArticles(), 1u);
    EXPECT_EQ(Dest().Cours->Lire(1).Duree, 50);
    // The failing table did not stop the courses, and the mode's end was still called.
    EXPECT_EQ(g_JournalFusion.back(), u"Apres MF_Fusion");
}

TEST_F(FusionBases, UnEchecDeConformiteArreteToutSansRienEcrire) {
    Src().Matieres->Ajouter(u"INCONFORME");
    Src().Matieres->Ajouter(u"Maths");

    EXPECT_EQ(Fusionner(), nullptr); // the test's own error is not reported

    EXPECT_EQ(Dest().Matieres->NombreArticles(), 0u);
    EXPECT_EQ(Dest().Cours->NombreArticles(), 0u);
    // The courses were not tested, the merge mode never ran.
    EXPECT_EQ(g_JournalFusion, (std::vector<String>{u"TesterConformite matieres", u"TerminerFusion matieres",
                                                    u"Apres MF_TestConformite"}));
}

TEST_F(FusionBases, ModesEtTablesSansFusionOuAbsentesDeLaDestination) {
    Src().Matieres->Ajouter(u"Maths");
    Src().Extras->Ajouter(u"seulement dans la source");
    int initiauxSalles = 0, initiauxExtras = 0;
    Dest().DeclarerGestionnaireArticlesInitiaux(ClassOf<TXiSalleFusionEssai>(),
                                                new TArticlesInitiauxFusionEssai(initiauxSalles));
    Dest().DeclarerGestionnaireArticlesInitiaux(ClassOf<TXiExtraFusionEssai>(),
                                                new TArticlesInitiauxFusionEssai(initiauxExtras));

    // The subject merger takes no part in the conversion: it writes nothing and reports nothing.
    EXPECT_EQ(Fusionner(MF_Conversion, {MF_TestConformite, MF_Fusion}), nullptr);
    EXPECT_EQ(Dest().Matieres->NombreArticles(), 0u);
    // In a conversion, a table without merger still gets its initial articles; a table the
    // destination lacks is skipped.
    EXPECT_EQ(initiauxSalles, 1);
    EXPECT_EQ(initiauxExtras, 0);

    // A merge of the test mode alone runs nothing.
    g_JournalFusion.clear();
    EXPECT_EQ(Fusionner(MF_TestConformite), nullptr);
    EXPECT_TRUE(g_JournalFusion.empty());
}

TEST_F(FusionBases, DeuxArticlesDeMemeCleSeRetrouventDansLeMemeArticle) {
    Dest().Matieres->Ajouter(u"Autre");
    Dest().Matieres->Ajouter(u"Maths", 9);
    const uint32_t a = Src().Matieres->Ajouter(u"Maths", 1);
    const uint32_t b = Src().Matieres->Ajouter(u"Physique", 2); // another key: created
    Src().Cours->Ajouter(a, 10);
    Src().Cours->Ajouter(b, 20);

    EXPECT_EQ(Fusionner(), nullptr);
    // The existing article was neither modified nor created again.
    EXPECT_EQ(NomsMatieresDest(), (std::vector<String>{u"Autre", u"Maths", u"Physique"}));
    EXPECT_EQ(Dest().Matieres->Lire(2).Code, 9);
    EXPECT_EQ(Dest().Cours->Lire(1).NumeroMatiere, 2u);
    EXPECT_EQ(Dest().Cours->Lire(2).NumeroMatiere, 3u);
}

TEST_F(FusionBases, UneExceptionDUnFusionneurTraverseApresLeNettoyage) {
    Src().Matieres->Ajouter(u"EXPLOSE");
    EXPECT_THROW(Fusionner(), Exception);
    EXPECT_EQ(NumeroBaseCourante, 7u);
    // Its pass was ended, then its mode.
    EXPECT_EQ(g_JournalFusion.back(), u"Apres MF_Fusion");
    EXPECT_EQ(g_JournalFusion[g_JournalFusion.size() - 2], u"TerminerFusion matieres");
}

TEST_F(FusionBases, SansBaseSourceLeRunEchoueAussitot) {
    TNetParametresFusion parametres(MF_Fusion, nullptr);
    auto fusion = TFusionBases::Creer<TFusionBasesEssai>(nullptr, Destination.Net.get(), TousModes);
    ComPtr<IErreur> resultat;
    fusion->Fusionner(&parametres, resultat);
    ASSERT_TRUE(resultat);
    String message;
    resultat->GetLibelle(message);
    EXPECT_EQ(message, u"TNetBase.FusionnerBases : Base source ou destination inexistante");
}

// Helpers used directly, on a bound merger ------------------------------------------------------

class AssistantsFusion : public FusionBases {
protected:
    void SetUp() override {
        Fusion = TFusionBases::Creer<TFusionBasesEssai>(Source.Net.get(), Destination.Net.get(), TousModes);
        Fusion->Matieres->InitialiserTables();
    }
    TFusionMatiereEssai& M() { return *Fusion->Matieres; }
};

TEST_F(AssistantsFusion, TranslaterCleSelonLeNumeroEtLObligation) {
    Fusion->AjouterTranslation(ClassOf<TXiMatiereFusionEssai>(), 4, 9);
    struct Cas {
        uint32_t Numero;
        bool Obligatoire;
        bool Resultat;
        uint32_t Apres;
    } cas[] = {{0, false, true, 0}, {0, true, false, 0}, {4, true, true, 9}, {5, false, false, 5}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Numero << " " << c.Obligatoire);
        uint32_t n = c.Numero;
        EXPECT_EQ(Fusion->TranslaterCle(ClassOf<TXiMatiereFusionEssai>(), n, c.Obligatoire), c.Resultat);
        EXPECT_EQ(n, c.Apres);
    }
    // The translations of another table never answer.
    uint32_t n = 4;
    EXPECT_FALSE(Fusion->TranslaterCle(ClassOf<TXiSalleFusionEssai>(), n, true));
}

TEST_F(AssistantsFusion, MultiIndexPrendLeNombreDeChampsDuPremierEtTousPourLeSuivant) {
    Dest().Matieres->Ajouter(u"Physique", 5);
    Dest().Matieres->Ajouter(u"Chimie", 6);
    ComPtr<IErreur> erreur;
    uint32_t dest = 0;
    // Code 6 with another name: the first index compares the code alone and finds Chimie.
    M().TrouverOuCreerMultiIndex({Dest().Matieres->IndexCode, Dest().Matieres->IndexNom}, erreur, dest, {1},
                                 TypeMatiereFusionEssai{0, u"Autre", 6}, 11);
    EXPECT_EQ(dest, 2u);
    EXPECT_FALSE(erreur);
    // Code 7: the second index compares every field (the name) and finds Physique.
    M().TrouverOuCreerMultiIndex({Dest().Matieres->IndexCode, Dest().Matieres->IndexNom}, erreur, dest, {1},
                                 TypeMatiereFusionEssai{0, u"Physique", 7}, 12);
    EXPECT_EQ(dest, 1u);
    uint32_t n = 12;
    EXPECT_TRUE(Fusion->TranslaterCle(ClassOf<TXiMatiereFusionEssai>(), n, true));
    EXPECT_EQ(n, 1u);
}

TEST_F(AssistantsFusion, CreationEtModificationEchoueesDonnentLeurErreur) {
    ComPtr<IErreur> erreur;
    uint32_t dest = 99;
    M().CreerArticleDest(3, TypeMatiereFusionEssai{0, u"BLOQUE", 0}, erreur, dest);
    EXPECT_EQ(dest, 0u);
    EXPECT_EQ(Erreurs(erreur.get()), (std::vector<TErreurVue>{{u"TErreur", u"Echec création", 0}}));

    // The modification keeps the destination's identifier; a duplicate key fails.
    Dest().Matieres->Ajouter(u"A");
    const uint32_t b = Dest().Matieres->Ajouter(u"B");
    TypeMatiereFusionEssai article{1234, u"B2", 8};
    M().ModifierArticleDest(b, article, erreur);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(Dest().Matieres->Lire(b).Nom, u"B2");
    EXPECT_EQ(Dest().Matieres->Lire(b).Ident, Dest().Matieres->IdentDeNumero(b));
    article.Nom = u"A";
    M().ModifierArticleDest(b, article, erreur);
    EXPECT_EQ(Erreurs(erreur.get()), (std::vector<TErreurVue>{{u"TErreur", u"Echec modification", 0}}));

    // TrouverArticleDest finds on every field, copies and translates, creates nothing.
    TypeMatiereFusionEssai copie{};
    EXPECT_EQ(M().TrouverArticleDest(Dest().Matieres->IndexNom, 40, copie, TypeMatiereFusionEssai{0, u"B2", 0}), b);
    EXPECT_EQ(copie.Code, 8);
    EXPECT_EQ(M().TrouverArticleDest(Dest().Matieres->IndexNom, 41, copie, TypeMatiereFusionEssai{0, u"Z", 0}), 0u);
    EXPECT_EQ(Dest().Matieres->NombreArticles(), 2u);
}

TEST_F(AssistantsFusion, SansIndexDIdentLaModificationNEcritPasDIdent) {
    struct TFusionSalleEssai : TFusionTable<TypeMatiereFusionEssai, TXiSalleFusionEssai> {
        TFusionSalleEssai() : TFusionTable({MF_Fusion}) {}
        void FusionnerArticleType(uint32_t, const TypeMatiereFusionEssai&, ComPtr<IErreur>&) override {}
    } salles;
    salles.SetFusionBases(Fusion.get());
    salles.InitialiserTables();
    ASSERT_EQ(Dest().Salles->IndexIdent(), nullptr);
    const uint32_t s = Dest().Salles->Ajouter(u"Salle 1");
    TypeMatiereFusionEssai article{1234, u"Salle 2", 0};
    ComPtr<IErreur> erreur;
    salles.ModifierArticleDest(s, article, erreur);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(article.Ident, 1234u);
    EXPECT_EQ(Dest().Salles->Lire(s).Nom, u"Salle 2");
}

TEST_F(AssistantsFusion, LesBasesDesParametresSuiventLaListeDesBasesOuvertes) {
    TNetParametresFusion p(MF_Fusion, nullptr);
    p.SetBaseSrc(Source.Net.get());
    EXPECT_EQ(p.IBaseSrc(), 1);
    EXPECT_EQ(p.BaseXiSrc(), Source.BaseXi.get());
    p.SetBaseSrc(nullptr);
    EXPECT_EQ(p.IBaseSrc(), -1);
    EXPECT_EQ(p.BaseSrc(), nullptr);
    EXPECT_EQ(p.BaseXiSrc(), Source.BaseXi.get()); // the tables stay
}
