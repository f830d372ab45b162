// School exams, their subject groups, exam marks, national-diploma records and ECTS credits behind
// the data server: every operation one commit the other client receives and a copy replays; an
// exam deleted with its classes and pupils left without one and its links gone; a subject group
// added twice updates its link or changes nothing; refusals come back with the tables unchanged.

#include "declarations/assessment/ServiceECTSEleve.h"
#include "declarations/assessment/ServiceNoteExamen.h"
#include "services/marks/tests/ExamensEssai.h"
#include "services/tests/ServeurServicesEssai.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace essai_serveur;

class ServicesExamensServeur : public essai_services::TServeurBaseEssai<TBaseExamensEssai> {
protected:
    // The rows of the five tables the services write.
    std::vector<uint32_t> Effectifs(TBaseXiBrv* ABase) const {
        return {ABase->XiExamenScolaire()->NombreArticles(),
                ABase->XiRelationExamenScolaireMetaMatiere()->NombreArticles(),
                ABase->XiNoteExamen()->NombreArticles(), ABase->XiInfosBrevetEleve()->NombreArticles(),
                ABase->XiECTSEleve()->NombreArticles()};
    }
};

} // namespace

TEST_F(ServicesExamensServeur, EveryOperationIsOneCommitTheOtherClientReceivesAndACopyReplays) {
    TBaseXiBrv* b = B.Base();
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceExamenScolaire> examens = Distant<IServiceExamenScolaire>(auteur);
    ComPtr<IServiceRelationExamenScolaireMetaMatiere> liens =
        Distant<IServiceRelationExamenScolaireMetaMatiere>(auteur);
    ComPtr<IServiceNoteExamen> notes = Distant<IServiceNoteExamen>(auteur);
    ComPtr<IServiceInfosBrevetEleve> fiches = Distant<IServiceInfosBrevetEleve>(auteur);
    ComPtr<IServiceECTSEleve> credits = Distant<IServiceECTSEleve>(auteur);
    essaitcp::Traiter(50);
    size_t attendues = Notifications(autre);
    auto unCommit = [&](const char* ALibelle) {
        ++attendues;
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == attendues; })) << ALibelle;
    };
    auto aucunCommit = [&](const char* ALibelle) {
        essaitcp::Traiter(50);
        EXPECT_EQ(Notifications(autre), attendues) << ALibelle;
    };
    using E = TBaseExamensEssai;

    // An exam of the users, then given a predefined origin no exam holds.
    uint32_t examen = 0;
    examens->Creer(OCES_Utilisateur, u"BX", u"Brevet X", u"BREVET X", u"Latin", examen);
    unCommit("an exam");
    TypeExamenScolaire x = E::Ligne<TypeExamenScolaire>(b->XiExamenScolaire(), examen);
    EXPECT_EQ(x.LibelleLong, u"BREVET X");
    EXPECT_EQ(x.LibelleOption, u"Latin");
    examens->ModifierOrigineCreation(examen, OCES_Pre_BrevetSTA);
    unCommit("its origin");
    EXPECT_EQ(b->XiExamenScolaire()->ExamenPredefini(OCES_Pre_BrevetSTA), examen);

    // A subject group added, added again with the same values (nothing), then with a new
    // coefficient (its link updated, the same number answered).
    uint32_t lien = 0, encore = 0;
    liens->AjouterMetaMatiereALExamenScolaire(B.Groupe, examen, 1, u"E1", 256, false, true, lien);
    unCommit("a subject group added");
    ASSERT_NE(lien, 0u);
    const uint32_t identLien = b->XiRelationExamenScolaireMetaMatiere()->IdentDeNumero(lien);
    liens->AjouterMetaMatiereALExamenScolaire(B.Groupe, examen, 1, u"E1", 256, false, true, encore);
    aucunCommit("the same values change nothing");
    EXPECT_EQ(encore, lien);
    liens->AjouterMetaMatiereALExamenScolaire(B.Groupe, examen, 1, u"E1", 512, false, true, encore);
    unCommit("a new coefficient");
    EXPECT_EQ(encore, lien);
    EXPECT_EQ(b->XiRelationExamenScolaireMetaMatiere()->LiensDExamen(examen), std::vector<uint32_t>{lien});
    EXPECT_EQ(E::Ligne<TypeRelationExamenScolaireMetaMatiere>(b->XiRelationExamenScolaireMetaMatiere(), lien)
                  .Coefficient,
              512);
    TypeRelationExamenScolaireMetaMatiere modele{};
    b->XiRelationExamenScolaireMetaMatiere()->RemplirArticleDefaut(modele);
    modele.NumeroExamenScolaire = examen;
    modele.NumeroMetaMatiere = B.AutreGroupe;
    modele.Ordre = 2;
    uint32_t second = 0;
    liens->CreerSurModele(modele, second);
    unCommit("a link from its record");
    const uint32_t identSecond = b->XiRelationExamenScolaireMetaMatiere()->IdentDeNumero(second);
    modele.Ident = identSecond + 1000;
    modele.CodeEpreuve = u"E2";
    modele.NonCalculee = true;
    liens->Modifier(second, modele);
    unCommit("a link replaced");
    const TypeRelationExamenScolaireMetaMatiere remplace =
        E::Ligne<TypeRelationExamenScolaireMetaMatiere>(b->XiRelationExamenScolaireMetaMatiere(), second);
    EXPECT_EQ(remplace.Ident, identSecond) << "the stored ident kept";
    EXPECT_EQ(remplace.CodeEpreuve, u"E2");
    EXPECT_TRUE(remplace.NonCalculee);
    liens->Supprimer(second);
    unCommit("a link deleted");

    // Exam marks: any pupil, subject group and period (none here), then changed and deleted.
    uint32_t note = 0, modelee = 0, jetable = 0;
    notes->Creer(B.HorsExamen, B.AutreGroupe, 0, NoteEssai(14), note);
    unCommit("an exam mark without a period, of a pupil outside the exam");
    TypeNoteExamen n{0, B.Eleves[1], B.Groupe, B.Trimestre(0), NoteEssai(9)};
    notes->CreerSurModele(n, modelee);
    unCommit("an exam mark from its record");
    notes->ModifierValeur(note, NoteEssai(15, 50));
    unCommit("a mark's value");
    EXPECT_EQ(E::Ligne<TypeNoteExamen>(b->XiNoteExamen(), note).Note, NoteEssai(15, 50));
    const uint32_t identNote = b->XiNoteExamen()->IdentDeNumero(note);
    n = {identNote + 1000, B.HorsExamen, B.AutreGroupe, B.Trimestre(1), NoteEssai(16)};
    notes->ModifierValeurSurModele(note, n);
    unCommit("a mark replaced");
    const TypeNoteExamen remplacee = E::Ligne<TypeNoteExamen>(b->XiNoteExamen(), note);
    EXPECT_EQ(remplacee.Ident, identNote);
    EXPECT_EQ(remplacee.NumeroPeriodeNotation, B.Trimestre(1));
    EXPECT_EQ(remplacee.Note, NoteEssai(16));
    notes->Supprimer(modelee);
    unCommit("a mark deleted");
    notes->Creer(B.Eleves[2], B.Groupe, 0, CodeEssai(-1), jetable);
    unCommit("a special mark");
    notes->SupprimerTableau(std::vector<uint32_t>{jetable}, OOT_AnnulerSiErreur);
    unCommit("marks deleted as an array");

    // Diploma records: the language validation cleared by nil, each field, the array setters.
    uint32_t fiche = 0, autreFiche = 0;
    fiches->Creer(B.Eleves[0], B.P3, B.Validation, fiche);
    unCommit("a diploma record");
    EXPECT_EQ(E::Ligne<TypeInfosBrevetEleve>(b->XiInfosBrevetEleve(), fiche).NumeroRelationElevePilier,
              B.Validation);
    fiches->ModifierRelationElevePilier(fiche, 0);
    unCommit("the validation cleared");
    fiches->ModifierEvaluationA2LangueRegionale(fiche, 3);
    unCommit("the regional language");
    fiches->ModifierAvisChefDEtablissement(fiche, B.Avis[0]);
    unCommit("the head's opinion");
    fiches->ModifierNiveauDAcquisitionSocle(fiche, B.Niveaux[0]);
    unCommit("the common-core level");
    fiches->ModifierDateAttestationSocle(fiche, EncodeDate(2026, 6, 1));
    unCommit("the certificate's date");
    const TypeInfosBrevetEleve f = E::Ligne<TypeInfosBrevetEleve>(b->XiInfosBrevetEleve(), fiche);
    EXPECT_EQ(f.NumeroRelationElevePilier, 0u);
    EXPECT_EQ(f.EvaluationA2LangueRegionale, 3u);
    EXPECT_EQ(f.NumeroAvisChefDEtablissement, B.Avis[0]);
    EXPECT_EQ(f.NumeroNiveauDAcquisitionSocle, B.Niveaux[0]);
    EXPECT_EQ(f.DateAttestationSocle, EncodeDate(2026, 6, 1));
    TypeInfosBrevetEleve modeleFiche{};
    b->XiInfosBrevetEleve()->RemplirArticleDefaut(modeleFiche);
    modeleFiche.NumeroEleve = B.Eleves[1];
    modeleFiche.NumeroPalier = B.P3;
    fiches->CreerSurModele(modeleFiche, autreFiche);
    unCommit("a record from its model");
    const std::vector<uint32_t> deux{fiche, autreFiche};
    fiches->ModifierNiveauDAcquisitionSocleTableau(deux, B.Niveaux[1], OOT_AnnulerSiErreur);
    unCommit("two records' level");
    fiches->ModifierDateAttestationSocleTableau(deux, EncodeDate(2026, 6, 15), OOT_AnnulerSiErreur);
    unCommit("two records' date");
    for (uint32_t k : deux) {
        const TypeInfosBrevetEleve g = E::Ligne<TypeInfosBrevetEleve>(b->XiInfosBrevetEleve(), k);
        EXPECT_EQ(g.NumeroNiveauDAcquisitionSocle, B.Niveaux[1]);
        EXPECT_EQ(g.DateAttestationSocle, EncodeDate(2026, 6, 15));
    }
    fiches->Supprimer(fiche);
    unCommit("a record deleted");

    // ECTS credits on a teaching service's setting of a period.
    const uint32_t reglage = b->XiRelationPeriodeNotationService()->NumeroDeRelation(B.Trimestre(0), B.Maths);
    ASSERT_NE(reglage, 0u);
    uint32_t ects = 0, ects2 = 0, ects3 = 0;
    credits->Creer(B.Eleves[0], reglage, 5, ects);
    unCommit("credits");
    credits->Modifier(ects, 6);
    unCommit("credits changed");
    credits->Creer(B.Eleves[1], reglage, 3, ects2);
    unCommit("more credits");
    credits->Supprimer(ects2);
    unCommit("credits deleted");
    credits->Creer(B.Eleves[2], reglage, 1, ects3);
    unCommit("credits again");
    credits->SupprimerTableau(std::vector<uint32_t>{ects3}, OOT_AnnulerSiErreur);
    unCommit("credits deleted as an array");

    // The exam of two classes and three pupils deleted: none of them keeps it, its link goes and
    // the pupils' diploma records with it (the pupils' rule), in one commit.
    uint32_t lienExamen = 0;
    liens->AjouterMetaMatiereALExamenScolaire(B.Groupe, B.Examen, 1, u"F", 256, false, false, lienExamen);
    unCommit("a subject group of the classes' exam");
    examens->Supprimer(B.Examen);
    unCommit("the exam deleted with its cascade");
    EXPECT_FALSE(b->XiExamenScolaire()->Existe(B.Examen));
    for (uint32_t c : {B.Classe, B.AutreClasse})
        EXPECT_EQ(E::Ligne<TypeClasse>(b->XiClasse(), c).NumeroExamenScolaire, 0u);
    for (uint32_t e : B.Eleves) EXPECT_EQ(E::Ligne<TypeEleve>(b->XiEleve(), e).NumeroExamenScolaire, 0u);
    EXPECT_FALSE(b->XiRelationExamenScolaireMetaMatiere()->Existe(lienExamen));
    EXPECT_FALSE(b->XiInfosBrevetEleve()->Existe(autreFiche));
    EXPECT_TRUE(b->XiRelationExamenScolaireMetaMatiere()->Existe(lien)) << "another exam's link stays";

    examens->SupprimerTableau(std::vector<uint32_t>{examen}, OOT_AnnulerSiErreur);
    unCommit("an exam deleted as an array");
    EXPECT_FALSE(b->XiRelationExamenScolaireMetaMatiere()->Existe(lien));
    EXPECT_FALSE(b->EnTransaction());

    auto relue = Relue("copie-examens.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    EXPECT_EQ(Effectifs(r), Effectifs(b));
    EXPECT_EQ(r->XiRelationExamenScolaireMetaMatiere()->NumeroDeIdent(identLien), 0u);
    EXPECT_EQ(r->XiInfosBrevetEleve()->NombreArticles(), 0u);
    const uint32_t noteRelue = r->XiNoteExamen()->NumeroDeIdent(identNote);
    ASSERT_NE(noteRelue, 0u);
    EXPECT_EQ(E::Ligne<TypeNoteExamen>(r->XiNoteExamen(), noteRelue).Note, NoteEssai(16));
    const uint32_t ectsRelu = r->XiECTSEleve()->NumeroDeIdent(b->XiECTSEleve()->IdentDeNumero(ects));
    ASSERT_NE(ectsRelu, 0u);
    EXPECT_EQ(E::Ligne<TypeECTSEleve>(r->XiECTSEleve(), ectsRelu).NbECTS, 6);
    const uint32_t classeRelue = r->XiClasse()->NumeroDeIdent(b->XiClasse()->IdentDeNumero(B.Classe));
    EXPECT_EQ(E::Ligne<TypeClasse>(r->XiClasse(), classeRelue).NumeroExamenScolaire, 0u);
}

