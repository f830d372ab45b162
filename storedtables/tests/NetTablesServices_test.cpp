// The stored teaching, administration and forecast services: layouts chosen by product and
// version, a round trip through a base file, the older layouts read back (co-teaching derived
// once the table is read), broken sections.

#include "data/persistence/ExceptionNet.h"
#include "data/persistence/SerialiseurParametre.h"
#include "storedtables/tables/NetTableBrv_Service.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_ModaliteGEP.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationServicesPrevisionnels.h"
#include "tables/timetable/TableBrv_SousMatiere.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

// A stored record as the record serialiser lays it.
template <class TypeX, class TXi>
uint32_t IdentCreeEssai(TXi* ATable, TypeX ALigne) {
    return ATable->IdentDeNumero(ATable->CreerArticle(ALigne));
}

// A row of the administration's mirrors put in as a read would, without the checks of its
// references (which these tests do not need).
template <class TypeX, class TXi>
uint32_t IdentInsereEssai(TXi* ATable, TypeX ALigne, uint32_t AIdent) {
    ALigne.Ident = AIdent;
    EXPECT_NE(ATable->CreerArticleSansControle(ALigne), 0u);
    return AIdent;
}

template <class TypeX, class TXi>
TypeX LigneDeIdentEssai(TXi* ATable, uint32_t AIdent) {
    const uint32_t numero = ATable->NumeroDeIdent(AIdent);
    EXPECT_NE(numero, 0u) << AIdent;
    return numero ? ATable->GetArticleExistant(numero)->Contenu() : TypeX{};
}

TEST(NetTablesServices, FactoriesPickTheLayoutOfTheBaseRead) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const TClassInfo* Service; // nil: not stored
        const TClassInfo* ServiceGEP;
        const TClassInfo* Previsionnel;
    };
    const Cas cas[] = {
        {PVQ_TLX, {15, 9, 0, 0}, &TNetService::ClassInfo, &TNetServiceGEPTlxAvant1600::ClassInfo,
         &TNetServicePrevisionnelTlxAvant1600::ClassInfo},
        {PVQ_TLX, {16, 0, 0, 0}, &TNetService::ClassInfo, &TNetServiceGEPTlxAvantBrivel::ClassInfo,
         &TNetServicePrevisionnel::ClassInfo},
        {PVQ_TLX, {20, 0, 0, 0}, &TNetService::ClassInfo, &TNetServiceGEP::ClassInfo,
         &TNetServicePrevisionnel::ClassInfo},
        {PVQ_VARENTA, {19, 0, 0, 0}, &TNetServiceVRTAvantBrivel::ClassInfo, nullptr, nullptr},
        {PVQ_VARENTA, {20, 0, 0, 0}, &TNetService::ClassInfo, &TNetServiceGEP::ClassInfo,
         &TNetServicePrevisionnel::ClassInfo},
        {PVQ_BRIVEL, {19, 9, 0, 0}, &TNetService::ClassInfo, nullptr, nullptr},
        {PVQ_BRIVEL, {22, 0, 0, 0}, &TNetService::ClassInfo, &TNetServiceGEP::ClassInfo,
         &TNetServicePrevisionnel::ClassInfo},
        {PVQ_CSTEST, {1, 0, 0, 0}, &TNetService::ClassInfo, &TNetServiceGEP::ClassInfo,
         &TNetServicePrevisionnel::ClassInfo},
    };
    TCoupleBrvEssai c;
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        VersionEssai(c, k.Produit, k.Version);
        TNetXi* service = c.Net->GetNetTableParNom(u"SERVICE");
        TNetXi* gep = c.Net->GetNetTableParNom(u"SERVICEGEP");
        TNetXi* previsionnel = c.Net->GetNetTableParNom(u"SERVICEPREVISIONNEL");
        EXPECT_EQ(service ? service->ClassType() : nullptr, k.Service);
        EXPECT_EQ(gep ? gep->ClassType() : nullptr, k.ServiceGEP);
        EXPECT_EQ(previsionnel ? previsionnel->ClassType() : nullptr, k.Previsionnel);
    }
}

