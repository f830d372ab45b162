// The merge from the menu's command on a base in service: the file dialog, the options form of
// differing years (the sessions merged exactly those ticked), the wait window, the report's
// counts, a logged-in client told and a restart reading the merged rows, the base's log holding
// the merge; cancelling merges nothing; the same merge headless carries the same rows. The
// windows are driven from PiloteFusion_test.cpp.

#include "data/persistence/ListeNetBases.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "engine/display/tests/MoteurAffichageEssai.h"
#include "foundation/memory/Stockage.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "merge/FusionBasesTlx.h"
#include "merge/tests/FusionBasesBrvEssai.h"
#include "server/parametres/ServicesParametresDeclares.h"
#include "server/taches/TachesAuto.h"
#include "server/taches/TacheSauvegarde.h"
#include "services/people/tests/PersonnesEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/common/ServicesBase.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/people/TableBrv_Eleve.h"
#include "storedtables/tests/BasesConseilsEssai.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/remaining/TableBrv_InformationBase.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "transport/invocation/ProxyServiceInvocable.h"
#include "ui/echanges/fusion/FenetresFusion.h"
#include "ui/echanges/tests/BasesOuvertesEssai.h"
#include "ui/echanges/tests/PiloteFusionEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace essai_fusion_menu {

using TJournal = std::vector<std::pair<TypeInfoBaseOperation, TypeInfoBaseResultatOperation>>;
TJournal Journal(TBaseXiBrvEssai* ABase) {
    TJournal lignes;
    for (uint32_t n : *ABase->Informations) {
        TypeInformationBase i{};
        ABase->Informations->LireArticle(n, i);
        lignes.emplace_back(i.Operation, i.ResultatOperation);
    }
    return lignes;
}

uint32_t NouvelleMatiere(TBaseXiBrv* B, const String& ALibelle) {
    TypeMatiere m{};
    B->XiMatiere()->RemplirArticleDefaut(m);
    m.Libelle = ALibelle;
    m.Code = ALibelle;
    return B->XiMatiere()->CreerArticle(m);
}
bool AvecMatiere(TBaseXiBrv* B, const String& ALibelle) {
    TypeMatiere m{};
    m.Libelle = ALibelle;
    m.Code = ALibelle;
    return B->XiMatiere()->IndexLibelleCode->ChercherPremier(m, 0) != 0;
}
std::vector<String> Rencontres(TBaseXiBrv* B) {
    std::vector<String> noms;
    for (uint32_t n : *B->XiSessionRencontre()) {
        TypeSessionRencontre s{};
        B->XiSessionRencontre()->LireArticle(n, s);
        noms.push_back(s.Libelle);
    }
    std::sort(noms.begin(), noms.end());
    return noms;
}

// The source: a subject and two meeting sessions within the year; with ADatesDifferentes its
// year ends a week before the destination's.
struct TSourceFusionEssai {
    explicit TSourceFusionEssai(bool ADatesDifferentes, bool ADeuxEtablissements = false) {
        TBaseXiBrv* src = Source.Base();
        if (ADeuxEtablissements) {
            // The principal establishment numbered, a second one of another number.
            TXiEtablissementBase* bases = src->XiEtablissementBase();
            TypeEtablissementBase principal{};
            bases->LireArticle(bases->NumeroEtablissementPrincipal(), principal);
            TypeEtablissement e{};
            src->XiEtablissement()->LireArticle(principal.NumeroEtablissement, e);
            e.NumeroRNE = u"0750001A";
            src->XiEtablissement()->ModifierArticle(principal.NumeroEtablissement, e);
            TypeEtablissement annexe{};
            src->XiEtablissement()->RemplirArticleDefaut(annexe);
            annexe.Nom = u"Annexe";
            annexe.NumeroRNE = u"0750002B";
            TypeEtablissementBase secondaire{};
            bases->RemplirArticleDefaut(secondaire);
            secondaire.Rang = Et_Secondaire;
            secondaire.NumeroEtablissement = src->XiEtablissement()->CreerArticle(annexe);
            bases->CreerArticle(secondaire);
        }
        NouvelleMatiere(src, u"Latin");
        uint32_t periode = 0;
        for (uint32_t n : *src->XiPeriodeCalendrier()) {
            periode = n;
            break;
        }
        const TDateTime debut = src->ParametresAnnee()->PremiereDate();
        for (const auto& [libelle, jours] : {std::pair{u"Rencontres de novembre", 70}, std::pair{u"Rencontres de mars", 190}}) {
            TypeSessionRencontre s{};
            src->XiSessionRencontre()->RemplirArticleDefaut(s);
            s.Ident = src->XiSessionRencontre()->ProchainIdent();
            s.Libelle = libelle;
            s.Jour = debut + jours;
            s.NumeroPeriodeCalendrier = periode;
            src->XiSessionRencontre()->CreerArticleSansControle(s);
        }
        if (ADatesDifferentes) {
            TParametresAnnee* annee = src->ParametresAnnee();
            annee->SetPremiereEtDerniereDate(true, annee->DerniereDate() - 7, annee->PremiereDate());
        }
        Source.Couple.Enregistrer();
        Source.Couple.Net->Fermer(false);
        Fichier = ToUtf8(Source.Dossier.Nom("ecole.tlx"));
    }
    TBaseBrvFusionEssai Source;
    std::string Fichier;
};

