// The lesson-book services behind the data server, called by logged-in clients over real loopback
// connections: an entry made with a content, given homework that a pupil completed, a visa, a
// category and a document, then copied with all that onto another course, each call one commit the other logged-in client
// receives and a copy of the base file replays; refusals come back decoded with the base unchanged.

#include "data/persistence/ResultatBase.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "server/results/ResultatsStandards.h"
#include "services/lessonbook/ElementCahierDeTexte.h"
#include "services/lessonbook/tests/CahierDeTexteEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/homework/TableBrv_RelationDocumentJointTAF.h"
#include "tables/homework/TableBrv_RelationTravailAFaireEleve.h"
#include "tables/homework/TableBrv_VisaCahierDeTexte.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

using CahierDeTexteServeur = essai_services::TServeurBaseEssai<TBaseCahierDeTexteEssai>;

TEST_F(CahierDeTexteServeur, AnEntryWithAContentAndHomeworkIsCopiedToAnotherCourseInOneCommitEach) {
    TBaseXiBrv* b = B.Base();
    const uint32_t cours = B.NouveauCours(), autreCours = B.NouveauCours(20);
    // A pupil whose ident no entry holds.
    const uint32_t eleve = B.NouvelEleve(u"Martin", 4321), personnel = B.NouveauPersonnel(u"Durand");
    const uint32_t prof = B.NouveauProfesseur(u"Dupont");
    const uint32_t document = B.NouveauDocument(prof);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    size_t vues = Notifications(autre);
    auto unCommit = [&](const char* AQuoi) {
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << AQuoi;
        essaitcp::Traiter(20);
        EXPECT_EQ(Notifications(autre), vues + 1) << AQuoi;
        vues = Notifications(autre);
    };
    ComPtr<IServiceCahierDeTexte> cahiers = Distant<IServiceCahierDeTexte>(auteur);
    ComPtr<IServiceTravailAFaire> travaux = Distant<IServiceTravailAFaire>(auteur);

    uint32_t cahier = 0, contenu = 0;
    cahiers->CreerAvecContenu(cours, B.Semaine(5), 0, u"Chapitre 1", u"Les fractions", contenu, cahier);
    unCommit("an entry with its content");
    ASSERT_TRUE(B.ExisteCahier(cahier));
    EXPECT_EQ(B.Contenus(cahier), std::vector<uint32_t>{contenu});

    uint32_t travail = 0;
    travaux->CreerDeCahierDeTexte(cahier, G2_AFaire, u"Exercices 3 et 4", EncodeDateTime(2025, 10, 2, 14, 0, 0, 0),
                                  travail);
    unCommit("homework in the entry");
    EXPECT_EQ(double(B.Travail(travail).Date), double(EncodeDate(2025, 10, 2)));
    uint32_t fait = 0, visa = 0, modele = 0;
    Distant<IServiceRelationTravailAFaireEleve>(auteur)->Creer(eleve, travail, EncodeDate(2025, 10, 1), fait);
    unCommit("a pupil's completion");
    Distant<IServiceVisaCahierDeTexte>(auteur)->Creer(cahier, tGI_Personnel, personnel, EncodeDate(2025, 10, 3), visa);
    unCommit("a visa");
    Distant<IServiceModeleTravailAFaire>(auteur)->Creer(prof, u"Apprendre la leçon", G1_AApprendre, modele);
    unCommit("a teacher's template");

    uint32_t categorie = 0, joint = 0;
    Distant<IServiceCategorieCahierDeTexte>(auteur)->Creer(u"Méthode", categorie);
    unCommit("a category");
    Distant<IServiceContenuDeCours>(auteur)->ModifierCategorie(contenu, categorie);
    unCommit("the content's category");
    Distant<IServiceRelationDocumentJointTAF>(auteur)->Creer(document, tGECDT_ContenuDeCours, contenu, joint);
    unCommit("a document attached to the content");
    Distant<IServiceRelationCahierDeTexteElement>(auteur)->ModifierOrdre(
        b->XiRelationCahierDeTexteElement()->NumeroDeRelation(cahier, tGECDT_TravailAFaire, travail), 3);
    unCommit("the homework's rank");
    EXPECT_EQ(b->XiRelationCahierDeTexteElement()->OrdreDeRelation(
                  b->XiRelationCahierDeTexteElement()->NumeroDeRelation(cahier, tGECDT_TravailAFaire, travail)),
              3);

    uint32_t copie = 0;
    cahiers->CopierSurCoursEtDomaine(cahier, autreCours, B.Semaine(5), true, false, true, copie);
    unCommit("the entry copied onto another course");
    ASSERT_TRUE(B.ExisteCahier(copie));
    EXPECT_EQ(B.Cahier(copie).NumeroCours, autreCours);
    ASSERT_EQ(B.Contenus(copie).size(), 1u);
    EXPECT_EQ(B.Contenu(B.Contenus(copie)[0]).Titre, u"Chapitre 1");
    EXPECT_EQ(B.Contenu(B.Contenus(copie)[0]).NumeroCategorie, categorie);
    EXPECT_EQ(b->XiRelationDocumentJointTAF()->DocumentsDeLElement(B.Contenus(copie)[0], tGECDT_ContenuDeCours),
              std::vector<uint32_t>{document});
    ASSERT_EQ(B.Travaux(copie).size(), 1u);
    const uint32_t travailCopie = B.Travaux(copie)[0];
    EXPECT_EQ(b->XiRelationTravailAFaireEleve()->ElevesDuTravail(travailCopie).size(), 1u);
    EXPECT_EQ(b->XiVisaCahierDeTexte()->VisasDuCahierDeTexte(copie).size(), 1u);

    // Another client deletes the copy's homework: its ident then names nothing.
    const uint32_t identParti = b->XiTravailAFaire()->IdentDeNumero(travailCopie);
    Distant<IServiceTravailAFaire>(autre)->Supprimer(travailCopie, false);
    unCommit("homework deleted by another client");
    EXPECT_EQ(B.Travaux(copie).size(), 0u);

    const uintmax_t taille = TailleBase();
    const size_t cahiersAvant = b->XiCahierDeTexte()->NombreArticles(),
                 travauxAvant = b->XiTravailAFaire()->NombreArticles(),
                 liensAvant = b->XiRelationCahierDeTexteElement()->NombreArticles();
    ComPtr<IServiceTravailAFaire> travauxBruts = Distant<IServiceTravailAFaire>(auteur, true);
    ComPtr<IServiceCahierDeTexte> cahiersBruts = Distant<IServiceCahierDeTexte>(auteur, true);
    uint32_t n = 0, m = 0;
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        const char16_t* Message;
    };
    const Cas cas[] = {
        {"a consulting user",
         [&] { Distant<IServiceCahierDeTexte>(lecteur)->Creer(cours, B.Semaine(6), n); }, nullptr},
        {"a second entry for one course and domain",
         [&] { cahiers->CreerAvecTravailAFaire(cours, B.Semaine(5), EncodeDate(2025, 10, 2), u"X", G2_AFaire, n, m); },
         resultat_base_messages::SCreationImpossible},
        {"an unknown ident", [&] { cahiersBruts->Supprimer(987654, false); }, nullptr},
        {"a pupil's ident for an entry",
         [&] { cahiersBruts->ModifierPublication(b->XiEleve()->IdentDeNumero(eleve), true); }, nullptr},
        {"a genre beyond its enumeration",
         [&] { travaux->CreerDeCahierDeTexte(cahier, TypeGenreTravailAFaire(7), u"X", EncodeDate(2025, 10, 2), n); },
         u"Valeur hors limites : 7"},
        {"homework another client just deleted", [&] { travauxBruts->ModifierLibelle(identParti, u"X"); }, nullptr},
        {"an unknown progression folder",
         [&] { Distant<IServiceContenuDeCours>(auteur)->CreerDeDossierProgression(987654, u"X", n); }, nullptr},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        const String refus = MessageDuRefus(k.Appel);
        EXPECT_FALSE(refus.empty());
        if (k.Message) {
            EXPECT_EQ(ToUtf8(refus), ToUtf8(String(k.Message)));
        }
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(b->XiCahierDeTexte()->NombreArticles(), cahiersAvant);
    EXPECT_EQ(b->XiTravailAFaire()->NombreArticles(), travauxAvant);
    EXPECT_EQ(b->XiRelationCahierDeTexteElement()->NombreArticles(), liensAvant);

    auto relue = Relue("copie-cahier.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    const uint32_t copieRelue = r->XiCahierDeTexte()->NumeroDeIdent(b->XiCahierDeTexte()->IdentDeNumero(copie));
    ASSERT_NE(copieRelue, 0u);
    EXPECT_EQ(r->XiRelationCahierDeTexteElement()->ElementsDuCahierDeTexteDuGenre(copieRelue, tGECDT_ContenuDeCours).size(),
              1u);
    EXPECT_EQ(r->XiVisaCahierDeTexte()->VisasDuCahierDeTexte(copieRelue).size(), 1u);
    EXPECT_EQ(r->XiTravailAFaire()->NombreArticles(), 1u);
    EXPECT_EQ(r->XiModeleTravailAFaire()->ModeleDe(r->XiProfesseur()->NumeroDeIdent(b->XiProfesseur()->IdentDeNumero(prof)),
                                                    u"Apprendre la leçon") != 0,
              true);
}

} // namespace