// A subject service and its sub-service, and a forecast service whose father is another:
// read back through a base file with their references following the idents.
TEST(NetTablesServices, ServicesSurviveABaseFile) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("services.tlx");
    TypeService pereEcrit, filsEcrit;
    uint32_t identPrevPere = 0, identPrevFils = 0;
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        TBaseXiBrvEssai& b = *a.BaseXi;
        TypeMatiere matiere;
        b.XiMatiere()->RemplirArticleDefaut(matiere);
        matiere.Code = u"ANG";
        matiere.Libelle = u"Anglais";
        const uint32_t anglais = b.XiMatiere()->CreerArticle(matiere);
        TypeSousMatiere sousMatiere{0, anglais, u"Oral"};
        const uint32_t oral = b.XiSousMatiere()->CreerArticle(sousMatiere);
        TypeService s;
        b.XiService()->RemplirArticleDefaut(s);
        s.NumeroMatiere = anglais;
        s.NumeroProfesseur = b.XiProfesseur()->NumeroProfesseurNonDesigne();
        s.NumeroClasse = b.XiClasse()->NumeroClasseVide();
        s.EstEnCoEnseignement = true;
        s.AfficherMoyenneRegroupement = true;
        s.OrdreDansReleve = 4;
        s.VolumeHoraire = 90;
        const uint32_t pere = b.XiService()->CreerArticle(s);
        pereEcrit = b.XiService()->GetArticleExistant(pere)->Contenu();
        s.Ident = 0;
        s.GenreService = GS_SousMatiere;
        s.NumeroMatiere = oral;
        s.IdentServicePere = pereEcrit.Ident;
        s.EstIssuDeCoEnseignement = true;
        s.EstEnCoEnseignement = false;
        const uint32_t fils = b.XiService()->CreerArticle(s);
        filsEcrit = b.XiService()->GetArticleExistant(fils)->Contenu();

        TXiServicePrevisionnel& previsions = *b.XiServicePrevisionnel();
        TypeServicePrevisionnel p;
        previsions.RemplirArticleDefaut(p);
        p.EstPere = true;
        b.XiClassePrev()->TrouverOuCreerClassePrevVide(false);
        p.NumeroClassePrev = b.XiClassePrev()->NumeroClassePrevVide();
        p.NumeroMatiere = anglais;
        p.Effectif = 28;
        p.DureeClasse = TypeDuree(3.5);
        const uint32_t prevPere = previsions.CreerArticle(p);
        p.EstPere = false;
        p.NumeroServicePere = prevPere;
        p.DureeClasse = TypeDuree(1);
        const uint32_t prevFils = previsions.CreerArticle(p);
        ASSERT_EQ(previsions.GetArticleExistant(prevFils)->Contenu().NumeroServicePere, prevPere);
        identPrevPere = previsions.IdentDeNumero(prevPere);
        identPrevFils = previsions.IdentDeNumero(prevFils);
        a.Enregistrer();
    }
    TCoupleBrvEssai b;
    // The only damage: the forecast class, which no table of the file carries yet.
    const std::u16string lecture = Arbre(b.Lire(nom).get());
    auto occurrences = [&](std::u16string_view ATexte) {
        size_t n = 0;
        for (size_t i = lecture.find(ATexte); i != std::u16string::npos; i = lecture.find(ATexte, i + 1)) ++n;
        return n;
    };
    EXPECT_EQ(occurrences(u"Article inexistant"), occurrences(u"Article inexistant TXiClassePrev"));
    TBaseXiBrvEssai& x = *b.BaseXi;
    const TypeService pere = LigneDeIdentEssai<TypeService>(x.XiService(), pereEcrit.Ident);
    const TypeService fils = LigneDeIdentEssai<TypeService>(x.XiService(), filsEcrit.Ident);
    EXPECT_EQ(pere.GenreService, GS_Matiere);
    EXPECT_EQ(x.XiMatiere()->GetArticleExistant(pere.NumeroMatiere)->Contenu().Libelle, u"Anglais");
    EXPECT_EQ(pere.NumeroProfesseur, x.XiProfesseur()->NumeroProfesseurNonDesigne());
    EXPECT_EQ(pere.NumeroClasse, x.XiClasse()->NumeroClasseVide());
    EXPECT_EQ(pere.NumeroGroupe, 0u);
    EXPECT_TRUE(pere.EstEnCoEnseignement);
    EXPECT_TRUE(pere.AfficherMoyenneRegroupement);
    EXPECT_EQ(pere.OrdreDansReleve, 4u);
    EXPECT_EQ(pere.VolumeHoraire, 90u);
    EXPECT_EQ(fils.GenreService, GS_SousMatiere);
    EXPECT_EQ(x.XiSousMatiere()->GetArticleExistant(fils.NumeroMatiere)->Contenu().Libelle, u"Oral");
    EXPECT_EQ(fils.IdentServicePere, pereEcrit.Ident);
    EXPECT_TRUE(fils.EstIssuDeCoEnseignement);

    TXiServicePrevisionnel& previsions = *x.XiServicePrevisionnel();
    const uint32_t prevPere = previsions.NumeroDeIdent(identPrevPere);
    const uint32_t prevFils = previsions.NumeroDeIdent(identPrevFils);
    const TypeServicePrevisionnel lu = previsions.GetArticleExistant(prevFils)->Contenu();
    EXPECT_FALSE(lu.EstPere);
    EXPECT_EQ(lu.NumeroServicePere, prevPere);
    EXPECT_EQ(previsions.GetArticleExistant(prevPere)->Contenu().NumeroServicePere, prevPere);
    EXPECT_EQ(x.XiMatiere()->GetArticleExistant(lu.NumeroMatiere)->Contenu().Libelle, u"Anglais");
    EXPECT_EQ(double(lu.DureeClasse), 1.0);
    EXPECT_EQ(lu.Effectif, 28u);

    // Outside the read, a son created by a command keeps the father its record names.
    TypeNetServicePrevisionnel commande{};
    commande.Ident = 90;
    commande.IdentServicePere = identPrevPere;
    commande.IdentClassePrev = 0;
    commande.IdentMatiere = x.XiMatiere()->IdentDeNumero(lu.NumeroMatiere);
    ComPtr<IResultat> resultat;
    b.Net->GetNetTableParNom(u"SERVICEPREVISIONNEL")->AppliquerCommande(&commande, 0, resultat, 90);
    const uint32_t cree = previsions.NumeroDeIdent(90);
    ASSERT_NE(cree, 0u);
    EXPECT_FALSE(previsions.GetArticleExistant(cree)->Contenu().EstPere);
    EXPECT_EQ(previsions.GetArticleExistant(cree)->Contenu().NumeroServicePere, prevPere);
}

