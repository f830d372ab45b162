// Logins, staff members, inspectors, rights profiles, their precisions and the copies of the
// server's users carried from a source base into the destination: a free login kept byte for
// byte, a taken one renamed from its owner's names in the destination with the owner's
// reference following, the example staff and predefined profiles met by their kind.

#include "declarations/pupils/ServiceEleve.h"
#include "declarations/pupils/ServicesResponsables.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "declarations/studentlife/ServicePublication.h"
#include "merge/tables/FusionAuthentifiant.h"
#include "merge/tables/FusionAutorisationPersonnel.h"
#include "merge/tables/FusionAutorisationProfesseur.h"
#include "merge/tables/FusionCopieGroupeUtilisateur.h"
#include "merge/tables/FusionCopieUtilisateur.h"
#include "merge/tables/FusionIPR.h"
#include "merge/tables/FusionInformationBase.h"
#include "merge/tables/FusionPersonnel.h"
#include "merge/tables/FusionPrecisionDroit.h"
#include "merge/tables/FusionPublication.h"
#include "merge/tables/FusionRelationPersonnelRessource.h"
#include "merge/tables/FusionRelationProfNiveau.h"
#include "merge/tests/FusionsRessourcesEssai.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_FonctionPersonnel.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_PrecisionDroit.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfNiveau.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/remaining/TableBrv_InformationBase.h"
#include "tables/timetable/TableBrv_Publication.h"
#include "tables/timetable/TableBrv_RelationPersonnelRessource.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

namespace essai_fusion_personnels {

class FusionPersonnels : public ::testing::Test {
protected:
    static TXiAuthentifiant* Logins(TBaseBrvFusionEssai& B) { return B.Base()->XiAuthentifiant(); }
    static TypeAuthentifiant Login(TBaseBrvFusionEssai& B, uint32_t N) {
        return B.Lire<TypeAuthentifiant>(Logins(B), N);
    }
    // The clear text of a login, upper-cased: the computed ones come in capitals.
    static std::string Texte(TBaseBrvFusionEssai& B, uint32_t N) {
        return ToUtf8(UpperCase(Login(B, N).Login.EnChaine()));
    }
    static void Renommer(TBaseBrvFusionEssai& B, uint32_t ALogin, const String& ATexte) {
        TypeAuthentifiant a = Login(B, ALogin);
        a.Login.DeChaine(ATexte);
        a.MotDePasse.DeChaine(u"secret-" + ATexte);
        Logins(B)->ModifierArticle(ALogin, a);
    }
    // A login article that nobody holds.
    static uint32_t LoginSeul(TBaseBrvFusionEssai& B, TypeGenreConnexion AConnexion, const String& ATexte) {
        TypeAuthentifiant a = Logins(B)->InitialiserAuthentifiant(AConnexion, GAut_Brivel);
        a.Login.DeChaine(ATexte);
        return Logins(B)->CreerArticle(a);
    }
    static uint32_t Professeur(TBaseBrvFusionEssai& B, const String& ANom, const String& APrenom) {
        uint32_t n = 0;
        B.Service<IServiceProfesseur>()->Creer(ANom, APrenom, n);
        return n;
    }
    static uint32_t Personnel(TBaseBrvFusionEssai& B, const String& ANom, const String& APrenom) {
        uint32_t n = 0;
        B.Service<IServicePersonnel>()->Creer(ANom, APrenom, n);
        return n;
    }
    static uint32_t Responsable(TBaseBrvFusionEssai& B, const String& ANom, const String& APrenoms) {
        uint32_t n = 0;
        B.Service<IServiceResponsable>()->Creer(ANom, APrenoms, u"1 rue Haute", 0, n);
        return n;
    }
    static uint32_t LoginDuProfesseur(TBaseBrvFusionEssai& B, uint32_t AProf) {
        return B.Lire<TypeProfesseur>(B.Base()->XiProfesseur(), AProf).NumeroAuthentifiant;
    }
    static uint32_t LoginDuPersonnel(TBaseBrvFusionEssai& B, uint32_t APersonnel) {
        return B.Lire<TypePersonnel>(B.Base()->XiPersonnel(), APersonnel).NumeroAuthentifiant;
    }
    static uint32_t LoginDuResponsable(TBaseBrvFusionEssai& B, uint32_t AResponsable) {
        return B.Lire<TypeResponsable>(B.Base()->XiResponsable(), AResponsable).NumeroAuthentifiant;
    }

