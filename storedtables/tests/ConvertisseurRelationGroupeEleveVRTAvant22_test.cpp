// The group memberships of the marks product's bases before 22, put back once the base is read.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/persistence/tests/OctetsEssai.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "storage/NetParametresBase.h"
#include "storedtables/conversion/ConvertisseurRelationGroupeEleveVRTAvant22.h"
#include "storedtables/tables/NetTableBrv_RelationsEleves.h"
#include "storedtables/tables/NetTableBrv_RelationsElevesVrtAnciennes.h"
#include "storedtables/tests/BasesLiensEssai.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

// What the conversion asked, and refusals chosen by the test.
struct TJournalOperationsEssai {
    std::vector<std::string> Appels;
    TypeDomaine Verrouillage = DomaineEssai();
    static TypeDomaine DomaineEssai() {
        TypeDomaine d;
        d.AjouterIntervalle(3, 4);
        return d;
    }
    std::function<bool(uint32_t AEleve, double ADebut, double AFin)> Refuser = [](uint32_t, double, double) {
        return false;
    };
    bool DeposerCours = false;
};

class TOperationsEssai : public IOperationsRelationGroupeEleveVA {
public:
    explicit TOperationsEssai(TJournalOperationsEssai& AJournal) : J(AJournal) {}
    TypeDomaine DomaineVerrouillageSemaines() override { return J.Verrouillage; }
    void ModifierDomaineVerrouillageSemaines(const TypeDomaine& ADomaine) override {
        J.Verrouillage = ADomaine;
        J.Appels.push_back(ADomaine.EstVide() ? "verrous vides" : "verrous remis");
    }
    bool CorrigerDomainesFrequences() override { return J.DeposerCours; }
    void NettoyerSuperpositionsCoursGroupes(ComPtr<IResultat>&, TMessagesRelationGroupeEleveVA&) override {
        J.Appels.push_back("superpositions");
    }
    void VerifierAnnulationsSousFerie(ComPtr<IResultat>&) override { J.Appels.push_back("feries"); }
    void AffecterLEleveAuGroupeEntreLesDates(uint32_t E, uint32_t G, TDateTime D1, TDateTime D2) override {
        J.Appels.push_back(Trace("affecter", E, G, D1, D2));
        if (J.Refuser(E, double(D1), double(D2))) throw Exception(u"refus");
    }
    void ReparerSuperpositionsEleve(uint32_t E, uint32_t G, TDateTime D1, TDateTime D2, ComPtr<IResultat>& ARapport,
                                    TMessagesRelationGroupeEleveVA& AMessages) override {
        J.Appels.push_back(Trace("reparer", E, G, D1, D2));
        AMessages.Noter(ARapport, u"* Superposition de cours de l'élève", u"Cours 7 sur le domaine [1]");
    }
    void ActualiserGenreNotation(uint32_t G) override { J.Appels.push_back("notation " + std::to_string(G)); }

private:
    static std::string Trace(const char* AQuoi, uint32_t E, uint32_t G, TDateTime D1, TDateTime D2) {
        return std::string(AQuoi) + " " + std::to_string(E) + " " + std::to_string(G) + " " +
               std::to_string(int64_t(double(D1))) + "-" + std::to_string(int64_t(double(D2)));
    }
    TJournalOperationsEssai& J;
};

class ConvertisseurRelationGroupeEleveVA : public ::testing::Test {
protected:
    void SetUp() override {
        VersionEssai(c, PVQ_VARENTA, {19, 0, 0, 0});
        B.CreerArticlesInitiaux(nullptr, false);
        auto* annee = ParametresDeClasse<TParametresAnnee>(&B);
        ASSERT_NE(annee, nullptr);
        D0 = double(annee->PremiereDate());
        DN = double(annee->DerniereDate());
        ASSERT_LT(D0 + 100, DN);
    }

