// Report-card layouts, mark-sheet templates, mark masks and mentions behind the data server,
// called by logged-in clients over real loopback connections: each modifying call is one commit
// the other client receives and a copy of the base file replays; refusals come back decoded with
// the base unchanged.

#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "server/results/ResultatsStandards.h"
#include "services/reports/tests/BulletinsEssai.h"
#include "services/tests/ServeurServicesEssai.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace essai_serveur;

class ServicesBulletinsServeur : public essai_services::TServeurBaseEssai<TBaseBulletinsEssai> {
protected:
    // A user layout made straight in the table.
    uint32_t BulletinEnTable(const String& ANom) {
        TypeBulletin r{};
        B.Base()->XiBulletin()->RemplirArticleDefaut(r);
        r.Nom = ANom;
        return B.Base()->XiBulletin()->CreerArticle(r);
    }
    uint32_t MaquetteEnTable(const String& ALibelle) {
        TypeMaquetteReleve m{};
        B.Base()->XiMaquetteReleve()->RemplirArticleDefaut(m);
        m.Libelle = ALibelle;
        return B.Base()->XiMaquetteReleve()->CreerArticle(m);
    }
};

} // namespace

TEST_F(ServicesBulletinsServeur, LayoutsTemplatesMasksAndMentionsChangeInOneCommitEachAndAreReplayed) {
    TBaseXiBrv* b = B.Base();
    // What the deletions cascade over, made before anyone logs in.
    const uint32_t annuel = BulletinEnTable(u"Annuel");
    const uint32_t lien1 = B.LienClasse(B.Classe, B.Trimestre(0), annuel);
    const uint32_t lien2 = B.LienClasse(B.Classe, B.Trimestre(1), annuel);
    const uint32_t ancienne = MaquetteEnTable(u"Ancienne");
    B.Service<IServiceClasse>()->ModifierMaquetteReleve(B.Classe, ancienne);
    const uint32_t devoir = B.Devoir(B.Maths);
    const uint32_t note = B.Noter(devoir, B.Eleves[0], NoteEssai(12));
    const uint32_t felicitations = B.MentionEnTable(u"Félicitations du conseil");
    const uint32_t lienEleve = B.LienEleve(B.Eleves[1], B.Trimestre(0), felicitations, u"Très bon trimestre");
    const uint32_t passable = B.MentionEnTable(u"Passable");

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    size_t vues = Notifications(autre);
    auto unCommit = [&](const char* AQuoi) {
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << AQuoi;
        essaitcp::Traiter(20);
        EXPECT_EQ(Notifications(autre), vues + 1) << AQuoi;
        vues = Notifications(autre);
    };
    ComPtr<IServiceBulletin> bulletins = Distant<IServiceBulletin>(auteur);
    ComPtr<IServiceMaquetteReleve> maquettes = Distant<IServiceMaquetteReleve>(auteur);
    ComPtr<IServiceMasqueNote> masques = Distant<IServiceMasqueNote>(auteur);
    ComPtr<IServiceMention> mentions = Distant<IServiceMention>(auteur);

    // A layout whose record hides absences but details them and shows credits.
    uint32_t bulletin = 0;
    bulletins->Creer(u"Trimestriel", bulletin);
    unCommit("a layout created");
    TypeBulletin r = B.Bulletin(bulletin);
    r.AffichageAbsenceBulletinClasse.AfficherAbsences = false;
    r.AffichageAbsenceBulletinClasse.PreciserAbsencesInjustifiees = true;
    r.AffichageAbsenceBulletinClasse.AfficherUniquementInjustifiees = true;
    r.AfficherECTS = true;
    bulletins->Modifier(bulletin, r);
    unCommit("a layout changed with the credit management");
    EXPECT_FALSE(r.AffichageAbsenceBulletinClasse.PreciserAbsencesInjustifiees) << "the record comes back adjusted";
    EXPECT_FALSE(B.Bulletin(bulletin).AffichageAbsenceBulletinClasse.PreciserAbsencesInjustifiees);
    EXPECT_FALSE(B.Bulletin(bulletin).AffichageAbsenceBulletinClasse.AfficherUniquementInjustifiees);
    EXPECT_TRUE(B.GestionECTS());
    bulletins->ModifierNumeroEntete(bulletin, B.AutreEntete);
    unCommit("a layout's letterhead");
    bulletins->Supprimer(annuel);
    unCommit("a layout used by two class links deleted");
    EXPECT_EQ(b->XiRelationPeriodeNotationClasse()->GetArticleExistant(lien1)->Contenu().NumeroBulletin,
              B.BulletinStandard);
    EXPECT_EQ(b->XiRelationPeriodeNotationClasse()->GetArticleExistant(lien2)->Contenu().NumeroBulletin,
              B.BulletinStandard);

    // A template: the name alone as recipient, another letterhead, the comments' background.
    uint32_t maquette = 0;
    maquettes->Creer(u"Relevé 3e", maquette);
    unCommit("a template created");
    maquettes->ModifierAfficherDestinataire(maquette, AD_AfficherNom);
    unCommit("the recipient block");
    maquettes->ModifierAfficherEnteteEtablissement(maquette, false);
    unCommit("the header hidden");
    maquettes->ModifierNumeroEntete(maquette, B.AutreEntete);
    unCommit("another letterhead");
    maquettes->ModifierCouleurFondEsthetiqueReleve(maquette, BPR_Appreciation, TColor(0x0000FF));
    unCommit("a foot block's background");
    EXPECT_EQ(maquettes->SupprimerTableau(std::vector<uint32_t>{ancienne}, OOT_AnnulerSiErreur), nullptr);
    unCommit("a template used by a class deleted");
    EXPECT_EQ(B.MaquetteDeLaClasse(B.Classe), B.MaquetteStandard);

    // A mask on a mark, changed, then gone with its mark.
    uint32_t masque = 0;
    masques->Creer(note, 0x0003, masque);
    unCommit("a mask");
    masques->Modifier(masque, 0x0005);
    unCommit("a mask changed");
    EXPECT_EQ(b->XiMasqueNote()->MasqueDeArticle(masque), 0x0005);
    Distant<IServiceNoteDEleve>(auteur)->Supprimer(note, true);
    unCommit("a mark deleted with its mask");
    EXPECT_EQ(b->XiMasqueNote()->NombreArticles(), 0u);

    // Mentions: one made and renamed, one that no pupil carries deleted.
    uint32_t mention = 0;
    mentions->Creer(u"Compliments", mention);
    unCommit("a mention");
    mentions->ModifierLibelle(mention, u"Compliments du conseil");
    unCommit("a mention renamed");
    mentions->Supprimer(passable);
    unCommit("a mention deleted");
    EXPECT_TRUE(b->XiRelationPeriodeNotationEleve()->Existe(lienEleve));
    EXPECT_FALSE(b->EnTransaction());

    auto relue = Relue("copie-bulletins.tlx");
    TBaseXiBrv* c = relue->BaseXi.get();
    auto relu = [](TXiClientServeur_* ASource, TXiClientServeur_* ACopie, uint32_t ANumero) {
        return ACopie->NumeroDeIdent(ASource->IdentDeNumero(ANumero));
    };
    const uint32_t bulletinRelu = relu(b->XiBulletin(), c->XiBulletin(), bulletin);
    ASSERT_NE(bulletinRelu, 0u);
    TypeBulletin lu{};
    c->XiBulletin()->LireArticle(bulletinRelu, lu);
    EXPECT_TRUE(lu.AfficherECTS);
    EXPECT_FALSE(lu.AffichageAbsenceBulletinClasse.PreciserAbsencesInjustifiees);
    EXPECT_EQ(c->XiEntete()->IdentDeNumero(lu.NumeroEntete), b->XiEntete()->IdentDeNumero(B.AutreEntete));
    EXPECT_EQ(relu(b->XiBulletin(), c->XiBulletin(), annuel), 0u);
    EXPECT_TRUE(c->ParametresConfiguration()->Valeurs().GestionECTS);
    const uint32_t maquetteRelue = relu(b->XiMaquetteReleve(), c->XiMaquetteReleve(), maquette);
    ASSERT_NE(maquetteRelue, 0u);
    TypeMaquetteReleve m{};
    c->XiMaquetteReleve()->LireArticle(maquetteRelue, m);
    EXPECT_EQ(m.AfficherDestinataire, AD_AfficherNom);
    EXPECT_FALSE(m.DestinataireFormatEnveloppe);
    EXPECT_TRUE(m.AfficherEnteteEtablissement);
    EXPECT_EQ(m.EsthetiqueReleve[BPR_Appreciation].CouleurFond, TColor(0x0000FF));
    EXPECT_EQ(c->XiMasqueNote()->NombreArticles(), 0u);
    EXPECT_EQ(relu(b->XiMention(), c->XiMention(), passable), 0u);
    EXPECT_NE(relu(b->XiMention(), c->XiMention(), felicitations), 0u);
    EXPECT_NE(relu(b->XiRelationPeriodeNotationEleve(), c->XiRelationPeriodeNotationEleve(), lienEleve), 0u);
    TypeMention lue{};
    c->XiMention()->LireArticle(relu(b->XiMention(), c->XiMention(), mention), lue);
    EXPECT_EQ(lue.Libelle, u"Compliments du conseil");
}