    // One run in one destination transaction; the engine, with its translations, is kept
    // until the next.
    ComPtr<IErreur> Fusionner(TypeModeFusion AMode = MF_Fusion) {
        TOutilDuree::Installer();
        Fusion =
            TFusionBases::Creer<TFusionBasesBrvEssai>(Source.Couple.Net.get(), Destination.Couple.Net.get());
        TFusionBases& f = *Fusion;
        AjouterFusionsRessourcesEssai(f);
        const TypeModesFusion modes{MF_Fusion, MF_Conversion};
        f.AjouterFusionTable(
            new TFusionAppuiEssai<TypeCivilite, TXiCivilite>([](TXiCivilite* t) { return t->IndexNom; }));
        f.AjouterFusionTable(new TFusionAppuiEssai<TypeCoordonnees, TXiCoordonnees>({}));
        f.AjouterFusionTable(new TFusionAppuiEssai<TypeFonctionPersonnel, TXiFonctionPersonnel>(
            [](TXiFonctionPersonnel* t) { return t->IndexNom; }));
        f.AjouterFusionTable(new TFusionAuthentifiant(modes));
        f.AjouterFusionTable(new TFusionAutorisationPersonnel(modes));
        f.AjouterFusionTable(new TFusionAutorisationProfesseur(modes));
        f.AjouterFusionTable(new TFusionPersonnel(modes));
        f.AjouterFusionTable(new TFusionInspecteurPedagogique(modes));
        f.AjouterFusionTable(new TFusionCopieGroupeUtilisateur(modes));
        f.AjouterFusionTable(new TFusionCopieUtilisateur(modes));
        f.AjouterFusionTable(new TFusionPrecisionDroit(modes));
        f.AjouterFusionTable(new TFusionInformationBase(modes));
        f.AjouterFusionTable(new TFusionPublication(modes));
        f.AjouterFusionTable(
            new TFusionAppuiEssai<TypeNiveau, TXiNiveau>([](TXiNiveau* t) { return t->IndexLibelle; }));
        f.AjouterFusionTable(new TFusionRelationProfNiveau(modes));
        f.AjouterFusionTable(new TFusionRelationPersonnelRessource(modes));
        TNetParametresFusion parametres(AMode, nullptr);
        ComPtr<IErreur> resultat;
        ComPtr<ITransactionBase> transaction;
        Destination.Base()->DebuterTransaction(false, transaction);
        f.Fusionner(&parametres, resultat);
        transaction->Valider();
        return resultat;
    }
    // The destination number of a source article, 0 when it was not merged (valid until the
    // next run).
    template <class X>
    uint32_t Traduit(uint32_t ANumero) const {
        return Fusion->TranslaterCle(ClassOf<X>(), ANumero, true) ? ANumero : 0;
    }
    // Each find-or-create table's article count (a login taken, even by itself, is made anew).
    static std::map<std::string, uint32_t> Comptes(TBaseBrvFusionEssai& B) {
        TBaseXiBrv* b = B.Base();
        return {{"staff", b->XiPersonnel()->NombreArticles()},
                {"teachers", b->XiProfesseur()->NombreArticles()},
                {"inspectors", b->XiInspecteurPedagogique()->NombreArticles()},
                {"staff profiles", b->XiAutorisationPersonnel()->NombreArticles()},
                {"teacher profiles", b->XiAutorisationProfesseur()->NombreArticles()},
                {"group copies", b->XiCopieGroupeUtilisateur()->NombreArticles()},
                {"user copies", b->XiCopieUtilisateur()->NombreArticles()},
                {"precisions", b->XiPrecisionDroit()->NombreArticles()},
                {"history", b->XiInformationBase()->NombreArticles()},
                {"publications", b->XiPublication()->NombreArticles()},
                {"teachers' levels", b->XiRelationProfNiveau()->NombreArticles()},
                {"staff's resources", b->XiRelationPersonnelRessource()->NombreArticles()}};
    }