    uint32_t Eleve(const char16_t* ANom, double AEntree = 0) {
        const uint32_t numero = liens_essai::EleveLiens(B, ANom);
        TypeEleve eleve = B.XiEleve()->GetArticleExistant(numero)->Contenu();
        eleve.DateEntreeEtablissement = AEntree;
        B.XiEleve()->ModifierArticle(numero, eleve);
        return numero;
    }
    uint32_t Classe(const char16_t* ANom) { return liens_essai::ClasseLiens(B, ANom); }
    // A group made of that class.
    uint32_t Groupe(const char16_t* ANom, uint32_t AClasse) {
        TypeGroupe groupe;
        B.XiGroupe()->RemplirArticleDefaut(groupe);
        groupe.NomTlx = ANom;
        groupe.NomVarenta = ANom;
        const uint32_t numero = B.XiGroupe()->CreerArticle(groupe);
        TypeRelationGroupeComposante composante{0, numero, AClasse, ::Classe};
        B.XiRelationGroupeComposante()->CreerArticle(composante);
        return numero;
    }
    void LienClasse(uint32_t AEleve, uint32_t AClasse, double ADebut, double AFin) {
        TypeRelationRessourceEleve lien;
        B.XiRelationRessourceEleve()->RemplirArticleDefaut(lien);
        lien.GenreRessource = ::Classe;
        lien.NumeroRessource = AClasse;
        lien.NumeroEleve = AEleve;
        lien.DateDebut = ADebut;
        lien.DateFin = AFin;
        B.XiRelationRessourceEleve()->CreerArticle(lien);
    }
    TConvertisseurRelationGroupeEleveVRTAvant22& Convertisseur() {
        if (!FConvertisseur)
            FConvertisseur = std::make_unique<TConvertisseurRelationGroupeEleveVRTAvant22>(
                &B, std::make_unique<TOperationsEssai>(J));
        return *FConvertisseur;
    }
    String Traiter() {
        ComPtr<IResultat> resultat;
        Convertisseur().TraiterPostLecture(resultat);
        return Arbre(resultat.get());
    }
    bool Appele(const std::string& AAppel) const {
        return std::find(J.Appels.begin(), J.Appels.end(), AAppel) != J.Appels.end();
    }
    std::string Affecter(uint32_t E, uint32_t G, double D1, double D2) const {
        return "affecter " + std::to_string(E) + " " + std::to_string(G) + " " + std::to_string(int64_t(D1)) + "-" +
               std::to_string(int64_t(D2));
    }

    TCoupleBrvEssai c;
    TBaseXiBrvEssai& B = *c.BaseXi;
    TJournalOperationsEssai J;
    double D0 = 0, DN = 0;

private:
    std::unique_ptr<TConvertisseurRelationGroupeEleveVRTAvant22> FConvertisseur;
};

// Pupils and groups ascending and once; each pair's links merged and kept within the pupil's
// presence in the school.
TEST_F(ConvertisseurRelationGroupeEleveVA, TheListMergesAndClipsEachPairsDates) {
    const uint32_t arrive = Eleve(u"Arrive", D0 + 30);
    const uint32_t parti = Eleve(u"Parti");
    TypeEleve e = B.XiEleve()->GetArticleExistant(parti)->Contenu();
    e.DateSortieEtablissement = D0 + 50;
    B.XiEleve()->ModifierArticle(parti, e);
    TListeEleveGroupeDates liste;
    liste.AjouterUnGroupeAUnEleve(parti, 9, {D0 + 10, D0 + 20});
    liste.AjouterUnGroupeAUnEleve(parti, 9, {D0 + 15, D0 + 60});
    liste.AjouterUnGroupeAUnEleve(arrive, 7, {D0 - 40, D0 + 40});
    liste.AjouterUnGroupeAUnEleve(arrive, 9, {D0 + 1, D0 + 2});
    liste.AjouterUnGroupeAUnEleve(arrive, 3, {D0 + 1, DN + 40});
    EXPECT_EQ(liste.NumerosEleves(), (std::vector<uint32_t>{std::min(arrive, parti), std::max(arrive, parti)}));
    EXPECT_EQ(liste.NumerosGroupes(), (std::vector<uint32_t>{3, 7, 9}));
    EXPECT_EQ(liste.NumerosGroupesDEleve(arrive), (std::vector<uint32_t>{3, 7, 9}));
    EXPECT_EQ(liste.NumerosGroupesDEleve(99), std::vector<uint32_t>{});
    const struct {
        uint32_t Eleve, Groupe;
        TIntervalDatetimeDynArray Attendu;
    } cas[] = {
        {parti, 9, {{D0 + 10, D0 + 50}}},  // merged, cut at the leaving
        {arrive, 7, {{D0 + 30, D0 + 40}}}, // from the entry
        {arrive, 9, {}},                   // wholly before the entry
        {arrive, 3, {{D0 + 30, DN}}},      // to the year's end
        {arrive, 4, {}},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Groupe);
        EXPECT_TRUE(ListesIntervallesEgales(liste.DatesDeLEleveDansLeGroupe(&B, k.Eleve, k.Groupe), k.Attendu));
    }
    liste.Vider();
    EXPECT_TRUE(liste.NumerosEleves().empty());
}