class FusionMenuServeur : public essai_services::TServeurBaseEssai<TBaseServieFusionEssai> {};

} // namespace essai_fusion_menu

using namespace essai_fusion_menu;

TEST_F(FusionMenuServeur, DifferingYearsMergeTheTickedSessionsAndAClientReceivesTheRows) {
    TOuvertureFusionEssai ouverture(B.Couple.Net.get());
    TSourceFusionEssai source(true);
    B.Couple.Enregistrer();
    const std::vector<String> avant = Rencontres(B.Base());
    const uint32_t matieres = B.Base()->XiMatiere()->NombreArticles();
    essai_serveur::TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(temoin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(temoin);

    TMoteurAffichageEssai affichage;
    const TResultatPiloteFusion r = PiloterFusion({.Fichier = source.Fichier, .Rencontres = {1}});
    ASSERT_TRUE(r.Lancee);
    EXPECT_EQ(affichage.Rechargements, 1) << "the display shown reloaded once merged";
    EXPECT_EQ(r.Vues, (std::vector<std::string>{"DialogueFusionBase", "FicheChoixOptionsFusion", "FicheRapportFusion"}))
        << (r.Messages.empty() ? "" : r.Messages.back());
    EXPECT_EQ(r.DossierDialogue, B.Dossier.Chemin) << "the open base's folder";
    EXPECT_EQ(r.FiltreDialogue, "Bases TLX (*.Tlx)");
    EXPECT_TRUE(r.TextesPatience.count("Fusion en cours"));
    EXPECT_FALSE(r.PatienceAuRapport) << "the wait window closes before the report opens";
    ASSERT_EQ(r.RencontresProposees.size(), 2u);
    EXPECT_FALSE(r.FusionnerAvantCoche) << "differing years are confirmed first";
    EXPECT_EQ(r.AjouterCours.find("Ajouter les cours de la base ecole.tlx dans la base college (du "), 0u) << r.AjouterCours;

    std::vector<String> attendues = avant;
    attendues.push_back(u"Rencontres de mars");
    std::sort(attendues.begin(), attendues.end());
    EXPECT_EQ(Rencontres(B.Base()), attendues) << "only the session ticked";
    EXPECT_TRUE(AvecMatiere(B.Base(), u"Latin"));
    const std::string ligneMatieres = "Matières|" + std::to_string(matieres - 1) + "|1|" + std::to_string(matieres);
    EXPECT_NE(std::find(r.LignesRapport.begin(), r.LignesRapport.end(), ligneMatieres), r.LignesRapport.end())
        << (r.LignesRapport.empty() ? "" : r.LignesRapport.front());
    EXPECT_NE(std::find(r.LignesRouges.begin(), r.LignesRouges.end(), "Matières"), r.LignesRouges.end());
    EXPECT_EQ(std::find(r.LignesRouges.begin(), r.LignesRouges.end(), "Salles"), r.LignesRouges.end());
    EXPECT_EQ(Journal(B.Base()), (TJournal{{IBO_Fusion, IBR_Ok}}));

    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) > vues; })) << "the client is told";
    std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
    EXPECT_TRUE(AvecMatiere(relue->BaseXi.get(), u"Latin"));
    EXPECT_EQ(Rencontres(relue->BaseXi.get()), attendues);
}