TEST_F(ServicesBulletinsServeur, RefusalsComeBackDecodedAndChangeNothing) {
    TBaseXiBrv* b = B.Base();
    const uint32_t maquette = MaquetteEnTable(u"Relevé");
    const uint32_t devoir = B.Devoir(B.Maths);
    const uint32_t note = B.Noter(devoir, B.Eleves[0], NoteEssai(12));
    uint32_t masque = 0;
    B.Service<IServiceMasqueNote>()->Creer(note, 1, masque);
    const std::vector<uint32_t> mentions{B.MentionEnTable(u"Avertissement")};
    // A council's mention a pupil carries for the period, with the council's comment.
    const uint32_t felicitations = B.MentionEnTable(u"Félicitations du conseil");
    const uint32_t lienEleve = B.LienEleve(B.Eleves[1], B.Trimestre(0), felicitations, u"Très bon trimestre");
    const std::vector<uint32_t> portees{felicitations};
    // A class whose ident no mark bears.
    uint32_t identClasse = b->XiClasse()->IdentDeNumero(B.Classe);
    for (int32_t k = 0; k < 8 && b->XiNoteDEleve()->NumeroDeIdent(identClasse) != 0; ++k)
        identClasse = b->XiClasse()->IdentDeNumero(B.NouvelleClasse(String(u"AUTRE ") + String(1, char16_t(u'A' + k))));
    ASSERT_EQ(b->XiNoteDEleve()->NumeroDeIdent(identClasse), 0u);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceMaquetteReleve> maquettes = Distant<IServiceMaquetteReleve>(auteur);
    ComPtr<IServiceMaquetteReleve> maquettesBrutes = Distant<IServiceMaquetteReleve>(auteur, true);
    ComPtr<IServiceMasqueNote> masques = Distant<IServiceMasqueNote>(auteur);
    ComPtr<IServiceMasqueNote> masquesBruts = Distant<IServiceMasqueNote>(auteur, true);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const size_t mentionsAvant = b->XiMention()->NombreArticles();
    const char16_t* parDefaut = u"Le traitement n'est pas autorisé sur un article par défaut";

    const struct {
        const char* Libelle;
        std::function<void()> Appel;
        const char16_t* Message;
    } cas[] = {
        {"a consulting user's mention", [&] { uint32_t n; Distant<IServiceMention>(lecteur)->Creer(u"Blâme", n); },
         nullptr},
        {"a consulting user's template option",
         [&] { Distant<IServiceMaquetteReleve>(lecteur)->ModifierAfficherPhotoEleve(maquette, true); }, nullptr},
        {"an unknown template", [&] { maquettesBrutes->ModifierTitreReleve(999999, u"Titre"); }, nullptr},
        {"a class's ident for a mark", [&] { uint32_t n; masquesBruts->Creer(identClasse, 2, n); }, nullptr},
        {"a foot block beyond its enumeration",
         [&] { maquettes->ModifierCouleurFondEsthetiqueReleve(maquette, TypeBlocsPiedDeReleve(2), TColor(0)); },
         u"Valeur hors limites : 2"},
        {"a recipient display beyond its enumeration",
         [&] { maquettes->ModifierAfficherDestinataire(maquette, TypeAffichageDestinataire(3)); },
         u"Valeur hors limites : 3"},
        {"an option beyond its enumeration",
         [&] { Distant<IServiceMention>(auteur)->SupprimerTableau(mentions, TypeOptionOperationTableau(7)); },
         u"Valeur hors limites : 7"},
        {"a mention's origin beyond its enumeration",
         [&] {
             TypeMention m{};
             m.Libelle = u"Blâme";
             m.OrigineCreation = TypeOrigineCreationMention(9);
             uint32_t n;
             Distant<IServiceMention>(auteur)->CreerSurModele(m, n);
         },
         u"Valeur hors limites : 9"},
        {"the predefined template renamed", [&] { maquettes->ModifierLibelle(B.MaquetteStandard, u"Autre"); },
         parDefaut},
        {"the predefined template deleted", [&] { maquettes->Supprimer(B.MaquetteStandard); }, parDefaut},
        {"the predefined template's ranking",
         [&] { maquettes->ModifierAfficherClassement(B.MaquetteStandard, true); }, parDefaut},
        {"the predefined template's competences",
         [&] { maquettes->ModifierAfficherCompetences(B.MaquetteStandard, true); }, parDefaut},
        {"the predefined template's validated items",
         [&] { maquettes->ModifierAfficherItemsValides(B.MaquetteStandard, true); }, parDefaut},
        {"the predefined template's evaluations",
         [&] { maquettes->ModifierAfficherEvaluations(B.MaquetteStandard, true); }, parDefaut},
        {"the predefined layout renamed",
         [&] { Distant<IServiceBulletin>(auteur)->ModifierNom(B.BulletinStandard, u"Autre"); }, parDefaut},
        {"the predefined layout deleted", [&] { Distant<IServiceBulletin>(auteur)->Supprimer(B.BulletinStandard); },
         parDefaut},
        {"the predefined layout renamed by its whole record",
         [&] {
             TypeBulletin r = B.Bulletin(B.BulletinStandard);
             r.Nom = u"Trimestre";
             Distant<IServiceBulletin>(auteur)->Modifier(B.BulletinStandard, r);
         },
         parDefaut},
        {"no letterhead", [&] { maquettes->ModifierNumeroEntete(maquette, 0); }, nullptr},
        {"a second mask on a mark", [&] { uint32_t n; masques->Creer(note, 4, n); }, nullptr},
        {"a template's name already used", [&] { uint32_t n; maquettes->Creer(u"Relevé", n); }, nullptr},
        // Its deletion would take the pupil's record for the period, comment included.
        {"a mention a pupil carries", [&] { Distant<IServiceMention>(auteur)->Supprimer(felicitations); }, nullptr},
        {"mentions a pupil carries, all or none",
         [&] { Distant<IServiceMention>(auteur)->SupprimerTableau(portees, OOT_AnnulerSiErreur); }, nullptr},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String refus = MessageDuRefus(c.Appel);
        EXPECT_FALSE(refus.empty());
        if (c.Message) {
            EXPECT_EQ(ToUtf8(refus), ToUtf8(String(c.Message)));
        }
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(B.Maquette(maquette).NumeroEntete, B.Entete);
    EXPECT_EQ(B.Maquette(B.MaquetteStandard).Libelle, u"Standard");
    EXPECT_EQ(b->XiMaquetteReleve()->NombreArticles(), 2u);
    EXPECT_EQ(b->XiBulletin()->NombreArticles(), 1u);
    EXPECT_EQ(b->XiMasqueNote()->MasqueDeArticle(masque), 1);
    EXPECT_EQ(b->XiMasqueNote()->NombreArticles(), 1u);
    EXPECT_EQ(b->XiMention()->NombreArticles(), mentionsAvant);
    ASSERT_TRUE(b->XiRelationPeriodeNotationEleve()->Existe(lienEleve));
    const TypeRelationPeriodeNotationEleve garde =
        b->XiRelationPeriodeNotationEleve()->GetArticleExistant(lienEleve)->Contenu();
    EXPECT_EQ(garde.NumeroMention, felicitations);
    EXPECT_EQ(garde.Commentaire, u"Très bon trimestre");
    EXPECT_FALSE(b->EnTransaction());

    // The predefined template's other options stay open.
    const bool moyenneClasse = B.Maquette(B.MaquetteStandard).AfficherMoyenneClasse;
    maquettes->ModifierAfficherMoyenneClasse(B.MaquetteStandard, !moyenneClasse);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_EQ(B.Maquette(B.MaquetteStandard).AfficherMoyenneClasse, !moyenneClasse);

    // So do the predefined layout's, its whole record keeping the origin that finds it when the
    // base is loaded again, whatever origin the record came with; a user layout stays one.
    ComPtr<IServiceBulletin> bulletins = Distant<IServiceBulletin>(auteur);
    TypeBulletin standard = B.Bulletin(B.BulletinStandard);
    standard.OrigineCreation = OCB_Utilisateur;
    standard.AfficherPhotoEleve = !standard.AfficherPhotoEleve;
    bulletins->Modifier(B.BulletinStandard, standard);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; })) << "one commit";
    EXPECT_EQ(B.Bulletin(B.BulletinStandard).OrigineCreation, OCB_Pre_Standard);
    EXPECT_EQ(B.Bulletin(B.BulletinStandard).AfficherPhotoEleve, standard.AfficherPhotoEleve);
    EXPECT_EQ(B.Bulletin(B.BulletinStandard).Nom, u"Standard");
    uint32_t semestre = 0;
    bulletins->Creer(u"Semestre", semestre);
    TypeBulletin r = B.Bulletin(semestre);
    r.OrigineCreation = OCB_Pre_Standard;
    r.Nom = u"Semestriel";
    bulletins->Modifier(semestre, r);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 4; }));
    EXPECT_EQ(B.Bulletin(semestre).OrigineCreation, OCB_Utilisateur);
    EXPECT_EQ(B.Bulletin(semestre).Nom, u"Semestriel");
    // A copy of the predefined layout is a layout of the user's, deleted like one.
    TypeBulletin copie = B.Bulletin(B.BulletinStandard);
    copie.Nom = u"Copie de Standard";
    uint32_t copiee = 0;
    bulletins->CreerSurModele(copie, copiee);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 5; }));
    EXPECT_EQ(B.Bulletin(copiee).OrigineCreation, OCB_Utilisateur);
    EXPECT_EQ(B.Bulletin(copiee).AfficherPhotoEleve, standard.AfficherPhotoEleve);
    bulletins->Supprimer(copiee);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 6; }));
    EXPECT_FALSE(b->XiBulletin()->Existe(copiee));
    EXPECT_EQ(b->XiBulletin()->TrouverOuCreerBulletinStandard(true), B.BulletinStandard);

    // A copy of a predefined mention is the user's; a predefined one deleted is made again with
    // its origin.
    ComPtr<IServiceMention> mentionsDistantes = Distant<IServiceMention>(auteur);
    const uint32_t encouragements = b->XiMention()->MentionDOrigine(OCMent_Expl_Encouragements);
    ASSERT_NE(encouragements, 0u);
    TypeMention mention = b->XiMention()->GetArticleExistant(encouragements)->Contenu();
    mention.Libelle = u"Encouragements du jury";
    uint32_t copieMention = 0;
    mentionsDistantes->CreerSurModele(mention, copieMention);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 7; }));
    EXPECT_EQ(b->XiMention()->GetArticleExistant(copieMention)->Contenu().OrigineCreation,
              OCMent_Utilisateur);
    EXPECT_EQ(b->XiMention()->MentionDOrigine(OCMent_Expl_Encouragements), encouragements);
    mention = b->XiMention()->GetArticleExistant(encouragements)->Contenu();
    mentionsDistantes->Supprimer(encouragements);
    uint32_t refaite = 0;
    mentionsDistantes->CreerSurModele(mention, refaite);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 9; }));
    EXPECT_EQ(b->XiMention()->MentionDOrigine(OCMent_Expl_Encouragements), refaite);
}