// The steps around the assignments run even with nothing gathered: the week locks emptied then
// restored, the overlaps and holidays looked at; nothing is assigned and nothing reported.
TEST_F(ConvertisseurRelationGroupeEleveVA, WithoutLinksOnlyTheCleaningRuns) {
    EXPECT_EQ(Traiter(), u"nil");
    EXPECT_EQ(J.Appels,
              (std::vector<std::string>{"verrous vides", "superpositions", "feries", "verrous remis"}));
    EXPECT_EQ(J.Verrouillage.Bits(), TJournalOperationsEssai::DomaineEssai().Bits());
}

// Each pair is assigned over its merged dates; the messages say how the pupil's classes cover
// the group's dates; an assignment refused everywhere, after its repair, is wholly incompatible.
TEST_F(ConvertisseurRelationGroupeEleveVA, AssignmentsAndTheirReports) {
    const uint32_t classe = Classe(u"2A");
    const uint32_t groupe = Groupe(u"LAT", classe);
    const uint32_t couvert = Eleve(u"Couvert"), partiel = Eleve(u"Partiel"), sansClasse = Eleve(u"Sans"),
                   absent = Eleve(u"Absent", D0 + 90), refuse = Eleve(u"Refuse");
    LienClasse(couvert, classe, D0 + 10, D0 + 40);
    LienClasse(partiel, classe, D0 + 10, D0 + 20);
    LienClasse(refuse, classe, D0 + 10, D0 + 20);
    Convertisseur().AjouterRelation(couvert, groupe, D0 + 10, D0 + 30.5);
    Convertisseur().AjouterRelation(couvert, groupe, D0 + 25, D0 + 40);
    Convertisseur().AjouterRelation(partiel, groupe, D0 + 10, D0 + 40);
    Convertisseur().AjouterRelation(sansClasse, groupe, D0 + 10, D0 + 40);
    Convertisseur().AjouterRelation(absent, groupe, D0 + 10, D0 + 40);
    Convertisseur().AjouterRelation(refuse, groupe, D0 + 10, D0 + 40);
    J.Refuser = [&](uint32_t E, double, double) { return E == refuse; };
    const String rapport = Traiter();

    EXPECT_TRUE(Appele(Affecter(couvert, groupe, D0 + 10, D0 + 40))) << "one merged interval";
    const std::string prefixe = "affecter " + std::to_string(couvert) + " ";
    EXPECT_EQ(std::count_if(J.Appels.begin(), J.Appels.end(),
                            [&](const std::string& A) { return A.starts_with(prefixe); }),
              1);
    EXPECT_FALSE(Appele(Affecter(absent, groupe, D0 + 10, D0 + 40)));
    EXPECT_TRUE(Appele("reparer " + std::to_string(refuse) + " " + std::to_string(groupe) + " " +
                       std::to_string(int64_t(D0 + 10)) + "-" + std::to_string(int64_t(D0 + 40))));
    EXPECT_TRUE(Appele("notation " + std::to_string(groupe)));
    EXPECT_EQ(J.Appels.back(), "verrous remis");

    auto present = [&](const String& ATexte) { return rapport.find(ATexte) != String::npos; };
    EXPECT_TRUE(present(u"Erreurs TCONVERTISSEURRELATIONGROUPEELEVEVRTAVANT22 (5) ")) << ToUtf8(rapport);
    EXPECT_TRUE(present(u"**** PB AJOUT ELEVES AUX GROUPES"));
    EXPECT_TRUE(present(u"Elève non présent dans l'établissement pour ses dates de groupe, ou dates de groupe "
                        u"incohérentes"));
    EXPECT_TRUE(present(u"Elève n'a pas de classe sur une partie des dates du groupe"));
    EXPECT_TRUE(present(u"Elève n'a aucune classe sur les dates du groupe"));
    EXPECT_TRUE(present(u"L'TLX de l'élève est totalement incompatible"));
    EXPECT_TRUE(present(u"Cours 7 sur le domaine [1]"));
    EXPECT_TRUE(present(Format(u"** Pour le groupe %d de nom LAT", groupe)));
    EXPECT_TRUE(present(Format(u"*** Pb d'ajout de l'élève %d de nom ", absent)));
    // The pupil whose classes cover the group's dates is not named.
    EXPECT_FALSE(present(Format(u"*** Pb d'ajout de l'élève %d ", couvert)));
}

