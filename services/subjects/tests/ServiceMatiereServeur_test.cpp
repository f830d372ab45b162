// The subject services behind the data server, called by logged-in clients: a subject created
// with its group from its label, its discipline changed with its links, its deletion handing
// its dependants over, each one commit that the other client receives and that a restart reads
// back; refusals decoded with the base unchanged.

#include "declarations/courses/ServicesCours.h"
#include "services/appraisals/ServiceHistorique.h"
#include "services/courses/APICoursNormal.h"
#include "services/courses/ServiceCoursDirect.h"
#include "services/courses/ServicesRelationsSubstitution.h"
#include "services/subjects/tests/MatieresEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/history/TableBrv_Historique.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationRemplacantMatiere.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_Site.h"
#include "tables/timetable/TableBrv_SousMatiere.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

class ServiceMatiereServeur : public essai_services::TServeurBaseEssai<TBaseMatieresEssai> {
protected:
    uint32_t NouveauProfesseur(uint32_t AMatierePref) {
        TypeProfesseur p{};
        B.Base()->XiProfesseur()->RemplirArticleDefaut(p);
        p.Nom = u"DURAND";
        p.NumeroMatierePref = AMatierePref;
        p.Ident = B.Base()->XiProfesseur()->ProchainIdent();
        return B.Base()->XiProfesseur()->CreerArticleSansControle(p);
    }
    TypeProfesseur Professeur(uint32_t ANumero) {
        TypeProfesseur p{};
        B.Base()->XiProfesseur()->LireArticle(ANumero, p);
        return p;
    }
};