namespace {

// A teacher logged in with his own login writes his templates and those of nobody; another
// teacher's are refused, nothing written.
TEST_F(CahierDeTexteServeur, ATeachersConnectionWritesOnlyItsOwnTemplates) {
    TBaseXiBrv* b = B.Base();
    B.Remplacer<IServiceDisponibilite>();
    B.Remplacer<IServiceRelationProfNiveau>();
    B.Remplacer<IServiceRelationPersonnelRessource>();
    ComPtr<IServiceProfesseur> profs = B.Service<IServiceProfesseur>();
    uint32_t moi = 0;
    profs->Creer(u"Dupont", u"Jean", moi);
    const uint32_t collegue = B.NouveauProfesseur(u"Martin");
    profs->ModifierLoginInternet(moi, B.LoginHexa(u"jdupont"));
    profs->ModifierMotDePasseInternet(moi, B.MotDePasseHexa(u"mdp-jean"), true);
    ComPtr<IServiceModeleTravailAFaire> enProcessus = B.Service<IServiceModeleTravailAFaire>();
    uint32_t sien = 0, commun = 0;
    enProcessus->Creer(collegue, u"Son modèle", G2_AFaire, sien);
    enProcessus->Creer(0, u"Pour tous", G2_AFaire, commun);
    IdentifierLesPersonnes();

    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    TClientServeurEssai& prof = NouveauClient();
    ASSERT_EQ(prof.SeConnecterPersonne(ML_ModeEnseignant, u"PERSONNES", u"jdupont", u"mdp-jean"), AutoriseModif);
    essaitcp::Traiter(50);
    size_t vues = Notifications(autre);
    ComPtr<IServiceModeleTravailAFaire> modeles = Distant<IServiceModeleTravailAFaire>(prof);
    uint32_t mien = 0;
    modeles->Creer(moi, u"Le mien", G1_AApprendre, mien);
    modeles->ModifierLibelle(commun, u"Pour tous, relu");
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; }));
    vues = Notifications(autre);

    const uintmax_t taille = TailleBase();
    uint32_t n = 0;
    const std::function<void()> refus[] = {
        [&] { modeles->Creer(collegue, u"Pour lui", G2_AFaire, n); },
        [&] { modeles->ModifierLibelle(sien, u"Pris"); },
        [&] { modeles->Supprimer(sien); },
    };
    for (size_t i = 0; i < std::size(refus); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>(refus[i]));
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille);
    EXPECT_EQ(b->XiModeleTravailAFaire()->ModeleDe(collegue, u"Son modèle"), sien);
    EXPECT_EQ(b->XiModeleTravailAFaire()->ModeleDe(moi, u"Le mien"), mien);
}