// A part refused after the repair: partly incompatible, then what the classes cover of the rest.
TEST_F(ConvertisseurRelationGroupeEleveVA, PartlyRefusedAssignments) {
    const uint32_t classe = Classe(u"2A");
    const uint32_t groupe = Groupe(u"LAT", classe);
    const uint32_t sansClasse = Eleve(u"Sans"), partiel = Eleve(u"Partiel");
    LienClasse(partiel, classe, D0 + 10, D0 + 15);
    for (uint32_t e : {sansClasse, partiel}) {
        Convertisseur().AjouterRelation(e, groupe, D0 + 10, D0 + 20);
        Convertisseur().AjouterRelation(e, groupe, D0 + 30, D0 + 40);
    }
    J.Refuser = [&](uint32_t, double ADebut, double) { return ADebut >= D0 + 30; };
    const String rapport = Traiter();
    auto compter = [&](const char16_t* ATexte) {
        size_t n = 0;
        for (size_t p = rapport.find(ATexte); p != String::npos; p = rapport.find(ATexte, p + 1)) ++n;
        return n;
    };
    EXPECT_EQ(compter(u"L'TLX de l'élève est partiellement incompatible"), 2u) << ToUtf8(rapport);
    EXPECT_EQ(compter(u"Elève n'a aucune classe sur les autres dates"), 1u);
    EXPECT_EQ(compter(u"Elève n'a pas de classe sur une partie des autres dates"), 1u);
}

// Past 300 messages only 300 are kept and the title gives both counts; a message of the
// frequency correction goes under the overlaps' heading.
TEST_F(ConvertisseurRelationGroupeEleveVA, MessagesAreCappedAt300) {
    J.DeposerCours = true;
    for (uint32_t e = 1000; e < 1300; ++e) Convertisseur().AjouterRelation(e, 5, D0 + 1, D0 + 2);
    const String rapport = Traiter();
    EXPECT_NE(rapport.find(u"Extrait des erreurs TCONVERTISSEURRELATIONGROUPEELEVEVRTAVANT22 (300 / 301) "),
              String::npos)
        << ToUtf8(rapport.substr(0, 200));
    EXPECT_NE(rapport.find(u"**** SUPERPOSITION DE COURS{La correction des domaines fréquences a déposé des cours}"),
              String::npos);
    size_t n = 0;
    for (size_t p = rapport.find(u"Elève non présent"); p != String::npos; p = rapport.find(u"Elève non présent", p + 1))
        ++n;
    EXPECT_EQ(n, 299u);
}