TEST_F(ServiceMatiereServeur, ASubjectIsCreatedRelinkedAndDeletedEachInOneCommitReplayed) {
    const uint32_t ancienne = B.NouvelleDiscipline(u"LET"), nouvelle = B.NouvelleDiscipline(u"SCI");
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceMatiere> matieres = Distant<IServiceMatiere>(auteur);
    essaitcp::Traiter(50);
    size_t vues = Notifications(autre);

    // The group comes from the label, found whatever its case and accents, and takes the colour.
    uint32_t matiere = 0;
    matieres->Creer(u"Mathématiques 6e", u"MATH6", 0, 0x112233, false, true, matiere);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    TypeMatiere m = B.Matiere(matiere);
    ASSERT_NE(m.NumeroMetaMatiere, 0u);
    EXPECT_EQ(B.LibelleMeta(m.NumeroMetaMatiere), u"MATHEMATIQUES");
    EXPECT_FALSE(m.EstLVE);
    TypeMetaMatiere meta{};
    B.Base()->XiMetaMatiere()->LireArticle(m.NumeroMetaMatiere, meta);
    EXPECT_EQ(meta.CouleurMeta, TColor(0x112233));
    // A label no group has: a group of its own is created in the same commit; a language one is LVE.
    uint32_t anglais = 0;
    matieres->Creer(u"Anglais LV2", u"AGL2", 0, 0x445566, false, false, anglais);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; }));
    EXPECT_EQ(B.LibelleMeta(B.Matiere(anglais).NumeroMetaMatiere), u"LV2");
    EXPECT_TRUE(B.Matiere(anglais).EstLVE);
    const uint32_t metas = B.Base()->XiMetaMatiere()->NombreArticles();
    uint32_t propre = 0;
    matieres->Creer(u"Physique-Chimie 2nde", u"PC2", 0, 0x10, false, false, propre);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 3; }));
    EXPECT_EQ(B.LibelleMeta(B.Matiere(propre).NumeroMetaMatiere), u"Physique-Chimie 2nde");
    EXPECT_EQ(B.Base()->XiMetaMatiere()->NombreArticles(), metas + 1);
    vues += 3;

    // The discipline: the links that had the old one follow, the others stay.
    matieres->ModifierDiscipline(matiere, ancienne);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; }));
    const uint32_t suit = B.NouveauLienMEF(matiere, ancienne), reste = B.NouveauLienMEF(matiere, 0);
    essaitcp::Traiter(50);
    vues = Notifications(autre);
    matieres->ModifierDiscipline(matiere, nouvelle);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_EQ(B.Matiere(matiere).NumeroDiscipline, nouvelle);
    EXPECT_EQ(B.LienMEF(suit).NumeroDiscipline, nouvelle);
    EXPECT_EQ(B.LienMEF(reste).NumeroDiscipline, 0u);

    // The deletion: the teacher who preferred it gets the default subject, the links go; its
    // course takes the default subject through the course service, its replacement link goes
    // through its own.
    const uint32_t prof = NouveauProfesseur(matiere);
    B.Base()->XiRelationMatiereMEF()->Supprimer(suit);
    B.Base()->XiRelationMatiereMEF()->Supprimer(reste);
    B.Remplacer<IServiceRelationCoursEtiquette>();
    TServiceInvocable::Creer<TServiceCoursDirect>(B.Liste.get(), B.Base());
    TServiceInvocable::Creer<TAPICoursNormal>(B.Liste.get(), B.Base());
    TServiceInvocable::Creer<TServiceRelationRemplacantMatiere>(B.Liste.get(), B.Base());
    TypeCours c{};
    B.Base()->XiCours()->RemplirArticleDefaut(c);
    c.NumeroSite = B.Base()->XiSite()->NumeroSitePrincipal();
    c.NumeroMatiere = matiere;
    const uint32_t cours = B.Base()->XiCours()->CreerArticle(c);
    TypeRelationRemplacantMatiere r{0, prof, matiere};
    const uint32_t remplacant = B.Base()->XiRelationRemplacantMatiere()->CreerArticle(r);
    essaitcp::Traiter(50);
    vues = Notifications(autre);
    const uint32_t ident = B.Base()->XiMatiere()->IdentDeNumero(matiere);
    matieres->Supprimer(matiere);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_FALSE(B.Base()->XiMatiere()->Existe(matiere));
    EXPECT_EQ(Professeur(prof).NumeroMatierePref, B.Base()->XiMatiere()->NumeroMatiereVide());
    EXPECT_EQ(B.Base()->XiCours()->GetArticleExistant(cours)->Contenu().NumeroMatiere,
              B.Base()->XiMatiere()->NumeroMatiereVide());
    EXPECT_FALSE(B.Base()->XiRelationRemplacantMatiere()->Existe(remplacant));
    EXPECT_FALSE(B.Base()->EnTransaction());

    auto relue = Relue("copie.tlx");
    EXPECT_EQ(relue->BaseXi->XiMatiere()->NumeroDeIdent(ident), 0u);
    const uint32_t rc = relue->BaseXi->XiCours()->NumeroDeIdent(B.Base()->XiCours()->IdentDeNumero(cours));
    ASSERT_NE(rc, 0u);
    EXPECT_EQ(relue->BaseXi->XiCours()->GetArticleExistant(rc)->Contenu().NumeroMatiere,
              relue->BaseXi->XiMatiere()->NumeroMatiereVide());
    EXPECT_EQ(relue->BaseXi->XiRelationRemplacantMatiere()->NombreArticles(), 0u);
    const uint32_t a = relue->BaseXi->XiMatiere()->NumeroDeIdent(B.Base()->XiMatiere()->IdentDeNumero(anglais));
    ASSERT_NE(a, 0u);
    TypeMatiere relu{};
    relue->BaseXi->XiMatiere()->LireArticle(a, relu);
    EXPECT_EQ(relu.Libelle, u"Anglais LV2");
    EXPECT_TRUE(relu.EstLVE);
}