// A visa is its signer's word: a teacher logged in with his own login signs his entry in his
// own name only, and may not sign it in the name of the head's staff nor of a colleague, nor
// change the date or comment of their visas, nor delete them; his copy of the entry onto another
// course still carries the staff's visa, as it is, and his deletion of that copy takes it.
TEST_F(CahierDeTexteServeur, ATeachersConnectionSignsVisasOnlyInItsOwnName) {
    TBaseXiBrv* b = B.Base();
    B.Remplacer<IServiceDisponibilite>();
    B.Remplacer<IServiceRelationProfNiveau>();
    B.Remplacer<IServiceRelationPersonnelRessource>();
    ComPtr<IServiceProfesseur> profs = B.Service<IServiceProfesseur>();
    uint32_t moi = 0;
    profs->Creer(u"Dupont", u"Jean", moi);
    const uint32_t collegue = B.NouveauProfesseur(u"Martin");
    const uint32_t personnel = B.NouveauPersonnel(u"D'Aubigné");
    profs->ModifierLoginInternet(moi, B.LoginHexa(u"jdupont"));
    profs->ModifierMotDePasseInternet(moi, B.MotDePasseHexa(u"mdp-jean"), true);
    const uint32_t cours = B.NouveauCours(), autreCours = B.NouveauCours(20);
    uint32_t cahier = 0, visaDuPersonnel = 0;
    B.Service<IServiceCahierDeTexte>()->Creer(cours, B.Semaine(5), cahier);
    B.Service<IServiceVisaCahierDeTexte>()->Creer(cahier, tGI_Personnel, personnel, EncodeDate(2025, 10, 3),
                                                  visaDuPersonnel);
    IdentifierLesPersonnes();

    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    TClientServeurEssai& prof = NouveauClient();
    ASSERT_EQ(prof.SeConnecterPersonne(ML_ModeEnseignant, u"PERSONNES", u"jdupont", u"mdp-jean"),
              AutoriseModif);
    essaitcp::Traiter(50);
    size_t vues = Notifications(autre);
    ComPtr<IServiceVisaCahierDeTexte> visas = Distant<IServiceVisaCahierDeTexte>(prof);

    const uintmax_t taille = TailleBase();
    uint32_t n = 0;
    const std::function<void()> refus[] = {
        [&] { visas->Creer(cahier, tGI_Personnel, personnel, EncodeDate(2025, 10, 5), n); },
        [&] { visas->Creer(cahier, tGI_Professeur, collegue, EncodeDate(2025, 10, 5), n); },
        [&] {
            TypeVisaCahierDeTexte v{};
            b->XiVisaCahierDeTexte()->LireArticle(visaDuPersonnel, v);
            v.GenreIndividu = tGI_Professeur;
            v.NumeroIndividu = collegue;
            visas->CreerSurModele(v, n);
        },
        [&] { visas->ModifierCommentaire(visaDuPersonnel, u"Vu, très bien"); },
        [&] { visas->ModifierDateVisa(visaDuPersonnel, EncodeDate(2025, 12, 1)); },
        [&] { visas->Supprimer(visaDuPersonnel); },
    };
    for (size_t i = 0; i < std::size(refus); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>(refus[i]));
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille);
    EXPECT_EQ(b->XiVisaCahierDeTexte()->VisasDuCahierDeTexte(cahier), std::vector<uint32_t>{visaDuPersonnel});
    TypeVisaCahierDeTexte lu{};
    b->XiVisaCahierDeTexte()->LireArticle(visaDuPersonnel, lu);
    EXPECT_TRUE(lu.Commentaire.empty());
    EXPECT_EQ(double(lu.DateVisa), double(EncodeDate(2025, 10, 3)));

    uint32_t mien = 0;
    visas->Creer(cahier, tGI_Professeur, moi, EncodeDate(2025, 10, 6), mien);
    visas->ModifierCommentaire(mien, u"Séance faite");
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; }));
    vues = Notifications(autre);

    uint32_t copie = 0;
    Distant<IServiceCahierDeTexte>(prof)->CopierSurCoursEtDomaine(cahier, autreCours, B.Semaine(5), true,
                                                                  false, false, copie);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; }));
    std::vector<std::pair<int, uint32_t>> signataires;
    for (uint32_t v : b->XiVisaCahierDeTexte()->VisasDuCahierDeTexte(copie)) {
        b->XiVisaCahierDeTexte()->LireArticle(v, lu);
        signataires.emplace_back(int(lu.GenreIndividu), lu.NumeroIndividu);
    }
    std::sort(signataires.begin(), signataires.end());
    std::vector<std::pair<int, uint32_t>> attendus{{int(tGI_Personnel), personnel},
                                                   {int(tGI_Professeur), moi}};
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(signataires, attendus);

    // His own visa he deletes; his entry he deletes with the staff's visa on it.
    visas->Supprimer(mien);
    Distant<IServiceCahierDeTexte>(prof)->Supprimer(copie, false);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 3; }));
    EXPECT_FALSE(b->XiVisaCahierDeTexte()->Existe(mien));
    EXPECT_FALSE(B.ExisteCahier(copie));
    EXPECT_TRUE(b->XiVisaCahierDeTexte()->VisasDuCahierDeTexte(copie).empty());
    EXPECT_TRUE(b->XiVisaCahierDeTexte()->Existe(visaDuPersonnel));
}

} // namespace

