// The reference-list services behind the data server, called by logged-in clients over real
// loopback connections: each deletion is one commit the other logged-in client receives and a
// copy of the base file replays; refusals come back decoded with the base unchanged.

#include "declarations/courses/ServicesCours.h"
#include "services/courses/APICoursNormal.h"
#include "services/courses/ServiceCoursDirect.h"
#include "services/references/tests/ReferencesEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/common/ExceptionsServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <tuple>

namespace {

using namespace essai_serveur;

class ServicesReferencesServeur : public essai_services::TServeurBaseEssai<TBaseReferencesEssai> {};

} // namespace

TEST_F(ServicesReferencesServeur, DeletionsMoveWhatUsedTheRowInOneCommitEachReceivedAndReplayed) {
    const uint32_t contrat = B.NouveauContrat(u"PRIV");
    const uint32_t groupe = B.GroupeDuContrat(u"G1", contrat);
    const uint32_t division = B.DivisionGEPDuContrat(u"D1", contrat);
    TypeModaliteAffectation a{};
    B.Base()->XiModaliteAffectation()->RemplirArticleDefaut(a);
    a.Libelle = u"Stagiaire";
    const uint32_t affectation = B.Base()->XiModaliteAffectation()->CreerArticle(a);
    // A teacher written as the fixtures write them (not journaled): checked in the live base.
    const uint32_t prof = B.NouveauProfesseur(u"Martin");
    TypeProfesseur p = B.Ligne<TypeProfesseur>(B.Base()->XiProfesseur(), prof);
    p.NumeroModaliteAffectation = affectation;
    B.Base()->XiProfesseur()->ModifierArticleSansControle(prof, p);
    TypeModalite m{};
    B.Base()->XiModalite()->RemplirArticleDefaut(m);
    m.Code = u"AP";
    const uint32_t modalite = B.Base()->XiModalite()->CreerArticle(m);
    // A course of the modality, which the course service moves to the general-course modality.
    B.Remplacer<IServiceRelationCoursEtiquette>();
    TServiceInvocable::Creer<TServiceCoursDirect>(B.Liste.get(), B.Base());
    TServiceInvocable::Creer<TAPICoursNormal>(B.Liste.get(), B.Base());
    TypeCours c = B.ModeleCours();
    c.NumeroModalite = modalite;
    const uint32_t cours = B.Base()->XiCours()->CreerArticle(c);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();

    Distant<IServiceContrat>(auteur)->Supprimer(contrat);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_GT(TailleBase(), taille) << "journaled";
    EXPECT_EQ(B.Groupe(groupe).NumeroContrat, B.Reserve);
    EXPECT_EQ((B.Ligne<TypeDivisionGEP>(B.Base()->XiDivisionGEP(), division).NumeroContrat), B.Reserve);
    Distant<IServiceModaliteAffectation>(auteur)->Supprimer(affectation);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; }));
    EXPECT_EQ(B.Ligne<TypeProfesseur>(B.Base()->XiProfesseur(), prof).NumeroModaliteAffectation, 0u);
    Distant<IServiceModalite>(auteur)->Supprimer(modalite);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 3; }));
    EXPECT_EQ(B.Ligne<TypeCours>(B.Base()->XiCours(), cours).NumeroModalite,
              B.Base()->XiModalite()->NumeroModaliteCG());
    uint32_t session = B.NouvelleSessionRencontre(u"Novembre"), dispo = 0;
    essaitcp::Traiter(50);
    const size_t avantDispo = Notifications(autre);
    Distant<IServiceDisponibiliteRencontre>(auteur)->Creer(session, GR_Session, session, {5u, 6u}, dispo);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == avantDispo + 1; }));
    EXPECT_FALSE(B.Base()->EnTransaction());

    const std::string copie = B.Dossier.Chemin + "/copie.tlx";
    std::filesystem::copy_file(B.Dossier.Chemin + "/ecole.tlx", copie);
    TCoupleBrvEssai relue;
    relue.Lire(FromUtf8(copie));
    auto numero = [](TXiClientServeur_* AVers, TXiClientServeur_* ADe, uint32_t ANumero) {
        return AVers->NumeroDeIdent(ADe->IdentDeNumero(ANumero));
    };
    TBaseXiBrv* r = relue.BaseXi.get();
    const uint32_t g = numero(r->XiGroupe(), B.Base()->XiGroupe(), groupe);
    ASSERT_NE(g, 0u);
    EXPECT_EQ(r->XiGroupe()->GetArticleExistant(g)->Contenu().NumeroContrat,
              numero(r->XiContrat(), B.Base()->XiContrat(), B.Reserve));
    EXPECT_EQ(r->XiContrat()->NombreArticles(), B.Base()->XiContrat()->NombreArticles());
    EXPECT_EQ(r->XiModaliteAffectation()->NombreArticles(), B.Base()->XiModaliteAffectation()->NombreArticles());
    EXPECT_EQ(r->XiModalite()->NombreArticles(), B.Base()->XiModalite()->NombreArticles());
    const uint32_t rc = numero(r->XiCours(), B.Base()->XiCours(), cours);
    ASSERT_NE(rc, 0u);
    EXPECT_EQ(r->XiCours()->GetArticleExistant(rc)->Contenu().NumeroModalite,
              r->XiModalite()->NumeroModaliteCG());
    const uint32_t dr = numero(r->XiDisponibiliteRencontre(), B.Base()->XiDisponibiliteRencontre(), dispo);
    ASSERT_NE(dr, 0u);
    EXPECT_EQ(r->XiDisponibiliteRencontre()->GetArticleExistant(dr)->Contenu().Indisponibilites[1], 6u);
}