// A grouping, a father under it and a son: the tree comes back from the base file, from its
// journal and from the file the reloaded base saves, with the father-son links of the services
// or with the rows alone. The grouping is made after the father, so the file holds the father
// before its own father; the father is changed once the file is saved, so the journal holds it.
TEST(NetTablesServices, AForecastTreeOfThreeLevelsSurvivesABaseFileAndARestart) {
    for (const bool liens : {true, false}) {
        SCOPED_TRACE(liens ? "with the links" : "rows alone");
        TDossierBrvEssai dossier;
        const String nom = dossier.Nom("arbre.tlx");
        uint32_t identRegroupement = 0, identPere = 0, identFils = 0;
        {
            TCoupleBrvEssai a;
            a.Creer(nom);
            TBaseXiBrvEssai& b = *a.BaseXi;
            TXiServicePrevisionnel& previsions = *b.XiServicePrevisionnel();
            b.XiClassePrev()->TrouverOuCreerClassePrevVide(false);
            TypeServicePrevisionnel p;
            previsions.RemplirArticleDefaut(p);
            p.NumeroClassePrev = b.XiClassePrev()->NumeroClassePrevVide();
            p.NumeroMatiere = b.XiMatiere()->NumeroMatiereVide();
            // Roots are their own fathers.
            auto racine = [&](TypeServicePrevisionnel ALigne) {
                const uint32_t n = previsions.CreerArticle(ALigne);
                ALigne = previsions.GetArticleExistant(n)->Contenu();
                ALigne.NumeroServicePere = n;
                EXPECT_TRUE(previsions.ModifierArticle(n, ALigne));
                return n;
            };
            p.NombreDeFils = 1;
            p.DureeClasse = TypeDuree(2);
            const uint32_t pere = racine(p);
            p.EstPere = false;
            p.NombreDeFils = 0;
            p.NumeroServicePere = pere;
            const uint32_t fils = previsions.CreerArticle(p);
            p.EstPere = true;
            p.EstRegroupement = true;
            p.NombreDeFils = 1;
            p.NumeroServicePere = 0;
            const uint32_t regroupement = racine(p);
            TypeServicePrevisionnel lignePere = previsions.GetArticleExistant(pere)->Contenu();
            lignePere.NumeroServicePere = regroupement;
            ASSERT_TRUE(previsions.ModifierArticle(pere, lignePere));
            if (liens) {
                TypeRelationServicesPrevisionnels lien{0, regroupement, pere};
                ASSERT_NE(b.XiRelationServicesPrevisionnels()->CreerArticle(lien), 0u);
                lien = {0, pere, fils};
                ASSERT_NE(b.XiRelationServicesPrevisionnels()->CreerArticle(lien), 0u);
            }
            identRegroupement = previsions.IdentDeNumero(regroupement);
            identPere = previsions.IdentDeNumero(pere);
            identFils = previsions.IdentDeNumero(fils);
            a.Enregistrer();
            lignePere.Effectif = 30;
            ASSERT_TRUE(previsions.ModifierArticle(pere, lignePere));
        }
        auto verifier = [&](TCoupleBrvEssai& ABase) {
            TXiServicePrevisionnel* previsions = ABase.BaseXi->XiServicePrevisionnel();
            const uint32_t regroupement = previsions->NumeroDeIdent(identRegroupement);
            const uint32_t pere = previsions->NumeroDeIdent(identPere);
            const auto g = LigneDeIdentEssai<TypeServicePrevisionnel>(previsions, identRegroupement);
            const auto f = LigneDeIdentEssai<TypeServicePrevisionnel>(previsions, identPere);
            const auto s = LigneDeIdentEssai<TypeServicePrevisionnel>(previsions, identFils);
            EXPECT_EQ(g.NumeroServicePere, regroupement);
            EXPECT_TRUE(g.EstPere && g.EstRegroupement);
            EXPECT_EQ(f.NumeroServicePere, regroupement);
            EXPECT_TRUE(f.EstPere);
            EXPECT_EQ(f.Effectif, 30u);
            EXPECT_EQ(s.NumeroServicePere, pere);
            EXPECT_FALSE(s.EstPere);
            EXPECT_EQ(previsions->NumeroServiceRacine(previsions->NumeroDeIdent(identFils)), regroupement);
        };
        {
            SCOPED_TRACE("file and journal");
            TCoupleBrvEssai b;
            b.Lire(nom);
            verifier(b);
            b.Enregistrer();
        }
        SCOPED_TRACE("the file the reloaded base saved");
        TCoupleBrvEssai c;
        c.Lire(nom);
        verifier(c);
    }
}