TEST_F(FusionMenuServeur, CancellingTheOptionsMergesNothingAndLogsAFailedMerge) {
    TOuvertureFusionEssai ouverture(B.Couple.Net.get());
    TSourceFusionEssai source(true);
    const uint32_t matieres = B.Base()->XiMatiere()->NombreArticles();
    const TResultatPiloteFusion r = PiloterFusion({.Fichier = source.Fichier, .AnnulerOptions = true});
    EXPECT_TRUE(r.Lancee);
    EXPECT_EQ(r.Vues, (std::vector<std::string>{"DialogueFusionBase", "FicheChoixOptionsFusion"})) << "no report";
    EXPECT_EQ(B.Base()->XiMatiere()->NombreArticles(), matieres);
    EXPECT_EQ(Journal(B.Base()), (TJournal{{IBO_Fusion, IBR_Echec}}));
}

// Two establishment numbers into a base without one: the refusal shows as a box, nothing merged.
TEST_F(FusionMenuServeur, AnEstablishmentRefusalShowsItsBoxAndMergesNothing) {
    TOuvertureFusionEssai ouverture(B.Couple.Net.get());
    TSourceFusionEssai source(false, true);
    const uint32_t matieres = B.Base()->XiMatiere()->NombreArticles();
    const TResultatPiloteFusion r = PiloterFusion({.Fichier = source.Fichier});
    EXPECT_TRUE(r.Lancee);
    ASSERT_EQ(r.Vues.size(), 2u);
    EXPECT_EQ(r.Vues[1].rfind("boîte: ", 0), 0u) << r.Vues[1];
    EXPECT_NE(std::find(r.Messages.begin(), r.Messages.end(),
                        "Fusion de ces deux bases impossible !\r\nVotre numero RNE doit être renseigné."),
              r.Messages.end())
        << (r.Messages.empty() ? "" : r.Messages.front());
    EXPECT_EQ(B.Base()->XiMatiere()->NombreArticles(), matieres);
    EXPECT_EQ(Journal(B.Base()), (TJournal{{IBO_Fusion, IBR_Echec}}));
}

TEST_F(FusionMenuServeur, AStructuresBaseOrNoFileChosenOpensNothing) {
    TOuvertureFusionEssai ouverture(B.Couple.Net.get());
    {
        const std::string structures = B.Dossier.Chemin + "/annee.str.tlx";
        std::ofstream(structures) << "x";
        const TResultatPiloteFusion r = PiloterFusion({.Fichier = structures});
        EXPECT_FALSE(r.Lancee);
        EXPECT_EQ(r.Vues.size(), 2u);
        EXPECT_NE(std::find(r.Messages.begin(), r.Messages.end(),
                            "Fusion impossible avec une base de prévisionnel de structures (.Str.Tlx)."),
                  r.Messages.end());
    }
    EXPECT_FALSE(PiloterFusion({}).Lancee) << "the dialog cancelled";
    EXPECT_TRUE(Journal(B.Base()).empty());
}

// The open base itself is refused at once, before any wait window or anything opens.
TEST_F(FusionMenuServeur, TheOpenBaseItselfIsRefusedBeforeAnythingOpens) {
    TOuvertureFusionEssai ouverture(B.Couple.Net.get());
    const TResultatPiloteFusion r = PiloterFusion({.Fichier = ToUtf8(B.Couple.Net->NomFichier())});
    EXPECT_FALSE(r.Lancee);
    ASSERT_EQ(r.Vues.size(), 2u);
    EXPECT_EQ(r.Vues[1].rfind("boîte: ", 0), 0u) << r.Vues[1];
    EXPECT_NE(std::find(r.Messages.begin(), r.Messages.end(), ToUtf8(fusion_bases_tlx::RS_BaseOuverte)), r.Messages.end());
    EXPECT_TRUE(r.TextesPatience.empty());
    EXPECT_TRUE(Journal(B.Base()).empty());
}

namespace essai_fusion_menu {
uint32_t ClasseFusionEssai(TBaseXiBrv* B, const String& ANom) {
    TypeContraintesClasse contraintes;
    B->XiContraintesClasse()->RemplirArticleDefaut(contraintes);
    TypeClasse c;
    B->XiClasse()->RemplirArticleDefaut(c);
    c.Nom = ANom;
    c.NumeroContraintes = B->XiContraintesClasse()->CreerArticle(contraintes);
    return B->XiClasse()->CreerArticle(c);
}
// The pupil in the class over the whole year.
void InscrireFusionEssai(TBaseXiBrv* B, uint32_t AEleve, uint32_t AClasse) {
    TypeRelationRessourceEleve l{};
    B->XiRelationRessourceEleve()->RemplirArticleDefaut(l);
    l.GenreRessource = Classe;
    l.NumeroRessource = AClasse;
    l.NumeroEleve = AEleve;
    B->ParametresAnnee()->DatesDuDomaine(CDomainePlein, l.DateDebut, l.DateFin);
    B->XiRelationRessourceEleve()->CreerArticle(l);
}
} // namespace essai_fusion_menu