TEST_F(ServicesReferencesServeur, RefusalsComeBackDecodedAndChangeNothing) {
    const uint32_t contrat = B.NouveauContrat(u"PUB");
    const uint32_t supprime = B.NouveauContrat(u"OLD");
    const uint32_t identSupprime = B.Base()->XiContrat()->IdentDeNumero(supprime);
    B.Base()->XiContrat()->Supprimer(supprime);
    const uint32_t session = B.NouvelleSessionRencontre(u"Mars");
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceContrat> contrats = Distant<IServiceContrat>(auteur);
    ComPtr<IServiceContrat> brut = Distant<IServiceContrat>(auteur, true);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const uint32_t nombreContrats = B.Base()->XiContrat()->NombreArticles();

    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        String Attendu = {};
    };
    const Cas cas[] = {
        {"46 unavailability sets",
         [&] {
             uint32_t n = 0;
             Distant<IServiceDisponibiliteRencontre>(auteur)->Creer(session, GR_Session, session,
                                                                    TypeDynArrayIndisponibiliteRencontre(46, 1u), n);
         }},
        {"the reserved contract", [&] { contrats->Supprimer(B.Reserve); },
         u"Le traitement n'est pas autorisé sur un article par défaut"},
        {"an unknown ident", [&] { brut->Supprimer(999999); }},
        {"a deleted ident", [&] { brut->Supprimer(identSupprime); }},
        {"a consulting user's deletion", [&] { Distant<IServiceContrat>(lecteur)->Supprimer(contrat); }},
        {"an unknown imported modality", [&] { Distant<IServiceModaliteGEP>(auteur, true)->Supprimer(999999); }},
        {"a consulting user's transfer", [&] { Distant<IServiceModaliteGEP>(lecteur)->TransfererVersTlx(); }},
        {"a consulting user's modality", [&] {
             uint32_t n = 0;
             Distant<IServiceModaliteService>(lecteur)->Creer(u"Mi-temps annualisé", n);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String message = MessageDuRefus(c.Appel);
        EXPECT_FALSE(message.empty());
        if (!c.Attendu.empty()) {
            EXPECT_EQ(message, c.Attendu);
        }
    }
    // Decoded as its own class on the client.
    uint32_t cree = 0;
    EXPECT_THROW(Distant<IServiceDisponibiliteRencontre>(auteur)->Creer(
                     session, GR_Session, session, TypeDynArrayIndisponibiliteRencontre(46, 1u), cree),
                 EArgumentInvalide);
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(B.Base()->XiContrat()->NombreArticles(), nombreContrats);
    EXPECT_EQ(B.Base()->XiDisponibiliteRencontre()->NombreArticles(), 0u);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(ServicesReferencesServeur, ImportedModalitiesAreTransferredAndMatchedInOneCommitEachReceivedAndReplayed) {
    const uint32_t cg = B.NouvelleModaliteGEP(u"CG");
    const uint32_t td = B.NouvelleModaliteGEP(u"TD");
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    TXiModalite* t = B.Base()->XiModalite();

    Distant<IServiceModaliteGEP>(auteur)->TransfererVersTlx();
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    const uint32_t modaliteTD = t->ChercherModaliteParCode(u"TD");
    ASSERT_NE(modaliteTD, 0u);
    EXPECT_EQ(t->GetArticleExistant(modaliteTD)->Contenu().NumeroModaliteGEP, td);
    EXPECT_EQ(t->GetArticleExistant(t->NumeroModaliteCG())->Contenu().NumeroModaliteGEP, cg);
    // A new imported modality left unprocessed: the correspondences give it a modality and mark it
    // processed.
    const uint32_t ap = B.NouvelleModaliteGEP(u"AP");
    essaitcp::Traiter(50);
    const size_t avant = Notifications(autre);
    Distant<IServiceModalite>(auteur)->TraiterCorrespondances();
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == avant + 1; })) << "one commit";
    const uint32_t modaliteAP = t->ChercherModaliteParCode(u"AP");
    ASSERT_NE(modaliteAP, 0u);
    EXPECT_EQ(t->GetArticleExistant(modaliteAP)->Contenu().NumeroModaliteGEP, ap);
    EXPECT_TRUE((B.Ligne<TypeModaliteGEP>(B.Base()->XiModaliteGEP(), ap).Traite));
    EXPECT_FALSE(B.Base()->EnTransaction());

    const std::string copie = B.Dossier.Chemin + "/copie.tlx";
    std::filesystem::copy_file(B.Dossier.Chemin + "/ecole.tlx", copie);
    TCoupleBrvEssai relue;
    relue.Lire(FromUtf8(copie));
    TBaseXiBrv* r = relue.BaseXi.get();
    for (const auto& [code, importee, traitee] : {std::tuple{u"TD", td, true}, std::tuple{u"AP", ap, true}}) {
        SCOPED_TRACE(ToUtf8(code));
        const uint32_t m = r->XiModalite()->ChercherModaliteParCode(code);
        ASSERT_NE(m, 0u);
        const uint32_t g = r->XiModalite()->GetArticleExistant(m)->Contenu().NumeroModaliteGEP;
        EXPECT_EQ(r->XiModaliteGEP()->IdentDeNumero(g), B.Base()->XiModaliteGEP()->IdentDeNumero(importee));
        EXPECT_EQ(r->XiModaliteGEP()->GetArticleExistant(g)->Contenu().Traite, traitee);
    }
}