// A service has a class or a group: with neither, both are missing; with a class, the group
// may be none.
TEST(NetTablesServices, AServiceNeedsAClassOrAGroup) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
    c.BaseXi->CreerArticlesInitiaux(nullptr, false);
    TBaseXiBrvEssai& b = *c.BaseXi;
    TypeNetService s{};
    s.EstService = true;
    s.IdentMatiere = b.XiMatiere()->IdentDeNumero(b.XiMatiere()->NumeroMatiereVide());
    s.IdentProfesseur = b.XiProfesseur()->IdentDeNumero(b.XiProfesseur()->NumeroProfesseurNonDesigne());
    s.Ident = 1;
    TypeNetService avecClasse = s;
    avecClasse.Ident = 2;
    avecClasse.IdentClasse = b.XiClasse()->IdentDeNumero(b.XiClasse()->NumeroClasseVide());
    const std::u16string erreurs =
        Arbre(LireSection(c, u"SERVICE", Section({stockes_essai::OctetsEnregistrement(s), stockes_essai::OctetsEnregistrement(avecClasse)}, true)).get());
    EXPECT_NE(erreurs.find(u"Article inexistant TXiClasse - IDENT = 0"), std::u16string::npos) << ToUtf8(erreurs);
    EXPECT_NE(erreurs.find(u"Article inexistant TXiGroupe - IDENT = 0"), std::u16string::npos) << ToUtf8(erreurs);
    // Only the first service is at fault.
    EXPECT_EQ(erreurs.find(u"Article inexistant", erreurs.find(u"TXiGroupe - IDENT = 0") + 1), std::u16string::npos)
        << ToUtf8(erreurs);
    EXPECT_EQ(LigneDeIdentEssai<TypeService>(b.XiService(), 2).NumeroClasse, b.XiClasse()->NumeroClasseVide());
}