// A class membership the destination refuses (the pupil is in another class on those dates) is
// named in the report with why; the message that follows the run points to the report.
TEST_F(FusionMenuServeur, AMembershipTheDestinationRefusesIsNamedInTheReportWithWhy) {
    TBaseBrvFusionEssai source;
    InscrireFusionEssai(source.Base(), conseils_essai::Eleve(*source.Base(), u"Bob"),
                        ClasseFusionEssai(source.Base(), u"3A"));
    source.Couple.Enregistrer();
    source.Couple.Net->Fermer(false);
    InscrireFusionEssai(B.Base(), conseils_essai::Eleve(*B.Base(), u"Bob"), ClasseFusionEssai(B.Base(), u"3B"));
    TOuvertureFusionEssai ouverture(B.Couple.Net.get());
    const TResultatPiloteFusion r = PiloterFusion({.Fichier = ToUtf8(source.Dossier.Nom("ecole.tlx"))});
    ASSERT_TRUE(r.Lancee);
    ASSERT_NE(std::find(r.Vues.begin(), r.Vues.end(), "FicheRapportFusion"), r.Vues.end());
    EXPECT_NE(r.DonneesNonFusionnees.find("l'inscription de Bob à la classe 3A du "), std::string::npos)
        << r.DonneesNonFusionnees;
    EXPECT_NE(r.DonneesNonFusionnees.find(" : l'élève est déjà dans la classe 3B sur ces dates"), std::string::npos)
        << r.DonneesNonFusionnees;
    EXPECT_NE(std::find(r.Messages.begin(), r.Messages.end(),
                        ToUtf8(fusion_bases_tlx::RS_DonneesNonFusionneesVoirRapport)),
              r.Messages.end());
    EXPECT_EQ(std::find(r.Messages.begin(), r.Messages.end(), ToUtf8(fusion_bases_tlx::RS_DoublonsNonFusionnes)),
              r.Messages.end())
        << "no duplicate was the reason";
    EXPECT_FALSE(r.PatienceAuRapport);
}

namespace essai_fusion_menu {
// Each table's articles.
std::vector<uint32_t> Contenu(TNetBase* ANet) {
    std::vector<uint32_t> nombres;
    for (int32_t i = 0; i < ANet->NombreNetTables(); ++i) {
        TXiClientServeur_* table = ANet->GetNetTableParNum(i)->Table();
        nombres.push_back(table ? TXi::NombreArticles(table) : 0);
    }
    return nombres;
}
std::vector<int64_t> Ecart(const std::vector<uint32_t>& AAvant, const std::vector<uint32_t>& AApres) {
    std::vector<int64_t> ecart;
    for (size_t i = 0; i < AApres.size(); ++i) ecart.push_back(int64_t(AApres[i]) - int64_t(i < AAvant.size() ? AAvant[i] : 0));
    return ecart;
}
} // namespace essai_fusion_menu

// Same years: no options to choose; the report follows, and every table gains what a headless
// merge of the same file gives.
TEST_F(FusionMenuServeur, TheMergeFromTheMenuCarriesWhatTheHeadlessMergeCarries) {
    TSourceFusionEssai source(false);
    std::vector<int64_t> fenetres, sansFenetre;
    {
        TOuvertureFusionEssai ouverture(B.Couple.Net.get());
        const std::vector<uint32_t> avant = Contenu(B.Couple.Net.get());
        const TResultatPiloteFusion r = PiloterFusion({.Fichier = source.Fichier});
        EXPECT_EQ(r.Vues, (std::vector<std::string>{"DialogueFusionBase", "FicheRapportFusion"}))
            << (r.Messages.empty() ? "" : r.Messages.back());
        fenetres = Ecart(avant, Contenu(B.Couple.Net.get()));
    }
    TBaseBrvFusionEssai autre;
    {
        TOuvertureFusionEssai ouverture(autre.Couple.Net.get());
        const std::vector<uint32_t> avant = Contenu(autre.Couple.Net.get());
        ASSERT_TRUE(FusionnerBaseOuverte(FromUtf8(source.Fichier)));
        sansFenetre = Ecart(avant, Contenu(autre.Couple.Net.get()));
    }
    EXPECT_EQ(fenetres, sansFenetre);
    EXPECT_TRUE(AvecMatiere(B.Base(), u"Latin"));
}