// Through the stored table and the stand-in over the tables: the links read are merged and made
// group links once the base is read; an unknown group is reported; nothing of the table is kept.
TEST_F(ConvertisseurRelationGroupeEleveVA, StoredLinksBecomeGroupLinks) {
    const uint32_t classe = Classe(u"2A");
    const uint32_t groupe = Groupe(u"LAT", classe);
    const uint32_t eleve = Eleve(u"Lou");
    const uint32_t identGroupe = B.XiGroupe()->IdentDeNumero(groupe), identEleve = B.XiEleve()->IdentDeNumero(eleve);
    auto lien = [](uint32_t AIdent, uint32_t AGroupe, uint32_t AEleve, double ADebut, double AFin) {
        return stockes_essai::OctetsEnregistrement(
            TypeNetRelationGroupeEleveVRTAvantBrivel{AIdent, AGroupe, AEleve, ADebut, AFin});
    };
    const String erreurs = Arbre(LireSection(c, u"RELATIONGROUPEELEVEVRTAVANTBRIVEL",
                                             Section({lien(1, identGroupe, identEleve, D0 + 10, D0 + 20),
                                                      lien(2, identGroupe, identEleve, D0 + 15, D0 + 30),
                                                      lien(3, 999, identEleve, D0 + 10, D0 + 20)},
                                                     true))
                                     .get());
    EXPECT_NE(erreurs.find(u"999"), String::npos) << ToUtf8(erreurs);
    EXPECT_EQ(B.GetTableDeClasse<TXiRelationGroupeEleveVrtAvantBrivel>()->NombreArticles(), 0u);
    auto* convertisseur = TConvertisseurRelationGroupeEleveVRTAvant22::Enregistre(c.Net->DictionnaireConvertisseurs());
    ASSERT_NE(convertisseur, nullptr);
    EXPECT_EQ(convertisseur->Liste().NumerosGroupes(), std::vector<uint32_t>{groupe});
    // The configuration's locked weeks are given back as they were.
    TParametresConfiguration* configuration = B.ParametresConfiguration();
    ASSERT_NE(configuration, nullptr);
    TypeParametresVerrouSemaines verrou = configuration->Valeurs().VerrouSemaines;
    verrou.FDomaineVerrouillage = TJournalOperationsEssai::DomaineEssai();
    configuration->SetVerrouSemaines(verrou);
    ComPtr<IResultat> resultat;
    convertisseur->TraiterPostLecture(resultat);
    EXPECT_EQ(configuration->Valeurs().VerrouSemaines.FDomaineVerrouillage.Bits(),
              TJournalOperationsEssai::DomaineEssai().Bits());
    // The pupil has no class: reported, but in the group over the merged dates.
    EXPECT_NE(Arbre(resultat.get()).find(u"Elève n'a aucune classe sur les dates du groupe"), String::npos);
    std::vector<TypeRelationRessourceEleve> groupes;
    for (uint32_t numero : *B.XiRelationRessourceEleve()) {
        const TypeRelationRessourceEleve l = B.XiRelationRessourceEleve()->GetArticleExistant(numero)->Contenu();
        if (l.GenreRessource == ::Groupe) groupes.push_back(l);
    }
    ASSERT_EQ(groupes.size(), 1u);
    EXPECT_EQ(groupes[0].NumeroRessource, groupe);
    EXPECT_EQ(groupes[0].NumeroEleve, eleve);
    EXPECT_EQ(double(groupes[0].DateDebut), D0 + 10);
    EXPECT_EQ(double(groupes[0].DateFin), D0 + 30);
}

// The pupil-resource links of marks bases from 20 up to below 22: the group links go to the same
// converter (dates cut to days, an end before the start left out) and are not kept as they are.
TEST(ConvertisseurRelationGroupeEleveVRT, PupilResourceLinksBefore22FeedTheConverter) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {21, 0, 0, 0});
    TBaseXiBrvEssai& B = *c.BaseXi;
    TypeGroupe g;
    B.XiGroupe()->RemplirArticleDefaut(g);
    g.NomTlx = g.NomVarenta = u"LAT";
    const uint32_t groupe = B.XiGroupe()->CreerArticle(g);
    const uint32_t eleve = liens_essai::EleveLiens(B, u"Lou");
    auto lien = [&](uint32_t AIdent, double ADebut, double AFin) {
        return stockes_essai::OctetsEnregistrement(TypeNetRelationRessourceEleveVRTAvant22{
            AIdent, ::Groupe, B.XiGroupe()->IdentDeNumero(groupe), B.XiEleve()->IdentDeNumero(eleve), ADebut, AFin});
    };
    EXPECT_EQ(Arbre(LireSection(c, u"RELATIONRESSOURCEELEVE",
                                Section({lien(1, 45000.7, 45010.2), lien(2, 45020, 45019)}, true))
                        .get()),
              u"nil");
    EXPECT_EQ(B.XiRelationRessourceEleve()->NombreArticles(), 0u);
    auto* convertisseur = TConvertisseurRelationGroupeEleveVRTAvant22::Enregistre(c.Net->DictionnaireConvertisseurs());
    ASSERT_NE(convertisseur, nullptr);
    EXPECT_TRUE(ListesIntervallesEgales(
        FusionnerIntervalles(std::vector<TypeIntervalDateTime>{{45000, 45010}}),
        convertisseur->Liste().DatesDeLEleveDansLeGroupe(nullptr, eleve, groupe)));
}

} // namespace