// Services of the marks product before 20: whether a sub-service comes from co-teaching is
// derived from its father, whatever the order of the two in the section; a father or a label
// that cannot be found gives False and an error of that article, the base is still read.
TEST(NetTablesServices, OlderSubServicesDeriveCoTeachingOnceTheTableIsRead) {
    struct Cas {
        const char* Nom;
        bool PereAvant;       // the father stored before its son
        bool PereEnCo;        // the father in co-teaching
        const char* SousMatiere; // label of the son's sub-subject; nil: a sub-subject that is none
        bool SansPere;        // the son names a father that is none
        bool Issu;
        bool Erreur;
    };
    const Cas cas[] = {
        {"same label, father first", true, true, "Anglais", false, true, false},
        {"same label, father after", false, true, "Anglais", false, true, false},
        {"labels differ by case", false, true, "anglais", false, false, false},
        {"father not in co-teaching", false, false, "Anglais", false, false, false},
        {"father missing", true, true, "Anglais", true, false, true},
        {"sub-subject missing", false, true, nullptr, false, false, true},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, {15, 0, 0, 0});
        c.BaseXi->CreerArticlesInitiaux(nullptr, false);
        TBaseXiBrvEssai& b = *c.BaseXi;
        TypeMatiere matiere;
        b.XiMatiere()->RemplirArticleDefaut(matiere);
        matiere.Code = u"ANG";
        matiere.Libelle = u"Anglais";
        const uint32_t anglais = b.XiMatiere()->CreerArticle(matiere);
        const uint32_t identSousMatiere =
            k.SousMatiere ? IdentCreeEssai(b.XiSousMatiere(), TypeSousMatiere{0, anglais, FromUtf8(k.SousMatiere)}) : 77;
        TypeNetServiceVRTAvantBrivel pere{};
        pere.Ident = 10;
        pere.EstService = true;
        pere.IdentServicePere = 10;
        pere.IdentMatiere = b.XiMatiere()->IdentDeNumero(anglais);
        pere.IdentProfesseur = b.XiProfesseur()->IdentDeNumero(b.XiProfesseur()->NumeroProfesseurNonDesigne());
        pere.IdentClasse = b.XiClasse()->IdentDeNumero(b.XiClasse()->NumeroClasseVide());
        pere.EstEnCoEnseignement = k.PereEnCo;
        TypeNetServiceVRTAvantBrivel fils = pere;
        fils.Ident = 11;
        fils.EstService = false;
        fils.IdentServicePere = k.SansPere ? 99 : 10;
        fils.IdentMatiere = identSousMatiere;
        fils.EstEnCoEnseignement = false;
        const TBytes p = stockes_essai::OctetsEnregistrement(pere), f = stockes_essai::OctetsEnregistrement(fils);
        const std::u16string erreurs =
            Arbre(LireSection(c, u"SERVICE", Section(k.PereAvant ? std::vector<TBytes>{p, f} : std::vector<TBytes>{f, p}, true))
                      .get());
        EXPECT_EQ(erreurs != u"nil", k.Erreur) << ToUtf8(erreurs);
        EXPECT_EQ(LigneDeIdentEssai<TypeService>(b.XiService(), 11).EstIssuDeCoEnseignement, k.Issu);
        EXPECT_FALSE(LigneDeIdentEssai<TypeService>(b.XiService(), 10).EstIssuDeCoEnseignement);
        if (k.SansPere) {
            EXPECT_NE(erreurs.find(u"Article inexistant TXiService - IDENT = 99"), std::u16string::npos);
        }
        if (!k.Issu) continue;
        // A son created by a command of the same layout, its father there: derived at once.
        fils.Ident = 12;
        fils.IdentProfesseur = b.XiProfesseur()->IdentDeNumero(b.XiProfesseur()->NumeroProfesseurReserve());
        ComPtr<IResultat> commande;
        c.Net->GetNetTableParNom(u"SERVICE")->AppliquerCommande(&fils, 0, commande, 12);
        EXPECT_TRUE(LigneDeIdentEssai<TypeService>(b.XiService(), 12).EstIssuDeCoEnseignement);
    }
}