// The default group of a subject is the one its label names, whatever the case the school wrote
// either in: the label key finds it, and it takes the colour and the subject in one commit.
TEST_F(ServiceMatiereServeur, TheDefaultGroupOfALabelIsFoundWhateverItsCase) {
    uint32_t musique = 0;
    B.Service<IServiceMetaMatiere>()->Creer(u"MUSIQUE", u"", 0, musique);
    const uint32_t chant = B.NouvelleMatiere(u"Musique", u"MU");
    const uint32_t eps = B.NouvelleMatiere(u"eps", u"EPS");
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceMatiere> matieres = Distant<IServiceMatiere>(auteur);
    essaitcp::Traiter(50);
    size_t vues = Notifications(autre);
    const uint32_t metas = B.Base()->XiMetaMatiere()->NombreArticles();

    struct Cas {
        const char* Libelle;
        uint32_t Matiere, Groupe;
    };
    const Cas cas[] = {
        {"a user group in capitals", chant, musique},
        {"a predefined group in capitals", eps, B.Base()->XiMetaMatiere()->ChercherParOrigine(OCMM_Pre_EPS)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        ASSERT_NE(c.Groupe, 0u);
        matieres->AffecterMetaMatiereParDefaut(c.Matiere, 0x00AA55);
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
        vues = Notifications(autre);
        EXPECT_EQ(B.Matiere(c.Matiere).NumeroMetaMatiere, c.Groupe);
        TypeMetaMatiere m{};
        B.Base()->XiMetaMatiere()->LireArticle(c.Groupe, m);
        EXPECT_EQ(m.CouleurMeta, TColor(0x00AA55));
    }
    EXPECT_EQ(B.Base()->XiMetaMatiere()->NombreArticles(), metas) << "no group made";
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// One group's label typed with a straight apostrophe and pasted with a typographic one, by
// clients creating subjects or giving them their default group: one group, never a second
// "Histoire de l’art".
TEST_F(ServiceMatiereServeur, AGroupLabelWrittenWithTheOtherApostropheIsTheSameGroup) {
    uint32_t afrique = 0;
    B.Service<IServiceMetaMatiere>()->Creer(u"Histoire de l\u2019Afrique", u"", 0, afrique);
    const uint32_t sansGroupe = B.NouvelleMatiere(u"HISTOIRE DE L\u2019ART", u"HDA3");
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceMatiere> matieres = Distant<IServiceMatiere>(auteur);
    const uint32_t metas = B.Base()->XiMetaMatiere()->NombreArticles();

    uint32_t tapee = 0, collee = 0;
    matieres->Creer(u"Histoire de l'art", u"HDA", 0, 0x10, false, false, tapee);
    matieres->Creer(u"Histoire de l\u2019art", u"HDA2", 0, 0x10, false, false, collee);
    matieres->AffecterMetaMatiereParDefaut(sansGroupe, 0x20);
    ASSERT_TRUE(essaitcp::Attendre([&] { return B.Matiere(sansGroupe).NumeroMetaMatiere != 0; }));
    const uint32_t groupe = B.Matiere(tapee).NumeroMetaMatiere;
    EXPECT_EQ(B.LibelleMeta(groupe), u"Histoire de l'art");
    EXPECT_EQ(B.Matiere(collee).NumeroMetaMatiere, groupe);
    EXPECT_EQ(B.Matiere(sansGroupe).NumeroMetaMatiere, groupe);
    EXPECT_EQ(B.Base()->XiMetaMatiere()->NombreArticles(), metas) << "one group made, the unused one gone";
    EXPECT_FALSE(B.Base()->XiMetaMatiere()->Existe(afrique));
}

TEST_F(ServiceMatiereServeur, ACopyOfAPredefinedGroupIsTheUsers) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceMetaMatiere> groupes = Distant<IServiceMetaMatiere>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    TXiMetaMatiere* metas = B.Base()->XiMetaMatiere();
    const uint32_t lv2 = metas->ChercherParOrigine(OCMM_Pre_LV2);
    ASSERT_NE(lv2, 0u);
    TypeMetaMatiere copie = metas->GetArticleExistant(lv2)->Contenu();
    copie.Libelle = u"LV2 renforcée";
    uint32_t cree = 0;
    groupes->CreerSurModele(copie, cree);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    const TypeMetaMatiere lue = metas->GetArticleExistant(cree)->Contenu();
    EXPECT_EQ(lue.OrigineCreation, OCMM_Utilisateur);
    EXPECT_EQ(lue.Libelle, u"LV2 renforcée");
    EXPECT_EQ(metas->ChercherParOrigine(OCMM_Pre_LV2), lv2);
    groupes->Supprimer(cree);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; })) << "deleted as a user group";
    EXPECT_FALSE(metas->Existe(cree));
}