// A teacher logged in with his own login masks the marks of his own assignments, one commit
// each; the masks of a colleague's marks are refused as the rights refusal, nothing written.
TEST_F(ServicesBulletinsServeur, ATeachersConnectionMasksOnlyTheMarksOfItsAssignments) {
    TBaseXiBrv* b = B.Base();
    B.Remplacer<IServiceDisponibilite>();
    B.Remplacer<IServiceRelationProfNiveau>();
    B.Remplacer<IServiceRelationPersonnelRessource>();
    IdentifierLesPersonnes();
    const uint32_t eleve = B.Eleves[0];
    const uint32_t sien = B.Devoir(B.Maths);
    const uint32_t saNote = B.Noter(sien, eleve, NoteEssai(12));
    const uint32_t sonAutreNote = B.Noter(sien, B.Eleves[1], NoteEssai(9));
    uint32_t sonMasque = 0;
    B.Service<IServiceMasqueNote>()->Creer(saNote, 1, sonMasque);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    uint32_t moi = 0;
    ComPtr<IServiceProfesseur> profs = Distant<IServiceProfesseur>(auteur);
    profs->Creer(u"Dupont", u"Jean", moi);
    profs->ModifierLoginInternet(moi, B.LoginHexa(u"jdupont"));
    profs->ModifierMotDePasseInternet(moi, B.MotDePasseHexa(u"mdp-jean"), true);
    uint32_t monService = 0;
    TypeService modele = B.Modele(B.MatiereDuGroupe(u"SVT", B.Groupe), B.Classe, 0, moi);
    Distant<IServiceService>(auteur)->Creer(modele, {}, monService);
    uint32_t mien = 0, maNote = 0;
    Distant<IServiceDevoir>(auteur)->CreerSimple(monService, TDateTime(45001.0), 256, false, false, false, u"",
                                                 5120, false, TDateTime(45001.0), mien);
    Distant<IServiceNoteDEleve>(auteur)->Creer(NoteEssai(15), eleve, mien, true, maNote);
    essaitcp::Traiter(50);
    ASSERT_NE(maNote, 0u);

    TClientServeurEssai& prof = NouveauClient();
    ASSERT_EQ(prof.SeConnecterPersonne(ML_ModeEnseignant, u"PERSONNES", u"jdupont", u"mdp-jean"), AutoriseModif);
    ComPtr<IServiceMasqueNote> masques = Distant<IServiceMasqueNote>(prof);
    essaitcp::Traiter(50);
    size_t vues = Notifications(autre);
    uint32_t monMasque = 0;
    masques->Creer(maNote, 1, monMasque);
    masques->Modifier(monMasque, 4);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; }));
    EXPECT_EQ(b->XiMasqueNote()->MasqueDeArticle(monMasque), 4);
    masques->Supprimer(monMasque);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 3; }));
    EXPECT_FALSE(b->XiMasqueNote()->Existe(monMasque));
    vues = Notifications(autre);

    const uintmax_t taille = TailleBase();
    const struct {
        const char* Libelle;
        std::function<void()> Appel;
    } refus[] = {
        {"his mark masked", [&] { uint32_t n; masques->Creer(sonAutreNote, 1, n); }},
        {"his mask changed", [&] { masques->Modifier(sonMasque, 0); }},
        {"his mask deleted", [&] { masques->Supprimer(sonMasque); }},
    };
    for (const auto& c : refus) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>(c.Appel));
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(b->XiMasqueNote()->MasqueDeArticle(sonMasque), 1);
    EXPECT_TRUE(b->XiMasqueNote()->MasquesDeNote(sonAutreNote).empty());
    EXPECT_FALSE(b->EnTransaction());
}