namespace essai_fusion_menu {
// The dialogues a run asks for, answered as the defaults and recorded.
struct TDialoguesEnregistres : IDialoguesFusion {
    bool ChoisirOptions(const TOptionsFusionProposees&, TChoixOptionsFusion&) override { return ++Options, true; }
    void AfficherRapport(const TRapportFusion& ARapport) override { Rapports.push_back(ARapport); }
    int Options = 0;
    std::vector<TRapportFusion> Rapports;
};
struct TDialoguesInstallesEssai {
    explicit TDialoguesInstallesEssai(IDialoguesFusion* A) { InstallerDialoguesFusion(A); }
    ~TDialoguesInstallesEssai() { InstallerDialoguesFusion(nullptr); }
};
} // namespace essai_fusion_menu

// A conversion between identical grids reports its courses to meetings' failures, as many after
// as the source had, and "Aucune" grid change.
TEST_F(FusionMenuServeur, AConversionOfTheSameGridReportsNoChange) {
    TOuvertureFusionEssai ouverture(B.Couple.Net.get());
    TSourceFusionEssai source(false);
    TDialoguesEnregistres dialogues;
    TDialoguesInstallesEssai installes(&dialogues);
    ASSERT_TRUE(ConvertirBaseOuverte(FromUtf8(source.Fichier), 1.0, 0));
    EXPECT_EQ(dialogues.Options, 0) << "a conversion asks no options";
    ASSERT_EQ(dialogues.Rapports.size(), 1u);
    const TRapportFusion& r = dialogues.Rapports[0];
    EXPECT_TRUE(r.Conversion);
    for (int i = 0; i < cNombreRubriquesFusion; ++i) EXPECT_EQ(r.Affichees[size_t(i)], i >= rfCours) << i;
    EXPECT_EQ(r.Donnees[rfCours].NbDestApres, r.Donnees[rfCours].NbSource);
    EXPECT_FALSE(r.ApresDifferent(rfCours));
    ASSERT_FALSE(r.Modifications.empty());
    for (const TModificationConversion& m : r.Modifications) EXPECT_FALSE(m.Modifie) << ToUtf8(m.Libelle);
    EXPECT_EQ(Journal(B.Base()), (TJournal{{IBO_ConversionGrilleHoraire, IBR_Ok}}));
}

// The conversion from the menu on the same grid: the file, the grid window validated, the report
// with "Aucune" change, the log's one conversion entry; a cancelled grid window converts nothing.
TEST_F(FusionMenuServeur, AConversionFromTheMenuShowsTheGridWindowThenItsReport) {
    TOuvertureFusionEssai ouverture(B.Couple.Net.get());
    TSourceFusionEssai source(false);
    {
        const TResultatPiloteFusion r = PiloterConversion({.Fichier = source.Fichier, .AnnulerOptions = true});
        EXPECT_FALSE(r.Lancee);
        EXPECT_EQ(r.Vues, (std::vector<std::string>{"DialogueConversionBase", "FicheParametresGrille"}));
        EXPECT_TRUE(Journal(B.Base()).empty());
    }
    TMoteurAffichageEssai affichage;
    const TResultatPiloteFusion r = PiloterConversion({.Fichier = source.Fichier});
    EXPECT_TRUE(r.Lancee) << (r.Messages.empty() ? "" : r.Messages.back());
    EXPECT_EQ(affichage.Rechargements, 1) << "the display shown reloaded once converted";
    EXPECT_EQ(r.Vues, (std::vector<std::string>{"DialogueConversionBase", "FicheParametresGrille", "FicheRapportFusion"}));
    EXPECT_TRUE(r.TextesPatience.count("Conversion en cours"));
    EXPECT_EQ(r.Modifications, std::vector<std::string>{"Aucune"});
    EXPECT_TRUE(AvecMatiere(B.Base(), u"Latin"));
    EXPECT_EQ(Journal(B.Base()), (TJournal{{IBO_ConversionGrilleHoraire, IBR_Ok}}));
}