// A group's past years: a father entry and the entries under it all name the group; the
// father's deletion takes its children along, which the deletion of the group then finds gone.
TEST_F(ServiceMatiereServeur, AGroupWithItsHistoryGoesInOneCommit) {
    TServiceInvocable::Creer<TServiceHistorique>(B.Liste.get(), B.Base());
    TXiHistorique* historique = B.Base()->XiHistorique();
    uint32_t groupe = 0;
    B.Service<IServiceMetaMatiere>()->Creer(u"ATELIERS", u"", 0, groupe);
    auto entree = [&](uint32_t AAnnee, uint32_t APere) {
        TypeHistorique h{};
        historique->RemplirArticleDefaut(h);
        h.Ident = historique->ProchainIdent();
        h.Annee = AAnnee;
        h.NumeroMetaMatiere = groupe;
        h.EstPere = APere == 0;
        h.IdentHistoriquePere = APere == 0 ? h.Ident : historique->IdentDeNumero(APere);
        return historique->CreerArticleSansControle(h);
    };
    const uint32_t pere = entree(2025, 0);
    const uint32_t fils[] = {entree(2024, pere), entree(2026, pere)};
    ASSERT_EQ(historique->NumerosHistoriquesFils(pere).size(), 2u);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);

    EXPECT_EQ(ToUtf8(MessageDuRefus([&] { Distant<IServiceMetaMatiere>(auteur)->Supprimer(groupe); })), "");
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_FALSE(B.Base()->XiMetaMatiere()->Existe(groupe));
    EXPECT_FALSE(historique->Existe(pere));
    for (uint32_t f : fils) EXPECT_FALSE(historique->Existe(f));
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// A pupil's past year in a group is one father entry (for one subject) and an entry under it for
// each other subject of the group. A subject whose entries stand under another's father goes
// with them; the father and the group's other subjects keep theirs.
TEST_F(ServiceMatiereServeur, ASubjectWithPastYearsUnderAnotherSubjectsEntryGoesInOneCommit) {
    TServiceInvocable::Creer<TServiceHistorique>(B.Liste.get(), B.Base());
    TXiHistorique* historique = B.Base()->XiHistorique();
    uint32_t langues = 0;
    B.Service<IServiceMetaMatiere>()->Creer(u"LANGUES", u"", 0, langues);
    const uint32_t allemand = B.NouvelleMatiere(u"Allemand", u"ALL"), oral = B.NouvelleMatiere(u"Allemand oral", u"ALLO");
    const uint32_t ecrit = B.NouvelleMatiere(u"Allemand écrit", u"ALLE");
    auto entree = [&](uint32_t AAnnee, uint32_t AMatiere, uint32_t APere) {
        TypeHistorique h{};
        historique->RemplirArticleDefaut(h);
        h.Ident = historique->ProchainIdent();
        h.Annee = AAnnee;
        h.NumeroMetaMatiere = langues;
        h.NumeroMatiere = AMatiere;
        h.EstPere = APere == 0;
        h.IdentHistoriquePere = APere == 0 ? h.Ident : historique->IdentDeNumero(APere);
        return historique->CreerArticleSansControle(h);
    };
    const uint32_t pere = entree(2025, allemand, 0);
    const uint32_t deLOral[] = {entree(2025, oral, pere), entree(2024, oral, 0)};
    const uint32_t deLEcrit = entree(2025, ecrit, pere);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);

    EXPECT_EQ(ToUtf8(MessageDuRefus([&] { Distant<IServiceMatiere>(auteur)->Supprimer(oral); })), "");
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_FALSE(B.Base()->XiMatiere()->Existe(oral));
    for (uint32_t e : deLOral) EXPECT_FALSE(historique->Existe(e));
    EXPECT_TRUE(historique->Existe(pere));
    EXPECT_TRUE(historique->Existe(deLEcrit));
    EXPECT_EQ(historique->NumerosHistoriquesFils(pere), std::vector<uint32_t>{deLEcrit});
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(ServiceMatiereServeur, RefusalsComeBackDecodedAndChangeNothing) {
    const uint32_t matiere = B.NouvelleMatiere(u"Histoire", u"HG");
    const uint32_t supprimee = B.NouvelleMatiere(u"Latin", u"LAT");
    const uint32_t identSupprimee = B.Base()->XiMatiere()->IdentDeNumero(supprimee);
    B.Base()->XiMatiere()->Supprimer(supprimee);
    // A subject with a sub-subject: its owner is not served, so the deletion is refused whole.
    const uint32_t avecSous = B.NouvelleMatiere(u"Anglais", u"AGL");
    const uint32_t prof = NouveauProfesseur(avecSous);
    TypeSousMatiere sous{};
    B.Base()->XiSousMatiere()->RemplirArticleDefaut(sous);
    sous.NumeroMatiereMere = avecSous;
    sous.Libelle = u"Oral";
    B.Base()->XiSousMatiere()->CreerArticle(sous);
    TypeSalle salle{};
    B.Base()->XiSalle()->RemplirArticleDefaut(salle);
    salle.Nom = u"S1";
    salle.Ident = 9000; // an ident no subject bears
    B.Base()->XiSalle()->SetCompteurIdent(9000);
    const uint32_t s = B.Base()->XiSalle()->CreerArticleSansControle(salle);
    ASSERT_EQ(B.Base()->XiMatiere()->NumeroDeIdent(9000), 0u);
    const uint32_t vide = B.Base()->XiMatiere()->NumeroMatiereVide();
    ASSERT_NE(vide, 0u);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceMatiere> matieres = Distant<IServiceMatiere>(auteur);
    ComPtr<IServiceMatiere> brut = Distant<IServiceMatiere>(auteur, true);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const uint32_t nombre = B.Base()->XiMatiere()->NombreArticles();
    const uint32_t nombreMetas = B.Base()->XiMetaMatiere()->NombreArticles();

    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        String Attendu = {}; // a part of the message
    };
    const Cas cas[] = {
        {"the default subject's label", [&] { matieres->ModifierLibelle(vide, u"X"); },
         u"Le traitement n'est pas autorisé sur un article par défaut"},
        {"the default subject's deletion", [&] { matieres->Supprimer(vide); },
         u"Le traitement n'est pas autorisé sur un article par défaut"},
        {"a duplicate label and code",
         [&] {
             uint32_t n = 0;
             matieres->Creer(u"Histoire", u"HG", 0, 0, false, false, n);
         }},
        {"a renaming onto another subject", [&] { matieres->ModifierCodeEtLibelle(avecSous, u"HG", u"Histoire"); }},
        {"an unknown ident", [&] { brut->ModifierCode(999999, u"X"); }},
        {"a room's ident as a subject", [&] { brut->ModifierCode(B.Base()->XiSalle()->IdentDeNumero(s), u"X"); }},
        {"a deleted ident", [&] { brut->Supprimer(identSupprimee); }},
        {"a missing discipline", [&] { brut->ModifierDiscipline(B.Base()->XiMatiere()->IdentDeNumero(matiere), 888888); }},
        {"an owner not served", [&] { matieres->Supprimer(avecSous); }, u"Service non recensé"},
        {"a consulting user's creation",
         [&] {
             uint32_t n = 0;
             Distant<IServiceMatiere>(lecteur)->Creer(u"Grec", u"GRC", 0, 0, false, false, n);
         }},
        {"a consulting user's change", [&] { Distant<IServiceMatiere>(lecteur)->ModifierCouleur(matiere, 1); }},
        {"a consulting user's deletion", [&] { Distant<IServiceMatiere>(lecteur)->Supprimer(matiere); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String message = MessageDuRefus(c.Appel);
        EXPECT_FALSE(message.empty());
        if (!c.Attendu.empty()) {
            EXPECT_NE(message.find(c.Attendu), String::npos) << ToUtf8(message);
        }
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(B.Base()->XiMatiere()->NombreArticles(), nombre);
    EXPECT_EQ(B.Base()->XiMetaMatiere()->NombreArticles(), nombreMetas);
    EXPECT_EQ(Professeur(prof).NumeroMatierePref, avecSous) << "the refused deletion's first step undone";
    EXPECT_EQ(B.Matiere(matiere).Code, u"HG");
    EXPECT_FALSE(B.Base()->EnTransaction());
}

} // namespace