TEST_F(ServicesExamensServeur, RefusalsComeBackDecodedAndChangeNothing) {
    TBaseXiBrv* b = B.Base();
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceExamenScolaire> examens = Distant<IServiceExamenScolaire>(auteur);
    ComPtr<IServiceRelationExamenScolaireMetaMatiere> liens =
        Distant<IServiceRelationExamenScolaireMetaMatiere>(auteur);
    ComPtr<IServiceNoteExamen> notes = Distant<IServiceNoteExamen>(auteur);
    ComPtr<IServiceNoteExamen> notesBrutes = Distant<IServiceNoteExamen>(auteur, true);
    ComPtr<IServiceRelationExamenScolaireMetaMatiere> liensBruts =
        Distant<IServiceRelationExamenScolaireMetaMatiere>(auteur, true);

    // A mark another client deletes before the author changes it.
    uint32_t note = 0, restante = 0;
    notes->Creer(B.Eleves[0], B.Groupe, 0, NoteEssai(12), note);
    notes->Creer(B.Eleves[1], B.Groupe, 0, NoteEssai(13), restante);
    const uint32_t identPartie = b->XiNoteExamen()->IdentDeNumero(note);
    Distant<IServiceNoteExamen>(autre)->Supprimer(note);
    uint32_t lien = 0;
    liens->AjouterMetaMatiereALExamenScolaire(B.Groupe, B.Examen, 1, u"E1", 256, false, false, lien);
    TypeClasse classe{};
    b->XiClasse()->RemplirArticleDefaut(classe);
    classe.Nom = u"3Z";
    classe.Ident = 5000; // an ident no pupil holds
    b->XiClasse()->CreerArticleSansControle(classe);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const std::vector<uint32_t> effectifs = Effectifs(b);
    const uint32_t identClasse = 5000;
    ASSERT_EQ(b->XiEleve()->NumeroDeIdent(identClasse), 0u);
    const uint32_t identGroupe = b->XiMetaMatiere()->IdentDeNumero(B.Groupe);
    const uint32_t identExamen = b->XiExamenScolaire()->IdentDeNumero(B.Examen);
    const uint32_t inconnu = 999999;
    uint32_t n = 0;

    const String inexistant = u"Article inexistant", droits = u"droits suffisants",
                 hors = u"Valeur hors limites", parDefaut = u"article par défaut",
                 contexte = u"Contexte d'appel incorrect";
    const struct {
        const char* Libelle;
        std::function<void()> Appel;
        String Attendu; // within the message
    } cas[] = {
        {"a consulting user's deletion",
         [&] { Distant<IServiceExamenScolaire>(lecteur)->Supprimer(B.Examen); }, droits},
        {"a consulting user's mark",
         [&] { Distant<IServiceNoteExamen>(lecteur)->ModifierValeur(restante, 1); }, droits},
        {"a consulting user's record",
         [&] { Distant<IServiceInfosBrevetEleve>(lecteur)->Creer(B.Eleves[0], B.P3, 0, n); }, droits},
        {"a consulting user's credits", [&] { Distant<IServiceECTSEleve>(lecteur)->Supprimer(0); }, droits},
        {"an unknown exam", [&] { Distant<IServiceExamenScolaire>(auteur, true)->Supprimer(inconnu); },
         inexistant},
        {"no exam to delete", [&] { examens->Supprimer(0); }, inexistant},
        {"no exam for a subject group",
         [&] { liens->AjouterMetaMatiereALExamenScolaire(B.AutreGroupe, 0, 2, u"X", 256, false, false, n); },
         inexistant},
        {"a class's ident for a subject group",
         [&] {
             liensBruts->AjouterMetaMatiereALExamenScolaire(identClasse, identExamen, 2, u"X", 256, false,
                                                            false, n);
         },
         inexistant},
        {"no link to delete", [&] { liens->Supprimer(0); }, inexistant},
        {"a class's ident for a pupil",
         [&] { notesBrutes->Creer(identClasse, identGroupe, 0, NoteEssai(10), n); }, inexistant},
        {"a mark another client deleted",
         [&] {
             TypeNoteExamen m{0, 0, 0, 0, NoteEssai(1)};
             notesBrutes->ModifierValeurSurModele(identPartie, m);
         },
         inexistant},
        {"an unknown validation",
         [&] {
             Distant<IServiceInfosBrevetEleve>(auteur, true)->ModifierRelationElevePilier(inconnu, inconnu);
         },
         inexistant},
        {"unknown credits", [&] { Distant<IServiceECTSEleve>(auteur, true)->Modifier(inconnu, 3); },
         inexistant},
        {"an origin beyond its enumeration",
         [&] { examens->Creer(TypeOrigineCreationExamenScolaire(21), u"Z", u"Z", u"Z", u"", n); }, hors},
        {"a predefined exam's origin changed",
         [&] { examens->ModifierOrigineCreation(B.Predefini, OCES_Utilisateur); }, parDefaut},
        {"a predefined exam deleted", [&] { examens->Supprimer(B.Predefini); }, parDefaut},
        {"a predefined exam among others",
         [&] {
             examens->SupprimerTableau(std::vector<uint32_t>{B.Examen, B.Predefini}, OOT_AnnulerSiErreur);
         },
         u"suppression d'un tableau"},
        {"an option beyond its enumeration",
         [&] { notes->SupprimerTableau(std::vector<uint32_t>{restante}, TypeOptionOperationTableau(7)); },
         contexte},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String refus = MessageDuRefus(c.Appel);
        EXPECT_NE(ToUtf8(refus).find(ToUtf8(c.Attendu)), std::string::npos) << ToUtf8(refus);
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(Effectifs(b), effectifs);
    EXPECT_TRUE(b->XiExamenScolaire()->Existe(B.Examen));
    EXPECT_EQ(TBaseExamensEssai::Ligne<TypeClasse>(b->XiClasse(), B.Classe).NumeroExamenScolaire, B.Examen)
        << "the refused array deletion took nothing back from the classes";
    EXPECT_EQ(
        TBaseExamensEssai::Ligne<TypeExamenScolaire>(b->XiExamenScolaire(), B.Predefini).OrigineCreation,
        OCES_Pre_BrevetST);
    EXPECT_EQ(TBaseExamensEssai::Ligne<TypeNoteExamen>(b->XiNoteExamen(), restante).Note, NoteEssai(13));
    EXPECT_FALSE(b->EnTransaction());
}

namespace {

// A grading period of the school's own deleted while pupils' exam marks name it: the period goes,
// the marks stay without period, in the deletion's one commit.
TEST_F(ServicesExamensServeur, ADeletedPeriodLeavesItsExamMarksWithoutPeriod) {
    TBaseXiBrv* b = B.Base();
    uint32_t periode = 0, note = 0, autre = 0;
    B.Service<IServicePeriodeNotation>()->Creer(u"Épreuves blanches", u"EB", TypeGenreNotation::Semestrielle,
                                                Trimestre3, Semestre2, true, periode);
    B.Service<IServiceNoteExamen>()->Creer(B.Eleves[0], B.Groupe, periode, NoteEssai(12), note);
    B.Service<IServiceNoteExamen>()->Creer(B.Eleves[1], B.Groupe, B.Trimestre(0), NoteEssai(8), autre);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(lecteur);

    Distant<IServicePeriodeNotation>(auteur)->Supprimer(periode);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(lecteur) == vues + 1; }));
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(lecteur), vues + 1) << "one commit";
    EXPECT_FALSE(b->XiPeriodeNotation()->Existe(periode));
    using E = TBaseExamensEssai;
    const TypeNoteExamen gardee = E::Ligne<TypeNoteExamen>(b->XiNoteExamen(), note);
    EXPECT_EQ(gardee.NumeroPeriodeNotation, 0u);
    EXPECT_EQ(gardee.NumeroEleve, B.Eleves[0]);
    EXPECT_EQ(gardee.Note, NoteEssai(12));
    EXPECT_EQ(E::Ligne<TypeNoteExamen>(b->XiNoteExamen(), autre).NumeroPeriodeNotation, B.Trimestre(0));
}

} // namespace