namespace {

// An entry detached from its course whole has no course: the base saved whole with it reads back
// without a damage report, the entry still without course and with its content.
TEST_F(CahierDeTexteServeur, AnEntryDetachedFromItsCourseIsSavedAndReadBackWithoutError) {
    TBaseXiBrv* b = B.Base();
    const uint32_t cours = B.NouveauCours();
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    essaitcp::Traiter(50);
    ComPtr<IServiceCahierDeTexte> cahiers = Distant<IServiceCahierDeTexte>(auteur);
    uint32_t cahier = 0, contenu = 0, detache = 0;
    cahiers->CreerAvecContenu(cours, B.Semaine(5), 0, u"Chapitre 1", u"Les fractions", contenu, cahier);
    cahiers->DetacherCoursTemporairement(cahier, B.Semaine(5), detache);
    essaitcp::Traiter(50);
    ASSERT_EQ(detache, cahier);
    ASSERT_EQ(B.Cahier(cahier).NumeroCours, 0u);
    const uint32_t ident = b->XiCahierDeTexte()->IdentDeNumero(cahier);

    const String copie = FromUtf8(B.Dossier.Chemin + "/copie-detache.tlx");
    {
        auto relue = Relue("copie-detache.tlx");
        relue->Enregistrer();
    }
    TCoupleBrvEssai relue;
    const ComPtr<IResultat> lecture = relue.Lire(copie);
    EXPECT_FALSE(lecture && lecture->EstErreur()) << ToUtf8(TexteResultats(lecture.get(), true, u" / "));
    TBaseXiBrv* r = relue.BaseXi.get();
    const uint32_t n = r->XiCahierDeTexte()->NumeroDeIdent(ident);
    ASSERT_NE(n, 0u);
    TypeCahierDeTexte c;
    r->XiCahierDeTexte()->LireArticle(n, c);
    EXPECT_EQ(c.NumeroCours, 0u);
    EXPECT_EQ(r->XiRelationCahierDeTexteElement()->ElementsDuCahierDeTexteDuGenre(n, tGECDT_ContenuDeCours).size(), 1u);
}

// The entries of two courses, each detached over the same week: each gets its own entry without
// course, holding its own content; the second was refused as an entry of a pair that had one.
TEST_F(CahierDeTexteServeur, EntriesOfTwoCoursesDetachedOverTheSameWeekEachGetOneWithoutCourse) {
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceCahierDeTexte> cahiers = Distant<IServiceCahierDeTexte>(auteur);
    std::vector<uint32_t> detaches;
    for (const char16_t* titre : {u"Fractions", u"Volcans"}) {
        SCOPED_TRACE(ToUtf8(titre));
        const uint32_t cours = B.NouveauCours();
        essaitcp::Traiter(50);
        uint32_t cahier = 0, contenu = 0, detache = 0;
        cahiers->CreerAvecContenu(cours, B.Semaines(9, 11), 0, titre, u"", contenu, cahier);
        EXPECT_EQ(ToUtf8(MessageDuRefus([&] { cahiers->DetacherCoursTemporairement(cahier, B.Semaine(10), detache); })),
                  "");
        essaitcp::Traiter(50);
        ASSERT_NE(detache, 0u);
        ASSERT_NE(detache, cahier);
        EXPECT_EQ(B.Cahier(detache).NumeroCours, 0u);
        EXPECT_EQ(B.Cahier(detache).Domaine, B.Semaine(10));
        ASSERT_EQ(B.Contenus(detache).size(), 1u);
        EXPECT_EQ(B.Contenu(B.Contenus(detache)[0]).Titre, titre);
        detaches.push_back(detache);
    }
    ASSERT_EQ(detaches.size(), 2u);
    EXPECT_NE(detaches[0], detaches[1]);
}

// Progression items placed again into a week whose entry holds only their earlier copy, by
// either placement: the copy is replaced in the same entry, which keeps its publication, its
// private comment and its visa.
TEST_F(CahierDeTexteServeur, APlacementAgainKeepsTheEntryOfItsEarlierCopyWithItsVisa) {
    TBaseXiBrv* b = B.Base();
    const uint32_t cours = B.NouveauCours(), personnel = B.NouveauPersonnel(u"Durand");
    const uint32_t prof = B.NouveauProfesseur(u"Dupont");
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceContenuDeCours> contenus = Distant<IServiceContenuDeCours>(auteur);
    ComPtr<IServiceCahierDeTexte> cahiers = Distant<IServiceCahierDeTexte>(auteur);
    uint32_t contenu = 0, travail = 0;
    contenus->Creer(0, u"Fractions", u"texte", contenu);
    Distant<IServiceTravailAFaire>(auteur)->Creer(u"Exercices", TDateTime(0), G2_AFaire, travail);
    essaitcp::Traiter(50);
    B.DansUnDossier(u"Nombres", tGECDT_ContenuDeCours, contenu);
    const uint32_t item = B.DansUnDossier(u"Devoirs", tGECDT_TravailAFaire, travail);
    essaitcp::Traiter(50);
    TypeCoursDomaine placement;
    placement.Cours = {cours};
    placement.Domaines = {B.Semaine(5)};
    const uint32_t items[] = {item};
    struct Cas {
        const char* Libelle;
        uint32_t Semaine;
        std::function<void()> Placer;
    };
    const Cas cas[] = {
        {"a content placed on courses and weeks", 5,
         [&] { contenus->AffecterAuCoursEtDomaine(0, contenu, tOTC_SousDossierTitre, placement); }},
        {"a folder's item placed on an entry", 6,
         [&] { Distant<IServiceRelationDossierProgressionElement>(auteur)->AffecterAuCoursEtDomaine(
                   prof, cours, B.Semaine(6), B.LundiDeLaSemaine(6), tOTC_Titre, items); }},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        k.Placer();
        essaitcp::Traiter(50);
        const uint32_t cahier = TElementCahierDeTexte::CahierDuCoursSurDomaine(b, cours, B.Semaine(k.Semaine));
        ASSERT_NE(cahier, 0u);
        const auto elements = [&] {
            return b->XiRelationCahierDeTexteElement()->ElementsDuCahierDeTexte(cahier);
        };
        ASSERT_EQ(elements().size(), 1u);
        uint32_t visa = 0;
        cahiers->ModifierPublication(cahier, true);
        cahiers->ModifierCommentairePrive(cahier, u"À revoir");
        Distant<IServiceVisaCahierDeTexte>(auteur)->Creer(cahier, tGI_Personnel, personnel, EncodeDate(2025, 10, 3),
                                                          visa);
        essaitcp::Traiter(50);

        k.Placer();
        essaitcp::Traiter(50);
        ASSERT_TRUE(B.ExisteCahier(cahier));
        EXPECT_EQ(TElementCahierDeTexte::CahierDuCoursSurDomaine(b, cours, B.Semaine(k.Semaine)), cahier);
        EXPECT_TRUE(B.Cahier(cahier).Publie);
        EXPECT_EQ(B.Cahier(cahier).CommentairePrive, u"À revoir");
        EXPECT_EQ(b->XiVisaCahierDeTexte()->VisasDuCahierDeTexte(cahier), std::vector<uint32_t>{visa});
        EXPECT_EQ(elements().size(), 1u) << "the earlier copy replaced";
    }
}

// Homework copied onto an entry of June "for the next lesson": a year from Tuesday 1 September
// 2026 to 2 July 2027 has 44 weeks, past the 36 its counts take. The entry of the Monday lesson
// of week 40 (31 May 2027) gives the homework the next Monday, 7 June, not the lesson's own day.
TEST_F(CahierDeTexteServeur, HomeworkForTheNextLessonInJuneIsDatedOnIt) {
    TBaseXiBrv* b = B.Base();
    b->ParametresAnnee()->SetPremiereEtDerniereDate(true, EncodeDate(2027, 7, 2), EncodeDate(2026, 9, 1));
    b->RequetesDomaines()->InvaliderDomaineAnnee();
    const uint32_t cours = B.NouveauCours(), prof = B.NouveauProfesseur(u"Dupont");
    B.Lier(cours, prof, Professeur, TBaseCahierDeTexteEssai::Semaines(1, 52));
    ASSERT_GT(b->ParametresAnnee()->DomaineAnnee().DerniereSemaine(), 40u);
    ASSERT_LT(b->ParametresAnnee()->NombreSemaines(), 40);
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceCahierDeTexte> cahiers = Distant<IServiceCahierDeTexte>(auteur);
    ComPtr<IServiceTravailAFaire> travaux = Distant<IServiceTravailAFaire>(auteur);
    uint32_t mai = 0, juin = 0, contenu = 0, travail = 0, copie = 0;
    cahiers->CreerAvecContenu(cours, B.Semaine(39), 0, u"Chapitre 9", u"Les volumes", contenu, mai);
    cahiers->CreerAvecContenu(cours, B.Semaine(40), 0, u"Chapitre 10", u"Les probabilités", contenu, juin);
    travaux->CreerDeCahierDeTexte(mai, G2_AFaire, u"Exercices 1 et 2", EncodeDate(2027, 5, 31), travail);
    travaux->CopierSurCahierDeTexte(travail, juin, true, false, copie);
    ASSERT_NE(copie, 0u);
    EXPECT_EQ(double(B.Travail(copie).Date), double(EncodeDate(2027, 6, 7)));
}

} // namespace