// A file the conversion refuses (the open base itself, a structures base) is refused as soon as it
// is chosen: the grid window, whose grid is written into the open base, does not open.
TEST_F(FusionMenuServeur, AConversionOfARefusedFileIsRefusedBeforeTheGridWindow) {
    TOuvertureFusionEssai ouverture(B.Couple.Net.get());
    const std::string structures = B.Dossier.Chemin + "/annee.str.tlx";
    std::ofstream(structures) << "x";
    const struct {
        std::string Fichier;
        String Message;
    } cas[] = {{ToUtf8(B.Couple.Net->NomFichier()), fusion_bases_tlx::RS_BaseOuverte},
               {structures, fusion_bases_tlx::RS_BaseStructures}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Fichier);
        const TResultatPiloteFusion r = PiloterConversion({.Fichier = c.Fichier});
        EXPECT_FALSE(r.Lancee);
        ASSERT_EQ(r.Vues.size(), 2u);
        EXPECT_EQ(r.Vues[0], "DialogueConversionBase");
        EXPECT_EQ(r.Vues[1].rfind("boîte: ", 0), 0u) << r.Vues[1];
        EXPECT_NE(std::find(r.Messages.begin(), r.Messages.end(), ToUtf8(c.Message)), r.Messages.end());
        EXPECT_TRUE(r.TextesPatience.empty());
    }
    EXPECT_TRUE(Journal(B.Base()).empty());
}

// A source that cannot be read once the grid is chosen converts nothing, yet the open base took
// the new grid: it closes without being saved.
TEST_F(FusionMenuServeur, AConversionWhoseSourceCannotBeReadClosesTheOpenBaseUnsaved) {
    TOuvertureFusionEssai ouverture(B.Couple.Net.get());
    const std::string illisible = B.Dossier.Chemin + "/illisible.tlx";
    std::ofstream(illisible) << "ceci n'est pas une base";
    const TResultatPiloteFusion r = PiloterConversion({.Fichier = illisible, .FenetrePrincipale = true});
    EXPECT_FALSE(r.Lancee);
    ASSERT_GE(r.Vues.size(), 2u);
    EXPECT_EQ(r.Vues[1], "FicheParametresGrille");
    EXPECT_EQ(r.FermeturesBase, 1);
    EXPECT_EQ(r.EcrituresBase, 0);
}

namespace essai_fusion_menu {
// The open base's import service, whose clean-up at the end of every run raises.
class TImportationLeveeMenuEssai : public TObjetInterfacable, public virtual IServiceGestionImportation {
    TLX_CLASS(TImportationLeveeMenuEssai, TObjetInterfacable)
    TLX_INTERFACES(IServiceGestionImportation)
public:
    TImportationLeveeMenuEssai() : TObjetInterfacable(false) {}
    void VerouillerLeVerificateur() override {}
    void DeverouillerLeVerificateur() override {}
    void SupprimerLesArticlesOrphelins() override { throw Exception(u"nettoyage impossible"); }
};
inline TLX_CLASS_IMPL(TImportationLeveeMenuEssai)
} // namespace essai_fusion_menu

// A conversion that raises under the wait window leaves the open base's automatic tasks running
// again and the merge's former windows installed.
TEST_F(FusionMenuServeur, AConversionThatRaisesResumesTheBasesTasks) {
    TOuvertureFusionEssai ouverture(B.Couple.Net.get());
    TSourceFusionEssai source(false);
    TTachesAutoServeurTlx::Creer(nullptr, B.Base(), B.Couple.Net.get(), nullptr);
    TTachesAutoTlx* taches = GetTachesAutoTlx(B.Base());
    ASSERT_TRUE(taches && taches->GetTacheCopie());
    TImportationLeveeMenuEssai importation;
    const ComPtr<IProxyServiceInvocable> proxy = B.Liste->GetProxy(IServiceGestionImportation::IID);
    ComPtr<IInterface> avant;
    proxy->GetService(avant);
    proxy->SetService(&importation);
    IDialoguesFusion* const dialogues = DialoguesFusion();
    EXPECT_THROW(ConvertirSousPatience(nullptr, B.Base(), FromUtf8(source.Fichier), 1.0, 0), Exception);
    proxy->SetService(avant.get());
    EXPECT_FALSE(taches->GetTacheCopie()->EstBloquee());
    EXPECT_EQ(DialoguesFusion(), dialogues);
}