// The matching by code through the server, each run one commit: a match that differs from its
// modality's code only in case is kept, one to a code no imported modality has is dropped while no
// imported "CG" exists and goes to it once one does (then marked processed), an unprocessed
// imported modality gives a modality of its code and a processed one nothing; the empty modality's
// label changes, its code does not.
TEST_F(ServicesReferencesServeur, CorrespondencesFollowTheCodesCaseAside) {
    TXiModaliteGEP* gep = B.Base()->XiModaliteGEP();
    TXiModalite* t = B.Base()->XiModalite();
    const auto traitee = [&](const String& ACode) {
        const uint32_t g = B.NouvelleModaliteGEP(ACode);
        TypeModaliteGEP l = B.Ligne<TypeModaliteGEP>(gep, g);
        l.Traite = true;
        gep->ModifierArticle(g, l);
        return g;
    };
    const uint32_t td = traitee(u"TD");
    traitee(u"XX");
    const uint32_t ap = B.NouvelleModaliteGEP(u"AP");
    const auto modalite = [&](const String& ACode, uint32_t AGep) {
        TypeModalite m{};
        t->RemplirArticleDefaut(m);
        m.Code = ACode;
        m.NumeroModaliteGEP = AGep;
        return t->CreerArticle(m);
    };
    const uint32_t casse = modalite(u"td", td), autreCode = modalite(u"QQ", td), libre = modalite(u"ZZ", 0);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceModalite> modalites = Distant<IServiceModalite>(auteur);
    essaitcp::Traiter(50);
    size_t vues = Notifications(autre);
    const auto lien = [&](uint32_t AModalite) { return B.Ligne<TypeModalite>(t, AModalite).NumeroModaliteGEP; };

    modalites->TraiterCorrespondances();
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == ++vues; })) << "one commit";
    const uint32_t faite = t->ChercherModaliteParCode(u"AP");
    ASSERT_NE(faite, 0u);
    const TypeModalite nouvelle = B.Ligne<TypeModalite>(t, faite);
    struct Cas {
        const char* Libelle;
        uint32_t Obtenu, Attendu;
    };
    const size_t nombre = t->NombreArticles();
    const Cas sansCG[] = {
        {"a match differing in case only", lien(casse), td},
        {"a match to another code, no imported CG", lien(autreCode), 0},
        {"no code, no imported CG", lien(libre), 0},
        {"the unprocessed imported modality's new one", nouvelle.NumeroModaliteGEP, ap},
        {"no modality for a processed one", t->ChercherModaliteParCode(u"XX"), 0},
    };
    for (const Cas& c : sansCG) EXPECT_EQ(c.Obtenu, c.Attendu) << c.Libelle;
    EXPECT_EQ(nouvelle.Libelle, String());
    EXPECT_EQ(nouvelle.OrigineCreation, OCMod_Utilisateur);

    const uint32_t cg = B.NouvelleModaliteGEP(u"CG");
    essaitcp::Traiter(50);
    vues = Notifications(autre);
    modalites->TraiterCorrespondances();
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == ++vues; })) << "one commit";
    EXPECT_EQ(lien(libre), cg);
    EXPECT_EQ(lien(casse), td);
    EXPECT_TRUE(B.Ligne<TypeModaliteGEP>(gep, cg).Traite);
    EXPECT_EQ(t->NombreArticles(), nombre);

    const uint32_t vide = t->IdentDeNumero(t->NumeroModaliteVide());
    modalites->ModifierLibelle(vide, u"Aucune");
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == ++vues; })) << "one commit";
    EXPECT_EQ(B.Ligne<TypeModalite>(t, t->NumeroModaliteVide()).Libelle, u"Aucune");
    const auto taille = TailleBase();
    EXPECT_NE(ToUtf8(MessageDuRefus([&] { modalites->ModifierCode(vide, u"X"); })).find("article par défaut"),
              std::string::npos);
    uint32_t cree = 0;
    EXPECT_NE(ToUtf8(MessageDuRefus([&] {
                  modalites->Creer(0, TypeOrigineCreationModalite(int(OCMod_Pre_CG) + 1), u"K", u"", cree);
              })).find("hors limites"),
              std::string::npos);
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), vues);
    EXPECT_EQ(TailleBase(), taille);
}