// Administration services: the group among the administration's groups or divisions by its
// kind; this product's before 20 with short strings; before 16 the establishment through the
// translator of those bases (none here: missing) and a discipline without code as none.
TEST(NetTablesServices, AdministrationServicesResolveTheirGroupByKind) {
    struct Cas {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        bool Groupe;
        bool DisciplineSansCode;
    };
    const Cas cas[] = {
        {"group, current", PVQ_BRIVEL, {22, 0, 0, 0}, true, false},
        {"division, current", PVQ_BRIVEL, {22, 0, 0, 0}, false, true},
        {"group, short strings", PVQ_TLX, {17, 0, 0, 0}, true, false},
        {"division, before 16", PVQ_TLX, {15, 0, 0, 0}, false, false},
        {"discipline without code, before 16", PVQ_TLX, {15, 0, 0, 0}, true, true},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        c.BaseXi->CreerArticlesInitiaux(nullptr, false);
        TBaseXiBrvEssai& b = *c.BaseXi;
        TypeGroupeGEP ligneGroupe{};
        ligneGroupe.Nom = u"G1";
        const uint32_t groupe = IdentInsereEssai(b.XiGroupeGEP(), ligneGroupe, 41);
        TypeDivisionGEP division{};
        division.Nom = u"2A";
        const uint32_t identDivision = IdentInsereEssai(b.XiDivisionGEP(), division, 42);
        TypeMatiereGEP matiere{};
        matiere.Matricule = u"030201";
        const uint32_t identMatiere = IdentInsereEssai(b.XiMatiereGEP(), matiere, 43);
        const uint32_t modalite = IdentInsereEssai(b.XiModaliteGEP(), TypeModaliteGEP{0, u"S", false, false}, 44);
        const uint32_t discipline = IdentInsereEssai(
            b.XiDisciplineGEP(), TypeDisciplineGEP{0, k.DisciplineSansCode ? u"" : u"L0422", u"Anglais"}, 45);
        const uint32_t etablissement =
            b.XiEtablissementBase()->IdentDeNumero(b.XiEtablissementBase()->NumeroEtablissementPrincipal());
        Octets o;
        o.U32(5).U8(k.Groupe);
        const bool courant = !(k.Produit == PVQ_TLX && k.Version < TypeVersion({20}));
        if (courant) {
            o.Chaine("M0001").Chaine("AG42");
        } else {
            ChaineCourte(o, 5, "M0001");
            ChaineCourte(o, 10, "AG42");
        }
        o.U32(modalite).U32(identMatiere).U32(0).U32(k.Groupe ? groupe : identDivision).U32(discipline);
        o.U32(30).U32(0).U32(25).U32(33).U8(Obligatoire).U8(1).U32(etablissement);
        const bool canaris = !(k.Produit == PVQ_TLX && k.Version < TypeVersion({16}));
        const std::u16string erreurs = Arbre(LireSection(c, u"SERVICEGEP", Section({o}, canaris)).get());
        const TypeServiceGEP lu = LigneDeIdentEssai<TypeServiceGEP>(b.XiServiceGEP(), 5);
        EXPECT_EQ(lu.Matricule, u"M0001");
        EXPECT_EQ(lu.NumeroAgent, u"AG42");
        EXPECT_EQ(ServiceGEPEstGroupe(lu), k.Groupe);
        EXPECT_EQ(lu.NumeroGroupe, k.Groupe ? b.XiGroupeGEP()->NumeroDeIdent(groupe)
                                            : b.XiDivisionGEP()->NumeroDeIdent(identDivision));
        EXPECT_EQ(lu.NumeroMatiere, b.XiMatiereGEP()->NumeroDeIdent(identMatiere));
        EXPECT_EQ(lu.DureePonderee, 33u);
        EXPECT_EQ(lu.ModaliteDElection, Obligatoire);
        EXPECT_TRUE(lu.Traite);
        const bool avant16 = k.Produit == PVQ_TLX && k.Version < TypeVersion({16});
        EXPECT_EQ(lu.NumeroDiscipline,
                  avant16 && k.DisciplineSansCode ? 0u : b.XiDisciplineGEP()->NumeroDeIdent(discipline));
        EXPECT_EQ(lu.NumeroEtablissement, avant16 ? 0u : b.XiEtablissementBase()->NumeroDeIdent(etablissement));
        EXPECT_EQ(erreurs != u"nil", avant16) << ToUtf8(erreurs);
    }
}