    TBaseBrvFusionEssai Source;
    TBaseBrvFusionEssai Destination;
    std::unique_ptr<TFusionBases> Fusion;
};

TEST_F(FusionPersonnels, AFreeLoginIsKeptByteForByteAndATakenOneIsRenamedFromItsOwnersNames) {
    // One owner per kind of person whose login is renamed, each with a login the destination
    // already holds for the same kinds, and a teacher whose login is free there.
    const uint32_t libre = Professeur(Source, u"Lefebvre", u"Marc");
    Renommer(Source, LoginDuProfesseur(Source, libre), u"lmarc.libre");
    const uint32_t prof = Professeur(Source, u"Bernardin", u"Louis");
    Renommer(Source, LoginDuProfesseur(Source, prof), u"pris.prof");
    const uint32_t personnel = Personnel(Source, u"Garnier", u"Julie");
    Renommer(Source, LoginDuPersonnel(Source, personnel), u"pris.personnel");
    const uint32_t responsable = Responsable(Source, u"Moreau", u"Jean");
    Renommer(Source, LoginDuResponsable(Source, responsable), u"pris.responsable");
    uint32_t eleve = 0;
    Source.Service<IServiceEleve>()->Creer(u"Lemaire", u"Zoé", EncodeDate(2010, 3, 4), eleve);
    const uint32_t loginEleve = Source.Lire<TypeEleve>(Source.Base()->XiEleve(), eleve).NumeroAuthentifiant;
    Renommer(Source, loginEleve, u"pris.eleve");
    const uint32_t tuteur = LoginSeul(Source, GConnex_MaitresStages, u"pris.tuteur");
    const uint32_t sansProprietaire = LoginSeul(Source, GConnex_PersonnelProfs, u"pris.personne");
    for (auto [connexion, texte] :
         {std::pair{GConnex_PersonnelProfs, u"PRIS.prof"},
          std::pair{GConnex_PersonnelProfs, u"pris.personnel"}, std::pair{GConnex_Resp, u"pris.responsable"},
          std::pair{GConnex_Eleves, u"pris.eleve"}, std::pair{GConnex_MaitresStages, u"pris.tuteur"},
          std::pair{GConnex_PersonnelProfs, u"pris.personne"}})
        LoginSeul(Destination, connexion, texte);
    const TypeAuthentifiant libreSrc = Login(Source, LoginDuProfesseur(Source, libre));
    const TypeAuthentifiant profSrc = Login(Source, LoginDuProfesseur(Source, prof));

    EXPECT_EQ(TexteFusionEssai(Fusionner()), "");

    // The free login and every secret of a renamed one are the source's bytes.
    const uint32_t libreDest = Traduit<TXiAuthentifiant>(libreSrc.Ident);
    ASSERT_NE(libreDest, 0u);
    const TypeAuthentifiant libreLu = Login(Destination, libreDest);
    EXPECT_EQ(libreLu.Login.FValeurChiffree, libreSrc.Login.FValeurChiffree);
    EXPECT_EQ(libreLu.MotDePasse.FValeurChiffree, libreSrc.MotDePasse.FValeurChiffree);
    const TypeAuthentifiant profLu = Login(Destination, Traduit<TXiAuthentifiant>(profSrc.Ident));
    EXPECT_EQ(profLu.MotDePasse.FValeurChiffree, profSrc.MotDePasse.FValeurChiffree);
    EXPECT_EQ(profLu.MD5MotDePasse, profSrc.MD5MotDePasse);

    struct {
        const char* Cas;
        uint32_t LoginDest;
        std::string Attendu;
    } cas[] = {
        {"a free login", libreDest, "LMARC.LIBRE"},
        {"a teacher's", LoginDuProfesseur(Destination, Traduit<TXiProfesseur>(prof)), "BERNARDIN"},
        {"a staff member's", LoginDuPersonnel(Destination, Traduit<TXiPersonnel>(personnel)), "GARNIER"},
        {"a guardian's, by the source translation",
         Traduit<TXiAuthentifiant>(LoginDuResponsable(Source, responsable)), "MOREAU"},
        {"a pupil's", Traduit<TXiAuthentifiant>(loginEleve), "LEMAIRE"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        ASSERT_NE(c.LoginDest, 0u);
        EXPECT_EQ(Texte(Destination, c.LoginDest), c.Attendu);
    }
    EXPECT_EQ(Traduit<TXiAuthentifiant>(tuteur), 0u) << "a tutor's taken login is left out";
    EXPECT_EQ(Traduit<TXiAuthentifiant>(sansProprietaire), 0u) << "so is a taken login nobody holds";
}

TEST_F(FusionPersonnels, AnErrorNamesNeitherTheLoginNorItsOwner) {
    // A teacher's taken login whose computed text cannot be made unique.
    const uint32_t prof = Professeur(Source, u"Bernardin", u"Louis");
    Renommer(Source, LoginDuProfesseur(Source, prof), u"pris.prof");
    LoginSeul(Destination, GConnex_PersonnelProfs, u"pris.prof");
    LoginSeul(Destination, GConnex_PersonnelProfs, u"BERNARDIN");
    for (int i = 1; i < 1000; ++i) LoginSeul(Destination, GConnex_Resp, u"BERNARDIN" + IntToStr(i));

    const std::string texte = TexteFusionEssai(Fusionner());
    EXPECT_NE(texte.find("Echec création"), std::string::npos) << texte;
    for (const char* secret : {"pris.prof", "PRIS.PROF", "BERNARDIN", "Bernardin", "secret"})
        EXPECT_EQ(texte.find(secret), std::string::npos) << secret;
    EXPECT_EQ(Traduit<TXiProfesseur>(prof), 0u) << "its owner is left out with it";
}

TEST_F(FusionPersonnels, StaffMeetByNameOrByTheirSystemRoleAndProfilesByTheirKind) {
    TXiPersonnel* src = Source.Base()->XiPersonnel();
    TXiPersonnel* dest = Destination.Base()->XiPersonnel();
    const uint32_t chefSrc = src->ChercherPersonnelPredefini(OCPe_Expl_ChefDEtab);
    const uint32_t chefDest = dest->ChercherPersonnelPredefini(OCPe_Expl_ChefDEtab);
    ASSERT_NE(chefSrc, 0u);
    ASSERT_NE(chefDest, 0u);
    for (auto [base, numero, nom] :
         {std::tuple{&Source, chefSrc, u"Proviseur"}, std::tuple{&Destination, chefDest, u"Directrice"}}) {
        TypePersonnel p = base->Lire<TypePersonnel>(base->Base()->XiPersonnel(), numero);
        p.Nom = nom;
        base->Base()->XiPersonnel()->ModifierArticle(numero, p);
    }
    const uint32_t durand = Personnel(Source, u"Durand", u"Claire");
    const uint32_t durandDest = Personnel(Destination, u"Durand", u"Claire");

    // The first predefined teacher profile under another label in each base.
    TXiAutorisationProfesseur* profils = Destination.Base()->XiAutorisationProfesseur();
    const uint32_t profilSrc = Source.Base()->XiAutorisationProfesseur()->IndexOrigine->Chercher(
        [] {
            TypeAutorisationProfesseur a{};
            a.OrigineCreation = OCAPr_Pre_Profil1;
            return a;
        }(),
        1);
    ASSERT_NE(profilSrc, 0u);
    TypeAutorisationProfesseur a =
        Source.Lire<TypeAutorisationProfesseur>(Source.Base()->XiAutorisationProfesseur(), profilSrc);
    a.Libelle = u"Profil de la source";
    Source.Base()->XiAutorisationProfesseur()->ModifierArticle(profilSrc, a);
    const uint32_t profilDest = profils->IndexOrigine->Chercher(a, 1);
    ASSERT_NE(profilDest, 0u);
    const uint32_t prof = Professeur(Source, u"Bernardin", u"Louis");
    TypeProfesseur p = Source.Lire<TypeProfesseur>(Source.Base()->XiProfesseur(), prof);
    p.NumeroAutorisation = profilSrc;
    Source.Base()->XiProfesseur()->ModifierArticle(prof, p);

    const uint32_t staffAvant = dest->NombreArticles();
    EXPECT_EQ(TexteFusionEssai(Fusionner()), "");
    EXPECT_EQ(Traduit<TXiPersonnel>(chefSrc), chefDest);
    EXPECT_EQ(Traduit<TXiPersonnel>(durand), durandDest);
    EXPECT_EQ(dest->NombreArticles(), staffAvant) << "neither is created";
    EXPECT_EQ(dest->ChercherParNomEtPrenom(u"Proviseur", Source.Lire<TypePersonnel>(src, chefSrc).Prenom),
              0u);

    EXPECT_EQ(Traduit<TXiAutorisationProfesseur>(profilSrc), profilDest);
    EXPECT_NE(Destination.Lire<TypeAutorisationProfesseur>(profils, profilDest).Libelle,
              u"Profil de la source");
    EXPECT_EQ(
        Destination.Lire<TypeProfesseur>(Destination.Base()->XiProfesseur(), Traduit<TXiProfesseur>(prof))
            .NumeroAutorisation,
        profilDest);
}

TEST_F(FusionPersonnels, UserCopiesMeetByNameWhateverTheirGroupsAndPrecisionsFollowTheirHolder) {
    TBaseXiBrv* s = Source.Base();
    TBaseXiBrv* d = Destination.Base();
    TypeCopieGroupeUtilisateur profsSrc{0, u"Professeurs", 12};
    const uint32_t groupeSrc = s->XiCopieGroupeUtilisateur()->CreerArticle(profsSrc);
    TypeCopieGroupeUtilisateur autre{0, u"Administration", 0};
    const uint32_t groupeDest = d->XiCopieGroupeUtilisateur()->CreerArticle(autre);
    TypeCopieUtilisateur martin{0, u"Martin", u"Anne", 40, groupeSrc};
    const uint32_t martinSrc = s->XiCopieUtilisateur()->CreerArticle(martin);
    martin.NumeroOriginal = 0;
    martin.NumeroCopieGroupe = groupeDest;
    const uint32_t martinDest = d->XiCopieUtilisateur()->CreerArticle(martin);
    TypeCopieUtilisateur petit{0, u"Petit", u"Luc", 41, groupeSrc};
    const uint32_t petitSrc = s->XiCopieUtilisateur()->CreerArticle(petit);

    TypeSalle salle{};
    s->XiSalle()->RemplirArticleDefaut(salle);
    salle.Nom = u"B12";
    salle.NumeroSite = s->XiSite()->NumeroSitePrincipal();
    const uint32_t b12 = s->XiSalle()->CreerArticle(salle);
    TypePrecisionDroit precision{
        0, GPD_ReservationSalleHebdo, {GPDP_Utilisateur, petitSrc}, {GPDS_Salle, b12}};
    const uint32_t precisionSrc = s->XiPrecisionDroit()->CreerArticle(precision);

    EXPECT_EQ(TexteFusionEssai(Fusionner()), "");
    EXPECT_EQ(Traduit<TXiCopieUtilisateur>(martinSrc), martinDest);
    const uint32_t petitDest = Traduit<TXiCopieUtilisateur>(petitSrc);
    ASSERT_NE(petitDest, 0u);
    const auto petitLu = Destination.Lire<TypeCopieUtilisateur>(d->XiCopieUtilisateur(), petitDest);
    EXPECT_EQ(petitLu.NumeroOriginal, 0u) << "no longer linked to the server's user base";
    EXPECT_EQ(petitLu.NumeroCopieGroupe, Traduit<TXiCopieGroupeUtilisateur>(groupeSrc));
    const auto precisionLue =
        Destination.Lire<TypePrecisionDroit>(d->XiPrecisionDroit(), Traduit<TXiPrecisionDroit>(precisionSrc));
    EXPECT_EQ(precisionLue.Pour.NumeroPour, petitDest);
    EXPECT_EQ(precisionLue.Sur.NumeroSur, Traduit<TXiSalle>(b12));
}

TEST_F(FusionPersonnels, APublicationBothBasesHoldPublishesItsResourceAgainInEveryKind) {
    const uint32_t durand = Professeur(Source, u"Durand", u"Paul");
    const uint32_t martin = Professeur(Source, u"Martin", u"Anne");
    const uint32_t durandDest = Professeur(Destination, u"Durand", u"Paul");
    auto publier = [](TBaseBrvFusionEssai& B, TypeGenreRessourceEx AGenre, uint32_t ARessource,
                      TypeGenrePublication AGenrePublication) {
        TypeDomaine semaines;
        semaines.AjouterIntervalle(3, 4);
        uint32_t n = 0;
        B.Service<IServicePublication>()->Creer(AGenre, ARessource, AGenrePublication, TDateTime(46000.5),
                                                semaines, 0, n);
        return n;
    };
    const uint32_t commune = publier(Source, ProfesseurEx, durand, gpTlxHTML);
    const uint32_t imprimeeDest = publier(Destination, ProfesseurEx, durandDest, gpTlxImpression);
    publier(Destination, ProfesseurEx, durandDest, gpTlxHTML);
    const uint32_t seule = publier(Source, ProfesseurEx, martin, gpTlxImpression);
    const uint32_t personnel = publier(Source, PersonnelEx, Personnel(Source, u"Petit", u"Luc"), gpTlxHTML);

    EXPECT_EQ(TexteFusionEssai(Fusionner()), "");
    TXiPublication* t = Destination.Base()->XiPublication();
    std::map<TypeGenrePublication, TypePublication> durandLues;
    for (uint32_t n : *t) {
        const auto p = Destination.Lire<TypePublication>(t, n);
        if (p.GenreRessourceEx == ProfesseurEx && p.NumeroRessource == durandDest)
            durandLues[p.GenrePublication] = p;
    }
    ASSERT_EQ(durandLues.size(), 3u) << "the teacher is published in all three kinds";
    for (const auto& [genre, p] : durandLues) {
        SCOPED_TRACE(int(genre));
        EXPECT_EQ(p.DatePublication(3), TDateTime(0)) << "published again from scratch";
        EXPECT_EQ(p.DatePublication(52), TDateTime(0));
    }
    EXPECT_NE(Traduit<TXiPublication>(commune), 0u);
    EXPECT_NE(Traduit<TXiPublication>(commune), imprimeeDest);
    const uint32_t seuleDest = Traduit<TXiPublication>(seule);
    ASSERT_NE(seuleDest, 0u);
    const auto seuleLue = Destination.Lire<TypePublication>(t, seuleDest);
    EXPECT_EQ(seuleLue.NumeroRessource, Traduit<TXiProfesseur>(martin));
    EXPECT_EQ(seuleLue.DatePublication(4), TDateTime(46000.5)) << "made on the source's model";
    EXPECT_EQ(Traduit<TXiPublication>(personnel), 0u)
        << "a staff member's publication has no table to follow";
}

// Rows in every table merged into a base that holds none of them; merged again, nothing is added.
TEST_F(FusionPersonnels, MergedAgainNothingIsAdded) {
    TBaseXiBrv* b = Source.Base();
    const uint32_t prof = Professeur(Source, u"Bernardin", u"Louis");
    const uint32_t personnel = Personnel(Source, u"Garnier", u"Julie");
    uint32_t inspecteur = 0;
    Source.Service<IServiceInspecteurPedagogique>()->Creer(u"Roux", u"Paul", inspecteur);
    TypeAutorisationPersonnel profil{};
    b->XiAutorisationPersonnel()->RemplirArticleDefaut(profil);
    profil.Libelle = u"Vie scolaire";
    b->XiAutorisationPersonnel()->CreerArticle(profil);
    TypeCopieGroupeUtilisateur groupe{0, u"Professeurs", 0};
    const uint32_t g = b->XiCopieGroupeUtilisateur()->CreerArticle(groupe);
    TypeCopieUtilisateur u{0, u"Petit", u"Luc", 0, g};
    b->XiCopieUtilisateur()->CreerArticle(u);
    TypeNiveau niveau{};
    b->XiNiveau()->RemplirArticleDefaut(niveau);
    niveau.Libelle = u"Niveau de la source";
    const uint32_t n = b->XiNiveau()->CreerArticle(niveau);
    TypeRelationProfNiveau profNiveau{};
    b->XiRelationProfNiveau()->RemplirArticleDefaut(profNiveau);
    profNiveau.NumeroProf = prof;
    profNiveau.NumeroNiveau = n;
    const uint32_t lienNiveau = b->XiRelationProfNiveau()->CreerArticle(profNiveau);
    TypeRelationPersonnelRessource suivi{0, personnel, TypeGenreRessource::Professeur, prof};
    const uint32_t lienSuivi = b->XiRelationPersonnelRessource()->CreerArticle(suivi);

    EXPECT_EQ(TexteFusionEssai(Fusionner()), "");
    TBaseXiBrv* d = Destination.Base();
    EXPECT_NE(d->XiInspecteurPedagogique()->ChercherParNomEtPrenom(u"Roux", u"Paul"), 0u);
    const auto niveauLu = Destination.Lire<TypeRelationProfNiveau>(
        d->XiRelationProfNiveau(), Traduit<TXiRelationProfNiveau>(lienNiveau));
    EXPECT_EQ(niveauLu.NumeroProf, Traduit<TXiProfesseur>(prof));
    EXPECT_EQ(niveauLu.NumeroNiveau, Traduit<TXiNiveau>(n));
    const auto suiviLu = Destination.Lire<TypeRelationPersonnelRessource>(
        d->XiRelationPersonnelRessource(), Traduit<TXiRelationPersonnelRessource>(lienSuivi));
    EXPECT_EQ(suiviLu.NumeroPersonnel, Traduit<TXiPersonnel>(personnel));
    EXPECT_EQ(suiviLu.NumeroRessource, Traduit<TXiProfesseur>(prof));

    const auto apres = Comptes(Destination);
    EXPECT_EQ(TexteFusionEssai(Fusionner()), "");
    EXPECT_EQ(Comptes(Destination), apres);
}

} // namespace essai_fusion_personnels