// Forecast services of this product before 16: every new one is a father, the groups and
// modality of the layout are not read, the discipline without name is none.
TEST(NetTablesServices, OlderForecastServicesAreFathers) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_TLX, {15, 0, 0, 0});
    c.BaseXi->CreerArticlesInitiaux(nullptr, false);
    TBaseXiBrvEssai& b = *c.BaseXi;
    b.XiClassePrev()->TrouverOuCreerClassePrevVide(false);
    TypeNetServicePrevisionnelTlxAvant1600 s{};
    s.Ident = 3;
    s.EstPere = false;
    s.NombreDeGroupes = 4;
    s.IdentModalite = 1234;
    s.IdentServicePere = 50;
    s.IdentClassePrev = b.XiClassePrev()->IdentDeNumero(b.XiClassePrev()->NumeroClassePrevVide());
    s.IdentMatiere = b.XiMatiere()->IdentDeNumero(b.XiMatiere()->NumeroMatiereVide());
    s.Effectif = 24;
    s.DureeReduite = TypeDuree(0.5);
    s.IdentDiscipline = 4321; // none: reported, as the layout requires one
    EXPECT_NE(Arbre(LireSection(c, u"SERVICEPREVISIONNEL", Section({stockes_essai::OctetsEnregistrement(s)}, false)).get()), u"nil");
    const uint32_t n = b.XiServicePrevisionnel()->NumeroDeIdent(3);
    const TypeServicePrevisionnel lu = b.XiServicePrevisionnel()->GetArticleExistant(n)->Contenu();
    EXPECT_TRUE(lu.EstPere);
    EXPECT_EQ(lu.NumeroServicePere, n);
    EXPECT_EQ(lu.Effectif, 24u);
    EXPECT_EQ(double(lu.DureeReduite), 0.5);
    EXPECT_EQ(lu.NumeroDiscipline, 0u);
}

// Records cut short, counts beyond the articles, string lengths beyond the bytes: the read
// fails, without reading or allocating past the section.
TEST(NetTablesServices, BrokenSectionsFailTheRead) {
    Octets serviceVRT, serviceGEP15, prevision15, serviceGEP;
    serviceVRT.Bloc(stockes_essai::OctetsEnregistrement(TypeNetServiceVRTAvantBrivel{}));
    serviceGEP15.Bloc(stockes_essai::OctetsEnregistrement(TypeNetServiceGEPTlxAvantBrivel{}));
    prevision15.Bloc(stockes_essai::OctetsEnregistrement(TypeNetServicePrevisionnelTlxAvant1600{}));
    serviceGEP.U32(1).U8(0).I32(0x7FFFFFF0).Texte("M0001");
    auto tronque = [](const Octets& O, size_t N) { return TBytes(O.B.begin(), O.B.end() - N); };
    struct Cas {
        const char* Nom;
        const char16_t* Table;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        TBytes Contenu;
    };
    const Cas cas[] = {
        {"marks service cut short", u"SERVICE", PVQ_VARENTA, {15, 0, 0, 0}, Section({tronque(serviceVRT, 1)}, true)},
        {"marks service count beyond", u"SERVICE", PVQ_VARENTA, {15, 0, 0, 0}, Section({serviceVRT}, true, 1000000)},
        {"administration service before 16 cut short", u"SERVICEGEP", PVQ_TLX, {15, 0, 0, 0},
         Section({tronque(serviceGEP15, 3)}, false)},
        {"administration service before 16 count beyond", u"SERVICEGEP", PVQ_TLX, {15, 0, 0, 0},
         Section({serviceGEP15}, false, 0x7FFFFFFF)},
        {"administration service before 20 cut short", u"SERVICEGEP", PVQ_TLX, {19, 0, 0, 0},
         Section({tronque(serviceGEP15, 1)}, true)},
        {"administration string beyond the bytes", u"SERVICEGEP", PVQ_BRIVEL, {22, 0, 0, 0},
         Section({serviceGEP}, true)},
        {"forecast service before 16 cut short", u"SERVICEPREVISIONNEL", PVQ_TLX, {15, 0, 0, 0},
         Section({tronque(prevision15, 2)}, false)},
        {"forecast service before 16 count beyond", u"SERVICEPREVISIONNEL", PVQ_TLX, {15, 0, 0, 0},
         Section({prevision15}, false, 0x7FFFFFFF)},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_THROW(LireSection(c, k.Table, k.Contenu), EExceptionNet);
    }
}

} // namespace
